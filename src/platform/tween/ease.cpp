/*
 * Turns a tween's progress t, from 0 to 1, into the eased fraction to apply. Ease settles the two
 * ends first and then hands t to one curve function; the curves keep no state, so a result depends
 * only on the arguments. Out forms mirror the In forms in time and value, and in-out forms join
 * two half-size pieces at 0.5. Back, elastic and spring curves may leave the 0 to 1 range in
 * between, and Punch ends at 0 again. EaseFromNumber turns a plain number into a curve choice.
 */
#include "platform/tween/ease.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/mathf.hpp"

namespace brevink {
namespace {

constexpr float BackOvershoot = 1.70158f;
// The in-out form of back overshoots as far in each half as the plain form does over the whole.
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
constexpr float ElasticPeriod = 0.3f;
// The in-out form runs its wave over u from -1 to 1, twice as fast as t, so 0.45 in u is 0.225 in
// t.
constexpr float ElasticInOutPeriod = ElasticPeriod * 1.5f;
constexpr float PunchShakes = 3.0f;

// Multiplies `exponent` times; zero or a negative exponent gives 1.
float Power(float t, int exponent) {
  float result = 1.0f;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}

float InPower(float t, int exponent) { return Power(t, exponent); }

float OutPower(float t, int exponent) {
  const float rest = 1.0f - t;
  return 1.0f - Power(rest, exponent);
}

// Both halves give 0.5 at the middle. For exponent 2, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875.
float InOutPower(float t, int exponent) {
  if (t < 0.5f) return 0.5f * Power(2.0f * t, exponent);
  return 1.0f - 0.5f * Power(2.0f - 2.0f * t, exponent);
}

// The power alone would give 1/1024 at t = 0, hence the explicit zero.
float InExpo(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float OutExpo(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); }
float InOutExpo(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  if (t < 0.5f) return 0.5f * std::exp2(20.0f * t - 10.0f);
  return 1.0f - 0.5f * std::exp2(10.0f - 20.0f * t);
}

// The max keeps the root's argument from going below zero, which would give NaN.
float InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); }
float InOutCirc(float t) {
  if (t < 0.5f) return 0.5f * InCirc(2.0f * t);
  return 0.5f + 0.5f * OutCirc(2.0f * t - 1.0f);
}

// Four parabolas that meet at height 1. k is d squared, so the first reaches 1 at t = 1/d; each
// later one is shifted to its lowest point, and the added constant is that height. The second
// spans 0.5/d to each side of 1.5/d: 0.25 + 0.75 = 1. Changing one constant alone breaks the
// joins.
float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return k * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}
float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float InOutBounce(float t) {
  if (t < 0.5f) return 0.5f * InBounce(2.0f * t);
  return 0.5f + 0.5f * OutBounce(2.0f * t - 1.0f);
}

// Dips to about -0.1 near t = 0.42 before rising to 1; OutBack mirrors this, peaking near 1.1.
float InBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
float OutBack(float t) {
  const float u = t - 1.0f;
  return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
}
float InOutBack(float t) {
  constexpr float s = BackInOutOvershoot;
  if (t < 0.5f) {
    const float u = 2.0f * t;
    return 0.5f * u * u * ((s + 1.0f) * u - s);
  }
  // u runs from -1 to 0 here; at -1 the result is 0.5, where the first half ends.
  const float u = 2.0f * t - 2.0f;
  return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
}

// Elastic: a sine of the period, with its phase set so that the ease passes 0 or 1 at the ends.
float ElasticWave(float t, float period) { return std::sin((t - period / 4.0f) * (2.0f * Pi) / period); }
// At t = 0 the formula itself gives about -0.0005, so the ends are set by hand.
float InElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return -std::exp2(10.0f * (t - 1.0f)) * ElasticWave(t - 1.0f, ElasticPeriod);
}
float OutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return std::exp2(-10.0f * t) * ElasticWave(t, ElasticPeriod) + 1.0f;
}
float InOutElastic(float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  const float u = 2.0f * t - 1.0f;
  // Both branches approach 0.5 at u = 0, where the wave is -1.
  if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * ElasticWave(u, ElasticInOutPeriod);
  return 0.5f * std::exp2(-10.0f * u) * ElasticWave(u, ElasticInOutPeriod) + 1.0f;
}

// Spring: swings past the end a few times with shrinking swings; exactly 1 at the end.
float Spring(float t) {
  // `rest` must not be negative: pow with a fractional exponent would give NaN. Ease returns
  // before t can pass 1.
  const float rest = 1.0f - t;
  return (std::sin(t * Pi * (0.2f + 2.5f * t * t * t)) * std::pow(rest, 2.2f) + t) * (1.0f + 1.2f * rest);
}

// Punch: a blow that shakes about the start with a fading swing.
float Punch(float t) {
  if (t <= 0.0f || t >= 1.0f) return 0.0f;
  // Three full waves under a falling line; the first peak is about 0.92, near t = 1/12.
  return (1.0f - t) * std::sin(2.0f * Pi * PunchShakes * t);
}

}  // namespace

float Ease(eEase ease, float t) {
  // The ends are exact, so that a finished tween lands on its end value.
  if (ease != eEase::Punch) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
  }
  switch (ease) {
    case eEase::InQuad: return InPower(t, 2);
    case eEase::OutQuad: return OutPower(t, 2);
    case eEase::InOutQuad: return InOutPower(t, 2);
    case eEase::InCubic: return InPower(t, 3);
    case eEase::OutCubic: return OutPower(t, 3);
    case eEase::InOutCubic: return InOutPower(t, 3);
    case eEase::InQuart: return InPower(t, 4);
    case eEase::OutQuart: return OutPower(t, 4);
    case eEase::InOutQuart: return InOutPower(t, 4);
    case eEase::InQuint: return InPower(t, 5);
    case eEase::OutQuint: return OutPower(t, 5);
    case eEase::InOutQuint: return InOutPower(t, 5);
    case eEase::InSine: return 1.0f - std::cos(t * Pi / 2.0f);
    case eEase::OutSine: return std::sin(t * Pi / 2.0f);
    case eEase::InOutSine: return 0.5f * (1.0f - std::cos(t * Pi));
    case eEase::InExpo: return InExpo(t);
    case eEase::OutExpo: return OutExpo(t);
    case eEase::InOutExpo: return InOutExpo(t);
    case eEase::InCirc: return InCirc(t);
    case eEase::OutCirc: return OutCirc(t);
    case eEase::InOutCirc: return InOutCirc(t);
    case eEase::Linear: return t;
    case eEase::Spring: return Spring(t);
    case eEase::InBounce: return InBounce(t);
    case eEase::OutBounce: return OutBounce(t);
    case eEase::InOutBounce: return InOutBounce(t);
    case eEase::InBack: return InBack(t);
    case eEase::OutBack: return OutBack(t);
    case eEase::InOutBack: return InOutBack(t);
    case eEase::InElastic: return InElastic(t);
    case eEase::OutElastic: return OutElastic(t);
    case eEase::InOutElastic: return InOutElastic(t);
    case eEase::Punch: return Punch(t);
  }
  // Reached only by a value that matches no case; it then acts as linear.
  return t;
}

eEase EaseFromNumber(std::int32_t number) {
  // Checked before the cast, since the number may be negative or too large; EaseCount itself is
  // already out of range.
  if (number < 0 || number >= EaseCount) return eEase::Linear;
  return static_cast<eEase>(number);
}

}  // namespace brevink
