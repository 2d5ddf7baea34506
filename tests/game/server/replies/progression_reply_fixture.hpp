// The reply fixture with the quest and progression managers whose records replies fill: one treasure, one
// quest and no groups in their tables, then the treasure, kill-reward, sect and area managers.
#pragma once

#include <string_view>

#include "reply_fixture.hpp"

namespace brevink {

class KillRewardManager;
class MenPaiBuildingManager;
class ShenBaoManager;
class TimeRewardManager;

class ProgressionReplyFixture : public ReplyFixture {
 protected:
  /// `more_treasures`: further rows of the treasure table, each ending in a line break.
  void AddProgressionManagers(std::string_view more_treasures = "");

  Handle<ShenBaoManager> treasures;
  Handle<KillRewardManager> kills;
  Handle<MenPaiBuildingManager> sect;
  Handle<TimeRewardManager> areas;
};

}  // namespace brevink
