/*
 * Tests whether a point lies in a map region seen from above, ignoring height. CalculateBounds
 * must run first: it copies the corners into _point_array and the box, and both tests read only
 * those copies, so moved corners count only after it runs again.
 */
#include "game/map/areas/polygonal_map_area_define.hpp"

#include "platform/engine/transform.hpp"

namespace brevink {

bool IsPointInPolygonXZ(const std::vector<Vector3>& corners, const Vector3& position) {
  bool inside = false;
  const std::size_t count = corners.size();
  // j trails i and starts at the last corner, which closes the polygon. With no corners j wraps
  // round, but the loop never runs.
  for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
    const Vector3& a = corners[i];
    const Vector3& b = corners[j];
    // The z test also guards the division: an edge with equal z values fails it first.
    if ((position.z < b.z) != (position.z < a.z) && position.x < a.x + (position.z - a.z) * (b.x - a.x) / (b.z - a.z)) {
      inside = !inside;
    }
  }
  return inside;
}

void PolygonalMapAreaDefine::CalculateBounds() {
  _point_array.clear();
  _bounds = Bounds();
  if (!_points) return;
  for (int index = 0; index < _points->ChildCount(); ++index) {
    const Vector3 world = _points->Child(index).Position();
    _point_array.emplace_back(world.x, 0, world.z);
  }
  if (_point_array.empty()) return;
  // Starts at a corner, so that only corners widen the box.
  _bounds = Bounds{_point_array.front(), Vector3(0.0f)};
  for (const Vector3& corner : _point_array) _bounds.Encapsulate(corner);
}

bool PolygonalMapAreaDefine::IsPointInBounds(const Vector3& position) const {
  return !_point_array.empty() && _bounds.Contains(Vector3(position.x, 0, position.z));
}

bool PolygonalMapAreaDefine::IsPointInPolygon(const Vector3& position) const {
  return IsPointInPolygonXZ(_point_array, position);
}

void PolygonalMapAreaDefine::Describe(Type<PolygonalMapAreaDefine>& type) {
  type.Base<MapAssetDefine>().Field("_points", &PolygonalMapAreaDefine::_points);
}

BREVINK_TYPE(PolygonalMapAreaDefine)

}  // namespace brevink
