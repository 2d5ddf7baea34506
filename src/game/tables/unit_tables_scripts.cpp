// What scripts reach of the unit, technique, natal-treasure, pill and battle tables beyond their
// rows' cells: the tables' own lookups and the rows' getters.
#include <cstdint>
#include <string>
#include <vector>

#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/player/zhenfa_slot.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/tables_scripts.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/xinfa_attr.hpp"
#include "platform/engine/texture.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

/// The level-up cost items of a unit level, by the id of the group that names them.
struct CostGroups {
  // Borrowed, not owned: the map must outlive the push, and Push dereferences the pointer
  // unchecked, so it has to be set first.
  const OrderedMap<int32_t, std::vector<Ref<ItemBase>>>* groups = nullptr;
};

/// A technique or heart-method row as its own row type, so that scripts see its cells.
struct CommonGongFaRow {
  // Held by the common base; the codec below finds the concrete row type when the value is pushed.
  Ref<ICommonGongFaDataStatic> row;
};

}  // namespace

// The specialisation has to be declared before the first use that would instantiate the general
// FieldCodec for this type, hence its place above the bindings.
template <>
struct FieldCodec<CostGroups> {
  static void Push(ScriptStack& stack, const CostGroups& value) {
    stack.NewTable();
    for (const auto& [id, items] : *value.groups) {
      FieldCodec<std::vector<Ref<ItemBase>>>::Push(stack, items);
      // The list just pushed is on top, so the new table sits at -2. The key is the group id, not
      // a position: groups 3 and 7 give a table with only the keys 3 and 7, which scripts should
      // walk with pairs, not ipairs. An empty map gives an empty table, not nil.
      stack.SetIndex(-2, id);
    }
  }
};

template <>
struct FieldCodec<CommonGongFaRow> {
  static void Push(ScriptStack& stack, const CommonGongFaRow& value) {
    const auto shared = value.row.Shared();
    // The cast pointer shares ownership with the original, so the row stays alive while the script
    // form is made. A failed cast gives null and falls through to the next kind.
    if (auto technique = std::dynamic_pointer_cast<GongFaDataStatic>(shared)) {
      return FieldCodec<Ref<GongFaDataStatic>>::Push(stack, Ref<GongFaDataStatic>(std::move(technique)));
    }
    if (auto heart_method = std::dynamic_pointer_cast<XinFaDataStatic>(shared)) {
      return FieldCodec<Ref<XinFaDataStatic>>::Push(stack, Ref<XinFaDataStatic>(std::move(heart_method)));
    }
    // Reached by a null row, which fails both casts, and by a row of some other class. Pushing nil
    // still leaves a value for the caller to read.
    stack.PushNil();
  }
};

void UnitDataStatic::ScriptOperations(TableRowOperations<UnitDataStatic>& row) {
  row.Method("GetName", &UnitDataStatic::GetName).Method("GetFullIcon", &UnitDataStatic::GetFullIcon, {"index"});
}

void SkinData::Describe(Type<SkinData>& type) {
  type.Field("unit_id", &SkinData::unit_id).Field("id", &SkinData::id).Field("name", &SkinData::name);
}

void UnitLvUpDataStatic::ScriptOperations(TableRowOperations<UnitLvUpDataStatic>& row) {
  // CostItems answers a map by reference; the lambda wraps its address in CostGroups so that the
  // codec above is chosen for the result.
  row.Method("CostItems", [](UnitLvUpDataStatic& level) { return CostGroups{&level.CostItems()}; });
}

void GongFaDataStatic::ScriptOperations(TableRowOperations<GongFaDataStatic>& row) {
  using G = GongFaDataStatic;
  // Rows of GlobalEnemySkillTable have this same type, so scripts can call these getters on enemy
  // skills as well.
  row.Method("JingTongType", &G::JingTongType)
      .Method("Attr", &G::Attr)
      .Method("GetName", &G::GetName)
      .Method("GetDesc", &G::GetDesc)
      .Method("GetTag", &G::GetTag)
      .Method("GetQuality", &G::GetQuality)
      .Method("GetSkillType", &G::GetSkillType)
      .Method("GetRequire", &G::GetRequire)
      .Method("TransformAttr", &G::TransformAttr);
}

