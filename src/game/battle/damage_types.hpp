// Elements and tags of damage and heals.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Element of a damage component.
// clang-format off
BREVINK_ENUM(eDamageType,
  None = 0,                // physical
  Jin = 1,
  Mu = 2,
  Shui = 3,
  Huo = 4,
  Tu = 5,
  AlwaysKeZhiTarget = 6)   // resolved against the defender when the hit is applied
// clang-format on

/// Physical kind of a blow.
// clang-format off
BREVINK_ENUM(eDamageTypeSecond,
  FengLi = 0,    // edge
  DunJi = 1,     // blunt
  ChuanCi = 2,   // piercing
  WuXing = 3)    // elemental
// clang-format on

/// Origin of a damage or heal record.
BREVINK_ENUM(eDamageInfoTag, Direct = 0, Period = 1, Reflect = 2, DerivedFromDamage = 3)

/// Element of a body or shield.
// clang-format off
BREVINK_ENUM(eUnitWuXingType,
  Jin = 1,
  Mu = 2,
  Shui = 3,
  Huo = 4,
  Tu = 5,
  HunYuan = 100)   // no single element
// clang-format on

/// Whether a skill damages or heals.
BREVINK_ENUM(eGongFaIntentType, Damage = 0, Heal = 1)

/// Kinds of floating battle number.
BREVINK_ENUM(eDamageShowType, Damage = 0, Heal = 1, GeneralTip = 2)

}  // namespace brevink
