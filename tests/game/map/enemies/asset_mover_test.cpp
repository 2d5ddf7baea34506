/*
 * Steps an AssetMoveCircle by hand through OnMoveUpdate, without engine frames, and checks the
 * position after each step.
 */
#include "game/map/enemies/asset_mover.hpp"

#include <gtest/gtest.h>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

using AssetMoverTest = EngineFixture;

TEST_F(AssetMoverTest, CircleMoverWalksOutThenCirclesWithoutAJump) {
  auto object = engine.CreateObject("mover");
  object->Transform().SetPosition({10, 0, 20});
  auto mover = object->AddComponent<AssetMoveCircle>();
  mover->_radius = 4;
  mover->_move_speed = 2;
  mover->_angle_speed = 90;

  // With radius 4 and speed 2 the walk reaches 2, then stops at 4 although five seconds would
  // cover 10. The circle starts at angle 0, the very point where the walk ended, which is why
  // there is no jump.
  mover->OnMoveUpdate(1);  // records the centre only
  EXPECT_EQ(object->Transform().Position(), Vector3(10, 0, 20));
  mover->OnMoveUpdate(1);
  EXPECT_EQ(object->Transform().Position(), Vector3(10, 0, 22));
  mover->OnMoveUpdate(5);  // the walk out stops at the radius
  EXPECT_EQ(object->Transform().Position(), Vector3(10, 0, 24));
  mover->OnMoveUpdate(1);  // angle 0, then 90
  EXPECT_NEAR(Distance(object->Transform().Position(), Vector3(10, 0, 24)), 0, 1e-4f);
  mover->OnMoveUpdate(1);
  EXPECT_NEAR(Distance(object->Transform().Position(), Vector3(14, 0, 20)), 0, 1e-4f);
}

TEST_F(AssetMoverTest, CircleMoverOfRadiusZeroStaysAtItsCentre) {
  auto object = engine.CreateObject("mover");
  auto mover = object->AddComponent<AssetMoveCircle>();
  mover->_angle_speed = 30;
  for (int i = 0; i < 4; ++i) mover->OnMoveUpdate(1);
  EXPECT_EQ(object->Transform().Position(), Vector3(0.0f));
  // Four updates give 90, not 120, because the first one only records the centre and the other
  // three add 30 each.
  EXPECT_EQ(mover->_angle, 90);
}

}  // namespace
}  // namespace brevink
