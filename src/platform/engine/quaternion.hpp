// Rotations as GLM quaternions, with the game's conventions: Euler angles in degrees, applied about z,
// then x, then y, read back in [0, 360). `rotation * vector` turns a vector, `a * b` turns by b, then a.
// Note that GLM's constructor takes (w, x, y, z).
#pragma once

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/vector.hpp"

namespace brevink {

using Quaternion = glm::quat;

namespace quaternion {
inline constexpr Quaternion Identity{1.0f, 0.0f, 0.0f, 0.0f};
}  // namespace quaternion

/// The rotation by z degrees about z, then x about x, then y about y.
Quaternion Euler(float x, float y, float z);
inline Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
/// Euler angles of a rotation, each in [0, 360); x is kept within [0, 90] or [270, 360).
Vector3 EulerAngles(const Quaternion& rotation);

/// The rotation by `degrees` about `axis` (any length); identity for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// The rotation that turns Forward onto `forward` and Up as near to `up` as it can; identity for a
/// zero `forward`. When `up` is zero or parallel to `forward`, the shortest turn from Forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vector3::Up);

/// The shortest rotation that turns the direction `from` onto the direction `to`; identity when either
/// is zero; half a turn about AnyPerpendicular(from) when they are opposite.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Spherical interpolation along the shorter arc, t clamped to [0, 1].
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
/// `from` turned toward `to` by at most `max_degrees`.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float max_degrees);

/// The angle in degrees, in [0, 180], of the turn between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);

inline Quaternion Inverse(const Quaternion& rotation) { return glm::inverse(rotation); }

}  // namespace brevink
