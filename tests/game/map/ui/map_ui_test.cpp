/*
 * Checks the world map's UI control and the tracking widgets: zoom, main-screen buttons, touch
 * input, sliding panels, the calendar and progress bars. Most tests set fields of a bare
 * GlobalMapUIControl, call it directly and read its fields, the log or the recorded dialog calls,
 * so they need just the objects they make themselves. The last test goes the whole way instead: a
 * queued mouse click passes through the camera and a ray cast to the move sign and then to the
 * leader's walk.
 */
#include <gtest/gtest.h>

#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/quaternion.hpp"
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
  // The table runs from the widest view to the closest, and the level is an index into it. Size 20
  // is level 1; zooming in moves on to 10 at index 2 and stays there.
  ui->_cam_scale_size = {30, 20, 10};
  ui->_map_cam_size = 20;
  EXPECT_EQ(ui->ScaleLevel(), 1);
  ui->OnClickMapScaleBig();
  EXPECT_EQ(ui->_map_cam_size, 10);
  ui->OnClickMapScaleBig();
  EXPECT_EQ(ui->_map_cam_size, 10);
  // Each zoom also stores the size, in the global preferences and not in a user's.
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetFloat("global_map_scale_level"), 10);
  for (float size : {20.0f, 30.0f, 30.0f}) {  // zooming out stops at the widest size
    ui->OnClickMapScaleSmall();
    EXPECT_EQ(ui->_map_cam_size, size);
  }
  EXPECT_EQ(MyPlayerPrefs::GlobalInstance().GetFloat("global_map_scale_level"), 30);
  ui->_map_cam_size = 5;  // below every size: the last level
  EXPECT_EQ(ui->ScaleLevel(), 2);
  // Without a table both limits are 1, so code that works with them still gets a usable size.
  ui->_cam_scale_size.clear();
  EXPECT_EQ(ui->MinCamScaleSize(), 1);
  EXPECT_EQ(ui->MaxCamScaleSize(), 1);
}

TEST_F(MapUiTest, EachMainScreenButtonOpensItsDialogAndAnUnknownOneIsReported) {
  map_test::InstallDialogs();
  // Each pair gives the name a button sends and the dialog call it must cause, written with its
  // arguments. The shop and the TianShu dialog are the two that take one.
  const std::pair<const char*, const char*> buttons[] = {
      {"OnClickMailBtn", "MailDlg.ShowUp()"},
      {"OnClickShengWangBtn", "ShengWangDlg.ShowUp()"},
      {"OnClickYiZhuLouBtn", "ShopDlg.ShowShop([2016])"},
      {"OnClickHeroBtn", "HeroInfoDlg.ShowUp()"},
      {"OnClickBagBtn", "EquipBag.ShowUp()"},
      {"OnClickTianShuBtn", "TianShuDlg.ShowUp(1)"},
      {"OnClickQuestBtn", "QuestDlg.ShowUp()"},
      {"OnClickGuideBtn", "GuideDlg.ShowUp()"},
      {"OnClickTiLiBtn", "TiLiDlg.ShowUp()"},
      {"OnClickAccountBtn", "AccountDlg.ShowUp()"},
      {"OnClickShenBaoBtn", "ShenBaoDlg.ShowUp()"},
      {"OnClickFaBaoBtn", "FaBaoBag.ShowUp()"},
  };
  std::size_t made = 0;
  for (const auto& [name, call] : buttons) {
    ui->OnUIButtonMessage(name);
    const std::vector<std::string> calls = map_test::DialogCalls();
    // The count must grow by exactly one per button, so a button that opens nothing, or opens two
    // dialogs, fails here even if the last call looks right.
    ASSERT_EQ(calls.size(), ++made) << name;
    EXPECT_EQ(calls.back(), call);
  }
  ui->OnUIButtonMessage("onclickmailbtn");  // names match exactly
  EXPECT_EQ(map_test::DialogCalls().size(), made);
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "Unhandled button click event. name: onclickmailbtn"));
}

TEST_F(MapUiTest, TouchWithoutAnAssetIsNotHandled) {
  EXPECT_EQ(ui->OnPlayerMeetMapPoint({}, nullptr, {}), 1);
  EXPECT_FALSE(ui->_reinit_click_map_requested);
}

TEST_F(MapUiTest, ResumingClickInputDoesNotShowTheMoveSign) {
  auto sign = engine.CreateObject("Sign");
  ui->_move_sign = Handle<Transform>(&sign->Transform());
  ui->SetMoveSignPosition({3, 7, 4});
  // The sign is put on the ground: x and z are taken over, while the height 7 becomes 0.
  EXPECT_EQ(sign->Transform().Position(), Vector3(3, 0, 4));
  ui->StopMoveInput(true);
  EXPECT_FALSE(ui->_allowed_control);
  EXPECT_FALSE(sign->ActiveSelf());
  // Stopping the input hid the sign; resuming gives control back but must leave the sign hidden
  // until a new target is chosen.
  ui->StopMoveInput(false);
  EXPECT_TRUE(ui->_allowed_control);
  EXPECT_FALSE(ui->IsMoveSignActive());
}

