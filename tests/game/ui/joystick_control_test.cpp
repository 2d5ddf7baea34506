/*
 * Steers a joystick with queued touches and keys and records what it reports through its move,
 * stop and attack callbacks. Input takes effect only when a frame runs, so every queued event is
 * followed by a step. A held finger is sampled at intervals rather than each frame, which is why
 * the tests wait for the next report before they read direction, thumb and speed.
 */
#include "game/ui/joystick_control.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/input.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// One report to the move callback. In these tests a finger gives a vector of length 10 and a key
// one of length 1, so the two sources are not interchangeable.
struct Move {
  Vector3 move;
  float scale;
};

/// A joystick with its content, base, thumb and click marker, and an input camera over an empty screen.
class JoyStickTest : public EngineFixture {
 protected:
  JoyStickTest() {
    engine.CreateObject("ui camera")->AddComponent<UICamera>();
    auto holder = engine.CreateObject("joystick");
    stick = holder->AddComponent<JoyStickControl>();
    auto content = engine.CreateObject("content", &holder->Transform());
    content->AddComponent<Panel>();
    stick->_content = HandleTo(&content->Transform());
    auto base = engine.CreateObject("base", &content->Transform());
    // Thumb and marker hang under the base and the base under the content, so moving the content
    // to the touched point carries the whole stick along.
    stick->_joystick = engine.CreateObject("thumb", &base->Transform())->AddComponent<TextureWidget>();
    stick->_joystick_click = HandleTo(&engine.CreateObject("click", &base->Transform())->Transform());
    stick->_notifyMove = [this](const Vector3& move, float scale) { moves.push_back({move, scale}); };
    stick->_notifyStopMove = [this] { ++stops; };
    stick->_notifyAttack = [this] { ++attacks; };
  }

  Input& input() { return engine.Service<Input>(); }
  void Touch(eTouchPhase phase, Vector2 at) {
    input().QueueTouch(0, phase, at);
    StepFrames(1);
  }
  /// Holds the finger at `at` until the next sample has steered.
  void HoldAt(Vector2 at) {
    // Old reports are dropped first; otherwise the wait would end at once on a sample taken at the
    // finger's former place.
    moves.clear();
    Touch(eTouchPhase::Moved, at);
    ASSERT_TRUE(StepUntil([&] { return !moves.empty(); }, 10));
  }
  Vector3 Thumb() const { return stick->_joystick->GetTransform().LocalPosition(); }

  Handle<JoyStickControl> stick;
  std::vector<Move> moves;
  int stops = 0;
  int attacks = 0;
};

// The stick is anchored at (200, 200). A finger at x 250 is 50 units off, which puts the thumb at
// 50 and the speed at 0.5.
TEST_F(JoyStickTest, TouchAnchorsTheStickAndTheOffsetGivesDirectionThumbAndSpeed) {
  Touch(eTouchPhase::Began, {200, 200});
  EXPECT_TRUE(stick->IsControling());
  EXPECT_EQ(stick->_content->Position(), Vector3(200, 200, 0));

  HoldAt({250, 200});
  EXPECT_EQ(stick->_move_dir, Vector2(1, 0));
  EXPECT_EQ(Thumb(), Vector3(50, 0, 0));
  EXPECT_EQ(stick->_speed_scale, 0.5f);
  EXPECT_EQ(moves.back().move, Vector3(10, 0, 0));
  EXPECT_EQ(moves.back().scale, 0.5f);

  // An offset of 300 is cut to the thumb's reach of 100, and the speed stops at 1.
  HoldAt({500, 200});
  EXPECT_EQ(Thumb(), Vector3(100, 0, 0));
  EXPECT_EQ(stick->_speed_scale, 1);

  // An offset of 20 still gives 0.5, so the speed does not fall below half while the finger
  // steers.
  HoldAt({220, 200});
  EXPECT_EQ(stick->_speed_scale, 0.5f);

  // Up on the screen becomes +z in the reported move, since the stick steers over the ground
  // plane.
  HoldAt({200, 300});
  EXPECT_EQ(moves.back().move, Vector3(0, 0, 10));

  Touch(eTouchPhase::Ended, {200, 300});
  EXPECT_FALSE(stick->IsControling());
  EXPECT_EQ(stops, 1);
}

