/*
 * Exercises the grid that files map objects into cells, keeps on only those near the leader, and
 * steps the moving ones. A test builds one or two maps, files objects by their world position,
 * usually switches them all off with ResetAllMaps(false), and then plays the leader by calling
 * UpdateVisibility. That one call picks the current map, refiles movers, steps them and switches
 * objects. Tests that wait for an object to come on repeat the call, since the window's objects
 * are handled in segments.
 */
#include "game/map/grid/grid_map.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "game/map/enemies/asset_mover.hpp"
#include "game/map/map_test_scenes.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/gizmos.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// A map asset that moves while it is in view.
class Roamer : public MapAssetDefine {
 public:
  // The type alone does not make it move: the grid goes by the _move_type that each test sets on
  // the component.
  eMapAssetType MapAssetType() const override { return eMapAssetType::MapEnemy; }
};

// A map of 4 x 4 cells of 50 units from (0, 0) to (199, 199), with a 3 x 3 window.
class GridMapTest : public EngineFixture {
 protected:
  // With more than one map they stand 1000 apart along x, so x = 1020 lies in map 1 and x = 500 in
  // no map.
  Handle<GridMapManager> MakeManager(int map_count = 1) {
    auto manager = MakeGridMaps(engine, map_count);
    return manager;
  }

  // The position is set before filing because it decides the cell. Without a map asset component
  // the object is filed once and is not followed afterwards.
  Handle<GameObject> Place(GridMapManager& manager, const Vector3& position) {
    auto object = engine.CreateObject("Obj");
    object->Transform().SetPosition(position);
    manager.AddObject(object);
    return object;
  }

  /// A moving asset at (190, 0, 190) of `parent` (or the world), in the far corner cell, filed.
  Handle<GameObject> PlaceRoamer(GridMapManager& manager, Transform* parent = nullptr) {
    auto object = engine.CreateObject("Roamer", parent);
    // This is the world position, so it holds under a parent too. 190 / 50 is 3.8, which gives
    // cell (3, 3).
    object->Transform().SetPosition({190, 0, 190});
    // The move type is set before the object is filed, so the grid meets it as a moving one.
    object->AddComponent<Roamer>()->_move_type = eAssetMoveType::VisibleUpdate;
    manager.AddObject(object);
    return object;
  }
};

TEST_F(GridMapTest, CellsFollowTheCornersAndFloor) {
  auto manager = MakeManager();
  const GridMap& map = *manager->_maps[0];
  // The far corner at 199 gives 199 / 50 = 3.98, so the last cell has index 3 and there are four
  // each way.
  EXPECT_EQ(map.Rows(), 4);
  EXPECT_EQ(map.Columns(), 4);
  // -0.5 / 50 must be floored to -1. Cutting the fraction off would give 0 and pull a position
  // outside the map into its first cell.
  EXPECT_EQ(map.ConvertPositionToGridCoord({-0.5f, 0, 49.9f}), Vector2Int(-1, 0));
  // A position right on a border belongs to the cell that starts there: 50 / 50 is 1.
  EXPECT_EQ(map.ConvertPositionToGridCoord({50, 0, 199}), Vector2Int(1, 3));
}

TEST_F(GridMapTest, CornerCellGivesFourLiveCells) {
  auto manager = MakeManager();
  manager->ResetAllMaps(false);
  manager->UpdateVisibility({10, 0, 10});
  EXPECT_EQ(manager->GetCurrentMapId(), 0);
  // Around cell (0, 0) the window reaches from -1 to 1 each way; only 0 and 1 exist, which leaves
  // two by two cells.
  EXPECT_EQ(manager->_maps[0]->VisibleGridCoords().size(), 4u);
}

TEST_F(GridMapTest, NearObjectsComeOnAndFarOnesStayOff) {
  auto manager = MakeManager();
  auto near = Place(*manager, {20, 0, 20});
  auto edge = Place(*manager, {110, 0, 10});  // exactly 100 from the leader
  // The window around the leader ends at cell index 1. This object is in cell (3, 3), and the one
  // at x = 110 is in (2, 0), so both lie beyond it.
  auto far_cell = Place(*manager, {190, 0, 190});
  manager->ResetAllMaps(false);
  for (int step = 0; step < 5; ++step) manager->UpdateVisibility({10, 0, 10});
  EXPECT_TRUE(near->ActiveSelf());
  EXPECT_FALSE(edge->ActiveSelf());
  EXPECT_FALSE(far_cell->ActiveSelf());
}

