/*
 * Checks the Utils functions that lay lists out again and reset their scroll views, plus the
 * texture bar and the click handlers. The fixture builds a scroll view over a list, and a test
 * moves the view or disturbs the layout, asks for a refresh, and steps frames one at a time to see
 * when each part takes effect. The work is spread over frames, so the list may be destroyed in
 * between, and the refresh must then end without touching it.
 */
#include <gtest/gtest.h>

#include "game/core/utils.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/event_delegate.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/scroll_list.hpp"

namespace brevink {
namespace {

/// A 100 × 100 region over a list of `rows` items 100 wide and 50 tall, moving along `movement`.
class RelayoutTest : public EngineFixture {
 protected:
  RelayoutTest() { engine.CreateObject("utils")->AddComponent<Utils>(); }

  // Points the handles at a newly made list. A test may call it again; the members then refer to
  // the latest one.
  void Build(eScrollMovement movement, int rows) {
    ScrollList made = MakeScrollList(engine, movement, rows);
    panel = made.panel;
    scroll = made.scroll;
    horizontal_bar = made.horizontal_bar;
    vertical_bar = made.vertical_bar;
    list = made.list;
  }
  // Needs Build first, as it reads the list and the scroll direction. Cells are 40 × 50: two side
  // by side take 80 of the 100 available, five take 200, and five stacked take 250 and can scroll.
  Handle<Grid> AddGrid() {
    auto grid = list->AddComponent<Grid>();
    grid->SetArrangement(scroll->Movement() == eScrollMovement::Vertical ? eGridArrangement::Vertical
                                                                         : eGridArrangement::Horizontal);
    grid->SetCellSize(40, 50);
    return grid;
  }
  Vector3 RowPosition(int row) const { return list->Transform().Child(row).LocalPosition(); }

  Handle<Panel> panel;
  Handle<ScrollView> scroll;
  Handle<ScrollBar> horizontal_bar;
  Handle<ScrollBar> vertical_bar;
  Handle<GameObject> list;
};

TEST_F(RelayoutTest, AGridIsLaidOutAfterTheFrameWithItsViewBackAtTheStart) {
  Build(eScrollMovement::Vertical, 5);
  auto grid = AddGrid();
  grid->SetEnabled(false);
  // The grid is off and one row is out of place, so only a real layout by the refresh can put it
  // back at 3 × -50.
  list->Transform().Child(3).SetLocalPosition({7, 7, 0});
  scroll->SetDragAmount(0, 1);
  ASSERT_FLOAT_EQ(vertical_bar->Value(), 1);

  Utils::RefreshUIGrid(grid);
  StepFrames(1);
  // The view is reset first, with the grid still off; the grid is enabled and laid out a frame
  // later.
  EXPECT_FLOAT_EQ(vertical_bar->Value(), 0);
  EXPECT_FALSE(grid->Enabled());
  StepFrames(1);
  EXPECT_TRUE(grid->Enabled());
  EXPECT_EQ(RowPosition(3), (Vector3{0, -150, 0}));
  // Dragging to the end again shows that a last step follows the layout: one frame later the view
  // is back at the start.
  scroll->SetDragAmount(0, 1);
  StepFrames(1);
  EXPECT_FLOAT_EQ(scroll->DragAmount().y, 0);  // back at the top, no centring asked
}

TEST_F(RelayoutTest, CentringOnlyWhenAskedAndTheContentFits) {
  // Builds a fresh list for each measurement, so an earlier shift of the panel cannot carry over.
  // Three frames let the refresh finish.
  auto centred_x = [&](bool centred, int rows) {
    Build(eScrollMovement::Horizontal, rows);
    auto grid = AddGrid();
    Utils::RefreshUIGrid(grid, centred);
    StepFrames(3);
    return panel->GetTransform().LocalPosition().x;
  };
  const float plain = centred_x(false, 2);
  const float centred = centred_x(true, 2);
  EXPECT_NE(plain, centred);                           // 80 of 100 wide: moved to the middle
  EXPECT_EQ(centred_x(true, 5), centred_x(false, 5));  // 200 wide does not fit
}

TEST_F(RelayoutTest, AListDestroyedDuringTheWaitEndsTheRefreshQuietly) {
  Build(eScrollMovement::Vertical, 3);
  auto grid = AddGrid();
  Utils::RefreshUIGrid(grid, true);
  // The grid refresh is stopped between its steps, after one frame; the table and the scroll view
  // lose their list before any frame has passed.
  StepFrames(1);
  DestroyImmediate(*list);
  StepFrames(3);

  Build(eScrollMovement::Vertical, 3);
  auto table = list->AddComponent<Table>();
  Utils::RefreshUITable(table);
  DestroyImmediate(*list);
  StepFrames(2);

  Build(eScrollMovement::Vertical, 3);
  Utils::RefreshScrollView(HandleTo(&list->Transform()), 0);
  DestroyImmediate(*list);
  StepFrames(1);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "p is destroyed."));
}

