/*
 * Copies the target's position and rotation onto the rig's own transform in LateUpdate; without a
 * target, the rig stays where it is.
 */
#include "game/story/story_camera_rig.hpp"

#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void StoryCameraRig::Describe(Type<StoryCameraRig>& type) {
  type.Base<Component>().Field("_target", &StoryCameraRig::_target);
}
BREVINK_TYPE(StoryCameraRig)

void StoryCameraRig::LateUpdate() {
  if (!_target) return;
  GetTransform().SetPosition(_target->Position());
  GetTransform().SetRotation(_target->Rotation());
}

}  // namespace brevink
