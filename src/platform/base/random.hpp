// Random: the engine's seeded, deterministic source of random numbers (xoshiro128**). The same seed
// gives the same sequence on every machine, and the state can be saved and put back.
#pragma once

#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

namespace brevink {

/// The generator's whole state; never all zero.
struct RandomState {
  std::array<uint32_t, 4> words{};
  bool operator==(const RandomState&) const = default;
};

class Random {
 public:
  explicit Random(uint32_t seed = 0) { Seed(seed); }

  void Seed(uint32_t seed);
  RandomState State() const { return _state; }
  /// Raises ArgumentError for the all-zero state, from which the generator never leaves.
  void SetState(const RandomState& state);

  /// 32 random bits.
  uint32_t Next();
  /// A whole number from `min` up to `max`, `max` excluded; `min` itself when they are equal. With
  /// reversed bounds the range runs downward from `min`: Range(-5, -10) gives -9 to -5.
  int32_t Range(int32_t min, int32_t max);
  /// A number between `min` and `max`, both included, in either order.
  float Range(float min, float max);
  /// A number from 0 to 1, both included.
  float Value();
  /// A point inside the circle of radius 1 or on its edge, uniformly.
  glm::vec2 InsideUnitCircle();

 private:
  /// Uniform below `bound` (> 0), without the bias of a plain modulo.
  uint32_t Below(uint32_t bound);

  RandomState _state;
};

}  // namespace brevink
