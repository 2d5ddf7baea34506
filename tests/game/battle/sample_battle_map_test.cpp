#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "game/battle/battle_map_define.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class SampleBattleMapTest : public EngineFixture {};

TEST_F(SampleBattleMapTest, TheSampleBattleMapHasItsBoundsTiltAndSpawnPoints) {
  engine.Service<Resources>().SetRoot(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content");
  Handle<GameObject> prototype = engine.Service<Resources>().LoadTemplate("BattleMap/1");
  ASSERT_TRUE(prototype) << log.Errors();
  Handle<GameObject> map = engine.Instantiate(*prototype);
  Handle<BattleMapDefine> define = map->GetComponent<BattleMapDefine>();
  ASSERT_TRUE(define);
  EXPECT_GT(define->_camera_target_euler.x, 0);
  EXPECT_GT(define->ViewBounds().width, 0);
  EXPECT_TRUE(define->_enemy_gen_p);
  EXPECT_TRUE(define->_player_gen_p);
}

// The lower quarter of a 9:16 screen holds the heroes' skill cards. The battle opens zoomed in to
// four fifths of the camera size, centred on the field's bounds, before the camera finds the heroes:
// even then the formation's spawn point must show above the cards.
TEST_F(SampleBattleMapTest, TheOpeningViewShowsTheFormationAboveTheSkillCards) {
  engine.Service<Resources>().SetRoot(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content");
  Handle<GameObject> prototype = engine.Service<Resources>().LoadTemplate("BattleMap/1");
  ASSERT_TRUE(prototype) << log.Errors();
  Handle<BattleMapDefine> define = engine.Instantiate(*prototype)->GetComponent<BattleMapDefine>();
  ASSERT_TRUE(define && define->_player_gen_p);
  constexpr float kAspect = 9.0f / 16.0f;
  const Rect bounds = define->ViewBounds();
  const float opening_size = 0.8f * BattleMapDefine::FitCameraSize(define->_camera_size, bounds.width, kAspect);
  const Vector3 field_centre{bounds.x + bounds.width / 2, 0, bounds.y + bounds.height / 2};
  const Vector3 view_centre = BattleFixedFollow::RestrictWithViewBounds(
                                  field_centre, bounds, define->_camera_target_euler, opening_size, kAspect) +
                              define->_camera_target_offset;
  const float tilt = define->_camera_target_euler.x * 3.14159265f / 180;
  const float below_centre = (view_centre.z - define->_player_gen_p->Position().z) * std::sin(tilt) / opening_size;
  EXPECT_LT(below_centre, 0.5f);  // a fraction of the half height
}

}  // namespace
}  // namespace brevink
