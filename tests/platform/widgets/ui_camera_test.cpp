/*
 * Drives a UICamera with made-up pointer input and checks which widget reacts and in what way. A
 * test builds a panel, hangs boxes under it, adds a Button, EventTrigger, drag item or scroll
 * view, and then calls Tap, DragTo, MouseHover or PointerDown, which act at once without a frame.
 * Time passes only through StepFrames, which matters for double clicks and for input queued on the
 * Input service. Results are read from counters, recorded event names, transforms and the log.
 */
#include "platform/widgets/ui_camera.hpp"

#include <gtest/gtest.h>

#include "platform/engine/input.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/drag_drop_item.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/tappable_box.hpp"

namespace brevink {
namespace {

/// Counts the clicks it receives by name, remembering the sender.
class ClickCounter : public Component {
 public:
  // Registers the names under which a click list entry, which holds just a target object and a
  // string, can reach these methods. Renaming a string here breaks the entries that use it.
  static void Describe(Type<ClickCounter>& type) {
    type.Method("OnClicked", &ClickCounter::OnClicked).Method("OnSent", &ClickCounter::OnSent);
  }
  void OnClicked() { ++clicks; }
  void OnSent(Handle<GameObject> from) { sender = from; }
  int clicks = 0;
  Handle<GameObject> sender;
};

/// Remembers what the drag-and-drop base told it.
class RecordingDragItem : public DragDropItem {
 public:
  // Both overrides record the call and then pass it on to the base, so the item still really moves
  // and drops; the position checks depend on that.
  void StartDragging() override {
    started = true;
    DragDropItem::StartDragging();
  }
  // `surface` is an empty handle when the item is let go over no widget.
  void OnDragDropRelease(const Handle<GameObject>& surface) override {
    released_on = surface;
    released = true;
    DragDropItem::OnDragDropRelease(surface);
  }
  bool started = false;
  bool released = false;
  Handle<GameObject> released_on;
};

// Fixture with one camera and one object of named click handlers; each test adds its own panels
// and widgets.
class UICameraTest : public EngineFixture {
 protected:
  // The tests count on the box being centred on `at`: size 100 at {100, 100} covers 50 to 150 on
  // both axes.
  Handle<GameObject> Box(const char* name, Handle<GameObject> panel, int depth, Vector2 at, int size = 100) {
    return TappableBox(engine, name, panel->Transform(), at, depth, size);
  }
  Handle<GameObject> MakePanel(const char* name, int depth) {
    auto object = engine.CreateObject(name);
    object->AddComponent<Panel>()->SetDepth(depth);
    return object;
  }
  // Held as a plain reference, so a test may disable the camera but must not destroy its object
  // while still using it.
  UICamera& camera = *engine.CreateObject("ui camera")->AddComponent<UICamera>();
  Handle<ClickCounter> counter = engine.CreateObject("handlers")->AddComponent<ClickCounter>();
};

TEST_F(UICameraTest, TapRunsTheFrontWidgetsHandlerOnly) {
  auto panel = MakePanel("panel", 0);
  auto back = Box("back", panel, 1, {100, 100});
  auto front = Box("front", panel, 5, {100, 100});
  int back_clicks = 0;
  back->AddComponent<Button>()->AddOnClick([&] { ++back_clicks; });
  auto button = front->AddComponent<Button>();
  button->OnClickList().push_back({counter->Object().Self(), "OnClicked", {}});
  // The argument field stays empty, yet OnSent receives a handle: the button's own object, as the
  // check on `sender` shows. Both entries run for one tap, in addition to each other.
  button->OnClickList().push_back({counter->Object().Self(), "OnSent", {}});
  // Inside both boxes, so depth 5 against depth 1 decides who gets the tap.
  camera.Tap({120, 80});
  EXPECT_EQ(counter->clicks, 1);
  EXPECT_EQ(counter->sender, front);
  EXPECT_EQ(back_clicks, 0);
  camera.Tap({300, 300});
  EXPECT_EQ(counter->clicks, 1);
  button->SetIsEnabled(false);
  camera.Tap({120, 80});
  EXPECT_EQ(counter->clicks, 1);
}

// Panel depth is compared before widget depth: a widget of depth 0 in panel 10 beats one of depth
// 100 in panel 0.
TEST_F(UICameraTest, FrontPanelWinsOverDeeperWidgetsAndAFaintMaskSwallowsTaps) {
  auto low = MakePanel("low", 0);
  auto high = MakePanel("high", 10);
  auto deep = Box("deep", low, 100, {100, 100});
  int deep_clicks = 0;
  deep->AddComponent<Button>()->AddOnClick([&] { ++deep_clicks; });
  auto mask = Box("mask", high, 0, {0, 0}, 4000);
  // Almost invisible but not zero, which is enough for the mask to take hits. Interfaces can use
  // such a widget to block what lies behind it.
  mask->GetComponent<Widget>()->SetAlpha(1.0f / 255.0f);
  camera.Tap({100, 100});
  EXPECT_EQ(deep_clicks, 0);
  EXPECT_TRUE(camera.IsPointerOverWidget());
  // An inactive mask no longer takes part in the hit test, so the same tap now reaches the button.
  mask->SetActive(false);
  camera.Tap({100, 100});
  EXPECT_EQ(deep_clicks, 1);
}

TEST_F(UICameraTest, ClippedPartsOfWidgetsAreNotHit) {
  auto panel = MakePanel("panel", 0);
  panel->GetComponent<Panel>()->SetClipping(eClipping::SoftClip);
  // Centre and size, so the clip region covers -50 to 50. The row covers 25 to 125 vertically: y =
  // 40 lies in both, while y = 60 is in the row but clipped away.
  panel->GetComponent<Panel>()->SetBaseClipRegion({0, 0, 100, 100});
  Box("row", panel, 0, {0, 75});
  EXPECT_TRUE(camera.WidgetAt({0, 40}));
  EXPECT_FALSE(camera.WidgetAt({0, 60}));
}

TEST_F(UICameraTest, EventTriggerHearsHoverPressSelectClickAndDoubleClick) {
  auto panel = MakePanel("panel", 0);
  auto target = Box("target", panel, 0, {0, 0});
  auto trigger = target->AddComponent<EventTrigger>();
  std::vector<std::string> events;
  // `name` is captured by value because the parameter is gone once `record` returns; `events` is
  // captured by reference so that every callback appends to the same list.
  auto record = [&](const char* name) { return EventDelegate{{}, {}, [&events, name] { events.push_back(name); }}; };
  trigger->on_hover_over.push_back(record("over"));
  trigger->on_hover_out.push_back(record("out"));
  trigger->on_press.push_back(record("press"));
  trigger->on_release.push_back(record("release"));
  trigger->on_select.push_back(record("select"));
  trigger->on_deselect.push_back(record("deselect"));
  trigger->on_click.push_back(record("click"));
  trigger->on_double_click.push_back(record("double"));

  camera.MouseHover({10, 10});
  EXPECT_TRUE(camera.IsHighlighted(*target));
  camera.Tap({10, 10});
  // A gap of 0.1 seconds still makes the second click a double click; the gaps of 0.5 seconds
  // further down do not.
  StepFrames(1, 0.1f);
  camera.Tap({10, 10});
  camera.MouseHover({500, 500});
  EXPECT_FALSE(camera.IsHighlighted(*target));
  // Selection comes between press and release, and the second tap does not select again because
  // the target already is selected. Moving the pointer away gives "out" but no "deselect"; that
  // takes a tap elsewhere.
  EXPECT_EQ(events, (std::vector<std::string>{"over", "press", "select", "release", "click", "press", "release",
                                              "click", "double", "out"}));
  events.clear();
  StepFrames(1, 0.5f);
  camera.Tap({10, 10});
  StepFrames(1, 0.5f);
  camera.Tap({10, 10});
  camera.Tap({500, 500});
  EXPECT_EQ(std::count(events.begin(), events.end(), "double"), 0);
  EXPECT_EQ(events.back(), "deselect");
}

TEST_F(UICameraTest, DragCarriesTheItemAndDropsItOnTheSurfaceBelow) {
  auto panel = MakePanel("panel", 0);
  auto surface = Box("surface", panel, 0, {300, 0});
  auto item = Box("item", panel, 5, {0, 0}, 50);
  auto drag = item->AddComponent<RecordingDragItem>();
  // The surface covers x from 250 to 350 and y from -50 to 50, so {310, 20} lies on it. The
  // dragged item is in front at that point with depth 5, yet the surface below is what gets
  // reported.
  camera.DragTo({0, 0}, {310, 20});
  EXPECT_TRUE(drag->started);
  EXPECT_TRUE(drag->released);
  EXPECT_EQ(drag->released_on, surface);
  EXPECT_FALSE(drag->IsDragging());
  EXPECT_EQ(item->Transform().LocalPosition(), (Vector3{310, 20, 0}));

  // The recorder keeps its flags between drags, so this one is reset to prove that the second drop
  // is reported too.
  drag->released = false;
  // No widget lies at {900, 900}. The release still arrives, with an empty surface, and the item
  // stays where it was dropped.
  camera.DragTo({310, 20}, {900, 900});
  EXPECT_TRUE(drag->released);
  EXPECT_FALSE(drag->released_on);
  EXPECT_EQ(item->Transform().LocalPosition(), (Vector3{900, 900, 0}));
}

TEST_F(UICameraTest, SmallMovesStayClicksAndDragsScrollTheViewBelow) {
  auto view = MakePanel("view", 0);
  view->GetComponent<Panel>()->SetClipping(eClipping::SoftClip);
  view->GetComponent<Panel>()->SetBaseClipRegion({0, 0, 100, 100});
  auto scroll = view->AddComponent<ScrollView>();
  scroll->SetMovement(eScrollMovement::Vertical);
  // With the restriction off, the expected position is simply the distance dragged.
  scroll->SetRestrictWithinPanel(false);
  auto row = Box("row", view, 0, {0, 0}, 300);
  int clicks = 0;
  row->AddComponent<Button>()->AddOnClick([&] { ++clicks; });
  // A move of 2 by 3 stays a click and does not scroll: had it done so, the final height below
  // would be 33 instead of 30.
  camera.DragTo({0, 0}, {2, 3});
  EXPECT_EQ(clicks, 1);
  // The pointer is released over the same row, so it is the distance and not the place that
  // cancels the click. The sideways 10 is dropped because movement is vertical.
  camera.DragTo({0, 0}, {10, 30});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view->Transform().LocalPosition(), (Vector3{0, 30, 0}));
}

TEST_F(UICameraTest, SchemesMouseSwitchMultiTouchAndClearTouches) {
  auto panel = MakePanel("panel", 0);
  auto target = Box("target", panel, 0, {0, 0});
  int clicks = 0;
  target->AddComponent<Button>()->AddOnClick([&] { ++clicks; });
  camera.SetUseMouse(false);
  camera.Tap({0, 0});
  EXPECT_EQ(clicks, 0);
  // A tap with a finger number counts as a touch, one without as the mouse. That is why only this
  // one clicks while the mouse is off.
  camera.Tap({0, 0}, 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(camera.CurrentScheme(), eControlScheme::Touch);

  camera.PointerDown(0, {0, 0});
  camera.PointerDown(1, {10, 10});
  EXPECT_EQ(camera.TouchCount(), 2);
  // Forgets both presses, so the finger lifted afterwards over the target has no press to complete
  // and clicks nothing.
  camera.ClearTouches();
  camera.PointerUp(0, {0, 0});
  EXPECT_EQ(clicks, 1);

  camera.SetAllowMultiTouch(false);
  camera.PointerDown(0, {0, 0});
  // With multi-touch off, a second finger is not counted while the first is down.
  camera.PointerDown(1, {0, 0});
  EXPECT_EQ(camera.TouchCount(), 1);
  camera.SetCurrentScheme(eControlScheme::Controller);
  EXPECT_EQ(camera.CurrentScheme(), eControlScheme::Controller);
}

TEST_F(UICameraTest, InputsMouseAndTouchesReachWidgetsAndInputAsksWhetherOverOne) {
  auto panel = MakePanel("panel", 0);
  auto target = Box("target", panel, 0, {0, 0});
  int clicks = 0;
  target->AddComponent<Button>()->AddOnClick([&] { ++clicks; });
  Input& input = engine.Service<Input>();
  input.QueueMouseMove({10, 10});
  input.QueueMouseButton(kPrimaryButton, true);
  // Queued input takes effect when a frame runs, so each step here queues first and then checks
  // after StepFrames.
  StepFrames(1);
  EXPECT_TRUE(input.IsPointerOverWidget());
  input.QueueMouseButton(kPrimaryButton, false);
  StepFrames(1);
  EXPECT_EQ(clicks, 1);
  input.QueueTouch(3, eTouchPhase::Began, {5, 5});
  // A touch that begins and ends within one frame still gives a full click.
  input.QueueTouch(3, eTouchPhase::Ended, {5, 5});
  StepFrames(1);
  EXPECT_EQ(clicks, 2);
  input.QueueMouseMove({500, 500});
  StepFrames(1);
  EXPECT_FALSE(input.IsPointerOverWidget());
  input.QueueMouseMove({10, 10});
  StepFrames(1);
  EXPECT_TRUE(input.IsPointerOverWidget());
  // Input's answer depends on an enabled camera: it turns false at once, with no frame between,
  // although the pointer is still over the target.
  camera.SetEnabled(false);
  EXPECT_FALSE(input.IsPointerOverWidget());
  EXPECT_FALSE(UICamera::Find(engine));
}

TEST_F(UICameraTest, AHandlerNameNoComponentHasIsLogged) {
  auto panel = MakePanel("panel", 0);
  auto target = Box("target", panel, 0, {0, 0});
  target->AddComponent<Button>()->OnClickList().push_back({counter->Object().Self(), "Missing", {}});
  camera.Tap({0, 0});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Missing"));
  // The error was expected, so it is removed once it has been checked.
  log.Clear();
}

}  // namespace
}  // namespace brevink
