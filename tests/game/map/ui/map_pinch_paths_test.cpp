// Zooming the world map with two fingers: spreading them shrinks the camera size in proportion, within
// the size table, and a gesture that begins while the map takes no input is ignored to its end.
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class MapPinchPathsTest : public EngineFixture {
 protected:
  MapPinchPathsTest() {
    engine.CreateObject("battle")->AddComponent<BattleManager>();
    ui = engine.CreateObject("MapUI")->AddComponent<GlobalMapUIControl>();
    ui->_cam_scale_size = {40, 20, 5};
    ui->_default_cam_scale_size = 20;
    StepFrames(1);
  }

  /// Two fingers 100 pixels apart; the second moves to `spread_to` pixels from the first, then both lift.
  void Pinch(float spread_to) {
    Input& input = engine.Service<Input>();
    input.QueueTouch(1, eTouchPhase::Began, {100, 300});
    input.QueueTouch(2, eTouchPhase::Began, {190, 300});
    StepFrames(1);
    input.QueueTouch(2, eTouchPhase::Moved, {200, 300});  // the gesture begins 100 apart
    StepFrames(1);
    input.QueueTouch(2, eTouchPhase::Moved, {100 + spread_to, 300});
    StepFrames(1);
    input.QueueTouch(2, eTouchPhase::Ended, {100 + spread_to, 300});
    input.QueueTouch(1, eTouchPhase::Ended, {100, 300});
    StepFrames(2);
  }

  Handle<GlobalMapUIControl> ui;
};

TEST_F(MapPinchPathsTest, SpreadingTheFingersShrinksTheSizeInProportionWithinTheTable) {
  ASSERT_FLOAT_EQ(ui->GetCameraSize(), 20);
  Pinch(160);
  EXPECT_FLOAT_EQ(ui->GetCameraSize(), 12.5f);
  EXPECT_FLOAT_EQ(MyPlayerPrefs::GlobalInstance().GetFloat("global_map_scale_level"), 12.5f);
  EXPECT_FALSE(ui->_is_processing_pinch);
  Pinch(1000);
  EXPECT_FLOAT_EQ(ui->GetCameraSize(), 5) << "never below the table's last size";
  Pinch(20);
  EXPECT_FLOAT_EQ(ui->GetCameraSize(), 25);
  Pinch(10);
  EXPECT_FLOAT_EQ(ui->GetCameraSize(), 40) << "never above the table's first size";
}

TEST_F(MapPinchPathsTest, APinchWhileTheMapTakesNoInputChangesNothing) {
  ui->_allowed_control = false;
  Pinch(200);
  EXPECT_FLOAT_EQ(ui->GetCameraSize(), 20);
  ui->_allowed_control = true;
  Pinch(200);
  EXPECT_FLOAT_EQ(ui->GetCameraSize(), 10);
}

}  // namespace
}  // namespace brevink
