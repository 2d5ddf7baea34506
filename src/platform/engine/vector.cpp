#include "platform/engine/vector.hpp"

namespace brevink {
namespace {

/// Product of two lengths below which an angle is taken as 0 (one of the vectors is zero).
constexpr float kZeroLengthProduct = 1e-15f;
/// Squared length of a cross product of unit vectors below which they count as parallel.
constexpr float kParallelSqr = 1e-12f;

/// The angle between two unit vectors in radians, precise also for small angles.
float UnitAngleRadians(const Vector3& a, const Vector3& b) {
  return std::atan2(Magnitude(glm::cross(a, b)), glm::dot(a, b));
}

/// The unit vector `from` turned by `radians` in the plane that holds it and the unit vector `to`.
Vector3 TurnToward(const Vector3& from, const Vector3& to, float radians) {
  Vector3 across = to - from * glm::dot(from, to);
  if (SqrMagnitude(across) < kParallelSqr) across = AnyPerpendicular(from);
  across = glm::normalize(across);
  return from * std::cos(radians) + across * std::sin(radians);
}

}  // namespace

Vector3 Project(const Vector3& v, const Vector3& on_normal) {
  float sqr = SqrMagnitude(on_normal);
  if (sqr < SmallestFloat) return vector3::Zero;
  return on_normal * (glm::dot(v, on_normal) / sqr);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plane_normal) { return v - Project(v, plane_normal); }

float Angle(const Vector3& from, const Vector3& to) {
  if (Magnitude(from) * Magnitude(to) < kZeroLengthProduct) return 0.0f;
  return std::atan2(Magnitude(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

float Angle(const Vector2& from, const Vector2& to) {
  if (Magnitude(from) * Magnitude(to) < kZeroLengthProduct) return 0.0f;
  float cross = from.x * to.y - from.y * to.x;
  return std::atan2(std::fabs(cross), glm::dot(from, to)) * RadToDeg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 AnyPerpendicular(const Vector3& direction) {
  Vector3 across = ProjectOnPlane(vector3::Up, direction);
  if (SqrMagnitude(across) < kParallelSqr) across = ProjectOnPlane(vector3::Forward, direction);
  return glm::normalize(across);
}

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Clamp01(t);
  float length_a = Magnitude(a);
  float length_b = Magnitude(b);
  if (length_a <= NormalizeThreshold || length_b <= NormalizeThreshold) return Lerp(a, b, t);
  Vector3 from = a / length_a;
  Vector3 to = b / length_b;
  Vector3 direction = TurnToward(from, to, UnitAngleRadians(from, to) * t);
  return direction * LerpUnclamped(length_a, length_b, t);
}

Vector3 RotateTowards(const Vector3& current, const Vector3& target, float max_radians, float max_magnitude) {
  float length_current = Magnitude(current);
  float length_target = Magnitude(target);
  if (length_current <= NormalizeThreshold || length_target <= NormalizeThreshold) {
    return MoveTowards(current, target, max_magnitude);
  }
  Vector3 from = current / length_current;
  Vector3 to = target / length_target;
  float angle = UnitAngleRadians(from, to);
  Vector3 direction = angle <= max_radians ? to : TurnToward(from, to, max_radians);
  return direction * MoveTowards(length_current, length_target, max_magnitude);
}

}  // namespace brevink
