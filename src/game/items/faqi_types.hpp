// Property kinds and property qualities of magic tools.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Property kinds of magic tools, in runs of consecutive values.
BREVINK_ENUM(
    eFaQiPropertyType, Hp = 0, Mp = 1, HPPercent = 2, MPPercent = 3, AllWuXingPower = 4, Jin = 5, Mu = 6, Shui = 7,
    Huo = 8, Tu = 9, JianDamage = 10, QiangDamage = 11, ChuiDamage = 12, QiDamage = 13, HpRecover = 14,
    Attack_Range = 15, Unused_PhysicDamageEnhance = 16, JinDamageEnhance = 17, MuDamageEnhance = 18,
    ShuiDamageEnhance = 19, HuoDamageEnhance = 20, TuDamageEnhance = 21, Unused_PhysicResist = 22, JinResist = 23,
    MuResist = 24, ShuiResist = 25, HuoResist = 26, TuResist = 27, FengLiDamageEnhance = 28, DunJiDamageEnhance = 29,
    ChuanCiDamageEnhance = 30, WuXingDamageEnhance = 31, FengLiResist = 32, DunJiResist = 33, ChuanCiResist = 34,
    WuXingResist = 35, ChanceToAddStateRanShao = 36, ChanceToAddStateLiuXue = 37, ChanceToAddStateZhongDu = 38,
    HealSelfAfterDamage = 39, HuDunOnBattleBegin = 40, ChargeSpeed = 41, CritRate = 42, CritValue = 43,
    BossEnhance = 44, HealEnhance = 45, CritAndFireAOE = 46, ChanceToAddStateYunXuan = 47, ChanceToAddStateShiMing = 48,
    ChanceToAddStateRuoHuo = 49, JinHuDunOnBattleBegin = 50, MuHuDunOnBattleBegin = 51, ShuiHuDunOnBattleBegin = 52,
    HuoHuDunOnBattleBegin = 53, TuHuDunOnBattleBegin = 54, QiGan = 55, ChanceToAddStateBingLeng = 56,
    AllWuXingResist = 57, AddDamageWhenKeZhi = 58, AddHPAfterAttack = 59, AddMPAfterAttack = 60,
    ChanceToAddStateZhenDang = 61, ChanceToAddStateRuoLiao = 62, ChanceToAddStateJinZu = 63, AttachJin = 64,
    AttachMu = 65, AttachShui = 66, AttachHuo = 67, AttachTu = 68, AddFeiXingSpeed = 69, AddFeiXingEnergy = 70,
    JinPercent = 71, MuPercent = 72, ShuiPercent = 73, HuoPercent = 74, TuPercent = 75, JianDamagePercent = 76,
    QiangDamagePercent = 77, ChuiDamagePercent = 78, QiDamagePercent = 79, Slot = 100, AddDamageWhenKeZhi2 = 101,
    AddCritRateWhenKeZhi = 102, AddCritValueWhenKeZhi = 103, AddDamageByHpCut = 104, BossEnhance2 = 105,
    CritRate2 = 106, CritValue2 = 107, AddDamageToHPHigh80 = 108, AddDamageToHPLow35 = 109, RefreshCDAfterKill = 110,
    AddJianPowerByXinFaJinCount = 111, AddJianPowerByXinFaMuCount = 112, AddJianPowerByXinFaShuiCount = 113,
    AddJianPowerByXinFaHuoCount = 114, AddJianPowerByXinFaTuCount = 115, AddQiangPowerByXinFaJinCount = 116,
    AddQiangPowerByXinFaMuCount = 117, AddQiangPowerByXinFaShuiCount = 118, AddQiangPowerByXinFaHuoCount = 119,
    AddQiangPowerByXinFaTuCount = 120, AddChuiPowerByXinFaJinCount = 121, AddChuiPowerByXinFaMuCount = 122,
    AddChuiPowerByXinFaShuiCount = 123, AddChuiPowerByXinFaHuoCount = 124, AddChuiPowerByXinFaTuCount = 125,
    AddQiPowerByXinFaJinCount = 126, AddQiPowerByXinFaMuCount = 127, AddQiPowerByXinFaShuiCount = 128,
    AddQiPowerByXinFaHuoCount = 129, AddQiPowerByXinFaTuCount = 130, HPPercent2 = 201, HuDunPower = 202,
    AddDamageWhenHaveHuDun = 203, ReduceHurtDamageWhenHPLow35 = 204, ReduceHurtDamageWhenHPLow50 = 205,
    AddHPAfterKill = 206, MPPercent2 = 221, BeginBattleFullMP = 222, AddCritValuePerQiGan10 = 223,
    AddMPEffectWhenHPLow50 = 224, AddMPEffectWhenMPLow50 = 225, AddMPAfterKill = 226, AddKeZhiValuePerQiGan10 = 227,
    AllWuXingResist2 = 251, ReduceHurtDamageByBoss = 252, AddMPAfterHurt = 253, JingTong_JianZhan2 = 254,
    JingTong_FeiJian2 = 255, JingTong_QiangCi2 = 256, JingTong_FeiQiang2 = 257, JingTong_ChuiJi2 = 258,
    JingTong_FeiChui2 = 259, JingTong_LingQiZhan2 = 260, JingTong_LingQiDan2 = 261, JianPower = 262, QiangPower = 263,
    ChuiPower = 264, QiPower = 265, AddHPPercentByXinFaSanCount = 266, AddHPPercentByXinFaJinCount = 267,
    AddHPPercentByXinFaMuCount = 268, AddHPPercentByXinFaShuiCount = 269, AddHPPercentByXinFaHuoCount = 270,
    AddHPPercentByXinFaTuCount = 271, AddMPPercentByXinFaSanCount = 272, AddMPPercentByXinFaJinCount = 273,
    AddMPPercentByXinFaMuCount = 274, AddMPPercentByXinFaShuiCount = 275, AddMPPercentByXinFaHuoCount = 276,
    AddMPPercentByXinFaTuCount = 277, AddJianPowerByXinFaSanCount = 278, AddQiangPowerByXinFaSanCount = 279,
    AddChuiPowerByXinFaSanCount = 280, AddQiPowerByXinFaSanCount = 281, Epic_JinChanJian = 301,
    Epic_YiMuBiChenJian = 302, Epic_QueXieZhuMoJian = 303, Epic_YaoTaiHanYuJian = 304, Epic_YanDiJian = 305,
    Epic_ShenXiuTianGuangJian = 306, Epic_XuanHuangShiJian = 307, Epic_WuGuangShenTieQiang = 308,
    Epic_TaiHeLiHuoQiang = 309, Epic_JinWuTaiDouChui = 310, Epic_ZhenYuZuiBei = 311, Epic_MoYunJinGangZhu = 312,
    Epic_QingYuLingLongZhu = 313, Epic_LuoShenHanYuHuan = 314, Epic_YuHuoNiePanHuan = 315, Epic_LiuHuoJuanYunZhu = 316,
    Epic_LongHuShenWeiQi = 317, Epic_JinLvBaoYi = 318, Epic_ShenYaoFenGuangShan = 319, Epic_YiMuHuiTianShan = 320,
    Epic_XueLiLuoYi = 321, Epic_FenTianBaoJia = 322, Epic_XuanDuTianMingJia = 323, Epic_JianXinZuLv = 324,
    Epic_TianLeiBuLv = 325, Epic_TianYinXuanLv = 326, Epic_QingMingHuanYanLv = 327, Epic_YiFengHuaYunLv = 328,
    Epic_TaYanShenQiangLv = 329, Epic_YanLinPoLongLv = 330, Epic_HuangGuShenGuangPei = 331, Epic_TaiJiTu = 332,
    Epic_SongWenXuanQingJie = 333, Epic_DuYouXuanShuiPei = 334, Epic_TaiHeShenHuoPei = 335, Epic_DiYuanBaoZhuan = 336,
    Epic_JuLingFuHunJie = 337, Epic_JinZhanQiang = 338, Epic_ZhuoLongWuChiJian = 339, Epic_AoXueJian = 340,
    Epic_ChuLingSuoLanJie = 341, Epic_WuXingZaoHuaLian_Jin = 381, Epic_WuXingZaoHuaLian_Mu = 382,
    Epic_WuXingZaoHuaLian_Shui = 383, Epic_WuXingZaoHuaLian_Huo = 384, Epic_WuXingZaoHuaLian_Tu = 385,
    Epic_WuXingZaoHuaLian_Jian = 386, Epic_WuXingZaoHuaLian_Qiang = 387, Epic_WuXingZaoHuaLian_Chui = 388,
    Epic_WuXingZaoHuaLian_Qi = 389)

/// Quality of a property kind.
// clang-format off
BREVINK_ENUM(eFaQiPropertyQuality,
  Normal = 0,
  Rare = 1,
  Epic = 2)     // an inscription property
// clang-format on

}  // namespace brevink
