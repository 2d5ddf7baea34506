// The header line of the quest table, for tests that write a few quest rows of their own.
#pragma once

#include <string_view>

namespace brevink {

inline constexpr std::string_view kQuestHeader =
    "id,unit_id,name,desc,desc_valid,desc_complete,complete_type,kill_enemy_type,talk_after_get,talk_after_full,"
    "talk_after_complete,quest_type,is_main,award,valid_story,valid_track,inprogress_story,inprogress_track,"
    "full_progress_story,full_progress_track,hide_in_list\n";

}  // namespace brevink
