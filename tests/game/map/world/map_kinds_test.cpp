/*
 * Covers several kinds of map places that share one base of states and of meeting the leader:
 * gates, obstacle walls, buildings, map events and timed-reward points. Each test makes a place
 * with an id, sets its state or has the leader meet it, then checks what it built, which dialog it
 * called and whether the leader walks on. Templates are read from a temporary folder, and dialog
 * calls are recorded instead of shown.
 */
#include <gtest/gtest.h>

#include "game/map/global_map_control.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/player/data_control.hpp"
#include "game/server/game_config.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class MapKindsTest : public EngineFixture {
 protected:
  // Sets up the services the places reach for: the resource root, recording dialogs, a map marked
  // as having finished its state setup, the map UI, the player data and a game config.
  MapKindsTest() {
    engine.Service<Resources>().SetRoot(folder.Path());
    map_test::InstallDialogs();
    auto map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    engine.CreateObject("data")->AddComponent<DataControl>();
    GameConfig::SetInstance(MakeRef<GameConfig>());
  }

  // Makes a place of type T on an object named "asset <id>", a name the event test looks for in
  // the log. The position is set before the component is added, so the component finds it in place
  // from the start.
  template <class T>
  Handle<T> Make(int32_t id, Vector3 position = Vector3(0.0f)) {
    auto object = engine.CreateObject("asset " + std::to_string(id));
    object->Transform().SetPosition(position);
    auto asset = object->AddComponent<T>();
    asset->_uni_id = id;
    return asset;
  }

  TempFolder folder;
};

TEST_F(MapKindsTest, AGateArrivesAtItsExitPointOnceItsModelIsMade) {
  // The exit is a child of the gate's model, 3 units along x from the model's origin.
  folder.Write("Gate.json", R"({"name": "Gate", "components": [{"type": "TransportObjDefine", "_exit_point": "exit"}],
    "children": [{"name": "exit", "position": [3, 0, 0]}]})");
  auto gate = Make<TransportDefine>(4501, {10, 0, 10});
  gate->_transport_obj = engine.Service<Resources>().LoadTemplate("Gate");
  // No model exists yet, so the gate's own position serves as the exit. Activating the gate makes
  // the model, and the exit becomes 10 + 3 = 13 along x.
  EXPECT_EQ(gate->GetExitPosition(), Vector3(10, 0, 10));
  gate->SetState(eMapAssetState::Actived, true);
  EXPECT_EQ(gate->GetExitPosition(), Vector3(13, 0, 10));
}

TEST_F(MapKindsTest, AClosedGateAsksTheServerToOpenAndSpecialGatesTravelInstead) {
  auto gate = Make<TransportDefine>(4501);
  gate->SetState(eMapAssetState::Locked, true);
  // Meeting a closed gate stops the leader and marks the gate as waiting for an answer, a mark
  // that stays until ResetWaitingOpen clears it.
  EXPECT_EQ(gate->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_TRUE(gate->_waiting_open);
  gate->ResetWaitingOpen();
  EXPECT_FALSE(gate->_waiting_open);

  // This id takes the other branch, so meeting the gate leaves no waiting mark.
  auto special = Make<TransportDefine>(4516);
  special->OnPlayerMeetMapPoint();
  EXPECT_FALSE(special->_waiting_open);
}

TEST_F(MapKindsTest, WallSegmentsAndNormals) {
  // An open line of n points has n - 1 segments, and an enclosed one has n, because the last point
  // joins back to the first. A single point gives none, even when enclosed.
  EXPECT_EQ(MapObstacleDefine::SegmentCount(2, false), 1);
  EXPECT_EQ(MapObstacleDefine::SegmentCount(2, true), 2);
  EXPECT_EQ(MapObstacleDefine::SegmentCount(1, true), 0);
  // The normal lies flat on the ground at a right angle to the segment, and the flag turns it to
  // the other side. Two equal points have no direction, so the result is zero rather than a
  // division by a zero length.
  EXPECT_EQ(MapObstacleDefine::WallNormal({0, 0, 0}, {4, 0, 0}, false), Vector3(0, 0, -1));
  EXPECT_EQ(MapObstacleDefine::WallNormal({0, 0, 0}, {4, 0, 0}, true), Vector3(0, 0, 1));
  EXPECT_EQ(MapObstacleDefine::WallNormal({1, 0, 1}, {1, 0, 1}, false), Vector3(0.0f));
}

TEST_F(MapKindsTest, BuildingWallsPutABoxOnEachSegmentStart) {
  auto obstacle = Make<MapObstacleDefine>(6901);
  auto points = engine.CreateObject("points", &obstacle->GetTransform());
  // Three points at a right angle, enclosed, make three segments, so each point starts one and
  // gets a box. The last box runs back to the first point.
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)}) {
    engine.CreateObject("p", &points->Transform())->Transform().SetPosition(p);
  }
  obstacle->_points = Handle<Transform>(&points->Transform());
  obstacle->_is_enclosed = true;
  obstacle->BuildWalls();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(points->Transform().Child(i).Object().GetComponents<BoxCollider>().size(), 1u) << i;
    EXPECT_TRUE(points->Transform().Child(i).Object().GetComponent<MapPointCollider>());
  }
  auto wall = points->Transform().Child(0).Object().GetComponent<BoxCollider>();
  // The first segment is 10 long and its box 12, so neighbouring boxes overlap at the corners and
  // leave no gap.
  EXPECT_NEAR(wall->Size().x, 12, 1e-4f);
  EXPECT_NEAR(wall->Center().y, 10, 1e-4f);
  // Walls may be built repeatedly: the box from the first run must not remain beside a new one.
  obstacle->BuildWalls();  // built again, not doubled
  EXPECT_EQ(points->Transform().Child(0).Object().GetComponents<BoxCollider>().size(), 1u);
}

