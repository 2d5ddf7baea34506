// Easing curves: how a tween's progress in time maps to its progress in value. The members keep fixed
// numbers, because stories and data name eases by number.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

BREVINK_ENUM(eEase, InQuad = 0, OutQuad = 1, InOutQuad = 2, InCubic = 3, OutCubic = 4, InOutCubic = 5, InQuart = 6,
             OutQuart = 7, InOutQuart = 8, InQuint = 9, OutQuint = 10, InOutQuint = 11, InSine = 12, OutSine = 13,
             InOutSine = 14, InExpo = 15, OutExpo = 16, InOutExpo = 17, InCirc = 18, OutCirc = 19, InOutCirc = 20,
             Linear = 21, Spring = 22, InBounce = 23, OutBounce = 24, InOutBounce = 25, InBack = 26, OutBack = 27,
             InOutBack = 28, InElastic = 29, OutElastic = 30, InOutElastic = 31, Punch = 32)

inline constexpr int EaseCount = 33;

/// The ease of a tween that names none: a smooth start and a gentle arrival.
inline constexpr eEase DefaultEase = eEase::InOutQuad;

/// Value progress at time progress `t` (0 at the start, 1 at the end). Every ease gives 0 at 0 and 1 at
/// 1, except Punch, which shakes about the start and settles back there (0 at both ends). Back, elastic
/// and spring overshoot on the way. An unknown number eases linearly.
float Ease(eEase ease, float t);

/// The ease with number `number`; linear for a number outside the list.
eEase EaseFromNumber(std::int32_t number);

}  // namespace brevink
