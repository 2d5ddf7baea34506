// Map states (talismans) and divine treasures; each value is also the key of its table row.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Talisman states: timed ones come in groups of ten ids, a higher id being a higher grade.
// clang-format off
BREVINK_ENUM(eMapState,
  T_ShenXingFu1 = 1,         // timed talismans
  T_ShenXingFu2 = 2,
  T_ShenXingFu3 = 3,
  T_ShenXingFu4 = 4,
  T_ShenXingFu5 = 5,
  T_DuanTiFu1 = 11,
  T_DuanTiFu2 = 12,
  T_DuanTiFu3 = 13,
  T_DuanTiFu4 = 14,
  T_DuanTiFu5 = 15,
  T_QiHaiFu1 = 21,
  T_QiHaiFu2 = 22,
  T_QiHaiFu3 = 23,
  T_QiHaiFu4 = 24,
  T_QiHaiFu5 = 25,
  T_JuLingFu1 = 31,
  T_JuLingFu2 = 32,
  T_JuLingFu3 = 33,
  T_JuLingFu4 = 34,
  T_JuLingFu5 = 35,
  T_JinYangFu1 = 41,
  T_JinYangFu2 = 42,
  T_JinYangFu3 = 43,
  T_JinYangFu4 = 44,
  T_JinYangFu5 = 45,
  T_YiMuFu1 = 51,
  T_YiMuFu2 = 52,
  T_YiMuFu3 = 53,
  T_YiMuFu4 = 54,
  T_YiMuFu5 = 55,
  T_XuanShuiFu1 = 61,
  T_XuanShuiFu2 = 62,
  T_XuanShuiFu3 = 63,
  T_XuanShuiFu4 = 64,
  T_XuanShuiFu5 = 65,
  T_YanYangFu1 = 71,
  T_YanYangFu2 = 72,
  T_YanYangFu3 = 73,
  T_YanYangFu4 = 74,
  T_YanYangFu5 = 75,
  T_GuiChenFu1 = 81,
  T_GuiChenFu2 = 82,
  T_GuiChenFu3 = 83,
  T_GuiChenFu4 = 84,
  T_GuiChenFu5 = 85,
  MC_TuMoLing = 101,         // material count: the demon-slaying token
  DL_JinLingQi = 201,        // daily limits of spirit energy, one per element
  DL_MuLingQi = 202,
  DL_ShuiLingQi = 203,
  DL_HuoLingQi = 204,
  DL_TuLingQi = 205,
  DL_XiuWei = 206,           // daily limit of cultivation
  DL_YouMingJieJing = 207,   // daily limit
  MLQ_ChongPei = 251,        // multi-element
  MLQ_HaoJin = 252)
// clang-format on

/// Divine treasures.
BREVINK_ENUM(eShenBaoType, YaoGuangShenNvXiang = 1, PanYunLv = 2, WanMoTu = 3, YongRanQiHuo = 4, JinYangQi = 5,
             FanHunDeng = 6, QingMingJie = 7, XuanJinPing = 8, CuiWeiPing = 9, DiaoHaiPing = 10, RanHunPing = 11,
             YanLongPing = 12, YinYaoXiangLu = 13, WuXingZhuanLingTa = 14, YunHaiTu = 15, XuMiJie = 101, XuMiJie2 = 102,
             XuMiJie3 = 103, XuMiJie4 = 104)

}  // namespace brevink
