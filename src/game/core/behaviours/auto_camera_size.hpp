// AutoCameraSize: zooms an orthographic camera, at once, by an eased animation, or by following a
// target size with a fixed share of the gap each frame (the battle, the map, its pinch zoom and the
// story camera drive it).
#pragma once

#include "platform/engine/camera.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class AutoCameraSize : public Component {
 public:
  /// Follow mode ends this close to its target size.
  static constexpr float FollowTolerance = 0.001f;

  void SetSize(float size);
  /// Animates the size to `target_size` over `duration` seconds, easing out; replaces a running one.
  void SetTargetSize(float target_size, float duration);
  void OnSizeUpdate(float target_size) { SetSize(target_size); }
  /// Stops a running animation and follows `target_size` from the next frame.
  void EnableFollow(float target_size);
  void DisableFollow() { _follow_mode = false; }

  void Update() override;

  static void Describe(Type<AutoCameraSize>& type);

  Handle<Camera> _cam;
  /// Read by callers only.
  float _duration = 0.0f;
  /// Share of the remaining gap closed each frame; taken within 0..1.
  float _follow_speed = 0.1f;
  float _target_size = 0.0f;
  bool _follow_mode = false;
};

}  // namespace brevink
