// A closed transport point asks the server to open; the reply's state opens it, and a moment later the large
// map opens and the point's area mask fades from the minimap. While closed, the point shows its tracking
// widget whenever the leader comes within its detector's range.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>
#include <vector>

#include "game/map/global_map_control.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/widget.hpp"
#include "support/queued_requests.hpp"

namespace brevink {
namespace {

/// Transport point 4501, closed, whose area is minimap mask 0; the minimap has a large-map dialog.
class TransportOpenPathsTest : public ReplyFixture {
 protected:
  TransportOpenPathsTest() {
    map = engine.FindObjectOfType<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    minimap = engine.CreateObject("minimap")->AddComponent<MiniMap>();
    mask = engine.CreateObject("mask 0", &minimap->GetTransform())->AddComponent<Widget>();
    minimap->_area_masks = {mask};
    minimap->_largemap_dlg = engine.CreateObject("large map");
    minimap->_largemap_dlg->SetActive(false);

    point = engine.CreateObject("point")->AddComponent<TransportDefine>();
    point->_uni_id = 4501;
    point->_mask_id = 0;
    map->_map_transports.push_back(point);
    point->SetState(eMapAssetState::Normal, true);
    StepFrames(1);
    CloudSave::Instance()._sending_queue.clear();
    log.Clear();
  }

  int64_t LastSession() const { return CloudSave::Instance()._sending_queue.back()->SessionId(); }

  Handle<GlobalMapControl> map;
  Handle<MiniMap> minimap;
  Handle<Widget> mask;
  Handle<TransportDefine> point;
};

TEST_F(TransportOpenPathsTest, TheOpenedPointShowsTheLargeMapThenFadesItsAreaMask) {
  ASSERT_TRUE(mask->Object().ActiveSelf());
  EXPECT_EQ(point->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_TRUE(point->_waiting_open);
  const std::vector<std::string> sent = QueuedRequests();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent.back(), R"(GetMapAsset {"bl":"4501"})");

  Apply({{302, "4501^5"}}, LastSession(), "GetMapAsset");
  EXPECT_EQ(point->CurState(), eMapAssetState::Actived);
  EXPECT_TRUE(mask->Object().ActiveSelf());  // left alone while the open routine waits

  StepSeconds(0.9f);
  EXPECT_FALSE(minimap->_largemap_dlg->ActiveSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(minimap->_largemap_dlg->ActiveSelf());
  EXPECT_TRUE(point->_waiting_open);
  StepSeconds(0.5f);
  EXPECT_FALSE(point->_waiting_open);
  EXPECT_TRUE(mask->Object().ActiveSelf());  // fading out over a second
  StepSeconds(1.1f);
  EXPECT_FALSE(mask->Object().ActiveSelf());

  // Open now: a touch opens the large map at once and asks nothing more.
  minimap->_largemap_dlg->SetActive(false);
  CloudSave::Instance()._sending_queue.clear();
  point->OnPlayerMeetMapPoint();
  StepFrames(1);
  EXPECT_TRUE(minimap->_largemap_dlg->ActiveSelf());
  for (const std::string& request : QueuedRequests())
    EXPECT_EQ(request.find("GetMapAsset"), std::string::npos) << request;
}

TEST_F(TransportOpenPathsTest, ARefusedOpenEndsTheWaitSoALaterOpeningLiftsTheMaskAtOnce) {
  point->OnPlayerMeetMapPoint();
  ASSERT_TRUE(point->_waiting_open);
  // The channel ends a refused request with the server's code; its item callback never runs.
  applier->InvokeActionOver(LastSession(), 5);
  EXPECT_FALSE(point->_waiting_open);
  StepSeconds(2.0f);
  EXPECT_FALSE(minimap->_largemap_dlg->ActiveSelf());
  EXPECT_TRUE(mask->Object().ActiveSelf());

  Apply({{302, "4501^5"}});  // opened later by another reply of the server
  EXPECT_EQ(point->CurState(), eMapAssetState::Actived);
  EXPECT_FALSE(mask->Object().ActiveSelf());
}

TEST_F(TransportOpenPathsTest, AResetEndsTheOpenWaitOfAListedPointAndOfOneInAVillage) {
  for (const bool in_village : {false, true}) {
    SCOPED_TRACE(in_village ? "a sub-asset of a village" : "listed among the transports");
    map->_map_transports.clear();
    map->_map_villages.clear();
    if (in_village) {
      auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
      auto state = engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>();
      state->_sub_assets = {point};
      village->_states = {state};
      map->_map_villages.push_back(village);
    } else {
      map->_map_transports.push_back(point);
    }
    point->OnPlayerMeetMapPoint();
    ASSERT_TRUE(point->_waiting_open);
    map->OnResetModule();
    EXPECT_FALSE(point->_waiting_open);
  }
}

TEST_F(TransportOpenPathsTest, AClosedPointShowsItsTrackingWidgetWhileTheLeaderIsInRange) {
  auto tracking = engine.CreateObject("tracking")->AddComponent<TrackingObjectMap>();
  tracking->_widgets_p = Handle<Transform>(&engine.CreateObject("tracking layer")->Transform());
  Handle<GameObject> templates = engine.CreateObject("templates");
  templates->SetActive(false);
  point->_tracking_object_widget_obj = engine.CreateObject("gate tracker", &templates->Transform());
  point->_tracking_object_widget_obj->AddComponent<TrackingObjectWidget>();
  auto detector = engine.CreateObject("detector", &point->GetTransform())->AddComponent<PlayerInRangeDetector>();
  detector->_notify_target = point;
  point->_player_in_range_detector = detector;
  map->_map_player_in_range_detectors = {detector};
  auto shown = [&] { return point->_tracking_widget && point->_tracking_widget->Object().ActiveSelf(); };

  map->UpdateInRangeDetectors({0, 0, 20});  // 20 away: in range
  ASSERT_TRUE(shown());
  const Handle<TrackingObjectWidget> widget = point->_tracking_widget;
  EXPECT_EQ(widget->_map_asset_id, 4501);
  EXPECT_EQ(widget->_target, Handle<Transform>(&point->GetTransform()));
  EXPECT_EQ(widget->TrackType(), static_cast<int32_t>(eTrackingObjectType::PlayerInRange));
  map->UpdateInRangeDetectors({0, 0, 20.01f});
  EXPECT_FALSE(shown());
  map->UpdateInRangeDetectors({0, 0, 5});
  EXPECT_TRUE(shown());
  EXPECT_EQ(point->_tracking_widget, widget);  // made once

  point->SetState(eMapAssetState::Actived, true);  // open: no more tracking
  EXPECT_FALSE(shown());
  map->UpdateInRangeDetectors({0, 0, 40});
  map->UpdateInRangeDetectors({0, 0, 5});
  EXPECT_FALSE(shown());
  point->SetState(eMapAssetState::Normal, true);  // closed again with the leader near
  EXPECT_TRUE(shown());
}

}  // namespace
}  // namespace brevink
