// Enumerations of the battle controller, its progress, enemy groups, auras, map states and unit states.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Kind of battle; belongs to BattleManager.
BREVINK_ENUM(eBattleType, Normal = 0, Preset = 1, SuoYaoTa = 2)

/// Outcome of one battle loop frame.
BREVINK_ENUM(eBattleLoopResult, Pending = 0, Win = 1, LoseByAllDead = 2, LoseByRetreat = 3, LoseByTimeout = 4)

/// Progress of one battle segment; belongs to BattleProgressControl.
BREVINK_ENUM(eProgressState, Initial = 0, WaitForWavesEnd = 1, WaitForChestEnd = 2, WaitForBossWaveClear = 3,
             WaitForBossRewardEnd = 4, Finish = 5)

/// Reward of an enemy segment.
BREVINK_ENUM(eEnemySegmentRewardType, None = 0, Chest = 1, Boss = 2)

/// Who revives an enemy group.
// clang-format off
BREVINK_ENUM(eEnemySpawnType,
  AutoAlive = 0,     // the client disables and revives it itself
  RecordState = 1,   // the server records the kill and sets the state
  ByOther = 2)       // the client disables it on a kill; nothing revives it locally
// clang-format on

/// Rank of an enemy group.
BREVINK_ENUM(eEnemyGroupType, Normal = 0, Purple = 1, Rare = 2, Gold = 3, Boss = 4)

/// Kinds of aura that a unit gives its side.
// clang-format off
BREVINK_ENUM(eAuraType,
  JinDamageEnhance = 0,
  MuDamageEnhance = 1,
  ShuiDamageEnhance = 2,
  HuoDamageEnhance = 3,
  TuDamageEnhance = 4,
  AttachShui = 5,            // every 2 s, marks each unit of the other side
  HealEnhance = 6,
  MpRecoverEnhance = 7,
  ReduceJueJiCd = 8,
  AddShuiHuDun = 9,          // every 2 s, a water shield for each unit of the side
  RecoverHp = 10,            // every 2 s
  RecoverMp = 11,            // every 2 s
  AddKeZhiDamage = 12,
  KeZhiAlwaysEnabled = 13)
// clang-format on

/// Battle map states; the numbers are those of the talisman properties.
BREVINK_ENUM(eBattleMapStateType, AddHpMax = 2, AddMpMax = 3, AddMpRecover = 4, AddJinDamage = 5, AddMuDamage = 6,
             AddShuiDamage = 7, AddHuoDamage = 8, AddTuDamage = 9, ReduceJinDamage = 10, ReduceMuDamage = 11,
             ReduceShuiDamage = 12, ReduceHuoDamage = 13, ReduceTuDamage = 14, MoYan = 15, ReduceAllWuXingDamage = 16,
             AddAllWuXingDamage = 17)

/// Kinds of battle HUD.
BREVINK_ENUM(eHudType, Hero = 0, Enemy = 1, Elit = 2, Boss = 3)

/// States of the unit battle state machine.
// clang-format off
BREVINK_ENUM(eUnitBattleState,
  Dead = 0,
  Idle = 1,
  YunXuan = 2,             // stunned or frozen
  CastingSkill = 3,        // basic attack
  CastingAngerSkill = 4,   // ultimate
  GoToZhenXingSlot = 5,    // following the formation drag
  PlayerUnitAppear = 6,
  EnemyUnitAppear = 7,
  GoToJoystickDir = 8)
// clang-format on

/// Whether a hero casts its ultimate by itself.
// clang-format off
BREVINK_ENUM(eBattleCommandState,
  Auto = 0,     // as soon as it is ready
  Manual = 1)   // only on request
// clang-format on

}  // namespace brevink
