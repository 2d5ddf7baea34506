/*
 * Start draws one leftward speed, and each Update moves the cloud by it and wraps the position at
 * the left edge.
 */
#include "game/core/behaviours/sky_cloud_move.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void SkyCloudMove::Start() { _move_speed = {GetEngine().Random().Range(MinSpeed, MaxSpeed), 0.0f, 0.0f}; }

void SkyCloudMove::Update() {
  Transform& transform = GetTransform();
  Vector3 position = transform.LocalPosition() + _move_speed * GetEngine().Time().UnscaledDeltaTime();
  // Adding the width, not setting a fixed x, keeps the overshoot: -2.01 becomes 17.99.
  if (position.x <= LeftEdge) position.x += SkyWidth;
  transform.SetLocalPosition(position);
}

void SkyCloudMove::Describe(Type<SkyCloudMove>& type) { type.Field("_move_speed", &SkyCloudMove::_move_speed); }
BREVINK_TYPE(SkyCloudMove)

}  // namespace brevink
