/*
 * Changes one camera's orthographic size directly, through a value tween, or step by step in
 * Update while follow mode is on. `_cam` must be set before any of these run.
 */
#include "game/core/behaviours/auto_camera_size.hpp"

#include <cmath>

#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

void AutoCameraSize::SetSize(float size) { _cam->SetOrthographicSize(size); }

void AutoCameraSize::SetTargetSize(float target_size, float duration) {
  TweenOptions options;
  options.duration = duration;
  options.ease = eEase::OutSine;
  options.replace = true;
  Handle<AutoCameraSize> self(this);
  GetEngine().Service<Tweens>().Value(
      Object(), _cam->OrthographicSize(), target_size, [self](float size) { self->OnSizeUpdate(size); }, options);
}

void AutoCameraSize::EnableFollow(float target_size) {
  // A tween left running would write the size in the same frames as Update and pull against the
  // follow.
  GetEngine().Service<Tweens>().Stop(Object(), eTweenKind::Value);
  _target_size = target_size;
  _follow_mode = true;
}

void AutoCameraSize::Update() {
  if (!_follow_mode) return;
  const float size = _cam->OrthographicSize();
  // From 10 towards 5 with a speed of 0.1 the size goes 9.5, 9.05 and so on. The step counts
  // frames, not time, and the clamp prevents overshooting.
  const float next = size + Clamp01(_follow_speed) * (_target_size - size);
  _cam->SetOrthographicSize(next);
  // The gap only shrinks by a share, so a tolerance ends the follow; the last size is not snapped
  // to the target.
  if (std::abs(next - _target_size) < FollowTolerance) _follow_mode = false;
}

void AutoCameraSize::Describe(Type<AutoCameraSize>& type) {
  type.Field("_cam", &AutoCameraSize::_cam)
      .Field("_duration", &AutoCameraSize::_duration)
      .Field("_follow_speed", &AutoCameraSize::_follow_speed)
      .Field("_target_size", &AutoCameraSize::_target_size)
      .Field("_follow_mode", &AutoCameraSize::_follow_mode)
      .Method("SetSize", &AutoCameraSize::SetSize)
      .Method("OnSizeUpdate", &AutoCameraSize::OnSizeUpdate)
      .Method("EnableFollow", &AutoCameraSize::EnableFollow)
      .Method("DisableFollow", &AutoCameraSize::DisableFollow);
}
BREVINK_TYPE(AutoCameraSize)

}  // namespace brevink
