/*
 * Feeds raw key, mouse and touch events into the input service and reads them back after stepping
 * frames. Queued events take effect at the next frame, so each check follows a StepFrames, and a
 * further frame shows which states last and which were edges of a single frame. The pinch test
 * listens through callbacks, with the gesture worked out from the same queued touches.
 */
#include "platform/engine/input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/error.hpp"
#include "platform/engine/pinch.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class InputTest : public EngineFixture {
 protected:
  // Asking for the service creates it, so it exists before the first frame of each test.
  Input& input = engine.Service<Input>();
};

TEST_F(InputTest, KeysAndButtonsGoDownAndUpForOneFrame) {
  input.QueueKey(eKeyCode::W, true);
  EXPECT_FALSE(input.GetKey(eKeyCode::W));  // not before the next frame
  StepFrames(1);
  EXPECT_TRUE(input.GetKey(eKeyCode::W));
  EXPECT_TRUE(input.GetKeyDown(eKeyCode::W));
  EXPECT_FALSE(input.GetKey(eKeyCode::A));
  // With nothing queued the key stays held, while its down edge is already over.
  StepFrames(1);
  EXPECT_TRUE(input.GetKey(eKeyCode::W));
  EXPECT_FALSE(input.GetKeyDown(eKeyCode::W));
  input.QueueKey(eKeyCode::W, false);
  StepFrames(1);
  EXPECT_FALSE(input.GetKey(eKeyCode::W));
  EXPECT_TRUE(input.GetKeyUp(eKeyCode::W));
  StepFrames(1);
  EXPECT_FALSE(input.GetKeyUp(eKeyCode::W));

  // Pressed and released between two frames: both edges show, nothing is held.
  input.QueueKey(eKeyCode::J, true);
  input.QueueKey(eKeyCode::J, false);
  input.QueueMouseButton(1, true);
  input.QueueMouseButton(7, true);  // no such button
  StepFrames(1);
  EXPECT_TRUE(input.GetKeyDown(eKeyCode::J));
  EXPECT_TRUE(input.GetKeyUp(eKeyCode::J));
  EXPECT_FALSE(input.GetKey(eKeyCode::J));
  EXPECT_TRUE(input.GetMouseButtonDown(1));
  EXPECT_FALSE(input.PointerDown());  // only button 0 is the pointer's
}

TEST_F(InputTest, PointerIsTheFirstFingerWhileOneIsListedElseTheMouse) {
  input.QueueMouseMove({100, 50});
  input.QueueMouseButton(kPrimaryButton, true);
  StepFrames(1);
  EXPECT_EQ(input.PointerPosition(), Vector2(100, 50));
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_TRUE(input.PointerDown());
  input.QueueMouseButton(kPrimaryButton, false);
  StepFrames(1);
  EXPECT_TRUE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());

  // The finger's id is 4 but it is read at index 0: touches are listed by place, not by id.
  input.QueueTouch(4, eTouchPhase::Began, {300, 400});
  StepFrames(1);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).finger_id, 4);
  EXPECT_EQ(input.GetTouch(0).phase, eTouchPhase::Began);
  EXPECT_EQ(input.PointerPosition(), Vector2(300, 400));
  EXPECT_TRUE(input.PointerDown());
  EXPECT_TRUE(input.PointerHeld());

  // No event arrives for the finger, so it stays listed and turns Stationary.
  StepFrames(1);
  EXPECT_EQ(input.GetTouch(0).phase, eTouchPhase::Stationary);
  EXPECT_FALSE(input.PointerDown());

  input.QueueTouch(4, eTouchPhase::Moved, {310, 390});
  input.QueueTouch(4, eTouchPhase::Moved, {320, 395});
  StepFrames(1);
  EXPECT_EQ(input.GetTouch(0).phase, eTouchPhase::Moved);
  // Measured over the whole frame, from (300, 400) to (320, 395), and not from the last of the two
  // moves.
  EXPECT_EQ(input.GetTouch(0).delta_position, Vector2(20, -5));

  input.QueueTouch(4, eTouchPhase::Ended, {320, 395});
  StepFrames(1);
  ASSERT_EQ(input.TouchCount(), 1);  // listed for the frame it lifted
  EXPECT_TRUE(input.PointerUp());
  EXPECT_FALSE(input.PointerHeld());
  StepFrames(1);
  EXPECT_EQ(input.TouchCount(), 0);
  // The mouse has kept its place from the start of the test and is the pointer again once no
  // finger is listed.
  EXPECT_EQ(input.PointerPosition(), Vector2(100, 50));
  EXPECT_THROW(input.GetTouch(0), IndexError);
}

