// Attribute kinds of techniques, heart methods and traits, keys of their tables.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Technique attribute kinds, in runs of consecutive values.
BREVINK_ENUM(
    eGongFaAttr, None = -1, CostShenShi = 0, DamagePercent = 1, DamageRange = 2, GongFaType = 3, DamageType = 4,
    AddHPRecover = 5, AddHPMax = 6, AddMpRecover = 7, AddMpMax = 8, AddCritRate = 9, AddCritValue = 10,
    AddBaseDamage = 11, AddTiPo = 12, AddShenFa = 13, AddQiGan = 14, AddDamageJin = 15, AddDamageMu = 16,
    AddDamageShui = 17, AddDamageHuo = 18, AddDamageTu = 19, AddDamageFengLi = 20, AddDamageDunJi = 21,
    AddDamageWuXing = 22, AddDamageChuanCi = 23, AddDamageJian = 24, AddDamageQiang = 25, AddDamageChui = 26,
    AddDamageQi = 27, Reserved_28 = 28, Reserved_29 = 29, AddDodge = 30, AddWeaponPower = 31,
    JinLingGenAddCritValue = 32, MuLingGenAddHpRecover = 33, TuLingGenAddHpPercent = 34, ShuiLingGenAddQiGan = 35,
    HuoLingGenAddShenFa = 36, JinDamageFaHui = 37, MuDamageFaHui = 38, ShuiDamageFaHui = 39, HuoDamageFaHui = 40,
    TuDamageFaHui = 41, JianDamageFaHui = 42, QiangDamageFaHui = 43, ChuiDamageFaHui = 44, QiDamageFaHui = 45,
    EnterBattleAddHuDunJin = 46, EnterBattleAddHuDunMu = 47, EnterBattleAddHuDunShui = 48, EnterBattleAddHuDunHuo = 49,
    EnterBattleAddHuDunTu = 50, ReduceBenTiDamage = 51, AddDamageWhenKeZhi = 52, AddHpPercent = 53, AddMpPercent = 54,
    AddPowerPercentJin = 55, AddPowerPercentMu = 56, AddPowerPercentShui = 57, AddPowerPercentHuo = 58,
    AddPowerPercentTu = 59, AddPowerPercentJian = 60, AddPowerPercentQiang = 61, AddPowerPercentChui = 62,
    AddPowerPercentQi = 63, JianZhanJingTong = 64, FeiJianJingTong = 65, QiangCiJingTong = 66, FeiQiangJingTong = 67,
    ChuiJiJingTong = 68, FeiChuiJingTong = 69, LingQiZhanJingTong = 70, LingQiDanJingTong = 71, AllWuXingFaHui = 72,
    AllWuXingResist = 74, JinResist = 75, MuResist = 76, ShuiResist = 77, HuoResist = 78, TuResist = 79,
    AllWuXingResistPercent = 80, HpRecoverPercent = 81, ActionCd = 98, CastCd = 99, WuXingRequire = 100, ManaCost = 101,
    Intent = 102, Unused_103 = 103, Unused_104 = 104, Unused_105 = 105, AttackShieldMoreDamage = 106, HitCastAOE = 107,
    FasterCastPuGong = 109, ReduceJueJiCd = 110, AttackAlwaysKeZhi = 201, HealEnhanceToAllTeammate = 202,
    TuHuDunOnly = 203, AttachShuiToAllEnemy = 204, ReduceJuejiCdToAllTeammate = 205,
    MpRecoverEnhanceToAllTeammate = 206, RecoverHpMpToAllTeammateAfterCriticalDamage = 207,
    AddShuiHuDunToAllTeammate = 208, RecoverHpToAllTeammate = 209, RecoverMpToAllTeammate = 210,
    JinDamageEnhanceToAllTeammate = 211, MuDamageEnhanceToAllTeammate = 212, ShuiDamageEnhanceToAllTeammate = 213,
    HuoDamageEnhanceToAllTeammate = 214, TuDamageEnhanceToAllTeammate = 215, AddKeZhiDamageToAllTeammate = 216,
    AoXueNingXin = 217, BuXiZhiYan = 218, ChanceToAddLiuXue = 401, Unused_402 = 402, Unused_403 = 403, Unused_404 = 404,
    Unused_405 = 405, Unused_406 = 406, ChanceToAddRanShao = 407, ChanceToAddBingLeng = 408, ChanceToAddZhiMang = 409,
    ChanceToAddRuoLiao = 410, ChanceToAddZhongDu = 411, ChanceToAddJinZu = 412, ChanceToAddZhenDang = 413,
    ChanceToAddChaoShi = 414, Skill_ExtraFire = 501, Skill_AddBulletCount = 502, Skill_EnhanceDamage = 503,
    Skill_AddTargetCount = 504, Skill_ShortDistanceKnockBack = 505, Skill_AddHuDunAfterDamage = 506, Unused_507 = 507,
    Skill_AddPierceDistance = 508, Skill_TriggerRanShaoAfterDamage = 509, Skill_AddBounceTimes = 510,
    Skill_HealOnDamageHitTeammate = 511, Skill_AddJinHuDunAfterDamage = 512, Skill_AddMuHuDunAfterDamage = 513,
    Skill_AddShuiHuDunAfterDamage = 514, Skill_AddHuoHuDunAfterDamage = 515, Skill_AddTuHuDunAfterDamage = 516,
    Skill_HealTeammateAfterDamage = 517, Skill_AddHuiChun = 518, Skill_AddShuiXiYiShang = 519,
    GongFa_ChanceToKnockBack = 598, GongFa_ChanceToAddYunXuan = 599, GongFa_ChanceToRemoveDebuff = 600,
    GongFa_CritRate = 601, GongFa_CritValue = 602, GongFa_AttackSpeed = 603, GongFa_RecoverHP = 604,
    GongFa_AddKeZhi = 605, GongFa_JianZhan_JingTong = 606, GongFa_FeiJian_JingTong = 607, GongFa_QiangCi_JingTong = 608,
    GongFa_FeiQiang_JingTong = 609, GongFa_ChuiJi_JingTong = 610, GongFa_FeiChui_JingTong = 611,
    GongFa_LingQiZhan_JingTong = 612, GongFa_LingQiDan_JingTong = 613, GongFa_Attach_Jin = 614, GongFa_Attach_Mu = 615,
    GongFa_Attach_Shui = 616, GongFa_Attach_Huo = 617, GongFa_Attach_Tu = 618, GongFa_ChanceToAddLiuXue = 619,
    GongFa_ChanceToAddZhongDu = 620, GongFa_ChanceToAddBingLeng = 621, GongFa_ChanceToAddRanShao = 622,
    GongFa_ChanceToAddZhenDang = 623, GongFa_ChanceToAddRuoLiao = 624, GongFa_ChanceToAddShiMing = 625,
    GongFa_ChanceToAddJinZu = 626, GongFa_JinDamageFaHui = 637, GongFa_MuDamageFaHui = 638,
    GongFa_ShuiDamageFaHui = 639, GongFa_HuoDamageFaHui = 640, GongFa_TuDamageFaHui = 641, GongFa_JianDamageFaHui = 642,
    GongFa_QiangDamageFaHui = 643, GongFa_ChuiDamageFaHui = 644, GongFa_QiDamageFaHui = 645,
    GongFa_AllWuXingFaHui = 646, ChanceToExtraFire = 647, RecoverHpOnHit = 648, RecoverMpOnHit = 649, RecoverMp = 650,
    RecoverMpInArea = 651, RecoverMpForTeam = 652, RecoverHpAfterDamage = 653, GongFa_ChanceToAddDongJie = 654,
    GongFa_ChanceToAddRongHui = 655, JingTong_AddDamage = 801, JingTong_AddAttackBounds = 802,
    JingTong_AddCritRate = 803, JingTong_AddCritValue = 804, JingTong_ChanceToExtraFire = 805,
    JingTong_RecoverHpOnHit = 806, JingTong_AddPierceBounds = 807, JingTong_AddAttackSpeed = 808,
    JingTong_KnockBack = 809, JingTong_ChanceToAddZhenDang = 810, JingTong_ChanceToBounce = 811,
    JingTong_AttachWuXing = 812, JingTong_RecoverMpOnHit = 813, JingTong_RecoverMpForTarget = 814)

