/*
 * Checks how a scroll view moves clipped content, holds it within its bounds and keeps a scroll
 * bar in step. Scrolling moves the panel's transform and shifts its clip offset by the opposite
 * amount, so the content travels while the visible region stays put. The tests drive this by
 * dragging, by the bar's value or by a relative move, and read the panel's y. A release past the
 * end hands over to a SpringPanel, which needs frames to bring the panel back.
 */
#include "platform/widgets/scroll_view.hpp"

#include <gtest/gtest.h>

#include "platform/engine/transform.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/scroll_list.hpp"

namespace brevink {
namespace {

/// A vertical list: a 100 × 100 region over five rows 100 wide and 50 tall, the first at the top.
class ScrollViewTest : public EngineFixture {
 protected:
  ScrollViewTest() {
    ScrollList made = MakeClippedScrollView(engine, eScrollMovement::Vertical);
    panel = made.panel;
    scroll = made.scroll;
    // The empty first handle leaves the view without a horizontal bar.
    scroll->SetScrollBars({}, engine.CreateObject("bar")->AddComponent<ScrollBar>());
    Handle<GameObject> list = made.list;
    // A row is centred on its position, so at 25 the first one spans 0 to 50 and touches the top
    // of the region.
    list->Transform().SetLocalPosition({0, 25, 0});
    for (int row = 0; row < 5; ++row) {
      auto item = engine.CreateObject("row", &list->Transform());
      item->AddComponent<Widget>()->SetDimensions(100, 50);
    }
    auto grid = list->AddComponent<Grid>();
    grid->SetArrangement(eGridArrangement::Vertical);
    grid->SetCellSize(100, 50);
    grid->Reposition();
    // Comes after the grid has spread the rows, since the position depends on the content bounds
    // and the rows lie on top of each other until then.
    scroll->ResetPosition();
  }
  float Y() const { return panel->GetTransform().LocalPosition().y; }

  Handle<Panel> panel;
  Handle<ScrollView> scroll;
};

TEST_F(ScrollViewTest, ContentBoundsAndResetShowTheFirstRows) {
  Bounds bounds = scroll->ContentBounds();
  // The last row is centred at 25 - 4 × 50 = -175 and ends at -200. The bar's size is the visible
  // share, 100 of 250.
  EXPECT_EQ(bounds.Min(), (Vector3{-50, -200, 0}));
  EXPECT_EQ(bounds.Max(), (Vector3{50, 50, 0}));
  EXPECT_EQ(Y(), 0);
  EXPECT_EQ(scroll->DragAmount(), (Vector2{0, 0}));
  EXPECT_EQ(scroll->VerticalScrollBar()->Value(), 0);
  EXPECT_FLOAT_EQ(scroll->VerticalScrollBar()->BarSize(), 100.0f / 250.0f);
}

TEST_F(ScrollViewTest, DragMovesOnlyAlongItsAxisAndKeepsTheRegionOnScreen) {
  scroll->Press(true);
  scroll->Drag({30, 75, 0});
  EXPECT_EQ(panel->GetTransform().LocalPosition(), (Vector3{0, 75, 0}));
  EXPECT_EQ(panel->ClipOffset(), (Vector2{0, -75}));
  EXPECT_EQ(panel->WorldCorners()[2], (Vector3{50, 50, 0}));  // the region stays in place
  // The content can travel 250 - 100 = 150, so 75 is half-way.
  EXPECT_FLOAT_EQ(scroll->VerticalScrollBar()->Value(), 0.5f);
  // False means that nothing had to be corrected.
  EXPECT_FALSE(scroll->RestrictWithinBounds(true));
}

TEST_F(ScrollViewTest, ReleasePastTheEndSpringsBackWithinBounds) {
  scroll->Press(true);
  scroll->Drag({0, 300, 0});  // 150 past the last row
  scroll->Press(false);
  auto spring = panel->Object().GetComponent<SpringPanel>();
  ASSERT_TRUE(spring);
  EXPECT_EQ(spring->Target(), (Vector3{0, 150, 0}));
  StepFrames(1);
  // After one frame the panel is on its way but not there: the spring moves gradually, then lands
  // exactly on the target and disables itself.
  EXPECT_LT(Y(), 300);
  EXPECT_GT(Y(), 150);
  ASSERT_TRUE(StepUntil([&] { return !spring->Enabled(); }, 200));
  EXPECT_EQ(Y(), 150);
  EXPECT_FLOAT_EQ(scroll->VerticalScrollBar()->Value(), 1.0f);
}

TEST_F(ScrollViewTest, ScrollBarValueMovesTheContent) {
  scroll->VerticalScrollBar()->SetValue(1);
  EXPECT_EQ(Y(), 150);
  // The amount is a fraction of the travel: 0.2 × 150 = 30.
  scroll->SetDragAmount(0, 0.2f);
  EXPECT_FLOAT_EQ(Y(), 30);
  scroll->ResetPosition();
  EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollViewTest, ShortContentIsHeldAtTheTop) {
  auto list = panel->GetTransform().Child(0).Object().Self();
  // Leaves the first row alone, 50 tall in a region of 100, so there is nothing to scroll.
  for (int row = 1; row < 5; ++row) list->Transform().Child(row).Object().SetActive(false);
  scroll->MoveRelative({0, -20, 0});
  // The correction is applied within the call, as Y() is read with no frame in between.
  EXPECT_TRUE(scroll->RestrictWithinBounds(true));
  EXPECT_EQ(Y(), 0);
}

TEST_F(ScrollViewTest, SpringPanelMovesTowardATargetWithItsStrength) {
  auto spring = SpringPanel::Begin(panel->Object(), {0, 100, 0}, 10);
  bool finished = false;
  spring->SetOnFinished([&] { finished = true; });
  engine.Step(0.1f);
  // The remaining distance shrinks by exp(-strength × time). With 10 × 0.1 = 1 the panel covers
  // about 63.2 of the 100.
  EXPECT_NEAR(Y(), 100 * (1 - std::exp(-1.0f)), 1e-3);
  EXPECT_NEAR(panel->ClipOffset().y, -Y(), 1e-4);
  ASSERT_TRUE(StepUntil([&] { return finished; }, 300));
  EXPECT_EQ(Y(), 100);
}

}  // namespace
}  // namespace brevink
