/*
 * Reads the pointer or the keyboard once a frame and turns it into move, stop and attack
 * callbacks. LateUpdate drives everything: a first touch places the stick, later samples steer it,
 * and lifting the finger sends the stop callback. The keys are read while no touch holds the
 * stick. The pressed flag decides between these paths and whether the thumb springs back to the
 * centre.
 */
#include "game/ui/joystick_control.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/input.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/tweener.hpp"
#include "platform/widgets/ui_camera.hpp"

namespace brevink {
namespace {

constexpr float kLeastSpeedScale = 0.5f;
// Offsets no longer than this give a zero direction, which avoids dividing by a length of zero.
constexpr float kDirectionEpsilon = 0.00001f;

}  // namespace

void JoyStickControl::Describe(Type<JoyStickControl>& type) {
  type.Base<Component>()
      .Field("_content", &JoyStickControl::_content)
      .Field("_joystick", &JoyStickControl::_joystick)
      .Field("_joystick_click", &JoyStickControl::_joystick_click)
      .Field("_joystick_range", &JoyStickControl::_joystick_range)
      .Field("_joystick_pressed", &JoyStickControl::_joystick_pressed)
      .Field("_move_dir", &JoyStickControl::_move_dir)
      .Field("_speed_scale", &JoyStickControl::_speed_scale)
      .Field("_idle_alpha", &JoyStickControl::_idle_alpha)
      .Field("_pressed_alpha", &JoyStickControl::_pressed_alpha)
      .Field("_tween_duration", &JoyStickControl::_tween_duration)
      .Field("_move_speed", &JoyStickControl::_move_speed)
      .Field("_move_input_cd", &JoyStickControl::_move_input_cd)
      .Field("_stop_control", &JoyStickControl::_stop_control)
      .Field("_reinit_requested", &JoyStickControl::_reinit_requested);
}
BREVINK_TYPE(JoyStickControl)

void JoyStickControl::StopControl(bool stop) {
  _stop_control = stop;
  // Cleared for both values of the flag, so a finger still down after control resumes anchors the
  // stick anew instead of steering from the old place.
  _joystick_pressed = false;
}

void JoyStickControl::SetVisible(bool visible) { _content->Object().SetActive(visible); }

// Handing back the old callback lets a caller put it back when done.
JoyStickControl::NotifyMove JoyStickControl::ReplaceMoveNotify(NotifyMove new_on_move) {
  return std::exchange(_notifyMove, std::move(new_on_move));
}

JoyStickControl::NotifyStopMove JoyStickControl::ReplaceStopMoveNotify(NotifyStopMove new_on_stop_move) {
  return std::exchange(_notifyStopMove, std::move(new_on_stop_move));
}

JoyStickControl::NotifyAttack JoyStickControl::ReplaceAttackNotify(NotifyAttack new_on_attack) {
  return std::exchange(_notifyAttack, std::move(new_on_attack));
}

void JoyStickControl::ClearMoveNotify() {
  _notifyMove = nullptr;
  _notifyStopMove = nullptr;
  _notifyAttack = nullptr;
}

void JoyStickControl::LateUpdate() {
  if (!_stop_control) {
    ReadInput();
    if (_joystick_pressed) return;
  }
  // Also runs while control is stopped, so the thumb does not stay pushed out.
  SpringBack();
}

void JoyStickControl::ReadInput() {
  const Input& input = GetEngine().Service<Input>();
  const bool held = input.PointerHeld() || input.PointerDown();
  // The cooldown limits samples, not the release check below, so lifting the finger stops at once.
  // A held finger that slides over a widget pauses steering but keeps the stick pressed.
  if (_move_input_cd <= 0 && !input.IsPointerOverWidget() && held) {
    const Vector3 touch_point = UICamera::ScreenToWorld(input.PointerPosition());
    // The first sample only anchors the stick under the finger; movement starts with the next one.
    if (!_joystick_pressed) {
      _content->SetPosition(touch_point);
      FadeContent(_pressed_alpha);
      _joystick_pressed = true;
      _reinit_requested = false;
    } else if (!_reinit_requested) {
      Steer(touch_point);
    }
    _move_input_cd = kSampleInterval;
  }
  if (!held && _joystick_pressed) {
    _joystick_pressed = false;
    FadeContent(_idle_alpha);
    if (_notifyStopMove) _notifyStopMove();
  }
  if (!_joystick_pressed) ReadKeys();
  if (_move_input_cd > 0) _move_input_cd -= GetEngine().Time().DeltaTime();
}

void JoyStickControl::ReadKeys() {
  const Input& input = GetEngine().Service<Input>();
  // D wins over A, and S over W.
  float x = 0;
  if (input.GetKey(eKeyCode::D)) {
    x = 1;
  } else if (input.GetKey(eKeyCode::A)) {
    x = -1;
  }
  float z = 0;
  if (input.GetKey(eKeyCode::S)) {
    z = -1;
  } else if (input.GetKey(eKeyCode::W)) {
    z = 1;
  }
  if (input.GetKeyDown(eKeyCode::J) && _notifyAttack) _notifyAttack();
  const Vector3 move{x, 0, z};
  // Sent every frame while a key is down, without the touch cooldown. D with W gives (1, 0, 1),
  // which is not normalised; no key gives a zero vector and no call.
  if (glm::length(move) > kKeyDeadZone && _notifyMove) _notifyMove(move, 1);
}

// Placing the marker in world space and reading back its local position converts the touch to
// stick coordinates. With a range of 100, an offset of (300, 400) has length 500 and direction
// (0.6, 0.8); the thumb stops at (60, 80) and the scale is 1. An offset of (3, 4) would scale to
// 0.05 and is raised to 0.5. Screen y becomes z in the move vector.
void JoyStickControl::Steer(const Vector3& touch_point) {
  _joystick_click->SetPosition(touch_point);
  const Vector3 offset = _joystick_click->LocalPosition();
  const float a = offset.x;
  const float b = offset.y;
  const float d = std::sqrt(a * a + b * b);
  _move_dir = d > kDirectionEpsilon ? Vector2{a / d, b / d} : Vector2{0, 0};
  Transform& thumb = _joystick->GetTransform();
  if (d <= _joystick_range) {
    thumb.SetLocalPosition({a, b, 0});
  } else {
    thumb.SetLocalPosition({_move_dir.x * _joystick_range, _move_dir.y * _joystick_range, 0});
  }
  _speed_scale = std::clamp(d / _joystick_range, kLeastSpeedScale, 1.0f);
  if (_notifyMove) _notifyMove({_move_speed * _move_dir.x, 0, _move_speed * _move_dir.y}, _speed_scale);
}

void JoyStickControl::SpringBack() {
  Transform& thumb = _joystick->GetTransform();
  const Vector3 p = thumb.LocalPosition();
  const float distance = glm::length(p);
  if (distance <= kSpringDeadZone) return;
  const float step = kSpringSpeed * GetEngine().Time().DeltaTime();
  // Snaps to the centre when one step would overshoot. At 0.02 s a step is 24 units, so a thumb at
  // 100 moves to 76.
  if (distance <= step) {
    thumb.SetLocalPosition({0, 0, 0});
  } else {
    thumb.SetLocalPosition(p - p / distance * step);
  }
}

void JoyStickControl::FadeContent(float alpha) {
  Tweener::Begin<TweenAlpha>(_content->Object(), _tween_duration, alpha);
}

}  // namespace brevink
