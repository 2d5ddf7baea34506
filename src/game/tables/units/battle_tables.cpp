#include "game/tables/units/battle_tables.hpp"

#include <string>

#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them. The five elements' counters and the
// formations, declared in the same header, are compiled in wuxing_xiangke_table.cpp and zhenfa_table.cpp.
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

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(StateStatic);
BREVINK_TABLE_ROW_COMPILED(BattleMapStateDataStatic);
BREVINK_TABLE_COMPILED(GlobalStateTable);
BREVINK_TABLE_COMPILED(GlobalBattleMapStateTable);

std::string GlobalStateTable::GetName(eStateType type) const {
  Ref<StateStatic> row = SeekData(type);
  return row ? row->name : std::string();
}

}  // namespace brevink
