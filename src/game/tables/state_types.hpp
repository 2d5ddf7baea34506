// Battle state kinds and the rules of the state table for applying them again.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Kinds of battle state (buffs, debuffs, shields, marks).
BREVINK_ENUM(eStateType, None = 0, RanShao = 1, LiuXue = 2, ZhongDu = 3, ChiHuan = 4, YunXuan = 5, BingLeng = 6,
             ShiMing = 7, JinZu = 8, ZhenDang = 9, RuoLiao = 10, AttachJin = 11, AttachMu = 12, AttachShui = 13,
             AttachHuo = 14, AttachTu = 15, ZhuoShang = 16, ChaoShi = 17, JinChen = 18, DongJie = 19, RongHui = 20,
             PhysicVulnerable = 100, JinVulnerable = 101, MuVulnerable = 102, ShuiVulnerable = 103, HuoVulnerable = 104,
             TuVulnerable = 105, FengLiVulnerable = 106, DunJiVulnerable = 107, ChuanCiVulnerable = 108,
             WuXingVulnerable = 109, PhysicDamageEnhance = 200, JinDamageEnhance = 201, MuDamageEnhance = 202,
             ShuiDamageEnhance = 203, HuoDamageEnhance = 204, TuDamageEnhance = 205, PhysicResist = 206,
             JinResist = 207, MuResist = 208, ShuiResist = 209, HuoResist = 210, TuResist = 211,
             FengLiDamageEnhance = 212, DunJiDamageEnhance = 213, ChuanCiDamageEnhance = 214, WuXingDamageEnhance = 215,
             FengLiResist = 216, DunJiResist = 217, ChuanCiResist = 218, WuXingResist = 219, JiLi = 300, HuiXiang = 301,
             FenTian = 302, JinZhan = 303, HuiChun = 406, HuDun = 407, JinHuDun = 408, MuHuDun = 409, ShuiHuDun = 410,
             HuoHuDun = 411, TuHuDun = 412, WuDi = 500, CanNotBeAttack = 501, HpRecover = 502, MpRecover = 503,
             ShenShiOverBurden = 504, PeriodicTuHuDun = 505, PeriodicTuHuDunFromCurHp = 506,
             NotUsed_RecoverMpOnGetHit = 507, RecoverMpOnMpLow = 508, BuXiZhiYan = 509, LingYan = 510)

/// How a new application changes the remaining time.
BREVINK_ENUM(eStateDurationUpdateMode, Keep = 0, OverrideIfLonger = 1, OverrideIfShorter = 2)

/// How a new application changes the state's value.
BREVINK_ENUM(eStateValueUpdateMode, Keep = 0, OverrideIfLonger = 1, OverrideIfShorter = 2, Add = 3)

/// How the state's uses are reduced when it acts.
BREVINK_ENUM(eStateUseTimeReduceMode, Zero = 0, One = 1, All = 2)

}  // namespace brevink
