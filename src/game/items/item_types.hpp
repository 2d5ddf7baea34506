// Item kinds, item flags and talisman properties.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Kinds of item; the number is stored in tables and sent to the server.
// clang-format off
BREVINK_ENUM(eItemType,
  None = 0,
  LingShi = 1,           // spirit stones (currency)
  TianJing = 2,
  XianYuan = 3,
  TiLi = 4,              // stamina
  LingQi_Jin = 5,        // element energy, one per element
  LingQi_Mu = 6,
  LingQi_Shui = 7,
  LingQi_Huo = 8,
  LingQi_Tu = 9,
  XinFaXiuWei = 10,      // heart-method cultivation (currency)
  FaQiUp = 11,           // magic-tool upgrade material
  SkillUp = 12,
  MatUnitLvUp = 13,      // unit level-up material
  FuLu = 14,             // talisman
  TuMoLing = 15,         // demon-slaying token
  ZhenYuan = 16,         // essence, set into a magic tool's slot; its level is its grade
  ConsumeItem = 17,      // consumable
  QiWenShi = 18,         // inscription stone
  QiangHuaShi = 19,      // strengthening stone
  WeaponAll = 100,       // any weapon
  Jian = 101,
  Qiang = 102,
  Chui = 103,
  Qi = 104,
  FaZhu = 105,
  FeiXing = 201,         // flying tool
  LingShou = 250,        // spirit beast
  LingBao = 301,
  YuBao = 302,
  XieZi = 303,
  PeiShi4 = 304,         // accessory, outside the equipment predicates
  BuildingMat = 400,
  LianDanMat = 401,      // alchemy material
  LianQiMat = 501,       // refining material
  DanYao = 601,          // pill
  GongFa = 701,          // technique book
  GongFaCanJuan = 702,   // technique fragment
  JueJi = 711,           // ultimate book
  JueJiCanJuan = 712,    // ultimate fragment
  XinFa = 801,           // heart-method book
  XinFaCanJuan = 802,    // heart-method fragment
  BeiDongJi = 803,       // passive skill
  ZhenFa = 901,          // formation book
  QuestItem = 1001,      // quest item
  ShengWang = 1002)      // reputation; its unique id is the faction
// clang-format on

/// Whether an item is new to the player.
BREVINK_ENUM(eItemNewGetFlag, Old = 0, Showed = 1, New = 2)

/// Star quality of magic tools and properties.
BREVINK_ENUM(eItemQuality, Star0 = 0, Star1 = 1, Star2 = 2, Star3 = 3, Star4 = 4, Star5 = 5, StarBook = 100)

/// Properties of a talisman; 2 to 17 share their numbers with the battle map states.
BREVINK_ENUM(eFuLuPropertyType, AddMapSpeed = 1, AddMaxHp = 2, AddMaxMp = 3, AddMpRecover = 4, AddJinDamage = 5,
             AddMuDamage = 6, AddShuiDamage = 7, AddHuoDamage = 8, AddTuDamage = 9, ReduceJinDamage = 10,
             ReduceMuDamage = 11, ReduceShuiDamage = 12, ReduceHuoDamage = 13, ReduceTuDamage = 14, AddMaxHp2 = 15,
             ReduceAllWuXingDamage = 16, AddAllWuXingDamage = 17, Duration = 999)

/// Which side a battle map state acts on.
BREVINK_ENUM(eBattleMapStateTarget, PlayerSideAll = 0, EnemySideAll = 1, All = 2)

}  // namespace brevink
