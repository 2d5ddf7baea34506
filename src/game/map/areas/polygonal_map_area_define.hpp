// PolygonalMapAreaDefine: a map asset whose region is a polygon on the ground plane, given by the
// children of `_points` in order, with a bounding box and an even-odd point-in-polygon test.
#pragma once

#include <vector>

#include "game/map/assets/map_asset_define.hpp"
#include "platform/engine/geometry.hpp"

namespace brevink {

class PolygonalMapAreaDefine : public MapAssetDefine {
 public:
  eMapAssetType MapAssetType() const override { return eMapAssetType::PolygonalMapArea; }

  /// Reads the corners; with no corner the box is empty and no point is inside.
  void CalculateBounds();
  bool IsPointInBounds(const Vector3& position) const;
  bool IsPointInPolygon(const Vector3& position) const;

  static void Describe(Type<PolygonalMapAreaDefine>& type);

  Handle<Transform> _points;
  Bounds _bounds;
  std::vector<Vector3> _point_array;
};

/// The even-odd crossing rule on x and z.
bool IsPointInPolygonXZ(const std::vector<Vector3>& corners, const Vector3& position);

}  // namespace brevink
