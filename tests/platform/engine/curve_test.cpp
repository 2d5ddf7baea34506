#include <limits>

#include <gtest/gtest.h>

#include "platform/base/error.hpp"
#include "platform/engine/curve.hpp"

namespace brevink {
namespace {

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndRefusesATimeAlreadyTaken) {
  AnimationCurve curve;
  EXPECT_EQ(curve.AddKey({1.0f, 10.0f}), 0);
  EXPECT_EQ(curve.AddKey({0.0f, 0.0f}), 0);
  EXPECT_EQ(curve.AddKey({0.5f, 5.0f, 1.0f, 2.0f}), 1);
  EXPECT_EQ(curve.AddKey({0.5f, 7.0f}), -1);
  ASSERT_EQ(curve.Length(), 3);
  EXPECT_EQ(curve.Key(1), (Keyframe{0.5f, 5.0f, 1.0f, 2.0f}));
  EXPECT_EQ(curve.Key(2).time, 1.0f);
  EXPECT_THROW(curve.Key(3), IndexError);
  EXPECT_THROW(curve.Key(-1), IndexError);

  AnimationCurve built({{1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 9.0f}});
  ASSERT_EQ(built.Length(), 2);
  EXPECT_EQ(built.Key(1).value, 1.0f);  // the first of two keys at one time wins
}

TEST(AnimationCurve, RemoveAndMoveKeys) {
  AnimationCurve curve({{0, 0}, {1, 1}, {2, 4}});
  curve.RemoveKey(1);
  ASSERT_EQ(curve.Length(), 2);
  EXPECT_EQ(curve.Key(1).time, 2.0f);
  EXPECT_THROW(curve.RemoveKey(2), IndexError);

  EXPECT_EQ(curve.MoveKey(0, {3, 9}), 1);  // moved past the other key
  EXPECT_EQ(curve.Key(0), (Keyframe{2, 4}));
  EXPECT_EQ(curve.Key(1), (Keyframe{3, 9}));
  EXPECT_EQ(curve.MoveKey(1, {2, 0}), -1);  // the other key's time
  EXPECT_EQ(curve.Key(1), (Keyframe{3, 9}));
  EXPECT_EQ(curve.MoveKey(1, {3, 5}), 1);  // its own time, a new value
  EXPECT_EQ(curve.Key(1).value, 5.0f);

  while (curve.Length() > 0) curve.RemoveKey(curve.Length() - 1);
  EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, EvaluatePassesThroughItsKeysAndHoldsTheEndsOutside) {
  AnimationCurve curve({{0, 2, 0, 3}, {1, 5, -1, 0}, {3, -1, 4, 4}});
  EXPECT_EQ(curve.Evaluate(0), 2.0f);
  EXPECT_EQ(curve.Evaluate(1), 5.0f);
  EXPECT_EQ(curve.Evaluate(3), -1.0f);
  EXPECT_EQ(curve.Evaluate(-10), 2.0f);
  EXPECT_EQ(curve.Evaluate(10), -1.0f);
  EXPECT_EQ(AnimationCurve({{4, 7}}).Evaluate(0), 7.0f);
  EXPECT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), -1.0f);
}

TEST(AnimationCurve, SegmentsFollowTheTangentsOfTheirKeys) {
  // Flat tangents from (0, 0) to (1, 1): 3s² - 2s³.
  AnimationCurve flat({{0, 0}, {1, 1}});
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(flat.Evaluate(0.25f), 0.15625f);

  // Leaving (0, 0) with slope 2 and arriving flat at (2, 0): at the middle, (s³ - 2s² + s) × 2 × 2.
  AnimationCurve bump({{0, 0, 0, 2}, {2, 0, 0, 0}});
  EXPECT_FLOAT_EQ(bump.Evaluate(1), 0.5f);
  EXPECT_NEAR((bump.Evaluate(0.001f) - bump.Evaluate(0)) / 0.001f, 2.0f, 0.01f);
  EXPECT_NEAR((bump.Evaluate(2) - bump.Evaluate(1.999f)) / 0.001f, 0.0f, 0.01f);

  // Matching tangents make a straight line.
  AnimationCurve identity = AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(identity.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 5).Evaluate(0.5f), 2.0f);
}

}  // namespace
}  // namespace brevink
