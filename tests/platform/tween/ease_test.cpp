#include "platform/tween/ease.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

constexpr float Tolerance = 1e-5f;

struct EasePoint {
  eEase ease;
  float t;
  float expected;
};

// Worked out by hand from the curves' definitions.
const EasePoint Points[] = {
    {eEase::Linear, 0.3f, 0.3f},
    {eEase::InQuad, 0.5f, 0.25f},
    {eEase::OutQuad, 0.5f, 0.75f},
    {eEase::InOutQuad, 0.25f, 0.125f},
    {eEase::InOutQuad, 0.5f, 0.5f},
    {eEase::InCubic, 0.5f, 0.125f},
    {eEase::OutCubic, 0.5f, 0.875f},
    {eEase::InOutCubic, 0.25f, 0.0625f},
    {eEase::OutQuart, 0.5f, 0.9375f},
    {eEase::InQuint, 0.5f, 0.03125f},
    {eEase::InSine, 0.5f, 0.29289322f},   // 1 - cos(pi/4)
    {eEase::OutSine, 0.5f, 0.70710678f},  // sin(pi/4)
    {eEase::InOutSine, 0.5f, 0.5f},
    {eEase::InOutSine, 0.25f, 0.14644661f},  // (1 - cos(pi/4)) / 2
    {eEase::InExpo, 0.5f, 0.03125f},         // 2^-5
    {eEase::OutExpo, 0.5f, 0.96875f},
    {eEase::InOutExpo, 0.25f, 0.015625f},  // 2^-5 / 2
    {eEase::InCirc, 0.5f, 0.13397460f},    // 1 - sqrt(3/4)
    {eEase::OutCirc, 0.5f, 0.86602540f},
    {eEase::OutBounce, 0.5f, 0.765625f},  // 7.5625 (1/2 - 1.5/2.75)^2 + 3/4
    {eEase::InBounce, 0.5f, 0.234375f},
    {eEase::InBack, 0.5f, -0.0876975f},  // 1/4 (2.70158/2 - 1.70158)
    {eEase::OutBack, 0.5f, 1.0876975f},
    {eEase::OutElastic, 0.15f, 1.35355339f},  // 2^-1.5 sin(pi/2) + 1
    {eEase::InElastic, 0.85f, -0.35355339f},
    {eEase::Punch, 1.0f / 12.0f, 11.0f / 12.0f},  // first crest of three shakes, fading linearly
};

TEST(EaseTest, CurvesPassThroughHandComputedPoints) {
  for (const EasePoint& point : Points) {
    EXPECT_NEAR(Ease(point.ease, point.t), point.expected, Tolerance)
        << "ease " << static_cast<int>(point.ease) << " at " << point.t;
  }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneExceptPunch) {
  for (int number = 0; number < EaseCount; ++number) {
    const eEase ease = EaseFromNumber(number);
    EXPECT_EQ(Ease(ease, 0.0f), 0.0f) << number;
    EXPECT_EQ(Ease(ease, 1.0f), ease == eEase::Punch ? 0.0f : 1.0f) << number;
  }
}

TEST(EaseTest, NumbersFollowTheFixedOrderAndUnknownOnesAreLinear) {
  EXPECT_EQ(EaseFromNumber(0), eEase::InQuad);
  EXPECT_EQ(EaseFromNumber(14), eEase::InOutSine);
  EXPECT_EQ(EaseFromNumber(15), eEase::InExpo);
  EXPECT_EQ(EaseFromNumber(21), eEase::Linear);
  EXPECT_EQ(EaseFromNumber(27), eEase::OutBack);
  EXPECT_EQ(EaseFromNumber(32), eEase::Punch);
  EXPECT_EQ(EaseFromNumber(33), eEase::Linear);
  EXPECT_EQ(EaseFromNumber(-1), eEase::Linear);
}

}  // namespace
}  // namespace brevink
