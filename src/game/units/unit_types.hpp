// Enumerations of the unit record and the unit model.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Rank of a unit, also the index of its HUD template; Boss and Leader count as bosses.
// clang-format off
BREVINK_ENUM(eUnitType,
  Human = 0,    // every hero
  Creep = 1,
  Elite = 2,
  Boss = 3,
  Leader = 4)
// clang-format on

/// Spiritual roots.
BREVINK_ENUM(eLingGen, Jin = 1, Mu = 2, Shui = 3, Huo = 4, Tu = 5)

/// Weapon masteries of a unit.
BREVINK_ENUM(eGongFaJingTong, Jian = 1, Qiang = 2, Chui = 3, Qi = 4, Empty = 5)

/// Whether a heart method takes effect.
BREVINK_ENUM(eXinFaValidity, Unknown = 0, Valid = 1, Invalid = 2)

/// Animation states of a unit model.
BREVINK_ENUM(ePlayerAnimState, Idle = 0, Run = 1, Attack = 2, Cheer = 3, Ultimate = 4, Attacked = 5, Dodge = 6,
             Dead = 7)

}  // namespace brevink