TEST_F(MapUiTest, PanelsSlideToTheirHiddenPlacesAndBackToTheRecordedHome) {
  auto top = engine.CreateObject("Top");
  top->Transform().SetLocalPosition({0, 50, 0});
  ui->_top_ui = top;
  ui->ShowOrHideTop(false, 0);
  // The panel is hidden twice on purpose. Its hidden place is 900 above its home, 50 + 900 = 950;
  // measured from where it stands, the second call would have sent it to 1850.
  ui->ShowOrHideTop(false, -1);
  EXPECT_EQ(top->Transform().LocalPosition().y, 950);
  ui->ShowOrHideTop(true, 0.5f);
  // One second is longer than the slide's half second, so the panel is back at its recorded home
  // when it is read.
  StepSeconds(1);
  EXPECT_FLOAT_EQ(top->Transform().LocalPosition().y, 50);
  EXPECT_TRUE(ui->IsTopUiActive());
  // No bottom panel is set here, so this also covers hiding one that does not exist.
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
  // The label is emptied so that any further write would show. At 599 seconds, one short of ten
  // minutes, nothing may be written.
  label->SetText("");
  bench->_calendar_total_seconds = 599;
  ui->UpdateCalendar();
  EXPECT_EQ(label->Text(), "");
  bench->_calendar_total_seconds = 600;
  ui->UpdateCalendar();
  EXPECT_EQ(ui->_last_month, 1);
}

TEST_F(MapUiTest, TrackingWidgetsPlaceOnTheCircleAndFillSafely) {
  // A target farther out than the radius 100 is drawn at 100 + 10 in its own direction, so 300
  // becomes 110. One at 50 lies inside the circle and keeps its place.
  EXPECT_EQ(TrackingCirclePlace({0, 300, 0}, 100, 10), Vector3(0, 110, 0));
  EXPECT_EQ(TrackingCirclePlace({0, 50, 0}, 100, 10), Vector3(0, 50, 0));
  auto widget = engine.CreateObject("Track")->AddComponent<TrackingObjectWidget>();
  auto bar = engine.CreateObject("Bar")->AddComponent<TextureWidget>();
  widget->_progressbar = {bar};
  // A maximum of 0 must give an empty bar and no division by zero; a negative progress is held at
  // 0. An ordinary value is the plain ratio, 1 / 4 = 0.25.
  widget->SetProgress(3, 0);
  EXPECT_EQ(bar->FillAmount(), 0);
  widget->SetProgress(-1, 5);
  EXPECT_EQ(bar->FillAmount(), 0);
  widget->SetProgress(1, 4);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.25f);
}

TEST_F(MapUiTest, AWidgetUnderAHiddenLayerIsMarkedToJumpInsteadOfFlashing) {
  auto layer = engine.CreateObject("Layer");
  auto widget = engine.CreateObject("Track", &layer->Transform())->AddComponent<TrackingObjectWidget>();
  layer->SetActive(false);
  widget->PlayShineEffect();
  EXPECT_TRUE(widget->_teleport_to_target_pos_one_shoot);
  // Cleared by hand, so that the second check can pass only if the call on the visible widget sets
  // the mark again.
  widget->_teleport_to_target_pos_one_shoot = false;
  layer->SetActive(true);
  widget->PlayShineEffect();  // runs at once up to its wait
  EXPECT_TRUE(widget->_teleport_to_target_pos_one_shoot);
}

}  // namespace
}  // namespace brevink

namespace brevink {
namespace {

// A tap on the ground through a camera looking straight down sends the leader there, on the real
// engine's ray casts and input.
TEST_F(MapUiTest, TapOnTheGroundWalksTheLeaderThere) {
  MyPlayerPrefs::SetUid(3);  // the walk is recorded in the player's store
  engine.App().SetScreenSize(800, 600);
  engine.App().SetEditor(true);
  auto camera_object = engine.CreateObject("Camera");
  camera_object->Transform().SetPosition({0, 50, 0});
  camera_object->Transform().SetRotation(Euler(90, 0, 0));
  auto camera = camera_object->AddComponent<Camera>();
  camera->SetOrthographic(true);
  // The size is half the view's height: 300 pixels cover 30 units, or 0.1 unit a pixel. The click
  // at x 600 lies 200 pixels right of the centre at 400, which makes world x 20.
  camera->SetOrthographicSize(30);
  ui->_main_cam = camera;
  auto ground = engine.CreateObject("Ground");
  ground->SetTag("Ground");
  // The box reaches 100 to each side of the origin, so the ray at x 20 hits it.
  ground->AddComponent<BoxCollider>()->SetSize({200, 1, 200});
  auto sign = engine.CreateObject("Sign");
  ui->_move_sign = Handle<Transform>(&sign->Transform());
  auto map = engine.CreateObject("Map")->AddComponent<GlobalMapControl>();
  auto hero = engine.CreateObject("Hero");
  auto body = engine.CreateObject("Body", &hero->Transform());
  auto leader = hero->AddComponent<UnitModelControl>();
  leader->_unit_total = Handle<Transform>(&body->Transform());
  map->_player_units.push_back(leader);
  // One frame runs before any input is queued, so that the new components have started.
  StepFrames(1);
  Input& input = engine.Service<Input>();
  input.QueueMouseMove({600, 300});  // right of the centre: +x in the world
  input.QueueMouseButton(kPrimaryButton, true);
  StepFrames(1);
  EXPECT_TRUE(ui->IsMoveSignActive());
  EXPECT_NEAR(sign->Transform().Position().x, 20, 0.01f);
  input.QueueMouseButton(kPrimaryButton, false);
  StepSeconds(3);
  // The walk may end up to about one unit from the sign, hence the wider tolerance than for the
  // sign itself.
  EXPECT_NEAR(leader->GetTransform().Position().x, 20, 1.01f);
  // This fixture does not clear the uid on its way out, so the test that set it does.
  MyPlayerPrefs::ClearUid();
}

}  // namespace
}  // namespace brevink
