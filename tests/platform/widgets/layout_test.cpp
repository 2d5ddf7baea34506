/*
 * Checks where grids and tables place their cells, how panels pass on alpha and clip widgets, in
 * what order the draw queue emits its calls, and how a partial fill cuts a texture's quad. Layout
 * results are read from local positions after Reposition, after enabling the grid, or after a
 * requested reposition has had its frame. Draw calls are rebuilt by stepping the engine, so those
 * tests change the scene, step one frame and then read Calls(). Fill tests skip the queue and
 * refill the geometry themselves.
 */
#include <gtest/gtest.h>

#include "platform/engine/transform.hpp"
#include "platform/widgets/draw_queue.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/panel.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class WidgetLayoutTest : public EngineFixture {
 protected:
  // The cell is appended as the last child of the parent, and its widget's dimensions are what a
  // table measures.
  Handle<GameObject> Cell(Handle<GameObject> parent, std::string name, int width = 40, int height = 20) {
    auto cell = engine.CreateObject(std::move(name), &parent->Transform());
    cell->AddComponent<Widget>()->SetDimensions(width, height);
    return cell;
  }
  Vector3 At(const Handle<GameObject>& object) { return object->Transform().LocalPosition(); }
};

TEST_F(WidgetLayoutTest, GridFollowsSiblingOrderAndSkipsInactiveCells) {
  auto root = engine.CreateObject("grid");
  auto a = Cell(root, "a");
  auto b = Cell(root, "b");
  auto c = Cell(root, "c");
  auto d = Cell(root, "d");
  auto grid = root->AddComponent<Grid>();
  grid->SetMaxPerLine(2);
  grid->SetCellSize(100, 50);
  b->SetActive(false);
  // The sibling order is now d, a, b, c. With b inactive the grid places d, a, c, two to a line,
  // so c opens the second line. Lines run downwards, hence the negative y.
  d->Transform().SetSiblingIndex(0);
  grid->Reposition();
  EXPECT_EQ(At(d), (Vector3{0, 0, 0}));
  EXPECT_EQ(At(a), (Vector3{100, 0, 0}));
  EXPECT_EQ(At(c), (Vector3{0, -50, 0}));

  grid->SetArrangement(eGridArrangement::Vertical);
  // Inactive cells now take a place too. Filling downwards two at a time gives d and a in the
  // first column and b at the top of the second.
  grid->SetHideInactive(false);
  grid->Reposition();
  EXPECT_EQ(At(a), (Vector3{0, -50, 0}));
  EXPECT_EQ(At(b), (Vector3{100, 0, 0}));
}

TEST_F(WidgetLayoutTest, EnablingAGridRepositionsAtOnce) {
  auto root = engine.CreateObject("grid");
  auto grid = root->AddComponent<Grid>();
  grid->SetCellSize(30, 30);
  grid->SetEnabled(false);
  Cell(root, "a");
  auto b = Cell(root, "b");
  // Adding children under the disabled grid does not move them; both cells still lie at the
  // origin.
  EXPECT_EQ(At(b), (Vector3{0, 0, 0}));
  grid->SetEnabled(true);
  EXPECT_EQ(At(b), (Vector3{30, 0, 0}));

  auto c = Cell(root, "c");
  // Unlike Reposition, the request is carried out during a frame, so one has to be stepped before
  // c has its place at 2 × 30.
  grid->RequestReposition();
  StepFrames(1);
  EXPECT_EQ(At(c), (Vector3{60, 0, 0}));
}

TEST_F(WidgetLayoutTest, TableSizesColumnsAndRowsToTheirLargestCell) {
  auto root = engine.CreateObject("table");
  auto a = Cell(root, "a", 40, 20);
  auto b = Cell(root, "b", 60, 30);
  auto c = Cell(root, "c", 20, 10);
  auto table = root->AddComponent<Table>();
  table->SetColumns(2);
  // Padding applies on both sides of a cell, so neighbouring columns are 2 × 5 apart and rows 2 ×
  // 2.
  table->SetPadding({5, 2});
  table->Reposition();
  // Centred widgets: a cell's top-left goes to the cell's top-left plus padding.
  EXPECT_EQ(At(a), (Vector3{5 + 20, -2 - 10, 0}));
  // The first column is 40 wide from a, although c below it has 20. The second therefore starts at
  // 5 + 40 + 5 = 50, and b's centre is a further 5 + 30 in, at 85.
  EXPECT_EQ(At(b), (Vector3{5 + 40 + 10 + 30, -2 - 15, 0}));
  // The first row is as tall as b, 30. c lies below that row and its padding, 2 + 30 + 2 + 2 = 36
  // down, and its centre is 5 lower at -41.
  EXPECT_EQ(At(c), (Vector3{5 + 10, -2 - 30 - 4 - 5, 0}));
}

