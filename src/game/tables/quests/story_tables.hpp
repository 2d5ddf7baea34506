// Tables that feed the story and talk machinery: talk lines by key ("Talk.csv"), story node texts by
// story id ("Story.csv") and the map triggers that play a story once a condition holds
// ("TriggerAsset.csv").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"

namespace brevink {

class TalkDataStatic {
 public:
  std::string key;
  std::string Value;  // the talk line; the file's header spells it so

  static constexpr auto kKey = TableKey(&TalkDataStatic::key);
};

using TalkDataStaticParser = TableParser<TalkDataStatic>;
BREVINK_TABLE_ROW_EXTERN(TalkDataStatic);

class GlobalTalkTable : public GlobalTable<std::string, TalkDataStatic, GlobalTalkTable> {
 public:
  static constexpr std::string_view _table_file_name = "Talk.csv";

  /// The line of the key (matched exactly, letter case included); empty when there is none.
  std::string GetText(std::string_view key) const;
};
BREVINK_TABLE_EXTERN(GlobalTalkTable);

class StoryDataStatic {
 public:
  std::string id;
  std::string nodes;  // the story's node text

  static constexpr auto kKey = TableKey(&StoryDataStatic::id);
};

using StoryDataStaticParser = TableParser<StoryDataStatic>;
BREVINK_TABLE_ROW_EXTERN(StoryDataStatic);

class GlobalStoryTable : public GlobalTable<std::string, StoryDataStatic, GlobalStoryTable> {
 public:
  static constexpr std::string_view _table_file_name = "Story.csv";
};
BREVINK_TABLE_EXTERN(GlobalStoryTable);

class TriggerAssetStatic {
 public:
  int32_t id = 0;            // the trigger's map-asset id
  int32_t trigger_type = 0;  // an eTriggerAssetType number; others never trigger
  std::string data;          // quest id to be completed, or level the highest unit must reach
  std::string story;
  std::string cost;  // item text with its count; empty: none

  static constexpr auto kKey = TableKey(&TriggerAssetStatic::id);
};

using TriggerAssetStaticParser = TableParser<TriggerAssetStatic>;
BREVINK_TABLE_ROW_EXTERN(TriggerAssetStatic);

class GlobalTriggerAssetTable : public GlobalTable<int32_t, TriggerAssetStatic, GlobalTriggerAssetTable> {
 public:
  static constexpr std::string_view _table_file_name = "TriggerAsset.csv";

  /// The table's own rows, not a copy; callers must not change it.
  const Dictionary& GetAllAsset() const { return _table; }
};
BREVINK_TABLE_EXTERN(GlobalTriggerAssetTable);

}  // namespace brevink
