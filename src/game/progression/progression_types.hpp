// Enumerations of trigger assets, sect buildings and achievements.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Condition kinds of trigger assets; other values never trigger.
BREVINK_ENUM(eTriggerAssetType, QuestFinish = 1, MaxUnitLv = 2)

/// Building ids of the sect.
// clang-format off
BREVINK_ENUM(eMenPaiBuildingType,
  None = 0,
  LianDanLu = 100,      // alchemy furnace
  LianQiFang = 200,     // forge
  CangJingGe = 300,     // library
  MenPaiDaZhen = 400,   // great array
  LingDi = 500,
  LingTian = 600,       // spirit field
  LingKuang = 700,      // spirit mine
  CangKu = 800)         // store
// clang-format on

/// What a sect building's level-up needs.
BREVINK_ENUM(eBuildingLevelUpCostType, Mat = 0, DaDianLevel = 1)

/// State of an achievement.
// clang-format off
BREVINK_ENUM(eAchievementState,
  InProgress = 0,
  ProgressFull = 1,   // the current stage is reached and its award waits
  GetReward = 2)      // every stage's award has been taken
// clang-format on

}  // namespace brevink
