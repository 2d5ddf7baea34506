/*
 * Does the box and plane maths and formats rectangles for the log. Boxes are compared and grown by
 * their corners, and MinMax turns grown corners back into centre and half-size.
 */
#include "platform/engine/geometry.hpp"

#include <fmt/format.h>

namespace brevink {

std::string ToString(const Rect& rect) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", rect.x, rect.y, rect.width, rect.height);
}

// On one axis, centre 0 and half-size 1 given the point 3 spans -1 to 3: centre 1, half-size 2. A
// default box already holds the origin and keeps it.
void Bounds::Encapsulate(const Vector3& point) { *this = MinMax(glm::min(Min(), point), glm::max(Max(), point)); }

void Bounds::Encapsulate(const Bounds& other) {
  *this = MinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

bool Bounds::Contains(const Vector3& point) const {
  Vector3 min = Min();
  Vector3 max = Max();
  return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
         point.z <= max.z;
}

bool Bounds::Intersects(const Bounds& other) const {
  Vector3 min = Min();
  Vector3 max = Max();
  Vector3 other_min = other.Min();
  Vector3 other_max = other.Max();
  return min.x <= other_max.x && max.x >= other_min.x && min.y <= other_max.y && max.y >= other_min.y &&
         min.z <= other_max.z && max.z >= other_min.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const { return glm::clamp(point, Min(), Max()); }

Plane Plane::FromNormalAndPoint(const Vector3& normal, const Vector3& point) {
  Vector3 unit = Normalized(normal);
  return {unit, -glm::dot(unit, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  float along = glm::dot(ray.direction, normal);
  // Guards the division; a ray lying in the plane also gives none. For the plane y = 3, a ray
  // straight down from height 5 gives -(5 - 3) / -1 = 2.
  if (along == 0.0f) return std::nullopt;
  return -(glm::dot(ray.origin, normal) + distance) / along;
}

}  // namespace brevink
