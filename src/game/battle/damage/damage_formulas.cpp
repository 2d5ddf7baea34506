/*
 * Turns scaled-integer rates into float factors and applies them to damage, heals and state ticks.
 * Additive serves bonuses around 100 % and Direct serves plain shares; the other functions build
 * on these two. For a hit, ComponentScale folds the prepared terms into one factor, which
 * ComponentValue applies to the base. Nothing here keeps state, and the random roll is passed in.
 */
#include "game/battle/damage/damage_formulas.hpp"

#include <algorithm>

#include "platform/base/number.hpp"

namespace brevink::damage_formulas {

namespace {
constexpr float kRateScale = 10000.0f;
constexpr float kBeKeZhiPenalty = 0.3f;
constexpr float kAlwaysKeZhiBase = 0.5f;
}  // namespace

float Additive(int32_t v) {
  // 2500 gives 1.25, and -10000 or lower gives 0, so a large penalty cannot turn the product
  // negative.
  const int32_t sum = 10000 + v;  // wraps like the game's 32-bit sums
  return sum <= 0 ? 0.0f : static_cast<float>(sum) / kRateScale;
}

float Direct(int32_t v) { return v <= 0 ? 0.0f : static_cast<float>(v) / kRateScale; }

float ResistFactor(int32_t resist) {
  // The floor at 0 keeps the divisor at 100 or more. A resist of 100 gives 0.5 and 300 gives 0.25.
  const float r = static_cast<float>(std::max(resist, 0));
  return std::clamp(1.0f - r / (r + 100.0f), 0.0f, 1.0f);
}

// The first test makes a zero chance fail even on a roll of exactly 0.
bool RollChance(int32_t chance, float roll) { return chance > 0 && roll <= static_cast<float>(chance) / kRateScale; }

int64_t ScaleTruncate(float scale, int64_t value) {
  // A float holds whole numbers exactly only up to 16777216, so larger values may be rounded
  // before scaling.
  const float product = scale * static_cast<float>(value);
  return FloatToInt64(product);
}

float ComponentScale(const ScaleTerms& t) {
  float scale = t.e1 * t.e2 * t.e3 * t.e4 * t.r1 * t.e5 * t.r2;
  scale = scale * t.ga * t.gb * t.gc * t.gd * (1.0f - t.rd);
  scale = scale * t.h * t.k * t.reserve_rate;
  scale = scale * (1.0f - t.rhs) * t.damage_scale_factor;
  if (t.critical) scale = t.cf * scale;
  return scale;
}

int64_t ComponentValue(float scale, int64_t base) {
  const float product = scale * static_cast<float>(base);
  return std::max<int64_t>(FloatToInt64(product), 1);
}

float AlwaysKeZhiFactor(int32_t kezhi_always_enabled, int32_t add_damage_when_kezhi, bool is_be_kezhi) {
  // With 10000 and 2000 this is 1 × (0.2 + 0.5) + 1 = 1.7, or 1.4 when the hit is itself
  // countered.
  float k = Direct(kezhi_always_enabled) * (Direct(add_damage_when_kezhi) + kAlwaysKeZhiBase) + 1.0f;
  if (is_be_kezhi) k -= kBeKeZhiPenalty;
  return k;
}

int64_t HealValue(int64_t base, int32_t heal_percent, int32_t active_heal_enhance) {
  const float scale = Direct(heal_percent) * static_cast<float>(base);
  return FloatToInt64(scale * Additive(active_heal_enhance));
}

int64_t HealValue(int64_t base, int32_t active_heal_enhance) {
  return FloatToInt64(static_cast<float>(base) * Additive(active_heal_enhance));
}

int64_t RanShaoTickValue(int64_t base_damage, int32_t add_base_damage, int32_t damage_enhance) {
  // The halving is an integer division: 101 with a bonus of 10 gives 50 + 10 = 60, and an enhance
  // of 5000 makes it 90.
  const int64_t base = base_damage / 2 + add_base_damage;
  return FloatToInt64(static_cast<float>(base) * Additive(damage_enhance));
}

}  // namespace brevink::damage_formulas
