// Followers of a transform. `FixedFollow` is the camera rig of the map: it sits at its target plus an
// offset after all the frame's movement, and can keep the view inside the map. `SmoothFollow` glides
// its object to the target at a set speed and removes it on arrival (a collected item flying to
// the hero).
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class FixedFollow : public Component {
 public:
  void LateUpdate() override { ManualUpdate(); }
  /// Follows now, so that the camera starts on the player once the map is ready.
  void ManualUpdate();

  static void Describe(Type<FixedFollow>& type);

  /// None stops the following.
  Handle<Transform> _target;
  Vector3 _offset{0.0f};
  Vector3 _offset_add{0.0f};
  bool _restrict_view_within_map = false;

 private:
  /// The point to look at, moved so that the camera's view stays inside the current map.
  Vector3 RestrictToMapView(const Vector3& focus) const;
};

class SmoothFollow : public Component {
 public:
  void LateUpdate() override;

  static void Describe(Type<SmoothFollow>& type);

  /// None leaves the object where it is.
  Handle<Transform> _target;
  /// World units per second of scaled time.
  float _move_speed = 0.0f;
};

}  // namespace brevink
