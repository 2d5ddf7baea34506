// JoyStickControl: the on-screen joystick. A touch on the free part of the screen anchors the stick
// there; moving the finger gives a direction and a speed factor, sampled every 0.1 s. Where there is a
// keyboard, W, A, S and D move and J attacks. The world map walks the party with it; battle reads its
// direction for the hero under control.
#pragma once

#include <functional>

#include "game/core/singleton.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class TextureWidget;

class JoyStickControl : public Singleton<JoyStickControl> {
 public:
  using NotifyStopMove = std::function<void()>;
  using NotifyMove = std::function<void(const Vector3& move_spd, float speed_scale)>;
  using NotifyAttack = std::function<void()>;

  /// Seconds between two samples of a held touch.
  static constexpr float kSampleInterval = 0.1f;
  /// The thumb springs back at this many units a second once farther than kSpringDeadZone from the centre.
  static constexpr float kSpringSpeed = 1200;
  static constexpr float kSpringDeadZone = 4;
  /// A key vector shorter than this moves nothing.
  static constexpr float kKeyDeadZone = 0.1f;

  static void Describe(Type<JoyStickControl>& type);
  void LateUpdate() override;

  bool IsStopControl() const { return _stop_control; }
  /// Sets the stop flag and releases the stick, without a stop-move callback.
  void StopControl(bool stop);
  void SetVisible(bool visible);
  bool IsControling() const { return _joystick_pressed; }
  /// Each installs a callback and returns the one it replaces.
  NotifyMove ReplaceMoveNotify(NotifyMove new_on_move);
  NotifyStopMove ReplaceStopMoveNotify(NotifyStopMove new_on_stop_move);
  NotifyAttack ReplaceAttackNotify(NotifyAttack new_on_attack);
  void ClearMoveNotify();
  /// The finger must be lifted and put down again before the touch steers again.
  void RequestReinit() { _reinit_requested = true; }

  Handle<Transform> _content;
  Handle<TextureWidget> _joystick;
  Handle<Transform> _joystick_click;
  float _joystick_range = 100;
  bool _joystick_pressed = false;
  Vector2 _move_dir{0, 0};
  float _speed_scale = 1;
  float _idle_alpha = 0.25f;
  float _pressed_alpha = 1;
  float _tween_duration = 0.5f;
  float _move_speed = 10;
  float _move_input_cd = 0;
  bool _stop_control = false;
  NotifyStopMove _notifyStopMove;
  NotifyMove _notifyMove;
  NotifyAttack _notifyAttack;
  bool _reinit_requested = false;

 private:
  void ReadInput();
  void ReadKeys();
  void Steer(const Vector3& touch_point);
  void SpringBack();
  void FadeContent(float alpha);
};

}  // namespace brevink
