// The follow-camera rig that stories steer: while enabled and given a target, it brings its object (the
// camera, or the camera's parent) to the target's position and rotation after each frame's movement.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Transform;

class StoryCameraRig : public Component {
 public:
  static void Describe(Type<StoryCameraRig>& type);

  void LateUpdate() override;
  void SetTarget(Handle<Transform> target) { _target = std::move(target); }
  const Handle<Transform>& Target() const { return _target; }

  Handle<Transform> _target;
};

}  // namespace brevink
