#include "game/tables/quests/story_tables.hpp"

#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<TalkDataStatic>;
template class TableParser<StoryDataStatic>;
template class TableParser<TriggerAssetStatic>;
template Routine LoadTableStep<GlobalTalkTable>(std::string file);
template Routine LoadTableStep<GlobalStoryTable>(std::string file);
template Routine LoadTableStep<GlobalTriggerAssetTable>(std::string file);
template void RegisterTableScript<GlobalTalkTable>(ScriptHost& host);
template void RegisterTableScript<GlobalStoryTable>(ScriptHost& host);
template void RegisterTableScript<GlobalTriggerAssetTable>(ScriptHost& host);

std::string GlobalTalkTable::GetText(std::string_view key) const {
  Ref<TalkDataStatic> row = SeekData(key);
  return row ? row->Value : std::string();
}

}  // namespace brevink
