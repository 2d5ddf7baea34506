// ScaledInteger: the fixed-point convention of the game's rules, in which the integer 10000 stands for
// 1.0 (100 %). Bonuses and rates are stored so, and turn into single-precision factors here.
#pragma once

#include <cstdint>

namespace brevink {

class ScaledInteger {
 public:
  static constexpr int32_t ScaleRate = 10000;
  static constexpr float ToPercent = 0.01f;

  /// factor / 10000; 0 for a factor of 0 or less unless negatives are allowed.
  static float GetDirectScale(int32_t factor, bool allow_negative = false);
  /// (factor + 10000) / 10000, a bonus as a multiplier (2500 gives 1.25); 0 for a sum of 0 or less
  /// unless negatives are allowed.
  static float GetAdditiveScale(int32_t factor, bool allow_negative = false);
  /// factor × 0.01: 10000 gives 100.
  static float ConvertToPercent(int32_t factor);
  /// factor × 10000 in single precision, truncated toward zero (0.7 gives 7000, 0.12345 gives 1234);
  /// saturates beyond the 32-bit range.
  static int32_t ConvertToScaledInteger(float factor);
  /// percent × 100: 35 gives 3500.
  static int32_t FromPercent(int32_t percent);

 private:
  static float GetSingleScale(int32_t base_v, int32_t factor_v, bool allow_negative);
};

}  // namespace brevink
