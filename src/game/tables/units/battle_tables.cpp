#include "game/tables/units/battle_tables.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<StateStatic> = std::tuple(
    Column("id", &StateStatic::id), Column("name", &StateStatic::name), Column("desc", &StateStatic::desc),
    Column("effect", &StateStatic::effect), Column("interval", &StateStatic::interval),
    Column("duration_update_mode", &StateStatic::duration_update_mode),
    Column("value_update_mode", &StateStatic::value_update_mode),
    Column("use_time_reduce_mode", &StateStatic::use_time_reduce_mode),
    Column("max_use_times", &StateStatic::max_use_times), Column("default_use_times", &StateStatic::default_use_times),
    Column("is_show_icon", &StateStatic::is_show_icon), Column("icon", &StateStatic::icon),
    Column("is_auto_charge", &StateStatic::is_auto_charge));
template <>
constexpr auto kColumnsOf<BattleMapStateDataStatic> = std::tuple(
    Column("id", &BattleMapStateDataStatic::id), Column("name", &BattleMapStateDataStatic::name),
    Column("icon", &BattleMapStateDataStatic::icon), Column("detail", &BattleMapStateDataStatic::detail),
    Column("value", &BattleMapStateDataStatic::value), Column("value_type", &BattleMapStateDataStatic::value_type));
template <>
constexpr auto kColumnsOf<WuXingXiangKeStatic> = std::tuple(
    Column("damage_wuxing", &WuXingXiangKeStatic::damage_wuxing),
    Column("defender_wuxing", &WuXingXiangKeStatic::defender_wuxing),
    Column("damage_factor", &WuXingXiangKeStatic::damage_factor), Column("is_kezhi", &WuXingXiangKeStatic::is_kezhi),
    Column("is_be_kezhi", &WuXingXiangKeStatic::is_be_kezhi));
template <>
constexpr auto kColumnsOf<ZhenFaDataStatic> = std::tuple(
    Column("id", &ZhenFaDataStatic::id), Column("name", &ZhenFaDataStatic::name),
    Column("effect_type", &ZhenFaDataStatic::effect_type), Column("effect_value", &ZhenFaDataStatic::effect_value),
    Column("lv_add_value", &ZhenFaDataStatic::lv_add_value), Column("slot_info", &ZhenFaDataStatic::slot_info),
    Column("effect_show", &ZhenFaDataStatic::effect_show), Column("desc", &ZhenFaDataStatic::desc));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(StateStatic);
BREVINK_TABLE_ROW_COMPILED(BattleMapStateDataStatic);
BREVINK_TABLE_ROW_COMPILED(WuXingXiangKeStatic);
BREVINK_TABLE_ROW_COMPILED(ZhenFaDataStatic);
BREVINK_TABLE_COMPILED(GlobalStateTable);
BREVINK_TABLE_COMPILED(GlobalBattleMapStateTable);
BREVINK_TABLE_COMPILED(GlobalWuXingXiangKeTable);
BREVINK_TABLE_COMPILED(GlobalZhenFa);

std::string GlobalStateTable::GetName(eStateType type) const {
  Ref<StateStatic> row = SeekData(type);
  return row ? row->name : std::string();
}

Ref<WuXingXiangKeStatic> GlobalWuXingXiangKeTable::FindItem(eDamageType damage_wuxing,
                                                            eUnitWuXingType defender_wuxing) const {
  for (auto [key, row] : _table) {
    if (row->damage_wuxing == damage_wuxing && row->defender_wuxing == defender_wuxing) return row;
  }
  return {};
}

float GlobalWuXingXiangKeTable::GetDamageFactor(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  return row ? row->damage_factor : 1.0f;
}

bool GlobalWuXingXiangKeTable::IsKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  return row && row->is_kezhi;
}

bool GlobalWuXingXiangKeTable::IsBeKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  return row && row->is_be_kezhi;
}

eDamageType GlobalWuXingXiangKeTable::GetKeZhiWuXing(eUnitWuXingType defender_wuxing) const {
  for (auto [key, row] : _table) {
    if (row->is_kezhi && row->defender_wuxing == defender_wuxing) return row->damage_wuxing;
  }
  return eDamageType::None;
}

const std::vector<Ref<ZhenFaSlot>>& ZhenFaDataStatic::Slots() {
  if (!_slots_cache) {
    std::vector<Ref<ZhenFaSlot>> slots;
    for (const std::string& piece : Split(slot_info, ',')) {
      if (Ref<ZhenFaSlot> slot = table_links::LoadZhenFaSlot(piece)) slots.push_back(std::move(slot));
    }
    _slots_cache = std::move(slots);
  }
  return *_slots_cache;
}

std::string GlobalZhenFa::GetNameByType(int32_t id) const {
  Ref<ZhenFaDataStatic> row = SeekData(id);
  return row ? row->name : std::string();
}

}  // namespace brevink
