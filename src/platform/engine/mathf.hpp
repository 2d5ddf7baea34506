// Scalar helpers of the game's maths: clamping, interpolation, angles in degrees and wrapping.
// All in single precision. Conversions to integers live with the safe cast in platform/base/number.hpp.
#pragma once

#include <cmath>
#include <limits>

namespace brevink {

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180.0f;
inline constexpr float RadToDeg = 180.0f / Pi;
/// The smallest positive float (a denormal); the rules' "float epsilon".
inline constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();

/// `value` limited to [min, max]; unlike std::clamp it is defined for min > max (min wins).
template <class T>
constexpr T Clamp(T value, T min, T max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// a + (b - a) × t with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

/// Where `value` lies between a and b, clamped to [0, 1]; 0 when a equals b.
constexpr float InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

/// `current` moved toward `target` by at most `max_delta`, never past it.
inline float MoveTowards(float current, float target, float max_delta) {
  if (std::fabs(target - current) <= max_delta) return target;
  return current + (target > current ? max_delta : -max_delta);
}

/// `t` wrapped into [0, length).
inline float Repeat(float t, float length) {
  float wrapped = Clamp(t - std::floor(t / length) * length, 0.0f, length);
  return wrapped >= length ? 0.0f : wrapped;
}

/// `t` going back and forth between 0 and `length`.
inline float PingPong(float t, float length) {
  float wrapped = Repeat(t, length * 2.0f);
  return length - std::fabs(wrapped - length);
}

/// The shortest turn, in degrees within (-180, 180], from `current` to `target`.
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  return delta > 180.0f ? delta - 360.0f : delta;
}

/// Interpolation between two angles in degrees along the shortest turn; t clamped to [0, 1].
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

/// Equality within a millionth of the larger magnitude (for floats that went through arithmetic).
inline bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, SmallestFloat * 8.0f);
}

/// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

}  // namespace brevink
