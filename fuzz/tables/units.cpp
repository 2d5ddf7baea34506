// The tables fuzzer's walks over the unit, natal-treasure, pill and trait, spirit-beast and battle
// tables, and over the character templates built from them.
#include <cstdint>
#include <vector>

#include "game/tables/table_manager.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/units/linggen_data.hpp"
#include "platform/engine/game_object.hpp"
#include "tables/table_walks.hpp"

namespace brevink::fuzz {
namespace {

void Walk(GlobalUnit& table) {
  ForRows<GlobalUnit>([](UnitDataStatic& row) {
    Try([&] { row.GetName(); });
    // Four path getters at 17 probes make 68 calls a row, each in a Try of its own.
    for (int32_t probe : kProbes) {
      Try([&] { row.GetFinalPath(probe); });
      Try([&] { row.GetFullIcon(probe); });
      Try([&] { row.GetHeadIcon(probe); });
      Try([&] { row.GetHeadTallIcon(probe); });
    }
    // Searches for the row by its own name, the case where there is something to find; the search
    // for "missing" after the loop is meant for the other case.
    Try([&] { GlobalUnit::Instance().FindUnitIdByName(row.name); });
  });
  Try([&] { table.GetAllMapUnit(); });
  Try([&] { table.FindUnitIdByName("missing"); });
}

void Walk(GlobalZhenFa& table) {
  ForRows<GlobalZhenFa>([](ZhenFaDataStatic& row) { Try([&] { row.Slots(); }); });
  for (int32_t probe : kKeys) Try([&] { table.GetNameByType(probe); });
}

void Walk(GlobalEnemyTable&) {
  ForRows<GlobalEnemyTable>([](EnemyDataStatic& row) {
    Try([&] { row.ExtraProperty(); });
    Try([&] { row.Skill(); });
    Try([&] { row.SkillCastSequence(); });
    Try([&] { row.GetFullIcon(); });
  });
  // GetXiuWeiNameByLevel is static and needs no enemy, so the levels come from kKeys, extremes
  // included, and not from the rows.
  for (int32_t probe : kKeys) Try([&] { EnemyDataStatic::GetXiuWeiNameByLevel(probe); });
}

void Walk(GlobalStateTable& table) {
  for (int32_t probe : kKeys) Try([&] { table.GetName(As<eStateType>(probe)); });
}

void Walk(GlobalBenMingAttrTable&) {}

void Walk(GlobalBenMingTable& table) {
  ForRows<GlobalBenMingTable>([](BenMingDataStatic& row) {
    // Reads each group and its attributes from top to bottom, both settings of the flag included.
    // Everything is in one Try, so a throw from one attribute skips the sum for its group and the
    // groups after it.
    Try([&] {
      for (const Ref<BenMingAttrGroup>& group : row.AttrGroups()) {
        if (!group) continue;
        group->GetDescription();
        for (const Ref<BenMingAttr>& attr : group->_attrs) {
          if (!attr) continue;
          attr->GetValueStr(true);
          attr->GetValueStr(false);
          attr->GetDetail();
          attr->GetName(true);
          attr->GetName(false);
        }
        // The sum is taken over the group's whole list, empty references included, since SumValue
        // gets the list itself and not the entries tested above. The braces give the enumeration
        // value zero.
        BenMingAttr::SumValue(&group->_attrs, eBenMingAttrType{});
      }
    });
    Try([&] { row.GetIcon(); });
  });
  Try([&] { table.GetEmpty(); });
  // Uses keys that may have no row, which is the case the function's fallback is for.
  for (int32_t probe : kKeys) Try([&] { table.GetBenMingOrEmpty(probe); });
}

void Walk(GlobalUnitLvUpTable& table) {
  ForRows<GlobalUnitLvUpTable>([](UnitLvUpDataStatic& row) { Try([&] { row.CostItems(); }); });
  Try([&] { table.MaxUnitLevel(); });
}

void Walk(GlobalWuXingXiangKeTable& table) {
  // Twelve damage numbers times eight defender numbers give 96 pairs, from -1 upwards, and each
  // pair goes to three functions. Both numbers are cast without a range check, so the functions
  // have to deal with values that name no element.
  for (int32_t damage = -1; damage <= 10; ++damage) {
    for (int32_t defender = -1; defender <= 6; ++defender) {
      auto d = As<eDamageType>(damage);
      auto w = As<eUnitWuXingType>(defender);
      Try([&] { table.GetDamageFactor(d, w); });
      Try([&] { table.IsKeZhi(d, w); });
      Try([&] { table.IsBeKeZhi(d, w); });
    }
  }
  // This look-up depends on the defender alone, so it has a loop of its own; inside the nested
  // loops it would repeat each call twelve times.
  for (int32_t defender = -1; defender <= 6; ++defender) {
    Try([&] { table.GetKeZhiWuXing(As<eUnitWuXingType>(defender)); });
  }
}

void Walk(GlobalLingGenLvUpTable&) {
  ForRows<GlobalLingGenLvUpTable>([](LingGenLvUpDataStatic& row) {
    for (int32_t probe : kProbes) Try([&] { row.GetLingGenLvUpMat(probe); });
  });
}

void Walk(GlobalBattleMapStateTable&) {}

void Walk(GlobalSkinTable&) {}

void Walk(GlobalDanYaoAttrTable& table) {
  Try([&] { table.GetAll(); });
}

void Walk(GlobalDanYaoTable& table) {
  ForRows<GlobalDanYaoTable>([](DanYaoDataStatic& row) {
    Try([&] { row.DanYaoMat(); });
    Try([&] {
      // The attribute is kept in a local so that the test and the call see the same object, and a
      // row that gives none is passed over.
      Ref<DanYaoAttr> attr = row.AddAttr();
      if (attr) attr->GetDescription();
    });
  });
  Try([&] { table.GetAll(); });
}

void Walk(GlobalLingShouTable&) {}

void Walk(GlobalLingShouAttrTable&) {
  ForRows<GlobalLingShouAttrTable>([](LingShouAttrDataStatic& row) {
    for (int32_t probe : kProbes) Try([&] { row.GetValueStr(probe); });
  });
}

void Walk(GlobalLingShouTianFuTable& table) {
  // Only the table's look-up is probed here, with both int32_t extremes among the numbers cast to
  // the enumeration.
  for (int32_t probe : kKeys) Try([&] { table.GetBaseValue(As<eLingShouTianFu>(probe)); });
}

void Walk(GlobalLvUpTable&) {}

void Walk(GlobalTeZhiPropertyTable&) {}

void Walk(GlobalTeZhiUnlockRequirementTable&) {}
}  // namespace

// The character table has no TableEntry, because its rows are built from other tables by a routine
// and not filled from bytes. The unit tables therefore have to be in place before this is called.
void WalkCharacters(Engine& engine) {
  GlobalCharacterTable& characters = GlobalCharacterTable::Instance();
  // Load needs a component to run on, so a throwaway object gets a GlobalTableManager that only
  // starts the routine.
  Handle<GlobalTableManager> runner = engine.CreateObject("tables")->AddComponent<GlobalTableManager>();
  RoutineHandle load = runner->StartRoutine(characters.Load());
  // The routine moves on only as the engine steps. The loop ends as soon as it is done, or after
  // ten frames, about a third of a second of engine time, so a load that does not finish cannot
  // hang the run. The walk then goes on with the characters there are.
  for (int frame = 0; frame < 10 && load.Running(); ++frame) engine.Step(1.0f / 30.0f);
  // Declared outside the Try so that it outlives the lambda. If GetAllUnitIds throws, the list
  // stays empty and the loop below does nothing.
  std::vector<int32_t> ids;
  Try([&] { ids = characters.GetAllUnitIds(); });
  for (int32_t id : ids) {
    Ref<CharacterDataStatic> row = characters.SeekData(id);
    if (!row) continue;
    // Fourteen calls at 17 probes make 238 a character, each under its own Try. The probes include
    // -1 and 0 as well as 1000, so the formulas are also asked for levels at and below zero.
    for (int32_t probe : kProbes) {
      Try([&] { row->GetTiPo(probe, true); });
      Try([&] { row->GetTiPo(probe, false); });
      Try([&] { row->GetLingLi(probe); });
      Try([&] { row->GetQiGan(probe); });
      Try([&] { row->GetShenFa(probe); });
      Try([&] { row->GetShenShi(probe); });
      Try([&] { row->GetLingGen(probe); });
      Try([&] { row->GetLingGenQianLi(probe); });
      Try([&] { row->GetGongFaClone(probe); });
      Try([&] { row->GetJueJiClone(probe); });
      Try([&] { row->GetBeiDongClone(probe); });
      Try([&] { row->GetLingGenFromBenMing(probe); });
      Try([&] { row->SumValueFromBenMing(probe, eBenMingAttrType{}); });
      Try([&] { row->GetBenMingAttrs(probe); });
    }
    // These three take no level, so they stand outside the probe loop and run once a character.
    Try([&] { row->GetBasicLingGen(); });
    Try([&] { row->GetWuXingType(); });
    Try([&] { row->GetGongFaXiuWei(); });
  }
  Try([&] { characters.GetAllUnitIds(); });
}

// GlobalCharacterTable is absent on purpose of form: it has no file bytes to fill from, and
// WalkCharacters loads and reads it. The tables with an empty Walk are listed all the same, since
// their entries also carry the fill and after-load steps.
std::span<const TableEntry> UnitTableEntries() {
  static constexpr TableEntry kEntries[] = {
      EntryOf<GlobalTeZhiPropertyTable, Walk>(),
      EntryOf<GlobalTeZhiUnlockRequirementTable, Walk>(),
      EntryOf<GlobalUnit, Walk>(),
      EntryOf<GlobalZhenFa, Walk>(),
      EntryOf<GlobalEnemyTable, Walk>(),
      EntryOf<GlobalStateTable, Walk>(),
      EntryOf<GlobalBenMingAttrTable, Walk>(),
      EntryOf<GlobalBenMingTable, Walk>(),
      EntryOf<GlobalUnitLvUpTable, Walk>(),
      EntryOf<GlobalWuXingXiangKeTable, Walk>(),
      EntryOf<GlobalLingGenLvUpTable, Walk>(),
      EntryOf<GlobalBattleMapStateTable, Walk>(),
      EntryOf<GlobalSkinTable, Walk>(),
      EntryOf<GlobalDanYaoAttrTable, Walk>(),
      EntryOf<GlobalDanYaoTable, Walk>(),
      EntryOf<GlobalLingShouTable, Walk>(),
      EntryOf<GlobalLingShouAttrTable, Walk>(),
      EntryOf<GlobalLingShouTianFuTable, Walk>(),
      EntryOf<GlobalLvUpTable, Walk>(),
  };
  return kEntries;
}

}  // namespace brevink::fuzz
