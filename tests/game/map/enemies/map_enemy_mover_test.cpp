// The patrol of a roaming map enemy: from its spawn point to its target, then pauses and walks to random
// points of the disc around the target, until its group dies or its model is gone.
#include "game/map/enemies/map_enemy_mover.hpp"

#include <gtest/gtest.h>

#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

using eState = MapEnemyMover::eState;

class MapEnemyMoverTest : public EngineFixture {
 protected:
  // Used both for the engine's frames and for the mover's own update, so the two clocks advance
  // together.
  static constexpr float kFrame = 0.1f;

  MapEnemyMoverTest() {
    Handle<GameObject> object = engine.CreateObject("enemy");
    // Deliberately not the spawn point in _original_pos, so that the first test can see the enemy
    // being put back.
    object->Transform().SetPosition({3, 0, 3});
    enemy = object->AddComponent<MapEnemyDefine>();
    enemy->_original_pos = {0, 0, 0};
    enemy->_in_enemy = object->AddComponent<EnemyGroupDefine>();
    Handle<GameObject> model_object = engine.CreateObject("model", &object->Transform());
    model = model_object->AddComponent<UnitModelControl>();
    model->_unit_total = Handle<Transform>(&engine.CreateObject("body", &model_object->Transform())->Transform());
    model->_sync_position_to_parent = true;
    model->_min_target_gap = 0.1f;
    mover = object->AddComponent<MapEnemyMover>();
    mover->_target_pos = {10, 0, 0};
    // Equal minimum and maximum take the chance out of speed and pause length; only the patrol
    // points stay random. At speed 5 the ten units to the target take about two seconds.
    mover->_move_min_speed = mover->_move_max_speed = 5;
    mover->_patrol_radius = 2;
    mover->_stop_min_duration = mover->_stop_max_duration = 1;
    StepFrames(1, kFrame);
  }

  /// Frames with the grid's update of the mover, until the mover is in `state`.
  bool UpdateUntil(eState state, int max_frames = 200) {
    // The state is checked before each step, so a mover already in the state does not advance. The
    // limit of 200 frames is 20 seconds, and the check after the loop covers a state reached on
    // the last one.
    for (int i = 0; i < max_frames; ++i) {
      if (mover->CurrentStateKey() == state) return true;
      StepFrames(1, kFrame);
      mover->OnMoveUpdate(kFrame);
    }
    return mover->CurrentStateKey() == state;
  }

  // Measured at the mover's own object, though the walking is done by the model below it, so it
  // also shows that the object follows the model.
  float FromTarget() const { return Distance(mover->GetTransform().Position(), mover->_target_pos); }

  Handle<MapEnemyDefine> enemy;
  Handle<UnitModelControl> model;
  Handle<MapEnemyMover> mover;
};

TEST_F(MapEnemyMoverTest, ANewGroupWalksFromItsSpawnPointToTheTargetAndPausesThere) {
  mover->OnAfterCreateInEnemy();
  EXPECT_EQ(mover->CurrentStateKey(), eState::MoveToTarget);
  EXPECT_EQ(mover->GetTransform().Position(), Vector3(0, 0, 0)) << "put back at its spawn point";
  EXPECT_FLOAT_EQ(model->_move_speed, 5);
  ASSERT_TRUE(UpdateUntil(eState::PatrolStop));
  // A walk counts as finished within _min_target_gap of its goal, so the distance may be up to 0.1
  // and not zero.
  EXPECT_LE(FromTarget(), model->_min_target_gap + 1e-4f);
  EXPECT_FALSE(model->IsBusyMoving());
}

TEST_F(MapEnemyMoverTest, PausesOfTheirSetLengthAlternateWithWalksInsideThePatrolDisc) {
  mover->OnAfterCreateInEnemy();
  ASSERT_TRUE(UpdateUntil(eState::PatrolStop));
  for (int walk = 0; walk < 3; ++walk) {
    int paused = 0;
    // The bound of 30 ends the loop if the pause never does, and the count check then reports it.
    while (mover->CurrentStateKey() == eState::PatrolStop && paused < 30) {
      StepFrames(1, kFrame);
      mover->OnMoveUpdate(kFrame);
      ++paused;
    }
    EXPECT_EQ(paused, 10) << "a pause of one second at " << kFrame << " s a frame";
    ASSERT_EQ(mover->CurrentStateKey(), eState::PatrolMove);
    ASSERT_TRUE(UpdateUntil(eState::PatrolStop));
    // A goal may lie on the rim of the disc and the walk may stop short of it on the outside, so
    // the limit is 2 + 0.1 and a rounding margin.
    EXPECT_LE(FromTarget(), mover->_patrol_radius + model->_min_target_gap + 1e-4f);
  }
}

TEST_F(MapEnemyMoverTest, TheDeathOfTheGroupOrTheLossOfItsModelEndsThePatrol) {
  mover->OnAfterCreateInEnemy();
  StepFrames(2, kFrame);
  mover->OnMoveUpdate(kFrame);
  ASSERT_TRUE(model->IsBusyMoving());
  // The walk must stop in this very call, or the model would go on sliding during the death
  // animation.
  mover->OnBeforeDeathAnimate();
  EXPECT_EQ(mover->CurrentStateKey(), eState::Invalid);
  EXPECT_FALSE(model->IsBusyMoving());

  // A patrol ended by a death can be started again by a new group.
  mover->OnAfterCreateInEnemy();
  Destroy(model->Object());
  StepFrames(1, kFrame);
  // The mover has to notice the missing model by itself here, as nothing tells it about the loss.
  mover->OnMoveUpdate(kFrame);
  EXPECT_EQ(mover->CurrentStateKey(), eState::Invalid);
}

}  // namespace
}  // namespace brevink
