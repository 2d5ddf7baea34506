// Enumerations declared with the static data tables and stored in their cells as numbers.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// The enumeration of the template row from which the table parsers are written.
BREVINK_ENUM(eTemplateEnumField, None = 0)

/// What using a consumable does.
BREVINK_ENUM(eItemConsumeType, CanNotUse = 0, CanUse = 1, UseToEquipBag = 2)

/// Role of a character; declared by the character table and never set.
BREVINK_ENUM(eUnitRoleType, All = 0, Tank = 1, Damage = 2, Assist = 3)

/// Kind of map character.
// clang-format off
BREVINK_ENUM(eNpcType,
  Normal = 0,
  XiuXianZhe = 1)   // a cultivator
// clang-format on

/// What a technique or assistant requirement measures on a unit.
// clang-format off
BREVINK_ENUM(eWuXingRequireType,
  JinLingGen = 1,
  MuLingGen = 2,
  ShuiLingGen = 3,
  HuoLingGen = 4,
  TuLingGen = 5,
  JianJingTong = 6,    // weapon masteries
  QiangJingTong = 7,
  ChuiJingTong = 8,
  QiJingTong = 9,
  TotalLingGen = 10)   // the sum of the spiritual roots
// clang-format on

/// Weapon-mastery kinds of the mastery table.
BREVINK_ENUM(eGongFaJingTongType, JianZhan = 0, FeiJian = 1, QiangCi = 2, FeiQiang = 3, ChuiJi = 4, FeiChui = 5,
             LingQiZhan = 6, LingQiDan = 7)

/// Heart-method category.
BREVINK_ENUM(eXinFaType, GongJue = 0, YuJue = 1, TiJue = 2, LingJue = 3)

/// When a pill is listed.
// clang-format off
BREVINK_ENUM(eUseDanYaoShowType,
  AlwaysVisible = 0,
  VisibleWhenHaveOrUsed = 1)   // only when the player has the pill or the unit has taken it
// clang-format on

/// How a talisman property value is written.
// clang-format off
BREVINK_ENUM(ePropertyValueType,
  Integer = 0,    // as is
  Percent = 1,    // as the percentage of a scaled integer
  Fixed100 = 2)   // divided by 100
// clang-format on

/// How a talisman is held.
// clang-format off
BREVINK_ENUM(eFuLuCategory,
  Timeout = 0,       // until an expiry time
  MatCount = 1,      // used up from a material
  DailyLimit = 2,    // a daily allowance
  MultiLingQi = 3)   // active for the elements whose spirit energy is at a step
// clang-format on

/// How achievement progress counts; kept in the row only.
BREVINK_ENUM(eAchievementProgressType, Incremental = 0, Total = 1)

/// Whether an achievement is listed.
BREVINK_ENUM(eAchieveShowType, Invisible = 0, Visible = 1)

/// How a sect building's product is chosen.
BREVINK_ENUM(eBuildingProduceType, Fixed = 0, UserSelected = 1)

/// Team effect of a formation.
BREVINK_ENUM(eZhenFaEffect, None = 0, AddAllHPMax = 1, AddAllMPMax = 2)

}  // namespace brevink