TEST_F(JoyStickTest, HeldFingerIsSampledAtMostEveryTenthOfASecond) {
  Touch(eTouchPhase::Began, {200, 200});
  moves.clear();
  input().QueueTouch(0, eTouchPhase::Moved, {260, 200});
  StepSeconds(0.5f, 1.0f / 60.0f);
  // Half a second has room for five samples a tenth apart. Four are accepted too, because a sample
  // has to wait for the first frame after its interval has passed.
  EXPECT_GE(moves.size(), 4u);
  EXPECT_LE(moves.size(), 5u);
}

TEST_F(JoyStickTest, TouchOnAWidgetDoesNotPressTheStick) {
  auto button = engine.CreateObject("button");
  button->AddComponent<Panel>();
  button->Transform().SetLocalPosition({200, 200, 0});
  // The hit area at the touched point makes the finger belong to the button, so the stick must not
  // take it.
  button->AddComponent<Widget>()->SetHitArea(true);
  Touch(eTouchPhase::Began, {200, 200});
  EXPECT_FALSE(stick->IsControling());
}

TEST_F(JoyStickTest, KeysMoveWithDOverAAndSOverWAndJAttacks) {
  // Opposite keys do not cancel out: with both held, D wins and x is +1.
  input().QueueKey(eKeyCode::D, true);
  input().QueueKey(eKeyCode::A, true);
  StepFrames(1);
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back().move, Vector3(1, 0, 0));
  EXPECT_EQ(moves.back().scale, 1);
  // The old keys go up and the new ones down within the same frame, so there is no frame without a
  // direction key and no stop is reported.
  input().QueueKey(eKeyCode::D, false);
  input().QueueKey(eKeyCode::A, false);
  input().QueueKey(eKeyCode::W, true);
  input().QueueKey(eKeyCode::S, true);
  input().QueueKey(eKeyCode::J, true);
  StepFrames(2);
  EXPECT_EQ(moves.back().move, Vector3(0, 0, -1));
  // J stays down for both frames but attacks once, so the attack follows the press and not the
  // holding.
  EXPECT_EQ(attacks, 1);
  EXPECT_EQ(stops, 0);
}

TEST_F(JoyStickTest, AfterReinitAHeldFingerSteersOnlyOncePressedAgain) {
  Touch(eTouchPhase::Began, {200, 200});
  HoldAt({250, 200});
  stick->RequestReinit();
  moves.clear();
  Touch(eTouchPhase::Moved, {200, 260});
  // Three sampling intervals pass with the finger still down and moved, enough for a report if the
  // stick were still following it.
  StepSeconds(0.3f);
  EXPECT_TRUE(moves.empty());
  Touch(eTouchPhase::Ended, {200, 260});
  EXPECT_EQ(stops, 1);
  // A new press sets a new anchor: from (400, 400) to (400, 470) the direction is (0, 1), with
  // nothing left of the old centre.
  Touch(eTouchPhase::Began, {400, 400});
  EXPECT_EQ(stick->_content->Position(), Vector3(400, 400, 0));
  HoldAt({400, 470});
  EXPECT_EQ(stick->_move_dir, Vector2(0, 1));
}

// Neither the forced release nor the touches that follow may call the stop callback, so the count
// is still 0 at the end.
TEST_F(JoyStickTest, StopControlReleasesWithoutACallbackAndIgnoresTouches) {
  Touch(eTouchPhase::Began, {200, 200});
  stick->StopControl(true);
  EXPECT_FALSE(stick->IsControling());
  EXPECT_TRUE(stick->IsStopControl());
  Touch(eTouchPhase::Ended, {200, 200});
  Touch(eTouchPhase::Began, {300, 300});
  EXPECT_FALSE(stick->IsControling());
  EXPECT_EQ(stops, 0);
}

TEST_F(JoyStickTest, ThumbSpringsBackUnlessNearTheCentre) {
  // Three units off counts as near the centre and is left alone.
  stick->_joystick->GetTransform().SetLocalPosition({3, 0, 0});
  StepFrames(3);
  EXPECT_EQ(Thumb(), Vector3(3, 0, 0));
  stick->_joystick->GetTransform().SetLocalPosition({100, 0, 0});
  // From 100 the thumb passes 80, 60 and 40 to reach 20 after four frames; the fifth brings it
  // exactly to the centre without overshooting.
  StepFrames(4, 1.0f / 60.0f);  // 20 units a frame
  EXPECT_NEAR(Thumb().x, 20, 1e-3);
  StepFrames(1, 1.0f / 60.0f);
  EXPECT_EQ(Thumb(), Vector3(0, 0, 0));
}

}  // namespace
}  // namespace brevink
