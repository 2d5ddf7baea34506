#include "game/tables/items/area_tables.hpp"

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them. The sect buildings and the meditation rewards,
// declared in the same header, are compiled in sect_building_tables.cpp.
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

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(AreaDataStatic);
BREVINK_TABLE_ROW_COMPILED(AreaPointDataStatic);
BREVINK_TABLE_COMPILED(GlobalAreaTable);
BREVINK_TABLE_COMPILED(GlobalAreaPointTable);

namespace {

constexpr std::size_t kZhuShouGradeParts = 3;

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
const std::vector<Ref<ItemBase>>& AreaPointDataStatic::Cost() const {
  return table_items::CachedItems(_cost_cache, cost);
}

const std::vector<Ref<ItemBase>>& AreaPointDataStatic::Produce() const {
  return table_items::CachedItems(_produce_cache, produce);
}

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

}  // namespace brevink
