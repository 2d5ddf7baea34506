/*
 * Moves an asset straight out along +z from its start until it is `_radius` away, then round that
 * start in the xz plane, one step per `OnMoveUpdate`.
 */
#include "game/map/enemies/asset_mover.hpp"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/engine/transform.hpp"

namespace brevink {

void AssetMover::Describe(Type<AssetMover>& type) { type.Base<Component>(); }

void AssetMoveCircle::Describe(Type<AssetMoveCircle>& type) {
  type.Base<AssetMover>()
      .Field("_radius", &AssetMoveCircle::_radius)
      .Field("_angle_speed", &AssetMoveCircle::_angle_speed)
      .Field("_move_speed", &AssetMoveCircle::_move_speed);
}

void AssetMoveCircle::OnMoveUpdate(float delta_time) {
  Transform& transform = GetTransform();
  // The first call only records where the object stands as the centre; movement begins with the
  // second.
  if (!_original_pos) {
    _original_pos = transform.Position();
    return;
  }
  if (_distance < _radius) {
    // The clamp lands exactly on the radius: with radius 5, distance 4.9 and a step of 0.2 it
    // gives 5, and the next call circles.
    _distance = std::min(_radius, _distance + _move_speed * delta_time);
    transform.SetPosition(*_original_pos + Vector3(0.0f, 0.0f, _distance));
    return;
  }
  const float radians = glm::radians(_angle);
  // Angle 0 gives (0, 0, radius), the point where the walk out ended, so there is no jump.
  transform.SetPosition(*_original_pos + Vector3(_radius * std::sin(radians), 0.0f, _radius * std::cos(radians)));
  _angle += _angle_speed * delta_time;
}

}  // namespace brevink

BREVINK_TYPE(brevink::AssetMover)
BREVINK_TYPE(brevink::AssetMoveCircle)
