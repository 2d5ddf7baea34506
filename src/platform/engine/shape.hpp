// The volumes of colliders in world space, and the geometry that physics asks of them: the box
// around a volume, the nearest point to a point, whether two volumes share a point, and where a ray
// enters one. Volumes that merely touch count as overlapping.
#pragma once

#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/engine/geometry.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

enum class eShapeKind : std::uint8_t { Sphere, Capsule, Box };

struct WorldShape {
  eShapeKind kind = eShapeKind::Sphere;
  Vector3 center{0.0f};
  float radius = 0.0f;         // sphere, capsule
  Vector3 half_segment{0.0f};  // capsule: the inner segment runs from center - it to center + it
  glm::mat3 axes{1.0f};        // box: unit axes as columns
  Vector3 half_size{0.0f};     // box

  static WorldShape Sphere(const Vector3& center, float radius);
  static WorldShape Capsule(const Vector3& center, const Vector3& half_segment, float radius);
  static WorldShape Box(const Vector3& center, const glm::mat3& axes, const Vector3& half_size);

  Bounds Aabb() const;
  /// The point of the volume nearest to `point` (the point itself when inside).
  Vector3 ClosestPoint(const Vector3& point) const;
};

bool Overlaps(const WorldShape& a, const WorldShape& b);

struct RayEntry {
  float distance = 0.0f;
  Vector3 normal{0.0f};
};

/// Where `ray` enters the volume within `max_distance`; none when it misses or starts inside.
std::optional<RayEntry> Raycast(const WorldShape& shape, const Ray& ray, float max_distance);

/// The nearest points of two segments [p1, q1] and [p2, q2].
void ClosestPointsOfSegments(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2,
                             Vector3& on_first, Vector3& on_second);

}  // namespace brevink
