// The game's 2-, 3- and 4-vectors (GLM's) and the operations its rules use on them. The space is
// left-handed: x right, y up, z forward. Angles are in degrees unless a name says radians.
#pragma once

#include <cmath>

#include <glm/glm.hpp>

#include "platform/engine/mathf.hpp"

namespace brevink {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

namespace vector2 {
inline constexpr Vector2 Zero{0.0f, 0.0f};
inline constexpr Vector2 One{1.0f, 1.0f};
inline constexpr Vector2 Up{0.0f, 1.0f};
inline constexpr Vector2 Right{1.0f, 0.0f};
}  // namespace vector2

namespace vector3 {
inline constexpr Vector3 Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
}  // namespace vector3

/// A vector no longer than this normalises to zero.
inline constexpr float NormalizeThreshold = 1e-5f;

template <glm::length_t L, glm::qualifier Q>
float SqrMagnitude(const glm::vec<L, float, Q>& v) {
  return glm::dot(v, v);
}

template <glm::length_t L, glm::qualifier Q>
float Magnitude(const glm::vec<L, float, Q>& v) {
  return std::sqrt(SqrMagnitude(v));
}

template <glm::length_t L, glm::qualifier Q>
float Distance(const glm::vec<L, float, Q>& a, const glm::vec<L, float, Q>& b) {
  return Magnitude(a - b);
}

template <glm::length_t L, glm::qualifier Q>
float Dot(const glm::vec<L, float, Q>& a, const glm::vec<L, float, Q>& b) {
  return glm::dot(a, b);
}

/// The unit vector along `v`; the zero vector when `v` is no longer than NormalizeThreshold.
template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> Normalized(const glm::vec<L, float, Q>& v) {
  float length = Magnitude(v);
  if (length > NormalizeThreshold) return v / length;
  return glm::vec<L, float, Q>(0.0f);
}

/// Component-wise product.
template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> Scale(const glm::vec<L, float, Q>& a, const glm::vec<L, float, Q>& b) {
  return a * b;
}

/// a + (b - a) × t with t clamped to [0, 1].
template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> Lerp(const glm::vec<L, float, Q>& a, const glm::vec<L, float, Q>& b, float t) {
  return a + (b - a) * Clamp01(t);
}

/// `current` moved toward `target` by at most `max_distance`, never past it.
template <glm::length_t L, glm::qualifier Q>
glm::vec<L, float, Q> MoveTowards(const glm::vec<L, float, Q>& current, const glm::vec<L, float, Q>& target,
                                  float max_distance) {
  glm::vec<L, float, Q> delta = target - current;
  float distance = Magnitude(delta);
  if (distance == 0.0f || distance <= max_distance) return target;
  return current + delta / distance * max_distance;
}

/// The game's vector equality: the squared length of the difference is below 1e-10.
template <glm::length_t L, glm::qualifier Q>
bool Approximately(const glm::vec<L, float, Q>& a, const glm::vec<L, float, Q>& b) {
  return SqrMagnitude(a - b) < 1e-10f;
}

/// Cross product; in this left-handed space Cross(Up, Forward) is Right.
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

/// The part of `v` along `on_normal` (any length); zero when `on_normal` is zero.
Vector3 Project(const Vector3& v, const Vector3& on_normal);
/// `v` without its part along `plane_normal`.
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& plane_normal);

/// The unsigned angle between two vectors in degrees, in [0, 180]; 0 when either is a zero vector.
float Angle(const Vector3& from, const Vector3& to);
float Angle(const Vector2& from, const Vector2& to);
/// The angle from `from` to `to`, positive when the turn runs clockwise seen from the tip of `axis`
/// (so SignedAngle(Forward, Right, Up) is +90).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

/// Spherical interpolation: the direction turns at a steady rate from `a` to `b` while the length
/// goes linearly; t clamped to [0, 1]. Opposite directions turn about a perpendicular axis.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
/// `current` turned toward `target` by at most `max_radians`, its length moved toward the target's by
/// at most `max_magnitude`.
Vector3 RotateTowards(const Vector3& current, const Vector3& target, float max_radians, float max_magnitude);

/// A unit vector perpendicular to the unit vector `direction`: Up without its part along `direction`,
/// or Forward likewise when `direction` is vertical. Opposite directions turn about it.
Vector3 AnyPerpendicular(const Vector3& direction);

}  // namespace brevink
