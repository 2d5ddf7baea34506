// The scales of the damage and heal rules as pure functions. Rates are scaled integers, 10000 = 100 %;
// every scale is single precision and products truncate toward zero, as the game's numbers expect.
#pragma once

#include <cstdint>

namespace brevink::damage_formulas {

/// (10000 + v) / 10000; 0 when the 32-bit sum is not positive.
float Additive(int32_t v);
/// v / 10000; 0 when v is not positive.
float Direct(int32_t v);
/// A whole percentage as a rate.
constexpr int32_t Percent(int32_t p) { return p * 100; }
/// 1 − r / (r + 100) for r ≥ 0, clamped into [0, 1]; 1 for negative r.
float ResistFactor(int32_t resist);
/// A chance in 1/10000 against a uniform roll in [0, 1].
bool RollChance(int32_t chance, float roll);
/// scale × value in single precision, truncated toward zero; saturates instead of overflowing.
int64_t ScaleTruncate(float scale, int64_t value);

/// The terms of one component's scale, in the order they are multiplied.
struct ScaleTerms {
  float e1 = 1, e2 = 1, e3 = 1, e4 = 1, r1 = 1, e5 = 1, r2 = 1;
  float ga = 1, gb = 1, gc = 1, gd = 1, rd = 0;
  float h = 1, k = 1, reserve_rate = 1, rhs = 0, damage_scale_factor = 1;
  bool critical = false;
  float cf = 1;
};
/// (((E1·E2·E3·E4·R1·E5·R2)·GA·GB·GC·GD·(1 − RD))·H·K·reserve)·(1 − RHs)·factor, left to right; × CF on a critical.
float ComponentScale(const ScaleTerms& t);
/// max(truncate(scale × base), 1), base first converted to single precision.
int64_t ComponentValue(float scale, int64_t base);

/// The counter factor when the hit does not counter the defender but an always-counter effect is on.
float AlwaysKeZhiFactor(int32_t kezhi_always_enabled, int32_t add_damage_when_kezhi, bool is_be_kezhi);

/// heal_percent / 10000 × base × A(enhance), truncated.
int64_t HealValue(int64_t base, int32_t heal_percent, int32_t active_heal_enhance);
/// base × A(enhance), truncated.
int64_t HealValue(int64_t base, int32_t active_heal_enhance);
/// Tick power of a burn-like state: (base ÷ 2 + add) × A(enhance), truncated.
int64_t RanShaoTickValue(int64_t base_damage, int32_t add_base_damage, int32_t damage_enhance);

}  // namespace brevink::damage_formulas
