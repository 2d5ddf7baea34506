// Enumerations of item cells, grids, filters and other widgets.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Show type of item cells and item dialogs.
BREVINK_ENUM(eItemShowType, Sell = 1, OnlyShow = 2, Choose = 3, Replace = 4, Use = 5, Buy = 6)

/// How many cells of a grid can be checked.
BREVINK_ENUM(eCheckType, NoCheck = 0, SingleCheck = 1, MultiCheck = 2)

/// Filter mode of an item grid.
BREVINK_ENUM(eFilterMode, All = 0, NewGet = 1, Filter = 2)

/// Other conditions of the equipment filter.
BREVINK_ENUM(eEquipFilterOther, IsEquiped = 0, IsLocked = 1)

/// How a design is fitted to the screen.
BREVINK_ENUM(eAutoFitType, ScaleSmall = 0, ScaleLarge = 1)

/// State of a natal-treasure cell; belongs to UnitInfoBenMingItem.
BREVINK_ENUM(eBenMingItemState, Unlocked = 0, CurUnlockWithoutMat = 1, CurUnlockWithMat = 2, CannotUnlock = 3)

/// State of a point on the spiritual-root track.
// clang-format off
BREVINK_ENUM(eLingGenUpState,
  Inactive = 0,
  Activing = 1,   // the next point to raise
  Actived = 2)
// clang-format on

/// Power kinds shown with unit attributes.
BREVINK_ENUM(eDamagePowerFaHui, Jin = 0, Mu = 1, Shui = 2, Huo = 3, Tu = 4, Jian = 5, Qiang = 6, Chui = 7, Qi = 8)

}  // namespace brevink