TEST_F(MapKindsTest, ABuildingWithoutTalkOpensItsFunctionAtOnce) {
  auto board = Make<BuildingDefine>(2002);
  board->_type = eMapBuildingType::BuGaoLan;
  board->_name = "board";
  board->OnHudClicked();
  auto hall = Make<BuildingDefine>(2003);
  hall->_type = eMapBuildingType::LianGongDian;
  // The hall gets its state by asking its dialog which of its chests are open. That query is the
  // second recorded call below, and an empty answer disables the hall.
  EXPECT_EQ(hall->CurState(), eMapAssetState::Disable);  // no open chest in the hall
  EXPECT_EQ(map_test::DialogCalls(), (std::vector<std::string>{"BuGaoLanDlg.ShowUp(2002, \"board\")",
                                                               "LianGongDianDlg.GetNormalStateChestIds(2003)"}));
}

TEST_F(MapKindsTest, AMapEventMakesItsContentOnlyWhileNormal) {
  folder.Write("Event.json", R"({"name": "Event"})");
  auto event = Make<MapEventDefine>(6801);
  // Without a template the event logs an error that names its object and makes no content, and a
  // later change to Normal can still succeed.
  event->SetState(eMapAssetState::Normal, true);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "name:asset 6801"));
  log.Clear();
  EXPECT_FALSE(event->_content);
  event->_content_obj = engine.Service<Resources>().LoadTemplate("Event");
  event->SetState(eMapAssetState::Normal, true);
  Handle<GameObject> first = event->_content;
  ASSERT_TRUE(first);
  event->SetState(eMapAssetState::Disable, true);
  // Destruction takes effect at the end of a frame, so one must pass before the old handle reads
  // as empty.
  StepFrames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(event->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  // Returning to Normal makes new content from the template, since the first was destroyed and not
  // just hidden.
  event->SetState(eMapAssetState::Normal, true);
  EXPECT_TRUE(event->_content);
}

TEST_F(MapKindsTest, ATimeRewardPointOpensItsDialogInEveryState) {
  auto point = Make<TimeRewardDefine>(6701);
  point->_area_point_id = 12;
  point->SetState(eMapAssetState::Disable, true);
  // Unlike the disabled event above, a disabled reward point still stops the leader and opens its
  // dialog. The dialog gets the area point's id, 12, not the place's id, 6701.
  EXPECT_EQ(point->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_EQ(map_test::DialogCalls(), std::vector<std::string>{"AreaPointDlg.ShowUp(12, null)"});
}

}  // namespace
}  // namespace brevink
