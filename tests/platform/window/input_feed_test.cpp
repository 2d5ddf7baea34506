/*
 * Checks how InputFeed spreads window events over frames so that a press and its release never
 * fall into the same one. A test sends events inside Frame, which first hands over what was held
 * back, then takes the new events and steps the engine. What Input and the widgets saw is checked
 * between frames, as down and up states last for a single frame.
 */
#include "platform/window/input_feed.hpp"

#include <gtest/gtest.h>

#include "platform/engine/input.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/button.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// Keeps one feed for the whole test, because events held back in one frame are delivered in a
// later one.
class InputFeedTest : public EngineFixture {
 protected:
  /// What the window does each frame: hand over what waited, take the new events, run the frame.
  template <class Events>
  void Frame(Events events) {
    // Must run before the new events, or a held-back release would arrive behind input that came
    // after it.
    feed.BeginFrame(input);
    events();
    StepFrames(1);
  }
  void Frame() {
    Frame([] {});
  }

  Input& input = engine.Service<Input>();
  InputFeed feed;
};

TEST_F(InputFeedTest, AClickWithinOneFrameHoldsThatFrameAndClicksAButtonOnce) {
  auto panel = engine.CreateObject("panel");
  panel->AddComponent<Panel>();
  auto target = engine.CreateObject("target", &panel->Transform());
  auto widget = target->AddComponent<Widget>();
  widget->SetDimensions(100, 100);
  widget->SetHitArea(true);
  int clicks = 0;
  target->AddComponent<Button>()->AddOnClick([&] { ++clicks; });
  engine.CreateObject("ui camera")->AddComponent<UICamera>();

  // The move and the press go through; the release waits, and the last move queues behind it. If
  // that move overtook the release, the pointer would be at {300, 300}, off a button that covers
  // -50 to 50, and the click would be lost.
  Frame([&] {
    feed.MouseMove(input, {10, 10});
    feed.MouseButton(input, kPrimaryButton, true, {10, 10});
    feed.MouseButton(input, kPrimaryButton, false, {10, 10});
    feed.MouseMove(input, {300, 300});  // after the release: waits with it
  });
  EXPECT_TRUE(input.PointerDown());
  EXPECT_TRUE(input.PointerHeld()) << "the ground sees a quick click only while it is held";
  EXPECT_EQ(input.TouchCount(), 0) << "the mouse is not a touch as well";
  EXPECT_EQ(clicks, 0);
  // A frame without new events is enough to deliver the waiting release.
  Frame();
  EXPECT_TRUE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_EQ(clicks, 1) << "released where it was pressed";
  Frame();
  EXPECT_FALSE(input.PointerUp());
  EXPECT_EQ(input.MousePosition(), Vector2(300, 300));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputFeedTest, OnlyAReleaseInItsPressesFrameWaitsAndOtherKeysGoOn) {
  // Traced for W: pressed in this frame, released in the next, pressed again in the third. The
  // press of A is not held up by W's queue.
  Frame([&] {
    feed.Key(input, eKeyCode::W, true);
    feed.Key(input, eKeyCode::W, false);
    feed.Key(input, eKeyCode::W, true);  // pressed again behind the waiting release
    feed.Key(input, eKeyCode::A, true);
    feed.Key(input, eKeyCode::None, true);
  });
  EXPECT_TRUE(input.GetKeyDown(eKeyCode::W));
  EXPECT_TRUE(input.GetKey(eKeyCode::W));
  EXPECT_TRUE(input.GetKey(eKeyCode::A));
  Frame([&] { feed.Key(input, eKeyCode::A, false); });  // pressed a frame before: at once
  EXPECT_TRUE(input.GetKeyUp(eKeyCode::W));
  EXPECT_FALSE(input.GetKey(eKeyCode::W));
  EXPECT_TRUE(input.GetKeyUp(eKeyCode::A));
  EXPECT_FALSE(input.GetKey(eKeyCode::A));
  Frame();
  EXPECT_TRUE(input.GetKeyDown(eKeyCode::W)) << "the second press, a frame after its release";
  EXPECT_TRUE(input.GetKey(eKeyCode::W));
  Frame([&] { feed.MouseButton(input, 7, true, {1, 1}); });  // no such button
  // W is still held from its second press, as no further release was sent; the unknown button
  // changes nothing.
  EXPECT_TRUE(input.GetKey(eKeyCode::W));
  EXPECT_FALSE(input.GetMouseButton(0) || input.GetMouseButton(1) || input.GetMouseButton(2));
}

}  // namespace
}  // namespace brevink
