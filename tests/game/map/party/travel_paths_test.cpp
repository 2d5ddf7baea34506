// Travel by transport point: a special point carries the party into the dream realm, a second request during
// the travel is dropped, the minimap's way back lands where the party last stood on the main map, and a
// minimap widget's transport button carries the party to its object.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <string>

#include "game/core/my_player_prefs.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// The main map (grid map 0, x 0..199) with points 4500 and 4515, the dream realm (grid map 1, x 1000..1199) with
/// point 4600; each point's exit stands 2 along x from it. One hero stands at (50,0,50).
class TravelPathsTest : public EngineFixture {
 protected:
  TravelPathsTest() {
    MyPlayerPrefs::SetUid(31);  // the walk is recorded per user
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    engine.CreateObject("data")->AddComponent<DataControl>();
    grid = MakeGridMaps(engine, 2);
    map->_grid_map_manager = grid;

    Handle<GameObject> gate = engine.CreateObject("gate");
    gate->AddComponent<TransportObjDefine>()->_exit_point =
        Handle<Transform>(&engine.CreateObject("exit", &gate->Transform())->Transform());
    gate->Transform().Child(0).SetLocalPosition({2, 0, 0});
    gate->SetActive(false);
    for (auto [id, x] : {std::pair{4500, 10.0f}, std::pair{4515, 150.0f}, std::pair{4600, 1010.0f}}) {
      auto point = engine.CreateObject("point " + std::to_string(id))->AddComponent<TransportDefine>();
      point->_uni_id = id;
      point->_mask_id = -1;
      point->_transport_obj = gate;
      point->GetTransform().SetPosition({x, 0, 10});
      point->SetState(eMapAssetState::Actived, true);
      map->_map_transports.push_back(point);
    }

    hero = engine.CreateObject("hero")->AddComponent<UnitModelControl>();
    map->_player_units.push_back(hero);
    map->SetPlayerPosition({50, 0, 50}, {0, 0, 1});
    minimap = engine.CreateObject("minimap")->AddComponent<MiniMap>();
    StepFrames(1);
    grid->UpdateVisibility(Hero());
    log.Clear();
  }

  Vector3 Hero() const { return hero->GetTransform().Position(); }

  ~TravelPathsTest() override {
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }

  Handle<GlobalMapControl> map;
  Handle<GridMapManager> grid;
  Handle<UnitModelControl> hero;
  Handle<MiniMap> minimap;
};

TEST_F(TravelPathsTest, TheDreamRealmPointCarriesThePartyToItsExitAndRefusesASecondTravelMeanwhile) {
  ASSERT_EQ(grid->GetCurrentMapId(), 0);
  EXPECT_EQ(map->FindTransport(4500)->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_TRUE(map->_is_transporting);
  map->FindTransport(4600)->OnPlayerMeetMapPoint();
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "it is transporting now. skip this transport request."));
  StepSeconds(0.7f);
  EXPECT_FALSE(map->_is_transporting);
  EXPECT_EQ(Hero(), Vector3(1012, 0, 10));
  grid->UpdateVisibility(Hero());
  EXPECT_EQ(grid->GetCurrentMapId(), 1);
  log.Clear();
}

TEST_F(TravelPathsTest, TheRealmButtonsAtSeaLandWhereThePartyLastStoodInTheOtherMap) {
  map->OnClickTransportToMengJing(false);  // as a story enters the realm: at its point's exit
  StepSeconds(0.7f);
  ASSERT_EQ(Hero(), Vector3(1012, 0, 10));
  grid->UpdateVisibility(Hero());
  map->SetPlayerPosition({1100, 0, 100}, {0, 0, 1});
  grid->UpdateVisibility(Hero());

  map->_is_in_sea = false;  // not at sea: the button refuses
  minimap->OnClickExitMengJing();
  EXPECT_FALSE(map->_is_transporting);

  map->_is_in_sea = true;
  minimap->OnClickExitMengJing();
  EXPECT_TRUE(map->_is_transporting);
  StepSeconds(0.7f);
  EXPECT_EQ(Hero(), Vector3(50, 0, 50));  // not point 4500's exit at (12,0,10)
  grid->UpdateVisibility(Hero());

  minimap->OnClickGoToMengJing();
  StepSeconds(0.7f);
  EXPECT_EQ(Hero(), Vector3(1100, 0, 100));  // not point 4600's exit
}

TEST_F(TravelPathsTest, TheButtonsLeavingTheOtherRealmsAskNothingOfTheSea) {
  map->_is_in_sea = false;
  struct Case {
    void (MiniMap::*button)();
    Vector3 landing;
  };
  const Case cases[] = {
      {&MiniMap::OnClickExitHuanQingMiJing, {12, 0, 10}},
      {&MiniMap::OnClickExitYouMing, {152, 0, 10}},
  };
  for (const Case& c : cases) {
    map->SetPlayerPosition({1100, 0, 100}, {0, 0, 1});  // away in another map
    grid->_maps[0]->ForgetLastPlayerPosition();         // no position on the main map: the point's exit
    ((*minimap).*c.button)();
    StepSeconds(0.7f);
    EXPECT_EQ(Hero(), c.landing);
  }
}

TEST_F(TravelPathsTest, AWrapperWhosePointIsMissingDoesNothing) {
  map->OnClickTransportToYouMing();
  map->OnClickTransportToHuanQingMiJing();
  EXPECT_FALSE(map->_is_transporting);
  EXPECT_EQ(Hero(), Vector3(50, 0, 50));
}

TEST_F(TravelPathsTest, AWidgetsTransportButtonCarriesThePartyToItsObjectAndRecordsPlacesThatAreSaved) {
  auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  village->_uni_id = 3001;
  village->GetTransform().SetPosition({120, 0, 80});
  auto event = engine.CreateObject("event")->AddComponent<MapEventDefine>();
  event->_uni_id = 6801;
  event->GetTransform().SetPosition({30, 0, 150});
  auto look = engine.CreateObject("look", &event->GetTransform());  // a widget may follow an asset's child
  CloudSave& cloud = CloudSave::Instance();

  struct Case {
    Handle<Transform> target;
    Vector3 landing;
    std::size_t requests;
  };
  const Case cases[] = {
      {Handle<Transform>(&village->GetTransform()), {120, 0, 80}, 1},
      {Handle<Transform>(&look->Transform()), {30, 0, 150}, 0},  // a map event is not a saved place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target->Object().Name());
    cloud._sending_queue.clear();
    auto widget = engine.CreateObject("widget")->AddComponent<MapWidget>();
    widget->_active_part = engine.CreateObject("buttons", &widget->GetTransform());
    widget->_active_part->SetActive(false);
    widget->SetTarget(c.target);
    widget->OnClickActive();
    EXPECT_TRUE(widget->_active_part->ActiveSelf());
    widget->OnClickChuanSong();
    EXPECT_FALSE(widget->_active_part->ActiveSelf());
    EXPECT_TRUE(map->_is_transporting);
    ASSERT_EQ(cloud._sending_queue.size(), c.requests);
    if (c.requests == 1) {
      EXPECT_EQ(cloud._sending_queue[0]->Name(), "SavePlayerPosition");
      EXPECT_EQ(boost::json::serialize(cloud._sending_queue[0]->_body), R"({"id":3001,"o":0})");
    }
    StepSeconds(0.7f);
    EXPECT_EQ(Hero(), c.landing);
    EXPECT_FALSE(map->_is_transporting);
  }
}

}  // namespace
}  // namespace brevink
