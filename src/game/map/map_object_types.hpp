// Enumerations of dynamic objects, dungeons, plants and village buildings.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Scheduled moves of a dynamic object.
BREVINK_ENUM(eDynamicObjectActionType, MoveToMap = 0, MoveToVillage = 1)

/// Value type of a scheduled-action parameter.
BREVINK_ENUM(eDynamicObjectActionParameterType, Bool = 0, Int = 1, Float = 2, Vector3 = 3)

/// How a dungeon refreshes.
BREVINK_ENUM(eFuBenRefreshType, Once = 0, Daily = 1, Weekly = 2)

/// Kinds of dungeon.
BREVINK_ENUM(eFuBenType, FuBen = 0, MiJing = 1, SuoYaoTa = 2, YouMingXuanFu = 3)

/// Kinds of collectable.
BREVINK_ENUM(ePlantCategory, LingGuo = 0, LingQi = 1, PiaoFuWu = 2, XiuWeiDao = 3, ShenNian = 4, StoryChest = 5,
             LingCao = 6)

/// Collection state of a plant or mine.
BREVINK_ENUM(eMapPlantExtraState, ResetToOrigin = -1, Inactive = 0, Active = 1, Collecting = 2)

/// Events that may advance a plant; a set of flags.
BREVINK_ENUM(eMapPlantStateTransitCondition, OnPlayerMeet = 1, OnShenShiMeet = 2)

/// Kinds of village building, which decide what a click opens.
// clang-format off
BREVINK_ENUM(eMapBuildingType,
  NPCHouse = 0,
  BuGaoLan = 1,          // notice board
  ShangRen = 20,         // merchant
  ShangRen_Unit = 21,    // unit merchant
  DaDian = 30,           // main hall
  LingMai = 31,
  JuLingZhen = 32,
  LianDanLu = 33,        // alchemy
  LianQiFang = 34,       // forging
  RongLu = 35,           // smelting
  QiWen = 36,
  LeiTai = 37,           // arena
  HuanQingMiJing = 38,
  SuoYaoTa = 39,
  ShiTianShi = 40,
  LianGongDian = 41,     // practice hall
  Exit = 42)             // leaves the shown village
// clang-format on

}  // namespace brevink