/// What the unlock level of a technique attribute counts.
BREVINK_ENUM(eGongFaUnlockType, None = 0, GongFaLevel = 1, LingLiLevel = 2)

/// Technique tags.
BREVINK_ENUM(eGongFaTag, Jin = 1, Mu = 2, Shui = 3, Huo = 4, Tu = 5, Jian = 6, Qiang = 7, Chui = 8, Qi = 9, DanTi = 10,
             GuanChuan = 11, FanWei = 12, DuoChong = 13, JinZhan = 14, FeiXing = 15, TianJiang = 16, TuJin = 17,
             JiTu = 18, LingQiDan = 19, XunJie = 20, FenMeng = 21, QingLing = 22, HuiFu = 23, FangHu = 24, MiChuan = 25)

/// Trait property kinds.
BREVINK_ENUM(eTeZhiPropertyType, None = 0, ActiveHealEnhance = 1, AllWuXingDamageEnhance = 2, AllWuXingResist = 3,
             BaseDamagePerAnyLingGen = 4, BaseDamagePerJinLingGen = 5, BaseDamagePerMuLingGen = 6,
             BaseDamagePerShuiLingGen = 7, BaseDamagePerHuoLingGen = 8, BaseDamagePerTuLingGen = 9,
             BaseDamagePerTiPo = 10, BaseDamagePerTiXiLevel = 11, CorrespondingWuXingDamageEnhancePerXinFa = 12,
             CriticalChance = 13, CriticalChancePerTiXiLevel = 14, CriticalDamageEnhance = 15, FengLiDamageEnhance = 16,
             DunJiDamageEnhance = 17, ChuanCiDamageEnhance = 18, WuXingDamageEnhance = 19, ShenFaPerTiXiLevel = 20,
             ShenShiPerTiXiLevel = 21, TiPoEnhance = 22, TiPoPerTiXiLevel = 23, JinDamageEnhance = 24,
             MuDamageEnhance = 25, ShuiDamageEnhance = 26, HuoDamageEnhance = 27, TuDamageEnhance = 28,
             JinDamageEnhanceToAllTeammate = 29, MuDamageEnhanceToAllTeammate = 30, ShuiDamageEnhanceToAllTeammate = 31,
             HuoDamageEnhanceToAllTeammate = 32, TuDamageEnhanceToAllTeammate = 33, ReduceShenShiCostForJueJi = 34,
             ReduceShenShiCostForPuTongGongJi = 35, ReduceShenShiCostForJinJueJi = 36, ReduceShenShiCostForMuJueJi = 37,
             ReduceShenShiCostForShuiJueJi = 38, ReduceShenShiCostForHuoJueJi = 39, ReduceShenShiCostForTuJueJi = 40,
             ReduceShenShiCostForJinPuTongGongJi = 41, ReduceShenShiCostForMuPuTongGongJi = 42,
             ReduceShenShiCostForShuiPuTongGongJi = 43, ReduceShenShiCostForHuoPuTongGongJi = 44,
             ReduceShenShiCostForTuPuTongGongJi = 45, ReduceShenShiCostForJinXinFa = 46,
             ReduceShenShiCostForMuXinFa = 47, ReduceShenShiCostForShuiXinFa = 48, ReduceShenShiCostForHuoXinFa = 49,
             ReduceShenShiCostForTuXinFa = 50, JinDamagePerTiXiLevel = 51, MuDamagePerTiXiLevel = 52,
             ShuiDamagePerTiXiLevel = 53, HuoDamagePerTiXiLevel = 54, TuDamagePerTiXiLevel = 55, JinDamagePerTiPo = 56,
             MuDamagePerTiPo = 57, ShuiDamagePerTiPo = 58, HuoDamagePerTiPo = 59, TuDamagePerTiPo = 60,
             JinDamagePerJinLingGen = 61, MuDamagePerMuLingGen = 62, ShuiDamagePerShuiLingGen = 63,
             HuoDamagePerHuoLingGen = 64, TuDamagePerTuLingGen = 65)

