// Enumerations in the operations of the dialog classes.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// What a name input names.
BREVINK_ENUM(eInputNameType, PlayerName = 0, MenPaiName = 1)

/// State of a mail.
BREVINK_ENUM(eMailState, Unread = 0, Read = 1, GetAward = 2, Removed = 3)

/// Kinds of reward or effect action.
// clang-format off
BREVINK_ENUM(eActionType,
  HuoBi = 1,        // currency
  Equip = 4,
  Item = 6,
  ShengWang = 14)   // reputation
// clang-format on

/// Where an assistant is placed.
BREVINK_ENUM(eZhuShouTargetType, MenPaiBuilding = 0, AreaPoint = 1)

/// Lists of the equipment bag to sort again.
BREVINK_ENUM(eEquipBagSortFlags, None = 0, Equip = 1)

/// What the heart-method view offers.
// clang-format off
BREVINK_ENUM(eSingleXinFaAction,
  ViewOnly = -1,
  Learn = 0,
  XiuLian = 1,          // practise
  Equip = 2,
  Unequip = 3,
  SwitchYunZhuan = 4,
  FullLevel = 5)
// clang-format on

}  // namespace brevink