TEST_F(GridMapTest, SegmentSizeIsAFiftiethOfTheWindowsObjects) {
  auto manager = MakeManager();
  for (int index = 0; index < 120; ++index) Place(*manager, {5, 0, 5});
  manager->ResetAllMaps(false);
  manager->UpdateVisibility({10, 0, 10});
  // All 120 objects share cell (0, 0), and 120 / 50 = 2.4 comes to 2 objects a segment.
  EXPECT_EQ(manager->_maps[0]->VisibleSegmentSize(), 2);
}

TEST_F(GridMapTest, ObjectOutsideTheCellsIsFiledAtTheOriginWithAWarning) {
  auto manager = MakeManager();
  auto object = engine.CreateObject("Stray");
  object->Transform().SetPosition({10, 0, 10});
  // Moving the corner afterwards leaves the cells as they are but changes the sums: (10 - 50) / 50
  // is -0.8, floored to -1, which is no cell.
  manager->_maps[0]->_bottom_left_pos = {50, 0, 50};  // the object now lies below the first cell
  // Filed straight into the map, without going through the manager.
  manager->_maps[0]->AddObject(object);
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "is out of GridMap ranges."));
  EXPECT_EQ(manager->_maps[0]->Cell({0, 0})._objs.size(), 1u);
}

TEST_F(GridMapTest, AMovingObjectIsRefiledWhoeverMovesItAndWarnsEachStepOutsideTheGrid) {
  auto manager = MakeManager();
  auto object = PlaceRoamer(*manager);
  manager->ResetAllMaps(false);
  const GridMap& map = *manager->_maps[0];
  // While the roamer stands still, repeated updates leave it filed once in its cell.
  for (int step = 0; step < 3; ++step) manager->UpdateVisibility({10, 0, 10});
  EXPECT_EQ(map.Cell({3, 3})._objs.size(), 1u);

  object->Transform().SetPosition({20, 0, 20});  // a far, switched-off object moved by something else
  manager->UpdateVisibility({10, 0, 10});
  EXPECT_TRUE(map.Cell({3, 3})._objs.empty());
  EXPECT_EQ(map.Cell({0, 0})._objs.size(), 1u);

  // -30 / 50 is floored to -1, so the object is outside again. Each of the three updates warns
  // once, and the object stays filed a single time in cell (0, 0) instead of piling up there.
  object->Transform().SetPosition({-30, 0, 20});
  for (int step = 0; step < 3; ++step) manager->UpdateVisibility({10, 0, 10});
  EXPECT_EQ(log.Count(eLogLevel::Warning), 3);
  EXPECT_EQ(map.Cell({0, 0})._objs.size(), 1u);
  log.Clear();
}

/// Notes each step it is given in a shared journal, under its object's name.
class StepNoter : public AssetMover {
 public:
  // One list for all noters, so the order of its entries is the order of the steps. It outlives a
  // test, which is why the test clears it first.
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  void OnMoveUpdate(float /*delta_time*/) override { Journal().push_back(Name()); }
};

