// The minimap's large map: opening it stops the leader and centres the map vertically on the party within
// its bounds, it stays shut while the top panel is away, and its zoom buttons step through the scales.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/panel.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// A minimap whose large map is clipped to a view 1276 high, so it may scroll 6266 down and 6171 up.
class LargeMapPathsTest : public EngineFixture {
 protected:
  // The scales and the dialog's objects are wired by hand, with the dialog shut at first. One
  // frame runs before the log is cleared, so the tests read only messages from their own steps.
  LargeMapPathsTest() {
    MyPlayerPrefs::SetUid(41);
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    hero = engine.CreateObject("hero")->AddComponent<UnitModelControl>();
    map->_player_units.push_back(hero);
    minimap = engine.CreateObject("minimap")->AddComponent<MiniMap>();
    minimap->_largemap_dlg = engine.CreateObject("large map dialog");
    minimap->_largemap_dlg->SetActive(false);
    minimap->_clip_panel_large =
        engine.CreateObject("large map view", &minimap->_largemap_dlg->Transform())->AddComponent<Panel>();
    minimap->_clip_panel_large->SetBaseClipRegion({0, 0, 2000, 1276});
    minimap->_large_map = engine.CreateObject("large map", &minimap->_clip_panel_large->GetTransform());
    StepFrames(1);
    log.Clear();
  }
  ~LargeMapPathsTest() override {
    // The preferences are deleted before the uid is cleared, while user 41 is still the current
    // one.
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }

  float ViewY() const { return minimap->_clip_panel_large->GetTransform().LocalPosition().y; }

  Handle<GlobalMapControl> map;
  Handle<GlobalMapUIControl> ui;
  Handle<UnitModelControl> hero;
  Handle<MiniMap> minimap;
};

TEST_F(LargeMapPathsTest, OpeningStopsTheLeaderAndCentresTheViewOnThePartyWithinItsBounds) {
  struct Case {
    float party_y;
    float view_y;
  };
  // The view moves opposite to the party, by -party_y held between -6171 and 6266. The first case
  // lies inside and gives -1200; 7000 would give -7000 and stops at -6171, and -9000 would give
  // 9000 and stops at 6266.
  for (Case c : {Case{1200, -1200}, Case{7000, -6171}, Case{-9000, 6266}}) {
    SCOPED_TRACE(c.party_y);
    // The dialog is shut again for each case, so that each one goes through a fresh opening.
    minimap->_largemap_dlg->SetActive(false);
    // The minimap follows the leader: map y is world z times -10.
    hero->GetTransform().SetPosition({0, 0, -c.party_y / 10});
    hero->StopWalk();
    StepFrames(1);
    // The leader must be walking before the click, or the check that opening stops the walk would
    // prove nothing.
    hero->MoveToTarget(40, 0, 40);
    minimap->OnClickOpenLargeMap();
    EXPECT_FALSE(hero->_is_move_to_target);
    StepFrames(1);
    EXPECT_TRUE(minimap->_largemap_dlg->ActiveSelf());
    // The view is read only after three seconds, so that it has come to rest.
    StepSeconds(3);
    EXPECT_NEAR(ViewY(), c.view_y, 1.0f);
  }
  minimap->OnClickCloseLargeMap();
  EXPECT_FALSE(minimap->_largemap_dlg->ActiveSelf());
}

TEST_F(LargeMapPathsTest, TheLargeMapStaysShutWhileTheTopPanelIsAway) {
  ui->_is_top_ui_show_or_hide = false;
  hero->MoveToTarget(40, 0, 40);
  minimap->OnClickOpenLargeMap();
  StepFrames(2);
  EXPECT_FALSE(minimap->_largemap_dlg->ActiveSelf());
  // A refused opening must leave the walk alone too: the leader is stopped only when the map
  // really opens.
  EXPECT_TRUE(hero->_is_move_to_target);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "skip open large map because top ui is hiding."));
}

TEST_F(LargeMapPathsTest, TheZoomButtonsStepThroughTheScalesAndStopAtTheirEnds) {
  minimap->_scales = {Vector3(1), Vector3(1.5f), Vector3(2)};
  // Each pair is a button and the scale expected after it, starting from scale 1. The third and
  // sixth taps repeat the scale before them, since the table has no further step there.
  const std::vector<std::pair<void (MiniMap::*)(), float>> taps = {
      {&MiniMap::OnClickScaleBigMap, 1.5f},   {&MiniMap::OnClickScaleBigMap, 2},   {&MiniMap::OnClickScaleBigMap, 2},
      {&MiniMap::OnClickScaleSmallMap, 1.5f}, {&MiniMap::OnClickScaleSmallMap, 1}, {&MiniMap::OnClickScaleSmallMap, 1},
  };
  for (const auto& [button, scale] : taps) {
    ((*minimap).*button)();
    EXPECT_EQ(minimap->_large_map->Transform().LocalScale(), Vector3(scale));
  }
}

}  // namespace
}  // namespace brevink
