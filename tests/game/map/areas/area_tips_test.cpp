/*
 * Checks the map's region tips and the area shapes. A tip reads its region's static row and list
 * of points, counts the points still in the normal state, and redraws its labels when refreshed. A
 * point's state change does not reach a tip by itself: the tests call RefreshShow on it or go
 * through the manager, which finds the tips by point id. The last cases test whether a position
 * lies inside a polygon seen from above.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/map/areas/map_area_tip_manager.hpp"
#include "game/map/areas/polygonal_map_area_define.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

// The smallest concrete map asset: it supplies the kind that the base class leaves to its
// subclasses, so that its state can be switched.
class Point : public MapAssetDefine {
 public:
  eMapAssetType MapAssetType() const override { return eMapAssetType::Plant; }
};

using AreaTipsTest = EngineFixture;

TEST_F(AreaTipsTest, CountsTheNormalPointsAndDimsWhenNoneIsLeft) {
  auto row = MakeRef<MapAreaTipDataStatic>();
  row->title = "Grove";
  row->radius = 12.7f;
  auto data = MakeRef<MapAreaTipData>();
  data->_data_static = row;
  std::vector<Handle<Point>> points;
  for (int index = 0; index < 3; ++index) {
    points.push_back(engine.CreateObject("Plant")->AddComponent<Point>());
    data->_assets.push_back(points.back());
  }
  points[2]->SetState(eMapAssetState::Disable, true);
  auto tip = AddFilled<MapAreaTip>(*engine.CreateObject("Tip"));
  tip->Setup(data);
  // The icon is as wide as the circle: 2 × 12.7 = 25.4, cut to 25.
  EXPECT_EQ(tip->_icon->Width(), 25);
  // The disabled third point is not counted. Setup already draws this, without a separate refresh.
  EXPECT_EQ(tip->_count_lb->Text(), "(2)");
  EXPECT_EQ(tip->_title_lb->GetTransform().LocalPosition(), Vector3(0, 20, 0));
  points[1]->SetState(eMapAssetState::Disable, true);
  tip->RefreshShow();
  // A single remaining point shows no number, and the title moves down from 20 to 10 because
  // nothing stands below it.
  EXPECT_EQ(tip->_count_lb->Text(), "");
  EXPECT_EQ(tip->_title_lb->GetTransform().LocalPosition(), Vector3(0, 10, 0));
  points[0]->SetState(eMapAssetState::Disable, true);
  tip->RefreshShow();
  // With no point left the tip stays but fades to a tenth, and both label objects are switched
  // off.
  EXPECT_FLOAT_EQ(tip->_alpha_root->Alpha(), 0.1f);
  EXPECT_FALSE(tip->_title_lb->Object().ActiveSelf());
  EXPECT_FALSE(tip->_count_lb->Object().ActiveSelf());
}

TEST_F(AreaTipsTest, ARegionThatEmptiesAtOnceDropsItsCountAndLowersItsTitle) {
  auto row = MakeRef<MapAreaTipDataStatic>();
  row->radius = std::numeric_limits<float>::quiet_NaN();  // a damaged row gives an empty icon
  auto data = MakeRef<MapAreaTipData>();
  data->_data_static = row;
  std::vector<Handle<Point>> points;
  for (int index = 0; index < 2; ++index) {
    points.push_back(engine.CreateObject("Plant")->AddComponent<Point>());
    data->_assets.push_back(points.back());
  }
  auto tip = AddFilled<MapAreaTip>(*engine.CreateObject("Tip"));
  tip->Setup(data);
  EXPECT_EQ(tip->_icon->Width(), 2);  // the smallest a widget may be
  EXPECT_EQ(tip->_count_lb->Text(), "(2)");
  // Both points go before the one refresh, so the tip jumps from two to none and never passes the
  // state with one left. The count and the title position must still be updated on that path.
  for (const Handle<Point>& point : points) point->SetState(eMapAssetState::Disable, true);
  tip->RefreshShow();
  EXPECT_EQ(tip->_count_lb->Text(), "");
  EXPECT_EQ(tip->_title_lb->GetTransform().LocalPosition(), Vector3(0, 10, 0));
}

TEST_F(AreaTipsTest, AStateChangeRefreshesOnlyTheFirstRegionThatListsThePoint) {
  auto plant = engine.CreateObject("Plant")->AddComponent<Point>();
  plant->_uni_id = 60001;
  auto other = engine.CreateObject("Plant")->AddComponent<Point>();
  auto manager = engine.CreateObject("Tips")->AddComponent<MapAreaTipManager>();
  for (int region = 0; region < 2; ++region) {
    auto data = MakeRef<MapAreaTipData>();
    data->_data_static = MakeRef<MapAreaTipDataStatic>();
    // Both regions list the same two points, so either could answer for id 60001.
    data->_assets = {plant, other};
    manager->_tip_datas.push_back(data);
    // Each region gets one tip in the normal list and one in the large list, both at the region's
    // own index.
    for (auto* tips : {&manager->_tips, &manager->_large_tips}) {
      auto tip = AddFilled<MapAreaTip>(*engine.CreateObject("Tip"));
      tip->Setup(data);
      tips->push_back(tip);
    }
  }
  plant->SetState(eMapAssetState::Disable, true);
  // The search ends at the first region that holds the point, and both of its tips are redrawn.
  // The second region keeps showing "(2)" until all tips are refreshed.
  manager->RefreshTip(60001);
  EXPECT_EQ(manager->_tips[0]->_count_lb->Text(), "");
  EXPECT_EQ(manager->_large_tips[0]->_count_lb->Text(), "");
  EXPECT_EQ(manager->_tips[1]->_count_lb->Text(), "(2)");
  manager->RefreshAllTip();
  EXPECT_EQ(manager->_large_tips[1]->_count_lb->Text(), "");
}

TEST_F(AreaTipsTest, PolygonUsesTheEvenOddRule) {
  const std::vector<Vector3> square = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
  EXPECT_TRUE(IsPointInPolygonXZ(square, {5, 0, 5}));
  EXPECT_FALSE(IsPointInPolygonXZ(square, {15, 0, 5}));
  EXPECT_FALSE(IsPointInPolygonXZ(square, {5, 0, -1}));
  // Fewer than three corners enclose nothing, even for a point lying on the line between them.
  EXPECT_FALSE(IsPointInPolygonXZ({{0, 0, 0}, {10, 0, 0}}, {5, 0, 0}));
  EXPECT_FALSE(IsPointInPolygonXZ({}, {5, 0, 0}));
}

TEST_F(AreaTipsTest, AreaWithoutCornersContainsNothing) {
  auto area = engine.CreateObject("Area")->AddComponent<PolygonalMapAreaDefine>();
  // Without a corner holder the calculation must still succeed and leave bounds that contain no
  // point, not even the origin.
  area->CalculateBounds();
  EXPECT_FALSE(area->IsPointInBounds({0, 0, 0}));
  auto corners = engine.CreateObject("Corners");
  for (const Vector3& at : {Vector3(0, 5, 0), Vector3(10, 0, 0), Vector3(10, 0, 10)}) {
    engine.CreateObject("C", &corners->Transform())->Transform().SetPosition(at);
  }
  area->_points = Handle<Transform>(&corners->Transform());
  // The bounds are worked out from the corners' positions on request, so they must be calculated
  // again once the corners are set.
  area->CalculateBounds();
  // Height does not matter: 7 is above the highest corner at 5, and the point still counts as
  // inside.
  EXPECT_TRUE(area->IsPointInBounds({5, 7, 5}));
  EXPECT_TRUE(area->IsPointInPolygon({8, 0, 2}));
  // The corners form a triangle, so (2, 8) lies within its bounding square but across the slanted
  // edge.
  EXPECT_FALSE(area->IsPointInPolygon({2, 0, 8}));
}

}  // namespace
}  // namespace brevink
