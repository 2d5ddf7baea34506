// Attribute kinds of natal treasures, pills and spirit beasts, keys of their attribute tables.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Natal-treasure attribute kinds.
BREVINK_ENUM(eBenMingAttrType, UnlockForXinFaSlot1 = 996, UnlockForXinFaSlot2 = 997,
             UnlockAndNoRequireForXinFaSlot1 = 998, UnlockAndNoRequireForXinFaSlot2 = 999,
             JueJiNoCdOnBattleBegin = 1000, JinXiLingGen = 1001, MuXiLingGen = 1002, ShuiXiLingGen = 1003,
             HuoXiLingGen = 1004, TuXiLingGen = 1005, WuXingLingGen = 1006, HaiNaWuXing = 1007, JianQiHuaLing = 1008,
             WuXingTiaoHe = 1009, JianShouBingXu = 1010, ShengShengBuXi = 1011, DaDaoZaoHua = 1012, FeiYunPoZhen = 1013,
             JinZhongHuShen = 1014, GuRuoJinTang = 1015, FengCongMoLi = 1016, QiGuanJinHong = 1017,
             LingQiShuangQuan = 1018, YuQiZhiDao = 1019, MuShuiHuaQi = 1020, ZiRanQinHe = 1021, ShenMuShengHuo = 1022,
             LanQingZhiXiu = 1023, ShuangLongXiZhu = 1024, ChaoShiFuZhuo = 1025, YuJieBingQing = 1026,
             XuanShuiHuaWu = 1027, YuShuiZhiDao = 1028, ChaoYongZhiLi = 1029, LiHuoHuaWu = 1030, LiaoYuanPoZhen = 1031,
             LieYanYuDi = 1032, YuQiangZhiDao = 1033, LieHuoPengYou = 1034, ManZhuFeiLian = 1035, PanShiLianTi = 1036,
             YuChuiZhiDao = 1037, JianRuPanShi = 1038, PanShiHuaWu = 1039, QiaoShanZhenHu = 1040, HuangGuPanYan = 1041,
             YuJianZhiDao = 1042, QingLingZhiXin = 1043, XuanShuiYuDi = 1044, XuanBingCiGu = 1045, QingLuoLingWu = 1046,
             ShuangJianChuanLin = 1047, GuSongHanZhu = 1048, XuanMuHuaWu = 1049, LuoMuXiaoXiao = 1050,
             CangLanHuiXiang = 1051, JinChenFuZhuo = 1052, JinGuangKeDi = 1053, XunJieGangFeng = 1054,
             XieMoKeXing = 1055, ShenYinFengMo = 1056, KeDiZhiSheng = 1057, ShenFengChuXia = 1058,
             XiaZhongHanYue = 1059, AoHanBingXin = 1060, ShenFengLianCai = 1061, HuoLingZhiTi = 1062,
             LingYanBiRi = 1063, BuMieZhiYan = 1064, CuiHuoZhiZhua = 1065, ChiYanZhiXin = 1066, RongHuiZhiYan = 1067)

/// Attributes that a pill adds.
BREVINK_ENUM(eDanYaoAttrType, Hp = 1, Mp = 2, ZaoYi = 3, CriticalDamage = 4, HpPercent = 11, MpPercent = 12,
             HpRecover = 13, JiQi = 14, CriticalChance = 15, KeZhiDamage = 16, ExtraDamageFromZaoYi = 17,
             AllWuXingResist = 18)

/// Spirit-beast attributes and traits.
BREVINK_ENUM(eLingShouAttr, QiXue = 1, LingLi = 2, NotUsed_3 = 3, NotUsed_4 = 4, JinDamage = 5, MuDamage = 6,
             ShuiDamage = 7, HuoDamage = 8, TuDamage = 9, JianDamage = 10, QiangDamage = 11, ChuiDamage = 12,
             QiDamage = 13, JinDamagePercent = 51, JinResist = 52, MuDamagePercent = 53, MuResist = 54,
             ShuiDamagePercent = 55, ShuiResist = 56, HuoDamagePercent = 57, HuoResist = 58, TuDamagePercent = 59,
             TuResist = 60, QiXuePercent = 61, LingLiPercent = 62, ZaoYiPercent = 63, AllResist = 64,
             AddHuDunPower = 65, ReduceJueJiCd = 101, DodgeChance = 102, AddKeZhiDamage = 103, JinYuCangYunShou = 151,
             ChanceToAddStateRuoLiao = 201, HpRecoverPercent = 202, ChanceToClearJueJiCdWhenCastJueJi = 203,
             CriticalChance_CriticalDamage = 204, ChanceToAddStateChaoShi = 301, LingLiPercent_JiQiPercent = 302,
             AddLingLiGuanZhuPower = 303, QingLianHuanShenNiao = 351, QiXuePercentPerHuoLingGen = 401,
             AddRanShaoDamageFromHuoDamage_AddRanShaoDamagePercentFromHuoLingGen = 402,
             ChanceToAddStateRanShao_ChanceToTriggerStateRanShao = 403, ConvertQiXueToBaseDamage = 451,
             ChanceToAddStateLiuXue_ChanceToTriggerStateLiuXue = 501, AddStateZhenFen3TimesOnBattleBegin = 502,
             ZaoYiPerTuLingGen = 503, AddHuDunLimit = 504)

/// Spirit-beast talents.
BREVINK_ENUM(eLingShouTianFu, JinXiQinHe = 1, MuXiQinHe = 2, ShuiXiQinHe = 3, HuoXiQinHe = 4, TuXiQinHe = 5,
             WuXingQinHe = 6, WanMeiXieTong = 7, JianZhuang = 8, LingTi = 9, ShenWei = 10, ShenBing = 11, ZhuanShi = 12,
             QingYing = 13, XuKong = 14, ShiYuan = 15)

/// Compatibility grade between a unit and its spirit beast.
BREVINK_ENUM(eLingShouAttrQiHeGrade, Grade0 = 0, Grade50 = 1, Grade100 = 2, Grade150 = 3, Grade200 = 4)

}  // namespace brevink