TEST_F(InputTest, WheelAddsUpWithinAFrame) {
  input.QueueMouseWheel(1);
  input.QueueMouseWheel(0.5f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(input.MouseWheel(), 1.5f);
  // The sum belongs to one frame and starts again from zero.
  StepFrames(1);
  EXPECT_FLOAT_EQ(input.MouseWheel(), 0);
}

TEST_F(InputTest, PointerOverWidgetAsksTheToolkit) {
  // Until a query is set, the answer is no.
  EXPECT_FALSE(input.IsPointerOverWidget());
  input.SetPointerOverWidgetQuery([](const Vector2& point) { return point.y > 1000; });
  input.QueueMouseMove({10, 1100});
  StepFrames(1);
  EXPECT_TRUE(input.IsPointerOverWidget());
  input.QueueMouseMove({10, 900});
  StepFrames(1);
  EXPECT_FALSE(input.IsPointerOverWidget());
}

TEST_F(InputTest, PinchBeginsMovesAndEndsWithBothFingers) {
  auto& pinch = engine.Service<Pinch>();
  std::vector<std::string> heard;
  // Builds one listener per stage. The stage is captured by value because the parameter is gone
  // when the listener runs, while the list is shared by reference.
  auto record = [&](const char* stage) {
    return [&heard, stage](const PinchGesture& gesture) {
      heard.push_back(std::string(stage) + " " + std::to_string(static_cast<int>(gesture.finger1.x)) + "," +
                      std::to_string(static_cast<int>(gesture.finger2.x)) + " " +
                      std::to_string(static_cast<int>(gesture.delta)));
    };
  };
  pinch.Subscribe(ePinchStage::Begin, record("begin"));
  pinch.Subscribe(ePinchStage::Move, record("move"));
  pinch.Subscribe(ePinchStage::End, record("end"));

  input.QueueTouch(1, eTouchPhase::Began, {100, 500});
  // The fingers start 4 apart, too close for a pinch to begin.
  input.QueueTouch(2, eTouchPhase::Began, {104, 500});
  StepFrames(1);
  input.QueueTouch(2, eTouchPhase::Moved, {108, 500});  // 8 apart: under the minimum of 10
  StepFrames(1);
  EXPECT_TRUE(heard.empty());

  // Now 100 apart, so the pinch begins, with a delta of 0 as there is no earlier distance to
  // compare.
  input.QueueTouch(2, eTouchPhase::Moved, {200, 500});
  StepFrames(1);
  EXPECT_TRUE(pinch.InProgress());
  // The distance grows from 100 to 150, which is the 50 reported by the move.
  input.QueueTouch(1, eTouchPhase::Moved, {50, 500});
  StepFrames(2);  // the still frame reports nothing
  input.QueueTouch(2, eTouchPhase::Ended, {200, 500});
  // The second frame checks that the end is reported only once.
  StepFrames(2);
  EXPECT_FALSE(pinch.InProgress());
  EXPECT_EQ(heard, (std::vector<std::string>{"begin 100,200 0", "move 50,200 50", "end 50,200 0"}));
}

}  // namespace
}  // namespace brevink
