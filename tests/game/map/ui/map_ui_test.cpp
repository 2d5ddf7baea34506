#include <gtest/gtest.h>

#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

class MapUiTest : public EngineFixture {
 protected:
  MapUiTest() { ui = engine.CreateObject("MapUI")->AddComponent<GlobalMapUIControl>(); }
  Handle<GlobalMapUIControl> ui;
};

TEST_F(MapUiTest, ZoomLevelsStepThroughTheSizeTableAndStopAtItsEnds) {
  ui->_cam_scale_size = {30, 20, 10};
  ui->_map_cam_size = 20;
  EXPECT_EQ(ui->ScaleLevel(), 1);
  ui->OnClickMapScaleBig();
  EXPECT_EQ(ui->_map_cam_size, 10);
  ui->OnClickMapScaleBig();
  EXPECT_EQ(ui->_map_cam_size, 10);
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetFloat("global_map_scale_level"), 10);
  ui->_map_cam_size = 5;  // below every size: the last level
  EXPECT_EQ(ui->ScaleLevel(), 2);
  ui->_cam_scale_size.clear();
  EXPECT_EQ(ui->MinCamScaleSize(), 1);
  EXPECT_EQ(ui->MaxCamScaleSize(), 1);
}

TEST_F(MapUiTest, TouchWithoutAnAssetIsNotHandled) {
  EXPECT_EQ(ui->OnPlayerMeetMapPoint({}, nullptr, {}), 1);
  EXPECT_FALSE(ui->_reinit_click_map_requested);
}

TEST_F(MapUiTest, ResumingClickInputDoesNotShowTheMoveSign) {
  auto sign = engine.CreateObject("Sign");
  ui->_move_sign = Handle<Transform>(&sign->Transform());
  ui->SetMoveSignPosition({3, 7, 4});
  EXPECT_EQ(sign->Transform().Position(), Vector3(3, 0, 4));
  ui->StopMoveInput(true);
  EXPECT_FALSE(ui->_allowed_control);
  EXPECT_FALSE(sign->ActiveSelf());
  ui->StopMoveInput(false);
  EXPECT_TRUE(ui->_allowed_control);
  EXPECT_FALSE(ui->IsMoveSignActive());
}

TEST_F(MapUiTest, PanelsSlideToTheirHiddenPlacesAndBackToTheRecordedHome) {
  auto top = engine.CreateObject("Top");
  top->Transform().SetLocalPosition({0, 50, 0});
  ui->_top_ui = top;
  ui->ShowOrHideTop(false, 0);
  ui->ShowOrHideTop(false, -1);
  EXPECT_EQ(top->Transform().LocalPosition().y, 950);
  ui->ShowOrHideTop(true, 0.5f);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(top->Transform().LocalPosition().y, 50);
  EXPECT_TRUE(ui->IsTopUiActive());
  ui->ShowOrHideBottomButtons(false, 0);
  EXPECT_FALSE(ui->IsBottomButtonsActive());
}

TEST_F(MapUiTest, ButtonNamesMatchExactly) {
  ui->OnUIButtonMessage("onclickmailbtn");
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Unhandled button click event. name: onclickmailbtn"));
}

TEST_F(MapUiTest, CalendarShowsTheFirstMonthAndMovesEveryTenMinutes) {
  auto bench = engine.CreateObject("Bench")->AddComponent<TestBed>();
  bench->_test_calendar = true;
  auto label = engine.CreateObject("Date")->AddComponent<Label>();
  ui->_date_value = label;
  ui->UpdateCalendar();
  EXPECT_EQ(label->Text(), "ui_calendar");  // written on the first call, the key standing for its text
  label->SetText("");
  bench->_calendar_total_seconds = 599;
  ui->UpdateCalendar();
  EXPECT_EQ(label->Text(), "");
  bench->_calendar_total_seconds = 600;
  ui->UpdateCalendar();
  EXPECT_EQ(ui->_last_month, 1);
}

TEST_F(MapUiTest, TrackingWidgetsPlaceOnTheCircleAndFillSafely) {
  EXPECT_EQ(TrackingCirclePlace({0, 300, 0}, 100, 10), Vector3(0, 110, 0));
  EXPECT_EQ(TrackingCirclePlace({0, 50, 0}, 100, 10), Vector3(0, 50, 0));
  auto widget = engine.CreateObject("Track")->AddComponent<TrackingObjectWidget>();
  auto bar = engine.CreateObject("Bar")->AddComponent<TextureWidget>();
  widget->_progressbar = {bar};
  widget->SetProgress(3, 0);
  EXPECT_EQ(bar->FillAmount(), 0);
  widget->SetProgress(-1, 5);
  EXPECT_EQ(bar->FillAmount(), 0);
  widget->SetProgress(1, 4);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
}

}  // namespace
}  // namespace brevink