TEST_F(GridMapTest, OnlySwitchedOnMoversOfTheCurrentMapStepUnlessTheyAlwaysRunInFilingOrder) {
  StepNoter::Journal().clear();
  auto manager = MakeManager(2);
  // The roamer gets its move type and its mover before it is filed. The order of the calls below
  // is the filing order that the journal is compared with.
  auto mover = [&](const char* name, const Vector3& at, eAssetMoveType type) {
    auto object = engine.CreateObject(name);
    object->Transform().SetPosition(at);
    auto roamer = object->AddComponent<Roamer>();
    roamer->_move_type = type;
    roamer->_mover = object->AddComponent<StepNoter>();
    manager->AddObject(object);
    return object;
  };
  auto always_far = mover("always_far", {190, 0, 190}, eAssetMoveType::AlwaysUpdate);
  auto near = mover("near", {20, 0, 20}, eAssetMoveType::VisibleUpdate);
  auto far = mover("far", {190, 0, 190}, eAssetMoveType::VisibleUpdate);
  // x = 1020 puts it in map 1, while the leader stays in map 0 throughout.
  auto other_map = mover("other_map", {1020, 0, 20}, eAssetMoveType::VisibleUpdate);
  manager->ResetAllMaps(false);
  std::vector<std::string>& journal = StepNoter::Journal();

  for (int step = 0; step < 3; ++step) manager->UpdateVisibility({10, 0, 10});
  ASSERT_TRUE(near->ActiveSelf());
  ASSERT_FALSE(far->ActiveSelf());
  // The updates before this only served to bring near on; from here the journal holds the steps of
  // exactly one update.
  journal.clear();
  manager->UpdateVisibility({10, 0, 10});
  EXPECT_EQ(journal, (std::vector<std::string>{"always_far", "near"}));

  far->SetActive(true);  // whoever switches it on wakes its mover
  other_map->SetActive(true);
  journal.clear();
  // far is stepped although it stands outside the window, since being on is what counts for a
  // visible mover. other_map is on as well, but its map is not the current one.
  manager->UpdateVisibility({10, 0, 10});
  EXPECT_EQ(journal, (std::vector<std::string>{"always_far", "near", "far"}));

  near->SetActive(false);
  far->SetActive(false);
  journal.clear();
  manager->UpdateVisibility({10, 0, 10});
  // A mover of the AlwaysUpdate kind does not need its object to be on, so it is the only one
  // left.
  EXPECT_EQ(journal, (std::vector<std::string>{"always_far"}));
  // The grid still has the object filed when it is destroyed, and the updates that follow must
  // pass over it.
  Destroy(*always_far);
  StepFrames(1);
  journal.clear();
  for (int step = 0; step < 3; ++step) manager->UpdateVisibility({10, 0, 10});
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "always_far"), 0);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "far"), 0);  // the grid keeps it off
}

TEST_F(GridMapTest, AFarMovingObjectIsRefiledWhenItsParentMoves) {
  auto manager = MakeManager();
  auto parent = engine.CreateObject("Herd");
  auto object = PlaceRoamer(*manager, &parent->Transform());
  manager->ResetAllMaps(false);
  const GridMap& map = *manager->_maps[0];
  manager->UpdateVisibility({10, 0, 10});
  ASSERT_EQ(map.Cell({3, 3})._objs.size(), 1u);

  // Only the parent is moved; the roamer's local position stays the same. Refiling therefore has
  // to compare world positions: 90 / 50 gives 1 and 40 / 50 gives 0, so it lands in cell (1, 0).
  parent->Transform().SetPosition({-100, 0, -150});  // the roamer now stands at (90, 0, 40)
  manager->UpdateVisibility({10, 0, 10});
  EXPECT_TRUE(map.Cell({3, 3})._objs.empty());
  EXPECT_EQ(map.Cell({1, 0})._objs.size(), 1u);
}

TEST_F(GridMapTest, StartingOverForgetsTheMovingObjectsWithTheCellsTheyStoodIn) {
  auto manager = MakeManager();
  auto object = PlaceRoamer(*manager);
  GridMap& map = *manager->_maps[0];
  // 60 / 50 is 1.2, so the last cell index is 1. The old cell (3, 3) no longer exists after
  // Initialize, and a mover still remembered with it would point outside the new cells.
  map._top_right_corner->SetPosition({60, 0, 60});  // two by two cells: its cell is gone
  map.Initialize();
  // This spot is inside the new grid, yet the object is not filed again, because a fresh start
  // keeps no record of it. ResetAllMaps was not called here, so it is still on from its creation.
  object->Transform().SetPosition({20, 0, 20});
  for (int step = 0; step < 3; ++step) manager->UpdateVisibility({10, 0, 10});
  EXPECT_EQ(map.Rows(), 2);
  EXPECT_TRUE(map.Cell({0, 0})._objs.empty());
  EXPECT_TRUE(object->ActiveSelf());  // no longer the grid's to switch
}

