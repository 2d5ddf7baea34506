#include <gtest/gtest.h>

#include "game/battle/battle_map_define.hpp"

namespace brevink {
namespace {

TEST(BattleCameraTest, TheViewStaysInsideTheBoundsOrCentresOnANarrowAxis) {
  const Rect bounds{-10, -5, 20, 10};
  const Vector3 tilt90{90, 0, 0};
  // Size 2 at 90°: the depth is 4 and, on a 1:1 screen, the width 4.
  Vector3 p = BattleFixedFollow::RestrictWithViewBounds({9, 7, 4.5f}, bounds, tilt90, 2, 1);
  EXPECT_FLOAT_EQ(p.x, 8);  // 10 − 2
  EXPECT_FLOAT_EQ(p.z, 3);  // 5 − 2
  EXPECT_FLOAT_EQ(p.y, 7);  // unchanged
  p = BattleFixedFollow::RestrictWithViewBounds({-9.5f, 0, -4.9f}, bounds, tilt90, 2, 1);
  EXPECT_FLOAT_EQ(p.x, -8);
  EXPECT_FLOAT_EQ(p.z, -3);
  // Size 6: depth 12 is more than the bounds' height, so z centres; width 12 still fits in 20.
  p = BattleFixedFollow::RestrictWithViewBounds({0, 0, 4}, bounds, tilt90, 6, 1);
  EXPECT_FLOAT_EQ(p.z, 0);
  EXPECT_FLOAT_EQ(p.x, 0);
  // A 30° tilt doubles the depth: size 2 covers 8, so z = 5 − 4.
  p = BattleFixedFollow::RestrictWithViewBounds({0, 0, 4}, bounds, {30, 0, 0}, 2, 1);
  EXPECT_NEAR(p.z, 1, 1e-4f);
}

TEST(BattleCameraTest, TheFitSizeKeepsAtLeastANineBySixteenScreenInsideTheBounds) {
  EXPECT_FLOAT_EQ(BattleMapDefine::FitCameraSize(12, 30, 1), 12);  // visible 24 ≤ 30
  // Visible 2 × 12 × 2 = 48 on a 2:1 screen: the larger of 12 × 30/48 = 7.5 and 30/(2 × 0.5625) = 26.67.
  EXPECT_NEAR(BattleMapDefine::FitCameraSize(12, 30, 2), 12 * (30.0f / (24 * 0.5625f)), 1e-3f);
  EXPECT_NEAR(BattleMapDefine::FitCameraSize(12, 10, 0.5f), 12 * std::max(10.0f / 12, 10.0f / 13.5f), 1e-4f);
}

TEST(BattleCameraTest, TheCentreWithNoHeroIsTheOrigin) {
  EXPECT_EQ(BattleFixedFollow::CalculateCenter({}, true, nullptr), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace brevink
