#include "game/core/scaled_integer.hpp"

#include "platform/base/number.hpp"

namespace brevink {

float ScaledInteger::GetDirectScale(int32_t factor, bool allow_negative) {
  return GetSingleScale(0, factor, allow_negative);
}

float ScaledInteger::GetAdditiveScale(int32_t factor, bool allow_negative) {
  return GetSingleScale(ScaleRate, factor, allow_negative);
}

float ScaledInteger::GetSingleScale(int32_t base_v, int32_t factor_v, bool allow_negative) {
  int32_t sum = base_v + factor_v;  // wraps, like the rules' other 32-bit sums
  if (sum <= 0 && !allow_negative) return 0.0f;
  return static_cast<float>(sum) / static_cast<float>(ScaleRate);
}

float ScaledInteger::ConvertToPercent(int32_t factor) { return static_cast<float>(factor) * ToPercent; }

int32_t ScaledInteger::ConvertToScaledInteger(float factor) {
  // The product must be rounded to single precision before truncating: 0.7f × 10000 is 7000 in
  // single precision but 6999.9998... when widened.
  float scaled = factor * static_cast<float>(ScaleRate);
  return FloatToInt(scaled);
}

int32_t ScaledInteger::FromPercent(int32_t percent) { return percent * 100; }

}  // namespace brevink
