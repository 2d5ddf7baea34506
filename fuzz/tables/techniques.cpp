// The tables fuzzer's walks over the technique tables: techniques, heart methods and their kinds,
// tags, mastery and levels, the enemies' skills and the ultimate skills.
#include <cstdint>

#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/xinfa_attr.hpp"
#include "tables/table_walks.hpp"

namespace brevink::fuzz {
namespace {

// Empty because no getter is called for this table; EntryOf still needs an overload for it.
void Walk(GlobalXinFaAttrTable&) {}

// Shared by the technique, enemy skill and ultimate skill tables, whose Row type is the same
// GongFaDataStatic. ForRows takes a pointer to exactly that signature, so a table that gets a row
// type of its own can no longer pass this function.
void WalkGongFaRow(GongFaDataStatic& row) {
  Try([&] { row.Attr(); });
  Try([&] { row.TeXiao(); });
  Try([&] { row.TeXiaoLL(); });
  Try([&] { row.Tag(); });
  Try([&] { row.Desc(); });
  Try([&] { row.JingTongType(); });
  Try([&] { row.TransformAttr(); });
  Try([&] { row.GetDesc(); });
  // The getter lists may hold empty references, so each entry is tested before use. One fixed pair
  // of arguments is enough here; the number probes are spent on Attr below.
  Try([&] {
    for (const Ref<GongFaAttr>& attr : row.TeXiao()) {
      if (attr) attr->GetValueStr(1, 10);
    }
  });
  // Every attribute is asked for its value at all 17 probes under a single Try, so a throw at one
  // probe also ends the loop for the attributes that follow in this row.
  Try([&] {
    for (const Ref<GongFaAttr>& attr : row.Attr()) {
      if (!attr) continue;
      for (int32_t probe : kProbes) attr->GetValue(probe);
    }
  });
  Try([&] {
    for (const Ref<GongFaTag>& tag : row.Tag()) {
      if (tag) tag->GetShowName();
    }
  });
  // A static function of the table that takes the requirement stored in the row, so it is the same
  // call whichever of the three tables the row came from.
  Try([&] { GlobalGongFaTable::GetWuXingRequire(row.require); });
}

void Walk(GlobalGongFaTable&) {
  ForRows<GlobalGongFaTable>(&WalkGongFaRow);
  for (int32_t probe : kKeys) {
    // Four types times the 13 keys make 52 pairs, each used for a look-up and for a name. Both
    // functions are static and take the type as an argument, so one walk covers the look-ups for
    // all four kinds.
    for (eItemType type : {eItemType::GongFa, eItemType::JueJi, eItemType::XinFa, eItemType::BeiDongJi}) {
      Try([&] { GlobalGongFaTable::SeekCommonData(type, probe); });
      Try([&] { GlobalGongFaTable::GetNameByType(type, probe); });
    }
  }
}

void Walk(GlobalEnemySkillTable&) { ForRows<GlobalEnemySkillTable>(&WalkGongFaRow); }

void Walk(GlobalJueJiTable&) { ForRows<GlobalJueJiTable>(&WalkGongFaRow); }

void Walk(GlobalXinFaTable&) {
  ForRows<GlobalXinFaTable>([](XinFaDataStatic& row) {
    Try([&] { row.Attr(); });
    Try([&] { row.TeXiaoLv(); });
    // Value and text are read in turn for each probe. A throw from either ends the loops for this
    // row.
    Try([&] {
      for (const Ref<XinFaAttr>& attr : row.Attr()) {
        if (!attr) continue;
        for (int32_t probe : kProbes) {
          attr->GetValue(probe);
          attr->GetValueStr(probe);
        }
      }
    });
  });
  // Runs outside the row loop, since the ids come from kKeys and need not belong to a row.
  for (int32_t probe : kKeys) Try([&] { GlobalXinFaTable::GetXinFaTypeById(probe); });
}

void Walk(GlobalGongFaTiXi&) {
  ForRows<GlobalGongFaTiXi>([](GongFaTiXiDataStatic& row) {
    Try([&] { row.TeZhiList(); });
    Try([&] { row.GetIcon(); });
    // Goes down from the row to its traits and on to their properties and requirements, with an
    // empty reference skipped at each level. The descriptions share one Try, so a throw from a
    // property also skips the requirements of that trait and the traits after it.
    Try([&] {
      for (const Ref<GongFaTiXiTeZhiDataStatic>& tezhi : row.TeZhiList()) {
        if (!tezhi) continue;
        for (const Ref<TeZhiProperty>& property : tezhi->_properties) {
          if (property) property->GetDescription();
        }
        for (const Ref<TeZhiUnlockRequirement>& requirement : tezhi->_requirements) {
          if (requirement) requirement->GetDescription();
        }
      }
    });
  });
}

void Walk(GlobalGongFaAttrTable&) {}

void Walk(GlobalGongFaTagTable&) {}

void Walk(GlobalGongFaJingTongTable& table) {
  ForRows<GlobalGongFaJingTongTable>([](GongFaJingTongDataStatic& row) { Try([&] { row.Attr(); }); });
  // One number serves as both the mastery type and the second key, so the two are not varied
  // apart.
  for (int32_t probe : kKeys) Try([&] { table.SeekData(As<eGongFaJingTongType>(probe), probe); });
}

void Walk(GlobalGongFaLvUpTable&) {
  ForRows<GlobalGongFaLvUpTable>([](GongFaLvUpDataStatic& row) {
    Try([&] { row.CostGold(); });
    Try([&] { row.CostItems(); });
  });
}

void Walk(GlobalSkillTypeTable&) {}

}  // namespace

// Each entry is built at compile time from a table and its Walk overload. The array is static so
// that the returned span stays valid after the call.
std::span<const TableEntry> TechniqueTableEntries() {
  static constexpr TableEntry kEntries[] = {
      EntryOf<GlobalXinFaAttrTable, Walk>(),  EntryOf<GlobalGongFaTable, Walk>(),
      EntryOf<GlobalXinFaTable, Walk>(),      EntryOf<GlobalGongFaTiXi, Walk>(),
      EntryOf<GlobalGongFaAttrTable, Walk>(), EntryOf<GlobalEnemySkillTable, Walk>(),
      EntryOf<GlobalGongFaTagTable, Walk>(),  EntryOf<GlobalGongFaJingTongTable, Walk>(),
      EntryOf<GlobalGongFaLvUpTable, Walk>(), EntryOf<GlobalSkillTypeTable, Walk>(),
      EntryOf<GlobalJueJiTable, Walk>(),
  };
  return kEntries;
}

}  // namespace brevink::fuzz
