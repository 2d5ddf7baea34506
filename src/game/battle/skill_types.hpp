// Enumerations of skills, their timelines, targets and projectiles.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Kinds of skill.
// clang-format off
BREVINK_ENUM(eSkillMainType,
  Basic = 0,     // normal attack
  Mana = 1,
  Anger = 2,     // the ultimate
  Passive = 3,
  Leader = 4,
  Derive = 5)
// clang-format on

/// Whether the caster turns to its target before the timeline runs.
BREVINK_ENUM(eSkillFacingType, FaceToTarget = 0, KeepCurrent = 1)

/// How an ultimate closes in on its target.
// clang-format off
BREVINK_ENUM(eSkillTeleportStyle,
  Forward = 0,   // dash
  Jump = 1)
// clang-format on

/// Target rules of skill actions; the values are stored in the action assets.
// clang-format off
BREVINK_ENUM(eSkillTarget,
  EnemyFront = 0,                  // nearest attackable enemies
  EnemyBack = 1,                   // farthest attackable enemies
  EnemyRandom = 2,                 // random attackable enemies, no repeats
  EnemyAll = 3,
  EnemyHPLow = 4,
  EnemyHPHigh = 5,
  Self = 100,
  TeammateAll = 101,
  TeammateHPLow = 102,             // units of the caster's side with the lowest HP ratio
  TeammateExceptSelf = 103,
  PreTarget = 180,                 // no rule
  All = 200,                       // the caster's side, then the attackable enemies
  BattleFieldBottomCenter = 201,
  BattleFieldUpCenter = 202)
// clang-format on

/// Where a timeline effect is placed.
BREVINK_ENUM(eEffectPosType, GoToTarget = 0, StayInitPoint = 1, StayEnemyMiddle = 2, StayHeroMiddle = 3,
             FromUpToTarget = 4, FromLeftUpToTarget = 5, FromRightUpToTarget = 6, GoToTargetBack = 7)

/// Movement of a tween action.
BREVINK_ENUM(eTweenActionMethodType, MoveTo = 0, MoveBy = 1)

/// Value type of a tween action parameter.
BREVINK_ENUM(eTweenActionParameterType, Bool = 0, Float = 1, String = 2, Vector3 = 3)

/// How a projectile flies.
// clang-format off
BREVINK_ENUM(eEffectTrackType,
  Transform = 0,   // homes in on its target
  Point = 1,       // flies to a point
  Direction = 2)   // flies straight on
// clang-format on

/// When a projectile explodes.
BREVINK_ENUM(eBulletExplodeTrigger, None = 0, OnHit = 1, OnMoveOver = 2)

/// Whom a skill effect hits.
BREVINK_ENUM(eSkillEffectTarget, Enemy = 0, Teammate = 1, All = 2)

}  // namespace brevink
