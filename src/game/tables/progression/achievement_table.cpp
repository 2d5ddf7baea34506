#include "game/tables/progression/achievement_table.hpp"

#include "game/tables/award_cells.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<AchievementDataStatic> = std::tuple(
    Column("id", &AchievementDataStatic::id), Column("name", &AchievementDataStatic::name),
    Column("detail", &AchievementDataStatic::detail), Column("progress_type", &AchievementDataStatic::progress_type),
    Column("data", &AchievementDataStatic::data), Column("award", &AchievementDataStatic::award),
    Column("show_type", &AchievementDataStatic::show_type), Column("group_id", &AchievementDataStatic::group_id));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(AchievementDataStatic);
BREVINK_TABLE_COMPILED(GlobalAchievementTable);

const std::vector<int32_t>& AchievementDataStatic::Data() {
  if (!_is_data_cached) {
    for (const std::string& piece : Split(data, '|')) {
      if (piece.empty()) continue;
      int32_t target = 0;
      if (TryParseInt32(piece, target)) {
        _data_cache.push_back(target);
      } else {
        LogError(Format("achievement {0}: data \"{1}\" holds \"{2}\", which is no target", id, data, piece));
      }
    }
    _is_data_cached = true;
  }
  return _data_cache;
}

const std::vector<Ref<ItemBase>>& AchievementDataStatic::Award() {
  return CachedAwards(award, _award_cache, _is_award_cached);
}

std::vector<Ref<AchievementDataStatic>> GlobalAchievementTable::GetAll(eAchieveShowType show_type) const {
  std::vector<Ref<AchievementDataStatic>> rows;
  for (auto [key, row] : _table) {
    if (row->show_type == show_type) rows.push_back(row);
  }
  return rows;
}

}  // namespace brevink
