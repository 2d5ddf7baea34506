#include "game/tables/items/area_tables.hpp"

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<AreaDataStatic> =
    std::tuple(Column("id", &AreaDataStatic::id), Column("name", &AreaDataStatic::name),
               Column("unit_time", &AreaDataStatic::unit_time), Column("max", &AreaDataStatic::max),
               Column("show_red_point_capacity", &AreaDataStatic::show_red_point_capacity));
template <>
constexpr auto kColumnsOf<AreaPointDataStatic> =
    std::tuple(Column("id", &AreaPointDataStatic::id), Column("lv", &AreaPointDataStatic::lv),
               Column("area_id", &AreaPointDataStatic::area_id), Column("name", &AreaPointDataStatic::name),
               Column("desc", &AreaPointDataStatic::desc), Column("cost", &AreaPointDataStatic::cost),
               Column("produce", &AreaPointDataStatic::produce), Column("zhushou", &AreaPointDataStatic::zhushou),
               Column("xiuxing_reward", &AreaPointDataStatic::xiuxing_reward));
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
BREVINK_TABLE_ROW_COMPILED(AreaDataStatic);
BREVINK_TABLE_ROW_COMPILED(AreaPointDataStatic);
BREVINK_TABLE_ROW_COMPILED(BuildingDataStatic);
BREVINK_TABLE_ROW_COMPILED(DaZuoXiuXingDataStatic);
BREVINK_TABLE_COMPILED(GlobalAreaTable);
BREVINK_TABLE_COMPILED(GlobalAreaPointTable);
BREVINK_TABLE_COMPILED(GlobalBuildingTable);
BREVINK_TABLE_COMPILED(GlobalDaZuoXiuXingTable);

namespace {

constexpr std::size_t kZhuShouGradeParts = 3;

const std::vector<Ref<ItemBase>>& CachedItems(std::optional<std::vector<Ref<ItemBase>>>& cache,
                                              const std::string& cell) {
  if (!cache) cache = table_items::LoadItems(cell, '|');
  return *cache;
}

}  // namespace

Ref<AreaPointZhuShouGradeData> AreaPointZhuShouGradeData::Load(std::string_view s) {
  if (s.empty()) return {};
  std::vector<std::string> parts = Split(s, '^');
  if (parts.size() != kZhuShouGradeParts) return {};
  Ref<AreaPointZhuShouGradeData> grade = MakeRef<AreaPointZhuShouGradeData>();
  grade->_require_type = static_cast<eWuXingRequireType>(TolerantInt(parts[0]));
  grade->_require_value = TolerantInt(parts[1]);
  grade->_add_percent = TolerantInt(parts[2]);
  return grade;
}

Ref<AreaPointZhuShouGradeData> AreaPointZhuShouGradeData::LocateGrade(
    const std::vector<Ref<AreaPointZhuShouGradeData>>& grades, int32_t value) {
  Ref<AreaPointZhuShouGradeData> best;
  for (const Ref<AreaPointZhuShouGradeData>& grade : grades) {
    if (grade->_require_value > value) continue;
    if (!best || grade->_add_percent > best->_add_percent) best = grade;
  }
  return best;
}

const std::vector<Ref<ItemBase>>& AreaPointDataStatic::Cost() const { return CachedItems(_cost_cache, cost); }

const std::vector<Ref<ItemBase>>& AreaPointDataStatic::Produce() const { return CachedItems(_produce_cache, produce); }

const std::vector<Ref<AreaPointZhuShouGradeData>>& AreaPointDataStatic::ZhuShou() const {
  if (!_zhushou_cache) {
    _zhushou_cache.emplace();
    if (!zhushou.empty()) {
      for (const std::string& piece : Split(zhushou, '|')) {
        if (Ref<AreaPointZhuShouGradeData> grade = AreaPointZhuShouGradeData::Load(piece)) {
          _zhushou_cache->push_back(grade);
        }
      }
    }
  }
  return *_zhushou_cache;
}

const std::vector<Ref<ItemBase>>& BuildingDataStatic::Produce() const { return CachedItems(_produce_cache, produce); }

const std::vector<Ref<ItemBase>>& BuildingDataStatic::Cost() const { return CachedItems(_cost_cache, cost); }

const std::vector<Ref<ItemBase>>& BuildingDataStatic::UnlockRecipt() const {
  return CachedItems(_unlock_recipt_cache, unlockRecipt);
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
