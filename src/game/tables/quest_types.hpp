// Enumerations declared with the quest table.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// State of a quest; ProgressFull is only derived, never sent.
BREVINK_ENUM(eQuestState, None = 0, InValid = 1, Valid = 2, InProgress = 3, ProgressFull = 4, Completed = 5)

/// Quest kind.
// clang-format off
BREVINK_ENUM(eQuestDetailType,
  XiaoMie = 1,       // kill enemies
  XuanShang = 2,     // bounty
  LingQuan = 3,      // spirit spring
  ShouGou = 4,       // purchase
  PaoTui = 5,        // errand
  XiuLian = 6,       // practice
  Story = 7,
  StoryPreget = 8)
// clang-format on

/// How a quest is finished.
BREVINK_ENUM(eQuestCompleteType, NPC = 1, Manual = 2, Auto = 3)

/// Kind of a player's quest record.
BREVINK_ENUM(eQuestType, Normal = 1, SubmitItem = 2)

}  // namespace brevink
