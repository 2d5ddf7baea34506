// Widget tweens: components that move a value from `from` to `to` over a duration, after a delay,
// with an ease, once, in a loop or endlessly back and forth. They run on real time unless told
// otherwise, can be reset to their start, played forward or back, and paused by disabling them.
// `TweenAlpha` fades a widget or panel, `TweenPosition` moves an object, `TweenScale` scales it.
#pragma once

#include "platform/base/enum.hpp"

#include <functional>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

BREVINK_ENUM(eTweenStyle, Once = 0, Loop = 1, PingPong = 2)
BREVINK_ENUM(eTweenEase, Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3)

/// The eased factor for a linear one in 0..1 (sine-shaped ease in, out and in-out).
float EaseFactor(eTweenEase ease, float factor);

class Tweener : public Component {
 public:
  static void Describe(Type<Tweener>& type);
  void Start() override;
  void Update() override;

  float Duration() const { return _duration; }
  void SetDuration(float seconds);
  float Delay() const { return _delay; }
  void SetDelay(float seconds) { _delay = seconds; }
  eTweenStyle Style() const { return _style; }
  void SetStyle(eTweenStyle style) { _style = style; }
  eTweenEase Ease() const { return _ease; }
  void SetEase(eTweenEase ease) { _ease = ease; }
  bool IgnoresTimeScale() const { return _ignore_time_scale; }
  void SetIgnoreTimeScale(bool ignore) { _ignore_time_scale = ignore; }

  /// Where the tween is, 0 at `from` to 1 at `to`, before easing.
  float Factor() const { return _factor; }
  /// Playing toward `to` (or back toward `from`).
  bool Forward() const { return _direction > 0; }

  /// Enables the tween and plays it toward `to`; from an inactive object it starts on activation.
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Play(bool forward);
  /// Back to the start of the current direction, waiting for the delay again; applies that value.
  void ResetToBeginning();
  /// Applies the value at `factor` without changing where the tween is.
  void Sample(float factor, bool finished);

  /// Takes the current value as the tween's start.
  virtual void FromCurrent() = 0;

  /// Called each time a single play ends; cleared by none.
  void AddOnFinished(std::function<void()> callback) { _on_finished.push_back(std::move(callback)); }
  void ClearOnFinished() { _on_finished.clear(); }

  /// The first tween of type T on `object` (added when there is none), set to run from its current value
  /// to `to` in `duration` from now. A newer call replaces the older's course.
  template <class T, class V>
  static Handle<T> Begin(GameObject& object, float duration, const V& to);

 protected:
  /// Applies the value for an eased factor.
  virtual void OnUpdate(float eased, bool finished) = 0;

 private:
  void Advance(float delta);
  void Finish();

  float _duration = 1;
  float _delay = 0;
  eTweenStyle _style = eTweenStyle::Once;
  eTweenEase _ease = eTweenEase::Linear;
  bool _ignore_time_scale = true;

  float _factor = 0;
  float _direction = 1;
  float _delay_left = 0;
  bool _reset_pending = true;
  std::vector<std::function<void()>> _on_finished;
};

class TweenAlpha : public Tweener {
 public:
  static void Describe(Type<TweenAlpha>& type);
  float From() const { return _from; }
  float To() const { return _to; }
  void SetFrom(float from) { _from = from; }
  void SetTo(float to) { _to = to; }
  /// The alpha of the panel on the object, else of its widget; 1 when it has neither.
  float Value() const;
  void SetValue(float alpha);
  void FromCurrent() override { _from = Value(); }

 protected:
  void OnUpdate(float eased, bool finished) override;

 private:
  float _from = 1;
  float _to = 1;
};

class TweenPosition : public Tweener {
 public:
  static void Describe(Type<TweenPosition>& type);
  const Vector3& From() const { return _from; }
  const Vector3& To() const { return _to; }
  void SetFrom(const Vector3& from) { _from = from; }
  void SetTo(const Vector3& to) { _to = to; }
  /// In world space instead of the parent's.
  bool WorldSpace() const { return _world_space; }
  void SetWorldSpace(bool world) { _world_space = world; }
  Vector3 Value() const;
  void SetValue(const Vector3& position);
  void FromCurrent() override { _from = Value(); }

 protected:
  void OnUpdate(float eased, bool finished) override;

 private:
  Vector3 _from{0};
  Vector3 _to{0};
  bool _world_space = false;
};

class TweenScale : public Tweener {
 public:
  static void Describe(Type<TweenScale>& type);
  const Vector3& From() const { return _from; }
  const Vector3& To() const { return _to; }
  void SetFrom(const Vector3& from) { _from = from; }
  void SetTo(const Vector3& to) { _to = to; }
  Vector3 Value() const;
  void SetValue(const Vector3& scale);
  void FromCurrent() override { _from = Value(); }

 protected:
  void OnUpdate(float eased, bool finished) override;

 private:
  Vector3 _from{1};
  Vector3 _to{1};
};

template <class T, class V>
Handle<T> Tweener::Begin(GameObject& object, float duration, const V& to) {
  auto tween = object.GetComponent<T>();
  if (!tween) tween = object.AddComponent<T>();
  tween->FromCurrent();
  tween->SetTo(to);
  tween->SetDelay(0);
  tween->SetStyle(eTweenStyle::Once);
  tween->ClearOnFinished();
  tween->SetDuration(duration);
  tween->_direction = 1;
  tween->ResetToBeginning();
  tween->SetEnabled(true);
  if (duration <= 0) {
    tween->Sample(1, true);
    tween->SetEnabled(false);
  }
  return tween;
}

}  // namespace brevink
