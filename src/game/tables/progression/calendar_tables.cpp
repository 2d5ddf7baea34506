#include "game/tables/progression/calendar_tables.hpp"

#include <exception>

#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<ActivityDataStatic> =
    std::tuple(Column("id", &ActivityDataStatic::id), Column("item_prefab", &ActivityDataStatic::item_prefab),
               Column("title", &ActivityDataStatic::title), Column("content", &ActivityDataStatic::content),
               Column("begin", &ActivityDataStatic::begin), Column("end", &ActivityDataStatic::end),
               Column("shop_end", &ActivityDataStatic::shop_end), Column("icon", &ActivityDataStatic::icon));
template <>
constexpr auto kColumnsOf<OfficialHolidayDataStatic> =
    std::tuple(Column("id", &OfficialHolidayDataStatic::id), Column("begin", &OfficialHolidayDataStatic::begin),
               Column("end", &OfficialHolidayDataStatic::end), Column("name", &OfficialHolidayDataStatic::name));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(ActivityDataStatic);
BREVINK_TABLE_ROW_COMPILED(OfficialHolidayDataStatic);
BREVINK_TABLE_COMPILED(GlobalActivityTable);
BREVINK_TABLE_COMPILED(GlobalOfficialHolidayTable);

namespace {

constexpr char kDateSeparator = '-';

DateTime CachedDateTime(const std::string& cell, DateTime& cache, bool& cached) {
  if (!cached) {
    cache = TableParserUtils::ParseYearMonthDayHourMinuteSecond(cell);
    cached = true;
  }
  return cache;
}

DateTime CachedDate(const std::string& cell, DateTime& cache, bool& cached) {
  if (!cached) {
    cache = TableParserUtils::ParseYearMonthDay(cell, kDateSeparator);
    cached = true;
  }
  return cache;
}

/// Runs `check` on a row; a row whose dates do not parse is logged and counts as not matching, so
/// that one bad row does not fail the question for the whole table.
template <class Check>
bool CheckRow(std::string_view table, int32_t id, Check check) {
  try {
    return check();
  } catch (const std::exception& error) {
    LogError(Format("{0} {1}: {2}", table, id, error.what()));
    return false;
  }
}

}  // namespace

DateTime ActivityDataStatic::Begin() { return CachedDateTime(begin, _begin_cache, _is_begin_cached); }
DateTime ActivityDataStatic::End() { return CachedDateTime(end, _end_cache, _is_end_cached); }
DateTime ActivityDataStatic::ShopEnd() { return CachedDateTime(shop_end, _shop_end_cache, _is_shop_end_cached); }

std::vector<Ref<ActivityDataStatic>> GlobalActivityTable::GetValidActivities(DateTime now) const {
  std::vector<Ref<ActivityDataStatic>> activities;
  for (auto [key, row] : _table) {
    const bool valid = CheckRow("activity", row->id, [&row, now] {
      return row->Begin().Ticks() <= now.Ticks() && now.Ticks() < row->ShopEnd().Ticks();
    });
    if (valid) activities.push_back(row);
  }
  return activities;
}

DateTime OfficialHolidayDataStatic::Begin() { return CachedDate(begin, _begin_cache, _is_begin_cached); }
DateTime OfficialHolidayDataStatic::End() { return CachedDate(end, _end_cache, _is_end_cached); }

bool GlobalOfficialHolidayTable::IsHoliday(DateTime date_time) const {
  for (auto [key, row] : _table) {
    const bool holiday = CheckRow("holiday", row->id, [&row, date_time] {
      return row->Begin().Ticks() <= date_time.Ticks() && date_time.Ticks() < row->End().Ticks();
    });
    if (holiday) return true;
  }
  return false;
}

}  // namespace brevink
