// The material level groups and the exchanges of materials for another item.
#include "game/tables/items/material_tables.hpp"
#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<MatLvGroupDataStatic> =
    std::tuple(Column("groupId", &MatLvGroupDataStatic::groupId), Column("lv", &MatLvGroupDataStatic::lv),
               Column("mats", &MatLvGroupDataStatic::mats));
template <>
constexpr auto kColumnsOf<MatCombineDataStatic> =
    std::tuple(Column("id", &MatCombineDataStatic::id), Column("target", &MatCombineDataStatic::target),
               Column("mats", &MatCombineDataStatic::mats), Column("count", &MatCombineDataStatic::count),
               Column("strategy", &MatCombineDataStatic::strategy), Column("maxcount", &MatCombineDataStatic::maxcount),
               Column("shenbao", &MatCombineDataStatic::shenbao));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(MatLvGroupDataStatic);
BREVINK_TABLE_ROW_COMPILED(MatCombineDataStatic);
BREVINK_TABLE_COMPILED(GlobalMatLvGroupTable);
BREVINK_TABLE_COMPILED(GlobalMatCombineTable);

const std::vector<Ref<ItemBase>>& MatLvGroupDataStatic::Mats() const {
  return table_items::CachedItems(_mats_cache, mats);
}

const std::vector<Ref<ItemBase>>& MatCombineDataStatic::Mats() const {
  return table_items::CachedItems(_mats_cache, mats);
}

Ref<MatCombineDataStatic> GlobalMatCombineTable::SeekByMat(const Ref<ItemBase>& mat) const {
  for (const auto& [key, row] : _table) {
    for (const Ref<ItemBase>& item : row->Mats()) {
      if (table_items::IsSameItem(item, mat)) return row;
    }
  }
  return {};
}

Ref<MatCombineDataStatic> GlobalMatCombineTable::SeekByTarget(const Ref<ItemBase>& target) const {
  for (const auto& [key, row] : _table) {
    Ref<ItemBase> item = table_items::ParseItem(row->target);
    if (item && table_items::IsSameItem(item, target)) return row;
  }
  return {};
}

}  // namespace brevink
