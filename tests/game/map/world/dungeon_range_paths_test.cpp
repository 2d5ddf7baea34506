// A dungeon's range: while the leader is inside it the tracking widget shows the kills made there against
// the kills the dungeon needs, and its block lifts once they are made.
#include <gtest/gtest.h>

#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"

namespace brevink {
namespace {

/// Dungeon 9001 at the origin needs 2 kills; its detector reaches 30; its tracker has one progress bar.
class DungeonRangePathsTest : public ProgressionFixture {
 protected:
  // Builds the scene by hand: the table row first, then the map, the tracking layer, the dungeon,
  // and last the detector that links them. The detector reports to the dungeon through
  // _notify_target, and the map checks just the detectors in its own list, so both links are
  // needed.
  DungeonRangePathsTest() {
    WriteTable("FuBen.csv",
               "chest_id,fuben_id,level,reward,cost,title,tip,unlock,pre_quest_id,priority\n"
               "91001,9001,1,,0,,,2,0,0\n");
    EXPECT_TRUE(LoadTable<GlobalFuBenTable>("FuBen.csv"));
    WriteEnemyGroupTemplate(folder, "content/");
    map = MakeEnemyMapScene(engine).map;
    auto tracking = engine.CreateObject("tracking")->AddComponent<TrackingObjectMap>();
    tracking->_widgets_p = Handle<Transform>(&engine.CreateObject("tracking layer")->Transform());

    fuben = engine.CreateObject("fuben")->AddComponent<FuBenDefine>();
    fuben->_uni_id = 9001;
    fuben->_enemy_defines = {engine.CreateObject("guard")->AddComponent<ChestDefine>()};  // open while one stands
    fuben->_block_xieqi = engine.CreateObject("block", &fuben->GetTransform());
    Handle<GameObject> templates = engine.CreateObject("templates");
    // The tracker is a template to be cloned, so it is kept under an inactive parent and does not
    // show itself.
    templates->SetActive(false);
    fuben->_tracking_object_widget_obj = engine.CreateObject("tracker", &templates->Transform());
    auto tracker = fuben->_tracking_object_widget_obj->AddComponent<TrackingObjectWidget>();
    tracker->_progressbar = {
        engine.CreateObject("bar", &fuben->_tracking_object_widget_obj->Transform())->AddComponent<TextureWidget>()};
    auto detector = engine.CreateObject("detector", &fuben->GetTransform())->AddComponent<PlayerInRangeDetector>();
    detector->_range = 30;
    detector->_notify_target = fuben;
    fuben->_player_in_range_detector = detector;
    map->_map_player_in_range_detectors = {detector};
    // One frame runs the start-up of the new components before a test acts, and the log is emptied
    // of whatever that produced.
    StepFrames(1);
    log.Clear();
  }

  /// A roaming enemy that dies at a touch, without a battle or the server.
  void KillRoamingEnemy(int32_t id) {
    // The enemy is killed by the meeting itself: _direct_kill must be set before it, and the
    // leader is told to walk on. A failed ASSERT here leaves this helper but not the calling test,
    // which then goes on to its own checks.
    auto enemy = MakeRoamingEnemy(engine, id);
    enemy->_direct_kill = true;
    enemy->SetupHud();
    ASSERT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  }

  // Valid only after the leader has entered the range of an open dungeon, because the tracking
  // widget does not exist before that.
  float Fill() const { return fuben->_track_widget->_progressbar.at(0)->FillAmount(); }

  Handle<GlobalMapControl> map;
  Handle<FuBenDefine> fuben;
};

TEST_F(DungeonRangePathsTest, KillsInsideTheRangeFillTheTrackerAndLiftTheBlock) {
  KillRoamingEnemy(8001);  // out of range: not counted
  // The leader stands 25 from the dungeon, inside its range of 30. Entering makes the tracker from
  // the template and starts it at 0, which also shows that the earlier kill was left out.
  map->UpdateInRangeDetectors({0, 0, 25});
  ASSERT_TRUE(fuben->_track_widget);
  EXPECT_TRUE(fuben->_track_widget->Object().ActiveSelf());
  EXPECT_EQ(Fill(), 0);
  EXPECT_TRUE(fuben->_block_xieqi->ActiveSelf());

  // With two kills needed, the first fills the bar to 1 / 2 = 0.5, and the block still stands. The
  // second reaches the need, fills the bar and switches the block off in the same step.
  KillRoamingEnemy(8002);
  EXPECT_EQ(fuben->_kill_count, 1);
  EXPECT_EQ(Fill(), 0.5f);
  KillRoamingEnemy(8003);
  EXPECT_EQ(Fill(), 1);
  EXPECT_FALSE(fuben->_block_xieqi->ActiveSelf());

  // At 31 the leader is just outside. The tracker is hidden, not destroyed, and the dungeon stops
  // counting, so the fourth enemy leaves the count at 2.
  map->UpdateInRangeDetectors({0, 0, 31});
  EXPECT_FALSE(fuben->_track_widget->Object().ActiveSelf());
  KillRoamingEnemy(8004);
  EXPECT_EQ(fuben->_kill_count, 2);
}

TEST_F(DungeonRangePathsTest, ADungeonThatIsNotOpenNeitherTracksNorCounts) {
  // The state is changed before the range is entered, so the dungeon is already closed when the
  // detector reports the leader.
  fuben->SetState(eMapAssetState::Locked, true);
  // A distance of 5 is well inside the range, so the missing tracker and the zero count come from
  // the state alone.
  map->UpdateInRangeDetectors({0, 0, 5});
  EXPECT_FALSE(fuben->_track_widget);
  KillRoamingEnemy(8002);
  EXPECT_EQ(fuben->_kill_count, 0);
}

}  // namespace
}  // namespace brevink
