/*
 * Overwrites parts of the transform in every LateUpdate, so what was set earlier in the frame does
 * not last. The values come from fields or constants; no starting pose is recorded.
 */
#include "game/core/behaviours/pose_keepers.hpp"

#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void AnimSP::LateUpdate() {
  Transform& transform = GetTransform();
  transform.SetLocalPosition(_fixed_pos);
  transform.SetLocalEulerAngles(_fixed_rot);
}

void AnimSP::Describe(Type<AnimSP>& type) {
  type.Field("_fixed_pos", &AnimSP::_fixed_pos).Field("_fixed_rot", &AnimSP::_fixed_rot);
}
BREVINK_TYPE(AnimSP)

void KeepPosition::LateUpdate() {
  Transform& transform = GetTransform();
  Vector3 position = transform.Position();
  // Only the height is replaced, so x and z still follow a parent: with 0.1, (3, 2, 5) becomes (3,
  // 0.1, 5).
  position.y = _position_y;
  transform.SetPosition(position);
  transform.SetEulerAngles(vector3::Zero);
}

void KeepPosition::Describe(Type<KeepPosition>& type) { type.Field("_position_y", &KeepPosition::_position_y); }
BREVINK_TYPE(KeepPosition)

void LaterUpdateSetScale::LateUpdate() { GetTransform().SetLocalScale(vector3::Zero); }
BREVINK_TYPE(LaterUpdateSetScale)

}  // namespace brevink