TEST_F(WidgetLayoutTest, FinalAlphaMultipliesNestedPanelsAndWidgets) {
  auto outer = engine.CreateObject("outer");
  outer->AddComponent<Panel>()->SetAlpha(0.5f);
  auto inner = engine.CreateObject("inner", &outer->Transform());
  auto inner_panel = inner->AddComponent<Panel>();
  inner_panel->SetAlpha(0.5f);
  auto holder = engine.CreateObject("holder", &inner->Transform());
  auto parent_widget = holder->AddComponent<Widget>();
  parent_widget->SetAlpha(0.5f);
  auto leaf = engine.CreateObject("leaf", &holder->Transform());
  auto widget = leaf->AddComponent<Widget>();
  widget->SetAlpha(0.8f);
  EXPECT_FLOAT_EQ(inner_panel->FinalAlpha(), 0.25f);
  // Widget 0.8, parent widget 0.5 and the inner panel's final 0.25 multiply to 0.1. The outer
  // panel is already contained in that 0.25 and must not be counted twice.
  EXPECT_FLOAT_EQ(widget->FinalAlpha(), 0.8f * 0.5f * 0.25f);
  EXPECT_EQ(widget->GetPanel(), inner_panel);
  // Alpha is limited to 1 when set, so the getter returns the clamped value.
  inner_panel->SetAlpha(2);
  EXPECT_FLOAT_EQ(inner_panel->Alpha(), 1);
}

TEST_F(WidgetLayoutTest, PanelRegionCornersAndClippedWidgets) {
  auto root = engine.CreateObject("panel");
  root->Transform().SetLocalPosition({100, 0, 0});
  auto panel = root->AddComponent<Panel>();
  panel->SetClipping(eClipping::SoftClip);
  // The region is centre x, centre y, width, height. The clip offset moves the centre and leaves
  // the size alone.
  panel->SetBaseClipRegion({0, 0, 200, 100});
  panel->SetClipOffset({10, 0});
  EXPECT_EQ(panel->FinalClipRegion(), (Vector4{10, 0, 200, 100}));
  EXPECT_EQ(panel->ViewSize(), (Vector2{200, 100}));
  // Corner 0 is the bottom left: 10 - 100 = -90. Corner 2 is the top right, and in world space the
  // object's own x is added: 100 + 10 + 100 = 210.
  EXPECT_EQ(panel->LocalCorners()[0], (Vector3{-90, -50, 0}));
  EXPECT_EQ(panel->WorldCorners()[2], (Vector3{210, 50, 0}));

  auto inside = Cell(root, "inside");
  auto outside = Cell(root, "outside");
  // The region reaches 50 up from the panel, so a 20 tall cell centred at 200 lies wholly above
  // it.
  outside->Transform().SetLocalPosition({0, 200, 0});
  EXPECT_TRUE(panel->IsVisible(*inside->GetComponent<Widget>()));
  EXPECT_FALSE(panel->IsVisible(*outside->GetComponent<Widget>()));
}

TEST_F(WidgetLayoutTest, DrawQueueOrdersPanelsThenDepthsAndSkipsClippedWidgets) {
  auto back = engine.CreateObject("back");
  back->AddComponent<Panel>()->SetDepth(1);
  auto front = engine.CreateObject("front");
  auto front_panel = front->AddComponent<Panel>();
  front_panel->SetDepth(2);
  auto picture = MakeRef<Texture>(4, 4);
  // The textures share one picture, and those of one panel end up in a single call.
  auto make = [&](Handle<GameObject> parent, const char* name, int depth) {
    auto texture = engine.CreateObject(name, &parent->Transform())->AddComponent<TextureWidget>();
    texture->SetPicture(picture);
    texture->SetDepth(depth);
    return texture;
  };
  auto high = make(front, "high", 5);
  auto low = make(front, "low", 1);
  // The highest widget depth of all, but in the panel of lower depth: panel depth is compared
  // first, so this is still drawn first.
  auto behind = make(back, "behind", 9);
  StepFrames(1);
  const auto& calls = engine.Service<DrawQueue>().Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].widgets, (std::vector<Handle<Widget>>{behind}));
  // Within the panel, depth decides and not the order of creation, which was high before low. Two
  // quads give the 8 vertices.
  EXPECT_EQ(calls[1].widgets, (std::vector<Handle<Widget>>{low, high}));
  EXPECT_EQ(calls[1].vertex_count, 8);
  EXPECT_EQ(calls[1].render_queue, DrawQueue::kStartingRenderQueue + 1);
  EXPECT_EQ(engine.Service<DrawQueue>().CallOf(*high), &calls[1]);

  front_panel->SetAlpha(0.5f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(low->Geometry().colors[0].a, 0.5f) << "fading a panel refills its widgets";

  front_panel->SetClipping(eClipping::SoftClip);
  front_panel->SetBaseClipRegion({0, 0, 50, 50});
  // The region reaches 25 from the panel's centre, so a widget moved 500 away drops out of the
  // call while low stays.
  high->GetTransform().SetLocalPosition({500, 0, 0});
  StepFrames(1);
  EXPECT_EQ(engine.Service<DrawQueue>().Calls()[1].widgets, (std::vector<Handle<Widget>>{low}));
}

