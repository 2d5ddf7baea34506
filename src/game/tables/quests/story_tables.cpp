#include "game/tables/quests/story_tables.hpp"

#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<TalkDataStatic> =
    std::tuple(Column("key", &TalkDataStatic::key), Column("Value", &TalkDataStatic::Value));
template <>
constexpr auto kColumnsOf<StoryDataStatic> =
    std::tuple(Column("id", &StoryDataStatic::id), Column("nodes", &StoryDataStatic::nodes));
template <>
constexpr auto kColumnsOf<TriggerAssetStatic> =
    std::tuple(Column("id", &TriggerAssetStatic::id), Column("trigger_type", &TriggerAssetStatic::trigger_type),
               Column("data", &TriggerAssetStatic::data), Column("story", &TriggerAssetStatic::story),
               Column("cost", &TriggerAssetStatic::cost));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(TalkDataStatic);
BREVINK_TABLE_ROW_COMPILED(StoryDataStatic);
BREVINK_TABLE_ROW_COMPILED(TriggerAssetStatic);
BREVINK_TABLE_COMPILED(GlobalTalkTable);
BREVINK_TABLE_COMPILED(GlobalStoryTable);
BREVINK_TABLE_COMPILED(GlobalTriggerAssetTable);

std::string GlobalTalkTable::GetText(std::string_view key) const {
  Ref<TalkDataStatic> row = SeekData(key);
  return row ? row->Value : std::string();
}

}  // namespace brevink
