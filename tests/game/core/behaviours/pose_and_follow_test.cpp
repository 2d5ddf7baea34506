#include <gtest/gtest.h>

#include "game/core/behaviours/followers.hpp"
#include "game/core/behaviours/pose_keepers.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Stands in for an animation that moves, turns and scales its object every frame.
class Wobble : public Component {
 public:
  void Update() override {
    Transform& transform = GetTransform();
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(1, 1, 1));
    transform.SetLocalEulerAngles({10, 20, 30});
    transform.SetLocalScale({2, 2, 2});
  }
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class PoseAndFollowTest : public EngineFixture {};

TEST_F(PoseAndFollowTest, PoseKeepersOverrideWhatTheFrameDid) {
  auto pinned = engine.CreateObject("Weapon");
  pinned->AddComponent<Wobble>();
  auto anim_sp = pinned->AddComponent<AnimSP>();
  anim_sp->_fixed_pos = {0, 0.5f, 0};
  anim_sp->_fixed_rot = {0, 90, 0};

  auto parent = engine.CreateObject("Unit");
  parent->Transform().SetPosition({3, 7, 4});
  parent->Transform().SetEulerAngles({20, 0, 0});
  auto shadow = engine.CreateObject("Shadow", &parent->Transform());
  shadow->AddComponent<Wobble>();
  shadow->AddComponent<KeepPosition>()->_position_y = 0.1f;

  auto hidden = engine.CreateObject("Hidden");
  hidden->AddComponent<Wobble>();
  hidden->AddComponent<LaterUpdateSetScale>();

  StepFrames(2);
  ExpectNear(pinned->Transform().LocalPosition(), {0, 0.5f, 0});
  ExpectNear(pinned->Transform().LocalEulerAngles(), {0, 90, 0});
  EXPECT_NEAR(shadow->Transform().Position().y, 0.1f, 1e-4f);
  ExpectNear(shadow->Transform().EulerAngles(), {0, 0, 0});
  ExpectNear(hidden->Transform().LocalScale(), {0, 0, 0});
}

TEST_F(PoseAndFollowTest, FixedFollowSitsAtTheTargetPlusBothOffsets) {
  auto target = engine.CreateObject("Hero");
  target->Transform().SetPosition({5, 0, 2});
  auto rig = engine.CreateObject("CameraRig")->AddComponent<FixedFollow>();
  rig->_offset = {0, 30, -30};
  rig->_offset_add = {1, 0, 0};

  rig->ManualUpdate();  // no target yet: stays put
  ExpectNear(rig->GetTransform().Position(), {0, 0, 0});

  rig->_target = HandleTo(&target->Transform());
  rig->ManualUpdate();
  ExpectNear(rig->GetTransform().Position(), {6, 30, -28});

  // Without a current grid map the restriction leaves the focus on the target.
  rig->_restrict_view_within_map = true;
  target->Transform().SetPosition({-4, 1, 0});
  StepFrames(1);
  ExpectNear(rig->GetTransform().Position(), {-3, 31, -30});
}

TEST_F(PoseAndFollowTest, FixedFollowKeepsTheMapCamerasViewInsideTheCurrentGridMap) {
  // The grid map's bounds come from its scene, as the world map's do.
  GameObject& grid_object = BuildObjects(engine, boost::json::parse(R"({"name": "Grid", "components": [
      {"type": "GridMap", "_view_bounds": [-50, -50, 100, 100]}]})"),
                                         "map", false);
  Handle<GridMap> grid = grid_object.GetComponent<GridMap>();
  ASSERT_TRUE(grid);
  EXPECT_FLOAT_EQ(grid->_view_bounds.XMax(), 50);
  Handle<GlobalMapControl> map = engine.CreateObject("Map")->AddComponent<GlobalMapControl>();
  map->_grid_map_manager = engine.CreateObject("Grids")->AddComponent<GridMapManager>();
  Handle<GlobalMapUIControl> ui = engine.CreateObject("MapUi")->AddComponent<GlobalMapUIControl>();
  ui->_main_cam = engine.CreateObject("Camera")->AddComponent<Camera>();
  ui->_main_cam->SetOrthographicSize(5);

  auto target = engine.CreateObject("Hero");
  target->Transform().SetPosition({200, 1, -200});
  auto rig = engine.CreateObject("CameraRig")->AddComponent<FixedFollow>();
  rig->GetTransform().SetLocalEulerAngles({90, 0, 0});  // looking straight down: the depth seen is 2 × size
  rig->_target = HandleTo(&target->Transform());
  rig->_offset = {0, 30, 0};
  rig->_restrict_view_within_map = true;

  rig->ManualUpdate();  // no current grid map yet: the target plus the offset
  ExpectNear(rig->GetTransform().Position(), {200, 31, -200});

  map->_grid_map_manager->_cur_map = grid;
  rig->ManualUpdate();
  const float aspect = static_cast<float>(engine.App().ScreenWidth()) / static_cast<float>(engine.App().ScreenHeight());
  ExpectNear(rig->GetTransform().Position(), {50 - 5 * aspect, 31, -45});
  log.Clear();
}

TEST_F(PoseAndFollowTest, SmoothFollowGlidesAtItsSpeedAndIsRemovedOnArrival) {
  auto hero = engine.CreateObject("Hero");
  hero->Transform().SetPosition({1.2f, 0, 0});
  auto item = engine.CreateObject("Herb");
  auto follow = item->AddComponent<SmoothFollow>();
  follow->_target = HandleTo(&hero->Transform());
  follow->_move_speed = 15;  // 0.5 a frame at 30 frames a second

  StepFrames(1);
  ExpectNear(item->Transform().Position(), {0.5f, 0, 0});
  engine.Time().SetTimeScale(0.5f);  // scaled time
  StepFrames(1);
  ExpectNear(item->Transform().Position(), {0.75f, 0, 0});
  engine.Time().SetTimeScale(1);
  StepFrames(1);  // 0.45 left: it arrives and goes at the end of the frame
  EXPECT_FALSE(item);

  auto lost = engine.CreateObject("Lost");
  lost->AddComponent<SmoothFollow>()->_move_speed = 15;
  StepFrames(2);
  EXPECT_TRUE(lost);
}

}  // namespace
}  // namespace brevink
