// Enumerations of story nodes.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// State of a story node.
BREVINK_ENUM(eStoryNodeState, Initial = 0, Playing = 1, Finished = 2)

/// Kinds of node that the text form of a story can build.
BREVINK_ENUM(eStoryNodeType, Talk = 0, InputPlayerName = 1, InputMenPaiName = 2, ActivateQuest = 3, SubmitQuest = 4,
             DismissTalk = 5)

}  // namespace brevink