void XinFaDataStatic::ScriptOperations(TableRowOperations<XinFaDataStatic>& row) {
  using X = XinFaDataStatic;
  // Heart methods have TeXiaoLv but neither JingTongType nor TransformAttr, so a script holding a
  // row from SeekCommonData must know its kind before calling any of the three.
  row.Method("Attr", &X::Attr)
      .Method("TeXiaoLv", &X::TeXiaoLv)
      .Method("GetName", &X::GetName)
      .Method("GetDesc", &X::GetDesc)
      .Method("GetTag", &X::GetTag)
      .Method("GetQuality", &X::GetQuality)
      .Method("GetSkillType", &X::GetSkillType)
      .Method("GetRequire", &X::GetRequire);
}

void BenMingDataStatic::ScriptOperations(TableRowOperations<BenMingDataStatic>& row) {
  row.Method("GetIcon", &BenMingDataStatic::GetIcon);
}

void DanYaoDataStatic::ScriptOperations(TableRowOperations<DanYaoDataStatic>& row) {
  row.Method("DanYaoMat", &DanYaoDataStatic::DanYaoMat).Method("AddAttr", &DanYaoDataStatic::AddAttr);
}

void EnemyDataStatic::ScriptOperations(TableRowOperations<EnemyDataStatic>& row) {
  // Skill, SkillCastSequence and ExtraProperty, which answer parsed lists, are not offered to
  // scripts here.
  row.Method("GetFullIcon", &EnemyDataStatic::GetFullIcon);
}

void ZhenFaDataStatic::ScriptOperations(TableRowOperations<ZhenFaDataStatic>& row) {
  row.Method("Slots", &ZhenFaDataStatic::Slots);
}

void LingGenLvUpDataStatic::ScriptOperations(TableRowOperations<LingGenLvUpDataStatic>& row) {
  row.Method("GetLingGenLvUpMat", &LingGenLvUpDataStatic::GetLingGenLvUpMat, {"lv"});
}

void RegisterUnitTableScripts(ScriptHost& host) {
  // GetWuXingRequire is static, so a plain lambda calls it; RegisterTableCall takes only const
  // member functions and calls them on the instance.
  host.Function("GlobalGongFaTable.GetWuXingRequire",
                [](std::string text) { return GlobalGongFaTable::GetWuXingRequire(text); }, {"text"});
  // The result is wrapped in CommonGongFaRow, so scripts receive a technique row, a heart-method
  // row or nil, not the common base.
  host.Function(
      "GlobalGongFaTable.SeekCommonData",
      [](eItemType main_type, int32_t id) { return CommonGongFaRow{GlobalGongFaTable::SeekCommonData(main_type, id)}; },
      {"main_type", "id"});
  host.Function("WuXingRequire.GetName", [](eWuXingRequireType type) { return WuXingRequire::GetName(type); },
                {"type"});
  host.Function(
      "WuXingRequire.GetValueFromUnit",
      [](Handle<UnitControl> unit, eWuXingRequireType type) { return WuXingRequire::GetValueFromUnit(unit, type); },
      {"unit", "type"});
  host.Function("GlobalXinFaTable.GetXinFaTypeById", [](int32_t id) { return GlobalXinFaTable::GetXinFaTypeById(id); },
                {"id"});
  RegisterTableCall(host, "GlobalBenMingTable.GetEmpty", &GlobalBenMingTable::GetEmpty);
  // The list is taken by value, so the pointer handed to SumValue refers to the lambda's own
  // vector and is valid only during the call.
  host.Function("BenMingAttr.SumValue",
                [](std::vector<Ref<BenMingAttr>> attrs, eBenMingAttrType attr_type) {
                  return BenMingAttr::SumValue(&attrs, attr_type);
                },
                {"attrs", "attr_type"});
  RegisterTableCall(host, "GlobalDanYaoTable.GetAll", &GlobalDanYaoTable::GetAll);
  RegisterTableCall(host, "GlobalDanYaoAttrTable.GetAll", &GlobalDanYaoAttrTable::GetAll);
  host.Function("DanYaoAttr.GetDescription",
                [](eDanYaoAttrType type, int32_t value) { return DanYaoAttr::GetDescription(type, value); },
                {"type", "value"});
  // Static on the row type, so it is published under the type's name and needs no row to call it
  // on.
  host.Function("EnemyDataStatic.GetXiuWeiNameByLevel",
                [](int32_t level) { return EnemyDataStatic::GetXiuWeiNameByLevel(level); }, {"level"});
  // An id without a row answers an empty string, not nil. An empty string counts as true in a
  // script condition, so callers must compare the name with an empty string to notice a missing
  // formation.
  RegisterTableCall(host, "GlobalZhenFa.GetNameByType", &GlobalZhenFa::GetNameByType, {"id"});
}

}  // namespace brevink
