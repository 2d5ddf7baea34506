/*
 * Runs a factor between 0 and 1 over time and lets each subclass turn it into a value. Update
 * feeds the frame's time to Advance, which uses up the delay, moves the factor in the current
 * direction and applies the style; Sample then eases it and calls OnUpdate. Play keeps the factor,
 * so a tween turned round midway goes back from where it stands.
 */
#include "platform/widgets/tweener.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

// The curves all keep 0 at 0 and 1 at 1. At 0.25, EaseIn gives about 0.08, EaseOut 0.38 and
// EaseInOut 0.15.
float EaseFactor(eTweenEase ease, float factor) {
  switch (ease) {
    case eTweenEase::EaseIn: return 1.0f - std::sin(0.5f * Pi * (1.0f - factor));
    case eTweenEase::EaseOut: return std::sin(0.5f * Pi * factor);
    case eTweenEase::EaseInOut: {
      return 0.5f - 0.5f * std::cos(Pi * factor);
    }
    case eTweenEase::Linear: break;
  }
  return factor;
}

void Tweener::Describe(Type<Tweener>& type) {
  type.Field("_duration", &Tweener::_duration)
      .Field("_delay", &Tweener::_delay)
      .Field("_style", &Tweener::_style)
      .Field("_ease", &Tweener::_ease)
      .Field("_ignore_time_scale", &Tweener::_ignore_time_scale)
      .Method("PlayForward", &Tweener::PlayForward)
      .Method("PlayReverse", &Tweener::PlayReverse)
      .Method("ResetToBeginning", &Tweener::ResetToBeginning);
}

void Tweener::SetDuration(float seconds) { _duration = std::max(seconds, 0.0f); }

void Tweener::Start() {
  if (_reset_pending) ResetToBeginning();
}

void Tweener::Update() {
  const Time& time = GetEngine().Time();
  Advance(_ignore_time_scale ? time.UnscaledDeltaTime() : time.DeltaTime());
}

void Tweener::Play(bool forward) {
  _direction = forward ? 1.0f : -1.0f;
  SetEnabled(true);
  // With no time to wait for, the tween steps now and not at the next Update; Advance takes a
  // duration of 0 as one full step.
  if (_duration <= 0 && _delay <= 0 && IsActiveAndEnabled()) Advance(0);
}

void Tweener::ResetToBeginning() {
  _reset_pending = false;
  // A reverse tween begins at 1.
  _factor = _direction > 0 ? 0.0f : 1.0f;
  _delay_left = _delay;
  Sample(_factor, false);
}

void Tweener::Sample(float factor, bool finished) { OnUpdate(EaseFactor(_ease, Clamp01(factor)), finished); }

void Tweener::Advance(float delta) {
  if (_delay_left > 0) {
    _delay_left -= delta;
    if (_delay_left > 0) return;
    // Time beyond the delay goes to the tween: 0.1 s of delay in a frame of 0.25 s leaves 0.15 s.
    delta = -_delay_left;
    _delay_left = 0;
  }
  float step = _duration > 0 ? delta / _duration : 1.0f;
  _factor += step * _direction;
  if (_style == eTweenStyle::Loop) {
    // 1.2 wraps to 0.2, and -0.3 to 0.7.
    if (_factor > 1) _factor -= std::floor(_factor);
    if (_factor < 0) _factor += std::ceil(-_factor);
  } else if (_style == eTweenStyle::PingPong) {
    // Each pass folds the overshoot back and turns the direction: 1.2 becomes 0.8 going backwards.
    // A long step can need several passes, as 2.3 folds to -0.3 and then to 0.3.
    while (_factor > 1 || _factor < 0) {
      if (_factor > 1)
        _factor = 2 - _factor;
      else
        _factor = -_factor;
      _direction = -_direction;
    }
  }
  if (_style == eTweenStyle::Once && (_factor >= 1 || _factor <= 0)) {
    _factor = Clamp01(_factor);
    // The last sample lands exactly on the end and comes before Finish, so the callbacks find the
    // final value in place.
    Sample(_factor, true);
    Finish();
    return;
  }
  Sample(_factor, false);
}

void Tweener::Finish() {
  // Disabled before the callbacks run, so that one of them can play the tween again without being
  // undone. They run from a copy, so they can also change the list.
  SetEnabled(false);
  auto callbacks = _on_finished;
  for (const auto& callback : callbacks) Engine::Guarded(callback, Name());
}

void TweenAlpha::Describe(Type<TweenAlpha>& type) {
  type.Base<Tweener>().Field("_from", &TweenAlpha::_from).Field("_to", &TweenAlpha::_to);
}
BREVINK_TYPE(TweenAlpha)

float TweenAlpha::Value() const {
  // A panel goes before a widget on the same object, and SetValue must choose in the same order.
  if (auto panel = Object().GetComponent<Panel>()) return panel->Alpha();
  if (auto widget = Object().GetComponent<Widget>()) return widget->Alpha();
  return 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
  if (auto panel = Object().GetComponent<Panel>()) {
    panel->SetAlpha(alpha);
  } else if (auto widget = Object().GetComponent<Widget>()) {
    widget->SetAlpha(alpha);
  }
}

void TweenAlpha::OnUpdate(float eased, bool /*finished*/) { SetValue(LerpUnclamped(_from, _to, eased)); }

void TweenPosition::Describe(Type<TweenPosition>& type) {
  type.Base<Tweener>()
      .Field("_from", &TweenPosition::_from)
      .Field("_to", &TweenPosition::_to)
      .Field("_world_space", &TweenPosition::_world_space);
}
BREVINK_TYPE(TweenPosition)

Vector3 TweenPosition::Value() const {
  return _world_space ? GetTransform().Position() : GetTransform().LocalPosition();
}

void TweenPosition::SetValue(const Vector3& position) {
  if (_world_space)
    GetTransform().SetPosition(position);
  else
    GetTransform().SetLocalPosition(position);
}

// Both ends are taken in the space SetValue writes to, so switching _world_space changes what they
// mean.
void TweenPosition::OnUpdate(float eased, bool /*finished*/) { SetValue(_from + (_to - _from) * eased); }

void TweenScale::Describe(Type<TweenScale>& type) {
  type.Base<Tweener>().Field("_from", &TweenScale::_from).Field("_to", &TweenScale::_to);
}
BREVINK_TYPE(TweenScale)

Vector3 TweenScale::Value() const { return GetTransform().LocalScale(); }

void TweenScale::SetValue(const Vector3& scale) { GetTransform().SetLocalScale(scale); }

void TweenScale::OnUpdate(float eased, bool /*finished*/) { SetValue(_from + (_to - _from) * eased); }

}  // namespace brevink
