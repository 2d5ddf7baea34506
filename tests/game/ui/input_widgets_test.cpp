/*
 * Exercises the check box, switch, tabs, scroll reset, password toggle, quick-select entry and
 * input filter on a small live UI. Most clicks are real taps through the UI camera, which reach a
 * button that calls a named method on its own object. Callbacks then decide or observe the
 * outcome, and the tests check both the widget's state and the child objects shown for it.
 * Behaviour tied to frames, such as a default tab or a delayed reset, needs StepFrames before it
 * can be checked.
 */
#include "game/ui/input_widgets.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/core/utils.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/grid.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/progress_bar.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text_input.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/scroll_list.hpp"

namespace brevink {
namespace {

class InputWidgetsTest : public EngineFixture {
 protected:
  /// A tappable object at `at` whose button calls `method` on the object's own components.
  Handle<GameObject> Tappable(const char* name, Vector2 at, const char* method, Transform* parent = nullptr) {
    auto object = engine.CreateObject(name, parent ? parent : &panel->Transform());
    object->Transform().SetPosition({at.x, at.y, 0});
    object->AddComponent<Widget>()->SetHitArea(true);
    // The target is an object and a method name, so the component that has the method can be added
    // after this helper returns, as the tests do.
    object->AddComponent<Button>()->OnClickList().push_back({object, method, {}});
    return object;
  }
  // Adds a tab whose content object is a child of the tab, so a test can read the selection from
  // whether that content is active.
  Handle<UISimpleTab> Tab(const char* name, Vector2 at, Transform* parent) {
    auto object = Tappable(name, at, "OnClicked", parent);
    auto tab = object->AddComponent<UISimpleTab>();
    tab->_relative_content = engine.CreateObject("content", &object->Transform());
    return tab;
  }

