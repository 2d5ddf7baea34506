// Enumerations of talks.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Whether a talk choice was read before.
BREVINK_ENUM(eTalkChoiceState, Normal = 0, AfterRead = 1)

/// Typing state of a talk line.
// clang-format off
BREVINK_ENUM(eSingleTalkState,
  Finish = 0,        // the line is fully shown
  NormalSpeed = 1,
  FastSpeed = 2)
// clang-format on

/// Side on which a speaker appears.
BREVINK_ENUM(eTalkUnitHeadAppearSide, Left = 0, Right = 1)

}  // namespace brevink
