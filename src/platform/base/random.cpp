/*
 * Turns a 32-bit seed into four state words and draws every number from them through Next. The
 * integer Range goes through Below, while the float Range and InsideUnitCircle go through Value.
 * Below and InsideUnitCircle may draw more than once, so the number of steps per call varies,
 * though it is repeatable for a given state.
 */
#include "platform/base/random.hpp"

#include <algorithm>

#include "platform/base/error.hpp"

namespace brevink {

namespace {

uint32_t RotateLeft(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

// Spreads the seed's bits over the state, as the generator's authors advise.
uint64_t SplitMix64(uint64_t& x) {
  // Advances x through the reference, so the two calls in Seed give different words.
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

constexpr float kMaxFraction = 16777215.0f;  // 2^24 - 1: a float holds 24 bits exactly

}  // namespace

void Random::Seed(uint32_t seed) {
  uint64_t x = seed;
  uint64_t a = SplitMix64(x);
  uint64_t b = SplitMix64(x);
  _state.words = {static_cast<uint32_t>(a), static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(b),
                  static_cast<uint32_t>(b >> 32)};
  // An all-zero state would make Next return 0 forever.
  if (_state == RandomState{}) _state.words[0] = 1;
}

void Random::SetState(const RandomState& state) {
  if (state == RandomState{}) throw ArgumentError("the random state must not be all zero");
  _state = state;
}

uint32_t Random::Next() {
  auto& s = _state.words;
  // Taken from the old state, before the steps below change it.
  uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 11);
  return result;
}

uint32_t Random::Below(uint32_t bound) {
  // Lemire's multiply-and-reject.
  uint64_t product = static_cast<uint64_t>(Next()) * bound;
  auto low = static_cast<uint32_t>(product);
  if (low < bound) {
    // This is 2^32 modulo bound: for bound 6 it is 4, so low values 0 to 3 are drawn again and
    // each result keeps an equal share. The outer test avoids the division in most draws when
    // bound is small.
    uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = static_cast<uint64_t>(Next()) * bound;
      low = static_cast<uint32_t>(product);
    }
  }
  return static_cast<uint32_t>(product >> 32);
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (min == max) return min;
  // In 64 bits, since the distance can reach 4294967295, which still fits the uint32_t that Below
  // takes.
  int64_t span = static_cast<int64_t>(max) - min;
  uint32_t offset = Below(static_cast<uint32_t>(span > 0 ? span : -span));
  return static_cast<int32_t>(span > 0 ? min + static_cast<int64_t>(offset) : min - static_cast<int64_t>(offset));
}

float Random::Value() { return static_cast<float>(Next() >> 8) / kMaxFraction; }

float Random::Range(float min, float max) {
  float t = Value();
  float value = min + (max - min) * t;
  // Rounding in the line above could land just outside the bounds.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

glm::vec2 Random::InsideUnitCircle() {
  // Draws from the square until a point falls in the circle, about 79 percent of the time.
  while (true) {
    glm::vec2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (point.x * point.x + point.y * point.y <= 1.0f) return point;
  }
}

}  // namespace brevink
