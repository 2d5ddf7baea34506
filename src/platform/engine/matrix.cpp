/*
 * Builds placement and projection matrices column by column and carries points and directions
 * through them.
 */
#include "platform/engine/matrix.hpp"

namespace brevink {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  glm::mat3 turn = glm::mat3_cast(rotation);
  Matrix4x4 matrix(1.0f);
  // Each column is a rotated axis times its own scale, which is why scaling acts before rotation.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] = Vector4(turn[axis] * scale[axis], 0.0f);
  matrix[3] = Vector4(position, 1.0f);
  return matrix;
}

Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up) {
  return TRS(from, LookRotation(to - from, up), vector3::One);
}

Matrix4x4 Orthographic(float left, float right, float bottom, float top, float near, float far) {
  Matrix4x4 matrix(1.0f);
  matrix[0][0] = 2.0f / (right - left);
  matrix[1][1] = 2.0f / (top - bottom);
  // Depth with near 1 and far 11: the factor is 0.2 and the offset -1.2, so z = 1 gives -1 and z =
  // 11 gives 1.
  matrix[2][2] = 2.0f / (far - near);
  matrix[3][0] = -(right + left) / (right - left);
  matrix[3][1] = -(top + bottom) / (top - bottom);
  matrix[3][2] = -(far + near) / (far - near);
  return matrix;
}

Vector3 MultiplyPoint(const Matrix4x4& matrix, const Vector3& point) {
  Vector4 result = matrix * Vector4(point, 1.0f);
  // A w of 0 is left undivided, as dividing would give infinities or NaN.
  if (result.w != 1.0f && result.w != 0.0f) return Vector3(result) / result.w;
  return Vector3(result);
}

Vector3 MultiplyDirection(const Matrix4x4& matrix, const Vector3& direction) { return glm::mat3(matrix) * direction; }

}  // namespace brevink
