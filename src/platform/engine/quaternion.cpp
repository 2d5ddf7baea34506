#include "platform/engine/quaternion.hpp"

namespace brevink {
namespace {

/// Squared length of the sum of two unit vectors below which they count as opposite.
constexpr float kOppositeSqr = 1e-10f;
/// Cosine of the pitch below which the yaw and roll axes coincide (gimbal lock).
constexpr float kGimbalLockCos = 1e-6f;

Quaternion AboutUnitAxis(float degrees, const Vector3& axis) {
  float half = degrees * DegToRad * 0.5f;
  float sine = std::sin(half);
  return Quaternion(std::cos(half), axis.x * sine, axis.y * sine, axis.z * sine);
}

/// An angle in degrees wrapped into [0, 360).
float Wrap360(float degrees) { return Repeat(degrees, 360.0f); }

}  // namespace

Quaternion Euler(float x, float y, float z) {
  return AboutUnitAxis(y, vector3::Up) * AboutUnitAxis(x, vector3::Right) * AboutUnitAxis(z, vector3::Forward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  // For R = Ry · Rx · Rz: row 1 is (cos x sin z, cos x cos z, -sin x); column 2 is
  // (sin y cos x, -sin x, cos y cos x).
  glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));  // m[column][row]
  float sin_x = -m[2][1];
  float cos_x = std::sqrt(m[0][1] * m[0][1] + m[1][1] * m[1][1]);
  float x = std::atan2(sin_x, cos_x);
  float y;
  float z;
  if (cos_x > kGimbalLockCos) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Only y ∓ z is defined; put all of it into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return Vector3(Wrap360(x * RadToDeg), Wrap360(y * RadToDeg), Wrap360(z * RadToDeg));
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  float length = Magnitude(axis);
  if (length == 0.0f) return quaternion::Identity;
  return AboutUnitAxis(degrees, axis / length);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Normalized(forward);
  if (f == vector3::Zero) return quaternion::Identity;
  Vector3 right = Normalized(glm::cross(up, f));
  if (right == vector3::Zero) return FromToRotation(vector3::Forward, f);
  Vector3 true_up = glm::cross(f, right);
  return glm::normalize(glm::quat_cast(glm::mat3(right, true_up, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 a = Normalized(from);
  Vector3 b = Normalized(to);
  if (a == vector3::Zero || b == vector3::Zero) return quaternion::Identity;
  Vector3 half = a + b;
  if (SqrMagnitude(half) < kOppositeSqr) {
    Vector3 axis = AnyPerpendicular(a);
    return Quaternion(0.0f, axis.x, axis.y, axis.z);
  }
  // The turn from a to b is twice the turn from a to the half-way direction.
  half = glm::normalize(half);
  Vector3 axis = glm::cross(a, half);
  return glm::normalize(Quaternion(glm::dot(a, half), axis.x, axis.y, axis.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float max_degrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f || angle <= max_degrees) return to;
  return glm::normalize(glm::slerp(from, to, max_degrees / angle));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  Quaternion turn = glm::conjugate(a) * b;
  float sine = std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z);
  return 2.0f * std::atan2(sine, std::fabs(turn.w)) * RadToDeg;
}

}  // namespace brevink
