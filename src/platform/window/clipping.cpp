/*
 * Cuts a convex polygon to a rectangle in four passes, one for each edge, where a pass takes the
 * polygon that the one before it left. A pass keeps the corners on the inner side and adds a
 * blended vertex wherever a side of the polygon crosses the edge.
 */
#include "platform/window/clipping.hpp"

namespace brevink {

namespace {

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
  return {a.at + (b.at - a.at) * t, Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

/// Keeps the side of one edge of the rectangle: where `inside` (a signed distance, >= 0 inside) holds.
template <class Distance>
std::vector<DrawVertex> KeepSide(const std::vector<DrawVertex>& polygon, Distance inside) {
  std::vector<DrawVertex> kept;
  if (polygon.empty()) return kept;
  kept.reserve(polygon.size() + 2);
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const DrawVertex& from = polygon[index];
    const DrawVertex& to = polygon[(index + 1) % polygon.size()];
    const float d_from = inside(from.at);
    const float d_to = inside(to.at);
    if (d_from >= 0) kept.push_back(from);
    // The signs differ here, so the divisor is not zero and t stays within 0 and 1: distances 3
    // and -1 give 3 / 4, three quarters of the way to `to`.
    if ((d_from >= 0) != (d_to >= 0)) kept.push_back(Between(from, to, d_from / (d_from - d_to)));
  }
  return kept;
}

}  // namespace

std::vector<DrawVertex> ClipToRect(std::span<const DrawVertex> corners, const Rect& rect) {
  // Written as negations so that a NaN width or height gives an empty result too.
  if (corners.size() < 3 || !(rect.width > 0) || !(rect.height > 0)) return {};
  std::vector<DrawVertex> polygon(corners.begin(), corners.end());
  polygon = KeepSide(polygon, [&](const Vector2& at) { return at.x - rect.x; });
  polygon = KeepSide(polygon, [&](const Vector2& at) { return rect.x + rect.width - at.x; });
  polygon = KeepSide(polygon, [&](const Vector2& at) { return at.y - rect.y; });
  polygon = KeepSide(polygon, [&](const Vector2& at) { return rect.y + rect.height - at.y; });
  if (polygon.size() < 3) polygon.clear();
  return polygon;
}

}  // namespace brevink
