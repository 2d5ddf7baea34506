// The activity table ("Activity.csv"): timed events with their texts and date ranges, and the
// holiday table ("OfficialHoliday.csv"): official holidays as ranges of days. Dates are wall-clock
// times of the server.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ActivityDataStatic {
 public:
  int32_t id = 0;
  std::string item_prefab;  // template of the activity's entry, read by the hot-update assembly
  std::string title;
  std::string content;
  std::string begin;     // "year-month-day[ hour:minute:second]"
  std::string end;       // exclusive
  std::string shop_end;  // exclusive; the activity is listed until then
  std::string icon;

  static constexpr auto kKey = TableKey(&ActivityDataStatic::id);

  /// The dates, parsed on first use; a cell that is no date raises ParseError and caches nothing.
  DateTime Begin();
  DateTime End();
  DateTime ShopEnd();

 private:
  DateTime _begin_cache;
  DateTime _end_cache;
  DateTime _shop_end_cache;
  bool _is_begin_cached = false;
  bool _is_end_cached = false;
  bool _is_shop_end_cached = false;
};

using ActivityDataStaticParser = TableParser<ActivityDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ActivityDataStatic);

class GlobalActivityTable : public GlobalTable<int32_t, ActivityDataStatic, GlobalActivityTable> {
 public:
  static constexpr std::string_view _table_file_name = "Activity.csv";

  /// The activities begun and listed at `now`, in file order; a row with a bad date is logged and left out.
  std::vector<Ref<ActivityDataStatic>> GetValidActivities(DateTime now) const;
};
BREVINK_TABLE_EXTERN(GlobalActivityTable);

class OfficialHolidayDataStatic {
 public:
  int32_t id = 0;
  std::string begin;  // first day, "year-month-day"
  std::string end;    // the day after the holiday
  std::string name;

  static constexpr auto kKey = TableKey(&OfficialHolidayDataStatic::id);

  /// Midnight of the cell's day, parsed on first use; a bad cell raises ParseError and caches nothing.
  DateTime Begin();
  DateTime End();

 private:
  DateTime _begin_cache;
  DateTime _end_cache;
  bool _is_begin_cached = false;
  bool _is_end_cached = false;
};

using OfficialHolidayDataStaticParser = TableParser<OfficialHolidayDataStatic>;
BREVINK_TABLE_ROW_EXTERN(OfficialHolidayDataStatic);

class GlobalOfficialHolidayTable : public GlobalTable<int32_t, OfficialHolidayDataStatic, GlobalOfficialHolidayTable> {
 public:
  static constexpr std::string_view _table_file_name = "OfficialHoliday.csv";

  /// Some holiday holds the moment; a row with a bad date is logged and left out.
  bool IsHoliday(DateTime date_time) const;
};
BREVINK_TABLE_EXTERN(GlobalOfficialHolidayTable);

}  // namespace brevink
