// SkyCloudMove: drifts a cloud slowly to the left at a speed of its own, and brings it back in from
// the right once it has left the sky.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class SkyCloudMove : public Component {
 public:
  /// Bounds of the leftward speed, in local units per second.
  static constexpr float MinSpeed = -0.3f;
  static constexpr float MaxSpeed = -0.075f;
  /// At or left of this local x the cloud jumps right by the width of the sky.
  static constexpr float LeftEdge = -2.0f;
  static constexpr float SkyWidth = 20.0f;

  /// Draws the cloud's speed.
  void Start() override;
  /// Moves on real time, so that clouds drift on while the game is slowed.
  void Update() override;

  static void Describe(Type<SkyCloudMove>& type);

  Vector3 _move_speed{-1.0f, 0.0f, 0.0f};
};

}  // namespace brevink
