// The achievement table ("Achievement.csv"): the achievements with their stage targets and the
// reward of each stage.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;

class AchievementDataStatic {
 public:
  int32_t id = 0;
  std::string name;
  std::string detail;
  eAchievementProgressType progress_type{};
  std::string data;   // ascending stage targets separated by '|'
  std::string award;  // one reward item per stage
  eAchieveShowType show_type{};
  int32_t group_id = 0;

  static constexpr auto kKey = TableKey(&AchievementDataStatic::id);
  static void ScriptOperations(TableRowOperations<AchievementDataStatic>& row);

  /// The stage targets; empty pieces are skipped, one that is no number is logged and left out.
  const std::vector<int32_t>& Data();
  /// The reward of each stage, read by the hot-update reward parser on first use.
  const std::vector<Ref<ItemBase>>& Award();

 private:
  std::vector<int32_t> _data_cache;
  bool _is_data_cached = false;
  std::vector<Ref<ItemBase>> _award_cache;
  bool _is_award_cached = false;
};

using AchievementDataStaticParser = TableParser<AchievementDataStatic>;
BREVINK_TABLE_ROW_EXTERN(AchievementDataStatic);

class GlobalAchievementTable : public GlobalTable<int32_t, AchievementDataStatic, GlobalAchievementTable> {
 public:
  static constexpr std::string_view _table_file_name = "Achievement.csv";

  /// The achievements shown so, in file order.
  std::vector<Ref<AchievementDataStatic>> GetAll(eAchieveShowType show_type) const;
};
BREVINK_TABLE_EXTERN(GlobalAchievementTable);

}  // namespace brevink