TEST_F(RelayoutTest, ATableIsHiddenForTheRestOfTheFrame) {
  Build(eScrollMovement::Vertical, 5);
  auto table = list->AddComponent<Table>();
  // One column stacks the rows, so row 1 has its centre at -(50 + 25).
  table->SetColumns(1);
  scroll->SetDragAmount(0, 1);

  Utils::RefreshUITable(table);
  // The list is off when the call returns, so code running later in the same frame finds it
  // inactive.
  EXPECT_FALSE(list->ActiveSelf());
  EXPECT_FLOAT_EQ(vertical_bar->Value(), 0);
  EXPECT_EQ(RowPosition(1).y, -75);  // laid out at once: the second 50-tall row's centre
  StepFrames(1);
  EXPECT_TRUE(list->ActiveSelf());
}

TEST_F(RelayoutTest, AScrollViewIsResetAfterTheFramesAskedFor) {
  Build(eScrollMovement::Vertical, 5);
  auto grid = AddGrid();
  // Lays the rows out before the drag, so the view has content to scroll through when it is sent
  // to the end.
  grid->Reposition();
  scroll->SetDragAmount(0, 1);

  Utils::RefreshScrollView(HandleTo(&list->Transform()), 2);
  StepFrames(1);
  // After one of the two frames the view has not moved yet; the reset comes with the second.
  EXPECT_FLOAT_EQ(vertical_bar->Value(), 1);
  StepFrames(1);
  EXPECT_FLOAT_EQ(vertical_bar->Value(), 0);
}

TEST_F(RelayoutTest, ATextureBarShowsTheLeftPartOfItsPicture) {
  auto bar = engine.CreateObject("bar")->AddComponent<TextureWidget>();
  Utils::SetUITexturePercent(bar, 0.25f);
  // Scale and picture width shrink together, so a quarter of the picture is shown at its normal
  // proportions instead of the whole picture squeezed.
  EXPECT_EQ(bar->GetTransform().LocalScale(), (Vector3{0.25f, 1, 1}));
  EXPECT_EQ(bar->UVRect().width, 0.25f);
  EXPECT_EQ(bar->UVRect().height, 1);
  Utils::SetUITexturePercent(bar, 0);
  // The scale stops at 0.001 and does not reach zero, while the picture width does go to 0.
  EXPECT_EQ(bar->GetTransform().LocalScale().x, 0.001f);
  EXPECT_EQ(bar->UVRect().width, 0);
}

TEST_F(RelayoutTest, ClickHandlersAreAppendedToTheButtonsTrigger) {
  auto button = engine.CreateObject("button");
  std::vector<int> calls;
  Utils::AttachClickEventHandler(button, [&] { calls.push_back(1); });
  Utils::AttachClickEventHandler(button, [&] { calls.push_back(2); });
  auto triggers = button->GetComponents<EventTrigger>();
  // The second call must reuse the first trigger. The test stops here otherwise, before the
  // trigger is indexed.
  ASSERT_EQ(triggers.size(), 1u);
  ExecuteAll(triggers[0]->on_click, button);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace brevink