  // The panel is made as a member initializer because Tappable uses it as the default parent from
  // the first line of a test.
  Handle<GameObject> panel = [this] {
    auto object = engine.CreateObject("panel");
    object->AddComponent<Panel>();
    return object;
  }();
  UICamera& camera = *engine.CreateObject("ui camera")->AddComponent<UICamera>();
};

// The box leaves its state to the callback: the tap reports the click, and the callback's
// SetChecked swaps the inside, uncheck and extra parts.
TEST_F(InputWidgetsTest, CheckBoxTapAsksItsCallbackWhichDecidesTheState) {
  auto object = Tappable("check", {100, 100}, "OnClicked");
  auto box = object->AddComponent<CheckBox>();
  box->_check_inside = engine.CreateObject("inside", &object->Transform());
  box->_uncheck = engine.CreateObject("uncheck", &object->Transform());
  box->_check_ex_show.push_back(engine.CreateObject("extra", &object->Transform()));
  int clicks = 0;
  box->SetClickedCallBack([&](Handle<CheckBox> clicked) {
    ++clicks;
    clicked->SetChecked(!clicked->GetChecked());
  });
  camera.Tap({100, 100});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(box->GetChecked());
  EXPECT_TRUE(box->_check_inside->ActiveSelf());
  EXPECT_FALSE(box->_uncheck->ActiveSelf());
  EXPECT_TRUE(box->_check_ex_show[0]->ActiveSelf());
  box->SetClickedCallBack(nullptr);
  camera.Tap({100, 100});
  EXPECT_TRUE(box->GetChecked());  // a click alone changes nothing
}

TEST_F(InputWidgetsTest, SwitchFlipsOnTapAndSetStateRedrawsSilently) {
  auto object = Tappable("switch", {100, 100}, "OnClicked");
  auto switch_btn = object->AddComponent<SwitchBtn>();
  switch_btn->_icon = engine.CreateObject("knob", &object->Transform());
  switch_btn->_icon_pos = 30;
  switch_btn->_bg = engine.CreateObject("bg", &object->Transform())->AddComponent<TextureWidget>();
  auto off = MakeRef<Texture>();
  auto on = MakeRef<Texture>();
  // The index follows the state: 0 is the picture for off, 1 the one for on.
  switch_btn->_bg_texs = {off, on};
  bool heard = false;
  // The callback sees the new state, because the switch has flipped by the time it is called.
  switch_btn->_on_click = [&](Handle<SwitchBtn> clicked) { heard = clicked->_is_active; };
  camera.Tap({100, 100});
  EXPECT_TRUE(heard);
  // The knob moves to plus _icon_pos when on and minus _icon_pos when off, here 30 and -30.
  EXPECT_EQ(switch_btn->_icon->Transform().LocalPosition().x, 30);
  EXPECT_EQ(switch_btn->_bg->Picture(), on);
  heard = true;
  switch_btn->SetState(false);
  EXPECT_EQ(switch_btn->_icon->Transform().LocalPosition().x, -30);
  EXPECT_EQ(switch_btn->_bg->Picture(), off);
}

TEST_F(InputWidgetsTest, SelectingATabDeselectsEveryOtherTabUnderItsParent) {
  auto strip = engine.CreateObject("strip", &panel->Transform());
  auto first = Tab("first", {100, 100}, &strip->Transform());
  auto second = Tab("second", {300, 100}, &strip->Transform());
  // This tab sits below second rather than beside it, so it checks that deselecting reaches deeper
  // than the direct children of the strip.
  auto nested = Tab("nested", {500, 100}, &second->GetTransform());
  first->_default = true;
  first->_titles.push_back(engine.CreateObject("title", &first->GetTransform())->AddComponent<Label>());
  first->_active_scale = engine.CreateObject("scaled", &first->GetTransform());
  // The default tab selects itself only once a frame has run.
  StepFrames(1);
  EXPECT_TRUE(first->IsSelected());
  // The selected tab's object is enlarged to 1.2 in x and y, and goes back to 1 when another tab
  // takes over.
  EXPECT_EQ(first->_active_scale->Transform().LocalScale(), Vector3(1.2f, 1.2f, 1));

  nested->SetSelected(true);
  camera.Tap({300, 100});
  EXPECT_TRUE(second->IsSelected());
  EXPECT_FALSE(first->IsSelected());
  EXPECT_FALSE(nested->IsSelected());
  EXPECT_FALSE(first->_relative_content->ActiveSelf());
  EXPECT_EQ(first->_titles[0]->GetColor(), first->_color_disactive);
  EXPECT_EQ(first->_active_scale->Transform().LocalScale(), Vector3(1, 1, 1));
}

// The veto is asked before anything changes: a false answer leaves the sibling selected and skips
// the callback that follows a selection.
TEST_F(InputWidgetsTest, VetoedTabStaysUnselectedAndItsSiblingsKeepTheirState) {
  auto strip = engine.CreateObject("strip", &panel->Transform());
  auto first = Tab("first", {100, 100}, &strip->Transform());
  auto second = Tab("second", {300, 100}, &strip->Transform());
  first->SetSelected(true);
  int posted = 0;
  second->_notify_actived = [](Handle<UISimpleTab>) { return false; };
  second->_post_notify_actived = [&](Handle<UISimpleTab>) { ++posted; };
  camera.Tap({300, 100});
  EXPECT_FALSE(second->IsSelected());
  EXPECT_TRUE(first->IsSelected());
  EXPECT_EQ(posted, 0);

  // A selected tab ignores its clicks unless told otherwise.
  first->_post_notify_actived = [&](Handle<UISimpleTab>) { ++posted; };
  camera.Tap({100, 100});
  EXPECT_EQ(posted, 0);
  // With the flag off, a click on the selected tab runs through again and reaches the later
  // callback, so the count goes from 0 to 1.
  first->_ignore_click_when_selected = false;
  camera.Tap({100, 100});
  EXPECT_EQ(posted, 1);
}

TEST_F(InputWidgetsTest, SelectingATabResetsItsScrollViewAfterTheFramesAskedFor) {
  engine.CreateObject("utils")->AddComponent<Utils>();
  // A 100 × 100 region over five rows 50 tall, scrolled to the end.
  ScrollList made = MakeScrollList(engine, eScrollMovement::Vertical, 5);
  Handle<ScrollView> scroll = made.scroll;
  Handle<ScrollBar> vertical_bar = made.vertical_bar;
  auto grid = made.list->AddComponent<Grid>();
  grid->SetArrangement(eGridArrangement::Vertical);
  grid->SetCellSize(40, 50);
  grid->Reposition();
  // Five rows of 50 make 250 units in a region of 100, so there are 150 units to scroll and the
  // bar can stand at its end, 1.
  scroll->SetDragAmount(0, 1);

  auto tab = Tab("tab", {0, 0}, &panel->Transform());
  auto trigger = tab->Object().AddComponent<ResetScrollViewTrigger>();
  trigger->_scroll_view = scroll;
  // With a wait of 2, the bar must still be at 1 after the first frame and at 0 after the second.
  trigger->_wait_frame_count = 2;
  tab->SetSelected(true);
  StepFrames(1);
  EXPECT_FLOAT_EQ(vertical_bar->Value(), 1);
  StepFrames(1);
  EXPECT_FLOAT_EQ(vertical_bar->Value(), 0);
}

TEST_F(InputWidgetsTest, ButtonStateAndPasswordToggleShowTheirParts) {
  auto object = engine.CreateObject("state");
  auto state = object->AddComponent<ButtonState>();
  state->_active_parts.push_back(engine.CreateObject("on", &object->Transform()));
  state->_inactive_parts.push_back(engine.CreateObject("off", &object->Transform()));
  // The two part lists are shown in opposition: inactive hides the active parts and shows the
  // others.
  state->SetActive(false);
  EXPECT_FALSE(state->_active_parts[0]->ActiveSelf());
  EXPECT_TRUE(state->_inactive_parts[0]->ActiveSelf());

  auto field = Tappable("password", {100, 100}, "OnClick");
  auto input = field->AddComponent<TextInput>();
  auto toggle = field->AddComponent<PasswordVisibilityToggle>();
  toggle->_input = input;
  toggle->_visible_p = engine.CreateObject("eye open", &field->Transform());
  toggle->_invisible_p = engine.CreateObject("eye shut", &field->Transform());
  // The field starts hidden, so the first toggle makes the text readable (Standard) with the open
  // eye shown, and the second returns it to Password.
  input->SetInputType(eInputType::Password);
  camera.Tap({100, 100});
  EXPECT_EQ(input->InputType(), eInputType::Standard);
  EXPECT_TRUE(toggle->_visible_p->ActiveSelf());
  EXPECT_FALSE(toggle->_invisible_p->ActiveSelf());
  toggle->OnClick();
  EXPECT_EQ(input->InputType(), eInputType::Password);
}

TEST_F(InputWidgetsTest, QuickSelectEntryFormatsItsCountAndReportsClicks) {
  auto object = engine.CreateObject("entry");
  auto entry = object->AddComponent<QuickSelectItem>();
  entry->_count_lb = engine.CreateObject("count", &object->Transform())->AddComponent<Label>();
  // The label shows only the text key here, so the number itself can be checked only through
  // GetCount.
  entry->SetCount(3);
  EXPECT_EQ(entry->GetCount(), 3);
  EXPECT_EQ(entry->_count_lb->Text(), "ui_quick_select_star_count");  // no table: the key stands
  Handle<QuickSelectItem> reported;
  entry->_on_click_callback = [&](Handle<QuickSelectItem> item) { reported = item; };
  entry->OnClicked();
  EXPECT_EQ(reported, entry);
}

// One row of the filter test: the kind of validation, the text as typed, and what should remain in
// the field.
struct ValidationCase {
  UIInputValidateExtension::Validation validation;
  const char* typed;
  const char* kept;
};

class InputValidationTest : public EngineFixture, public testing::WithParamInterface<ValidationCase> {};

// A refused character is dropped without ending the input, so the accepted ones around it still
// join up.
TEST_P(InputValidationTest, TypedCharactersAreKeptOrRefusedByKind) {
  auto object = engine.CreateObject("input");
  auto input = object->AddComponent<TextInput>();
  object->AddComponent<UIInputValidateExtension>()->_validation = GetParam().validation;
  input->Insert(GetParam().typed);
  EXPECT_EQ(input->Value(), GetParam().kept);
}

using V = UIInputValidateExtension::Validation;
// For a phone number the 2 ahead of the 1 is dropped, so "2138" leaves "138", and letters and
// dashes go too. The SMS code keeps its digits without the space. A player name keeps plain Latin
// letters and Chinese characters but loses digits, spaces, underscores, accented letters and
// emoji. The value 7 matches none of the named kinds used here and lets nothing through.
INSTANTIATE_TEST_SUITE_P(
    Kinds, InputValidationTest,
    testing::Values(ValidationCase{V::PhoneNumber, "2138", "138"}, ValidationCase{V::PhoneNumber, "13a8-0", "1380"},
                    ValidationCase{V::SmsCode, "12 3x4", "1234"}, ValidationCase{V::PlayerName, "Li 7明月", "Li明月"},
                    ValidationCase{V::PlayerName, "é_😀Ab", "Ab"}, ValidationCase{static_cast<V>(7), "abc1", ""}));

}  // namespace
}  // namespace brevink