/// Requirements that unlock a trait.
BREVINK_ENUM(eTeZhiUnlockType, None = 0, EquipJinXinFaCount = 1, EquipMuXinFaCount = 2, EquipShuiXinFaCount = 3,
             EquipHuoXinFaCount = 4, EquipTuXinFaCount = 5, TiXiLevel = 6, WuXingXinFaQiQuan = 7)

/// Heart-method attribute kinds.
BREVINK_ENUM(eXinFaAttr, Hp = 1, Mp = 2, HpPercent = 3, MpPercent = 4, HpRecover = 5, JiQi = 6, CriticalChance = 7,
             CriticalDamage = 8, KeZhiDamage = 9, BossDamage = 10, JianDamage = 11, QiangDamage = 12, ChuiDamage = 13,
             QiDamage = 14, JinDamage = 15, MuDamage = 16, ShuiDamage = 17, HuoDamage = 18, TuDamage = 19,
             AllWuXingDamage = 20, JianDamagePercent = 21, QiangDamagePercent = 22, ChuiDamagePercent = 23,
             QiDamagePercent = 24, JinDamagePercent = 25, MuDamagePercent = 26, ShuiDamagePercent = 27,
             HuoDamagePercent = 28, TuDamagePercent = 29, AllWuXingDamagePercent = 30, JinHuDun = 31, MuHuDun = 32,
             ShuiHuDun = 33, HuoHuDun = 34, TuHuDun = 35, JinResist = 36, MuResist = 37, ShuiResist = 38,
             HuoResist = 39, TuResist = 40, AllWuXingResist = 41, ReduceDamageByLiuXue = 42, ReduceDamageByZhongDu = 43,
             ReduceDamageByRanShao = 44, HuDunPower = 45, AddPuGongLingLiGuanZhu = 46, AddJueJiLingLiGuanZhu = 47,
             ReducePuGongLingLiGuanZhu = 48, ReduceJueJiLingLiGuanZhu = 49, JinHuDunAfterDamage = 50,
             AddBaseDamagePerJinHuDun = 51, AddBaseDamagePerMuHuDun = 52, AddBaseDamagePerShuiHuDun = 53,
             AddBaseDamagePerHuoHuDun = 54, AddBaseDamagePerTuHuDun = 55, AddBaseDamagePerLostHp = 56,
             PeriodicTuHuDun = 57, TuHuDunFromHp = 58, AddDamageToLiuXueTarget = 59, AddDamageToRanShaoTarget = 60,
             AddDamageToZhongDuTarget = 61, AddDamageToDebuffTarget = 62, CanNotBeKnockBack = 63,
             ChanceToKnockBackTarget = 64, ReviveHpWhenZero = 65, ChanceToAddStateZhenDang = 66,
             ChanceToAddStateLiuXue = 67, ChanceToAddStateRanShao = 68, ChanceToAddStateZhongDu = 69,
             ChanceToAddStateChiHuan = 70, ChanceToAddStateShiMing = 71, ChanceToAddStateBingLeng = 72,
             ChanceToAddStateJinZu = 73, AddLingLiGuanZhuPower = 74, FasterCastPuGong = 75, HpRecoverToMaxMp = 76,
             HpRecoverToMuDamage = 77, JiQiIntervalOverride = 78, ShuiLingGenToBoss = 79, JiQi3ToMaxMp = 80,
             ExtraDamageFromZaoYi = 81, AddDamageToRanShao = 82)

/// How a heart-method attribute unlocks.
BREVINK_ENUM(eXinFaAttrUnlockType, Growth = 0, Level = 1)

}  // namespace brevink