TEST_F(GridMapTest, LeavingEveryMapSwitchesTheOldOneOff) {
  auto manager = MakeManager(2);
  auto object = Place(*manager, {20, 0, 20});
  manager->ResetAllMaps(false);
  manager->UpdateVisibility({10, 0, 10});
  manager->UpdateVisibility({10, 0, 10});
  ASSERT_TRUE(object->ActiveSelf());
  // Map 0 ends near x = 200 and map 1 begins at 1000, so no map holds this position and the
  // current id becomes -1.
  manager->UpdateVisibility({500, 0, 10});
  EXPECT_EQ(manager->GetCurrentMapId(), -1);
  EXPECT_FALSE(object->ActiveSelf());
  EXPECT_FALSE(manager->_maps[0]->Object().ActiveSelf());
  manager->UpdateVisibility({1010, 0, 10});
  EXPECT_EQ(manager->GetCurrentMapId(), 1);
  Vector3 last;
  EXPECT_TRUE(manager->_maps[0]->TryGetLastPlayerPosition(last));
  // The remembered position is the last one inside map 0, not the one at x = 500 that left it.
  EXPECT_EQ(last, Vector3(10, 0, 10));
}

/// Files one more object in the grid the first time it is switched off.
class FilesWhenSwitchedOff : public Component {
 public:
  // The handle is copied and the member emptied before anything is filed, so the hook works once
  // only. The check also covers a switch-off before the test has set the manager.
  void OnDisable() override {
    if (!_manager) return;
    Handle<GridMapManager> manager = _manager;
    _manager = {};
    _filed = GetEngine().CreateObject("Late");
    _filed->Transform().SetPosition({30, 0, 30});
    manager->AddObject(_filed);
  }
  Handle<GridMapManager> _manager;
  Handle<GameObject> _filed;
};

TEST_F(GridMapTest, AnObjectFiledWhileEveryObjectIsSwitchedOffIsSwitchedOffToo) {
  auto manager = MakeManager();
  // Eight filed objects fill the list, so the one filed by the hook makes it grow under the walk.
  for (int index = 0; index < 7; ++index) Place(*manager, {20, 0, 20});
  auto filer = Place(*manager, {40, 0, 40});
  auto hook = filer->AddComponent<FilesWhenSwitchedOff>();
  // Set after all eight objects are filed, so the hook fires during the reset and not earlier.
  hook->_manager = manager;
  manager->ResetAllMaps(false);
  // Shows that the hook really ran; without it the checks below would prove nothing about growth
  // during the walk.
  ASSERT_TRUE(hook->_filed);
  EXPECT_FALSE(filer->ActiveSelf());
  EXPECT_FALSE(hook->_filed->ActiveSelf());
  // Positions 20, 30 and 40 all fall into cell (0, 0): eight objects filed by the test and one by
  // the hook.
  EXPECT_EQ(manager->_maps[0]->Cell({0, 0})._objs.size(), 9u);
}

TEST_F(GridMapTest, TheEditorDrawsTheCellsUnlessThereAreTooMany) {
  engine.App().SetEditor(true);
  auto manager = MakeManager();
  GridMap& map = *manager->_maps[0];
  map._draw_grid_lines = true;
  StepFrames(1);
  const std::vector<Gizmos::Line>& lines = engine.Service<Gizmos>().Lines();
  ASSERT_EQ(lines.size(), 10u);  // five lines each way around four by four cells
  EXPECT_EQ(lines.front().from, Vector3(0, 0, 0));
  // The lines run to the end of the last cell, 4 x 50 = 200, and not to the corner at 199.
  EXPECT_EQ(lines.front().to, Vector3(0, 0, 200));
  EXPECT_EQ(lines.front().color, Color(1, 0, 1, 1));

  // 50000 / 50 = 1000 is the last index, hence 1001 cells each way and 1002001 in all. Initialize
  // is not called again, so the drawing takes its count from the corners as they stand.
  map._top_right_corner->SetPosition({50'000, 0, 50'000});  // 1001 x 1001 cells
  StepFrames(1);
  EXPECT_TRUE(engine.Service<Gizmos>().Lines().empty());
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "too many grids: 1002001"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
