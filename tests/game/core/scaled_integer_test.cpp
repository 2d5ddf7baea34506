/*
 * Pins the conversions between integers counted in ten-thousandths and float factors or percents,
 * with their floor at zero and the handling of floats that no int32_t can hold.
 */
#include "game/core/scaled_integer.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace brevink {
namespace {

TEST(ScaledInteger, FactorsOfTenThousand) {
  EXPECT_EQ(ScaledInteger::GetDirectScale(2500), 0.25f);
  // A negative result is floored at 0 unless the second argument is true, which gives -0.5 for the
  // same input.
  EXPECT_EQ(ScaledInteger::GetDirectScale(-5000), 0.0f);
  EXPECT_EQ(ScaledInteger::GetDirectScale(-5000, true), -0.5f);
  EXPECT_EQ(ScaledInteger::GetAdditiveScale(2500), 1.25f);
  EXPECT_EQ(ScaledInteger::GetAdditiveScale(-2500), 0.75f);
  EXPECT_EQ(ScaledInteger::GetAdditiveScale(-10000), 0.0f);
  EXPECT_EQ(ScaledInteger::GetAdditiveScale(-12000), 0.0f);
  EXPECT_EQ(ScaledInteger::GetAdditiveScale(-12000, true), -0.2f);
  EXPECT_EQ(ScaledInteger::ConvertToPercent(10000), 100.0f);
  EXPECT_EQ(ScaledInteger::FromPercent(35), 3500);
}

TEST(ScaledInteger, ScaledIntegersAreSinglePrecisionProductsTruncated) {
  EXPECT_EQ(ScaledInteger::ConvertToScaledInteger(1.5f), 15000);
  // The product is about 1234.5 and its fraction is dropped.
  EXPECT_EQ(ScaledInteger::ConvertToScaledInteger(0.12345f), 1234);
  EXPECT_EQ(ScaledInteger::ConvertToScaledInteger(0.7f), 7000);  // 6999 if widened before multiplying
  EXPECT_EQ(ScaledInteger::ConvertToScaledInteger(-0.7f), -7000);
  // The product 1e14 does not fit an int32_t and is clamped to the maximum; NaN becomes 0.
  EXPECT_EQ(ScaledInteger::ConvertToScaledInteger(1e10f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(ScaledInteger::ConvertToScaledInteger(std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace brevink
