// 4×4 matrices (GLM's, column-major: m[column][row]) for placing objects and projecting views.
// A matrix maps column vectors: Matrix * point.
#pragma once

#include <glm/glm.hpp>

#include "platform/engine/quaternion.hpp"

namespace brevink {

using Matrix4x4 = glm::mat4;

/// Scales, then rotates, then moves: the placement of an object in its parent's space.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

/// The placement of an object at `from` whose forward axis points at `to` and whose up axis is as near
/// to `up` as it can be (see LookRotation); unscaled.
Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up = vector3::Up);

/// Maps the box [left, right] × [bottom, top] × [near, far] of a view that looks along +z onto the cube
/// from -1 to 1 on each axis.
Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far);

/// A point through the matrix, divided by the resulting w when the matrix projects.
Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point);
/// A direction through the matrix: rotated and scaled, not moved.
Vector3 MultiplyDirection(const Matrix4x4& matrix, const Vector3& direction);

inline Matrix4x4 Inverse(const Matrix4x4& matrix) { return glm::inverse(matrix); }

}  // namespace brevink
