// Components that put a pose back after the frame's animation has run: `AnimSP` pins its local
// position and rotation, `KeepPosition` holds a world height without any tilt (a shadow or a marker
// that must not bob), and `LaterUpdateSetScale` keeps its object hidden by a zero scale.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class AnimSP : public Component {
 public:
  void LateUpdate() override;
  static void Describe(Type<AnimSP>& type);

  Vector3 _fixed_pos{0.0f};
  /// Euler degrees.
  Vector3 _fixed_rot{0.0f};
};

class KeepPosition : public Component {
 public:
  void LateUpdate() override;
  static void Describe(Type<KeepPosition>& type);

  float _position_y = 0.0f;
};

class LaterUpdateSetScale : public Component {
 public:
  void LateUpdate() override;
};

}  // namespace brevink
