#include "game/tables/quests/story_tables.hpp"

namespace brevink {

std::string GlobalTalkTable::GetText(std::string_view key) const {
  Ref<TalkDataStatic> row = SeekData(key);
  return row ? row->Value : std::string();
}

}  // namespace brevink
