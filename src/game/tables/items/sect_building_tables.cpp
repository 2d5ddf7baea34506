// The sect buildings per level and the meditation rewards.
#include <vector>

#include "game/tables/items/area_tables.hpp"
#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<BuildingDataStatic> = std::tuple(
    Column("id", &BuildingDataStatic::id), Column("lv", &BuildingDataStatic::lv),
    Column("cost", &BuildingDataStatic::cost), Column("costValue", &BuildingDataStatic::costValue),
    Column("produceType", &BuildingDataStatic::produceType), Column("producePower", &BuildingDataStatic::producePower),
    Column("produce", &BuildingDataStatic::produce), Column("unlockRecipt", &BuildingDataStatic::unlockRecipt));
template <>
constexpr auto kColumnsOf<DaZuoXiuXingDataStatic> =
    std::tuple(Column("type", &DaZuoXiuXingDataStatic::type), Column("chest_id", &DaZuoXiuXingDataStatic::chest_id),
               Column("cost", &DaZuoXiuXingDataStatic::cost), Column("reward_min", &DaZuoXiuXingDataStatic::reward_min),
               Column("reward_add_by_lv", &DaZuoXiuXingDataStatic::reward_add_by_lv));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(BuildingDataStatic);
BREVINK_TABLE_ROW_COMPILED(DaZuoXiuXingDataStatic);
BREVINK_TABLE_COMPILED(GlobalBuildingTable);
BREVINK_TABLE_COMPILED(GlobalDaZuoXiuXingTable);

const std::vector<Ref<ItemBase>>& BuildingDataStatic::Produce() const {
  return table_items::CachedItems(_produce_cache, produce);
}

const std::vector<Ref<ItemBase>>& BuildingDataStatic::Cost() const {
  return table_items::CachedItems(_cost_cache, cost);
}

const std::vector<Ref<ItemBase>>& BuildingDataStatic::UnlockRecipt() const {
  return table_items::CachedItems(_unlock_recipt_cache, unlockRecipt);
}

Ref<ItemBase> BuildingDataStatic::CostValue() const {
  // A cell without any item has no cost value: null, not an error (the readers check for null).
  if (!_cost_value_cache) {
    std::vector<Ref<ItemBase>> items = table_items::LoadItems(costValue, '|');
    if (!items.empty()) _cost_value_cache = items.front();
  }
  return _cost_value_cache;
}

std::vector<Ref<BuildingDataStatic>> GlobalBuildingTable::SeekDataById(int32_t id) const {
  std::vector<Ref<BuildingDataStatic>> rows;
  for (const auto& [key, row] : _table) {
    if (row->id == id) rows.push_back(row);
  }
  return rows;
}

Ref<ItemBase> DaZuoXiuXingDataStatic::Cost() const {
  if (!_cost_cache) _cost_cache = table_items::ParseItem(cost);
  return _cost_cache;
}

Ref<DaZuoXiuXingDataStatic> GlobalDaZuoXiuXingTable::SeekData(int32_t reward_type, const Ref<Mat>& cost_mat) const {
  for (const auto& [key, row] : _table) {
    if (static_cast<int32_t>(row->type) != reward_type) continue;
    Ref<ItemBase> row_cost = row->Cost();
    if (row_cost && table_items::IsSame(row_cost, cost_mat)) return row;
  }
  return {};
}

}  // namespace brevink
