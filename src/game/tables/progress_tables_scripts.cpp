// What scripts reach of the reputation, talk and achievement tables beyond their rows' cells.
#include <cstdint>
#include <string>
#include <vector>

#include <boost/json.hpp>

#include "game/items/item_base.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/quests/story_tables.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/tables_scripts.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

/// A reputation interval as scripts get it, for want of out parameters: nil when there is none,
/// else a table of `lower_bound` and `upper_bound`.
boost::json::value Interval(bool found, int32_t lower_bound, int32_t upper_bound) {
  // The methods set both bounds to 0 when they fail, so nil keeps "no thresholds" apart from a
  // real bound of 0.
  if (!found) return nullptr;
  return boost::json::object{{"lower_bound", lower_bound}, {"upper_bound", upper_bound}};
}

}  // namespace

// The method names differ from the raw text cells `lv` and `reward` only in case; the methods give
// the parsed lists, which the row caches on first use.
void ShengWangDataStatic::ScriptOperations(TableRowOperations<ShengWangDataStatic>& row) {
  row.Method("Lv", &ShengWangDataStatic::Lv).Method("Reward", &ShengWangDataStatic::Reward);
}

void AchievementDataStatic::ScriptOperations(TableRowOperations<AchievementDataStatic>& row) {
  row.Method("Data", &AchievementDataStatic::Data).Method("Award", &AchievementDataStatic::Award);
}

void RegisterProgressTableScripts(ScriptHost& host) {
  host.SetGlobal("GlobalShengWangTable.YunHaiZhouZhenYingId", GlobalShengWangTable::YunHaiZhouZhenYingId);
  // Gives the first row with that village, or 0 when none has it.
  RegisterTableCall(host, "GlobalShengWangTable.GetZhenYingIdByVillageId",
                    &GlobalShengWangTable::GetZhenYingIdByVillageId, {"village_id"});
  // Levels count from 1; an unknown id, a row without thresholds or a negative value also gives 1.
  RegisterTableCall(host, "GlobalShengWangTable.GetlvByValue", &GlobalShengWangTable::GetlvByValue, {"id", "value"});
  // With thresholds 0, 100 and 300, a value of 150 gives 100 and 300. From 300 up both bounds are
  // 300, so a script that divides by the width must handle zero.
  host.Function("GlobalShengWangTable.GetBelongInterval",
                [](int32_t id, int32_t value) {
                  int32_t lower_bound = 0;
                  int32_t upper_bound = 0;
                  const bool found =
                      GlobalShengWangTable::Instance().GetBelongInterval(id, value, lower_bound, upper_bound);
                  return Interval(found, lower_bound, upper_bound);
                },
                {"id", "value"});
  // The same thresholds give 100 and 300 here. A single threshold gives nil, though
  // GetBelongInterval still returns a table for it.
  host.Function("GlobalShengWangTable.GetLastInterval",
                [](int32_t id) {
                  int32_t lower_bound = 0;
                  int32_t upper_bound = 0;
                  const bool found = GlobalShengWangTable::Instance().GetLastInterval(id, lower_bound, upper_bound);
                  return Interval(found, lower_bound, upper_bound);
                },
                {"id"});
  host.Function("GlobalTalkTable.GetText", [](std::string key) { return GlobalTalkTable::Instance().GetText(key); },
                {"key"});
  // Builds a new list on each call, empty when no achievement has that show type.
  RegisterTableCall(host, "GlobalAchievementTable.GetAll", &GlobalAchievementTable::GetAll, {"show_type"});
}

}  // namespace brevink