TEST_F(WidgetLayoutTest, PanelsOfOneDepthDrawInSceneOrderAsTheSceneChanges) {
  auto picture = MakeRef<Texture>(4, 4);
  auto holder = engine.CreateObject("holder");
  // Each panel sits one level below the object that is moved, so that a move of an ancestor counts.
  auto make = [&](const char* name) {
    auto top = engine.CreateObject(name);
    auto inner = engine.CreateObject("panel", &top->Transform());
    auto panel = inner->AddComponent<Panel>();
    engine.CreateObject("picture", &inner->Transform())->AddComponent<TextureWidget>()->SetPicture(picture);
    return std::pair{top, panel};
  };
  auto [a, a_panel] = make("a");
  auto [b, b_panel] = make("b");
  // A frame is stepped first so that the queue takes in the latest scene change. A panel here has
  // one picture and so one call, which makes the list of calls a list of panels.
  auto order = [&] {
    StepFrames(1);
    std::vector<Handle<Panel>> panels;
    for (const DrawCall& call : engine.Service<DrawQueue>().Calls()) panels.push_back(call.panel);
    return panels;
  };
  using Panels = std::vector<Handle<Panel>>;
  EXPECT_EQ(order(), (Panels{a_panel, b_panel}));
  // holder is the oldest root, so whatever sits under it comes before the root a.
  b->Transform().SetParent(&holder->Transform());
  EXPECT_EQ(order(), (Panels{b_panel, a_panel})) << "under a root made before both";
  // A new child goes to the end of its parent's children, so a follows b until its sibling index
  // is changed.
  a->Transform().SetParent(&holder->Transform());
  EXPECT_EQ(order(), (Panels{b_panel, a_panel}));
  a->Transform().SetSiblingIndex(0);
  EXPECT_EQ(order(), (Panels{a_panel, b_panel}));
  a->SetActive(false);
  EXPECT_EQ(order(), (Panels{b_panel}));
  // Neither deactivating the object nor disabling the panel loses its place: a returns ahead of b
  // in both cases.
  a->SetActive(true);
  EXPECT_EQ(order(), (Panels{a_panel, b_panel}));
  a_panel->SetEnabled(false);
  EXPECT_EQ(order(), (Panels{b_panel}));
  a_panel->SetEnabled(true);
  auto [c, c_panel] = make("c");
  EXPECT_EQ(order(), (Panels{a_panel, b_panel, c_panel}));
  DestroyImmediate(*a);
  EXPECT_EQ(order(), (Panels{b_panel, c_panel}));
  b->Transform().SetParent(nullptr);
  EXPECT_EQ(order(), (Panels{b_panel, c_panel})) << "a root keeps its place among the roots, made before c";
}

TEST_F(WidgetLayoutTest, TextureFillIsClampedAndCutsTheQuad) {
  auto texture = engine.CreateObject("bar")->AddComponent<TextureWidget>();
  texture->SetDimensions(100, 10);
  // With the pivot at the lower left corner the quad runs from 0 to 100 and 0 to 10, so vertex
  // positions can be read as distances filled.
  texture->SetPivot({0, 0});
  texture->SetUVRect({0.5f, 0, 0.5f, 1});
  texture->UpdateGeometry();
  EXPECT_TRUE(texture->Geometry().vertices.empty());  // no picture
  texture->SetPicture(MakeRef<Texture>(4, 4));
  texture->SetFillAmount(1.5f);
  EXPECT_EQ(texture->FillAmount(), 1);
  texture->SetFillAmount(0.25f);
  texture->UpdateGeometry();
  const auto& geometry = texture->Geometry();
  ASSERT_EQ(geometry.vertices.size(), 4u);
  // Vertex 2 is the top right corner. A quarter of the width is 25, and the UV is cut in the same
  // proportion: 0.5 + 0.25 × 0.5 = 0.625.
  EXPECT_EQ(geometry.vertices[2], (Vector3{25, 10, 0}));
  EXPECT_EQ(geometry.uvs[2], (Vector2{0.625f, 1}));
  texture->SetFillDirection(eFillDirection::Radial360);
  texture->SetFillAmount(-1);
  EXPECT_EQ(texture->FillAmount(), 0);
  texture->SetFillAmount(0.25f);  // a quarter turn: two 45-degree quads from the top to the right
  texture->UpdateGeometry();
  ASSERT_EQ(texture->Geometry().vertices.size(), 8u);
  // The first quad starts at the middle of the top edge. Vertex 6 belongs to the second quad and
  // marks the end of the quarter turn, the middle of the right edge.
  EXPECT_EQ(texture->Geometry().vertices[1], (Vector3{50, 10, 0}));
  EXPECT_NEAR(texture->Geometry().vertices[6].x, 100, 1e-4);
  EXPECT_NEAR(texture->Geometry().vertices[6].y, 5, 1e-4);
}

}  // namespace
}  // namespace brevink
