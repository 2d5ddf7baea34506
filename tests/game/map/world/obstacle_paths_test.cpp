// An obstacle's wall pushes the hero back the way it came, and a touch without its row lets the hero pass.
#include <gtest/gtest.h>

#include "game/map/global_map_control.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class ObstaclePathsTest : public EngineFixture {
 protected:
  // The two points are children of one object, and BuildWalls makes a wall from the first to the
  // second. The points have to be assigned before that call, and the resulting box collider sits
  // on the first point's own object, which is why it is fetched from child 0.
  ObstaclePathsTest() {
    map_test::InstallDialogs();
    engine.CreateObject("map")->AddComponent<GlobalMapControl>()->_map_asset_state_init_done = true;
    ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    obstacle = engine.CreateObject("obstacle")->AddComponent<MapObstacleDefine>();
    obstacle->_uni_id = 6901;
    auto points = engine.CreateObject("points", &obstacle->GetTransform());
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 0, 0)}) {
      engine.CreateObject("p", &points->Transform())->Transform().SetPosition(p);
    }
    obstacle->_points = Handle<Transform>(&points->Transform());
    obstacle->BuildWalls();
    wall = points->Transform().Child(0).Object().GetComponent<BoxCollider>();
  }

  // Stands in for the physics step by writing the current collision straight into the map's UI
  // control, where GetBlockDir looks for it. The contact normal is left at zero, so only the
  // contact's position can tell the side.
  void Touch(const Handle<Collider>& collider, Vector3 at) {
    Collision collision;
    collision.collider = collider;
    collision.contacts.push_back(ContactPoint{at, Vector3(0.0f)});
    ui->_cur_meet_collision = collision;
  }

  Handle<GlobalMapUIControl> ui;
  Handle<MapObstacleDefine> obstacle;
  Handle<BoxCollider> wall;
};

TEST_F(ObstaclePathsTest, TheBlockDirectionPointsFromTheSideTheWallWasTouchedOnIntoIt) {
  ASSERT_TRUE(wall);
  // The wall runs along +x; its normal is -z.
  Touch(wall, {5, 0, -2});  // touched from the -z side: pushing towards +z
  EXPECT_EQ(obstacle->GetBlockDir(), Vector3(0, 0, 1));
  // The wall lies on z = 0, so a touch at z = 2 comes from the other side and the push turns round
  // to -z.
  Touch(wall, {5, 0, 2});
  EXPECT_EQ(obstacle->GetBlockDir(), Vector3(0, 0, -1));
  obstacle->_invert_dir = true;  // a turned normal gives the same push
  EXPECT_EQ(obstacle->GetBlockDir(), Vector3(0, 0, -1));
}

// Three ways to have no usable contact: a collider that is not one of the walls, a collision
// without contacts, and no collision at all. The touch at z = 2 would give -z if it counted, so
// the result +z shows that the fallback was used.
TEST_F(ObstaclePathsTest, ATouchOffTheWallOrWithoutContactsFallsBackToForwardWithoutAHero) {
  auto other = engine.CreateObject("trigger")->AddComponent<SphereCollider>();
  Touch(other, {5, 0, 2});
  EXPECT_EQ(obstacle->GetBlockDir(), Vector3(0, 0, 1));
  Touch(wall, {5, 0, 2});
  ui->_cur_meet_collision->contacts.clear();
  EXPECT_EQ(obstacle->GetBlockDir(), Vector3(0, 0, 1));
  ui->_cur_meet_collision.reset();
  EXPECT_EQ(obstacle->GetBlockDir(), Vector3(0, 0, 1));
}

// No obstacle table is loaded in this fixture, so the lookup for 6901 fails. The hero has to get
// past instead of being stuck at a wall that has no talk to play.
TEST_F(ObstaclePathsTest, AnObstacleWithoutItsRowLetsTheHeroWalkOnAndSaysSo) {
  EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find MapObstacleDataStatic data for id: 6901"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
