/*
 * Checks text-to-number parsing and the conversions from floating point to integers. Each Try
 * parse reports success and writes its output in both cases, with zero on failure, while the
 * strict parses raise ParseError. The conversions give a defined result for any input tried here,
 * including NaN and values out of range.
 */
#include "platform/base/number.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

TEST(Number, TolerantIntegerParseAcceptsOnlySignedDigitsBetweenBlanks) {
  struct Case {
    const char* text;
    bool ok;
    int32_t value;
  };
  // The rows step across both int32 limits, where one past either end fails instead of wrapping.
  // Length alone is no overflow, as leading zeros don't count: fourteen characters still give 42.
  const Case cases[] = {
      {"12", true, 12},
      {" 12 ", true, 12},
      {"\t-7\r\n", true, -7},
      {"+5", true, 5},
      {"-0", true, 0},
      {"999999999", true, 999999999},
      {"-999999999", true, -999999999},
      {"1000000000", true, 1000000000},
      {"00000000000042", true, 42},
      {"7x", false, 0},
      {"-12 3", false, 0},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<int32_t>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"-", false, 0},
      {"1.0", false, 0},
      {"abc", false, 0},
      {"1 2", false, 0},
      {"+-1", false, 0},
      {"0x10", false, 0},
      {"１２", false, 0},  // full-width digits are not digits here
  };
  for (const Case& c : cases) {
    // Starting from 99 shows that a failed parse really writes 0 and doesn't leave the old value
    // in place.
    int32_t value = 99;
    EXPECT_EQ(TryParseInt32(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

TEST(Number, SixtyFourBitParseReachesBothLimits) {
  int64_t value = 1;
  EXPECT_TRUE(TryParseInt64("-9223372036854775808", value));
  EXPECT_EQ(value, std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(TryParseInt64(" 9223372036854775807", value));
  EXPECT_EQ(value, std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(TryParseInt64("9223372036854775808", value));
  // The maximum from the previous parse has been overwritten by the failure.
  EXPECT_EQ(value, 0);
}

TEST(Number, StrictParsesRaiseOnBadText) {
  EXPECT_EQ(ParseInt32(" 42"), 42);
  EXPECT_EQ(ParseInt64("-1"), -1);
  EXPECT_THROW(ParseInt32(""), ParseError);
  EXPECT_THROW(ParseInt32("2147483648"), ParseError);
  EXPECT_THROW(ParseInt64("x"), ParseError);
  EXPECT_FLOAT_EQ(ParseFloat("2.5"), 2.5f);
  // The decimal separator is a point, and a comma is an error rather than the end of the number.
  EXPECT_THROW(ParseFloat("2,5"), ParseError);
  EXPECT_THROW(ParseDouble("NaN"), ParseError);
}

TEST(Number, DecimalParseKnowsPointSignAndExponentButNotNamesOrHex) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  // The two ends of the range differ: 1e-60 is too small for a float and succeeds as 0, while 1e60
  // is too large and fails.
  const Case cases[] = {
      {"1.5", true, 1.5f},       {" -0.25 ", true, -0.25f}, {"+3", true, 3.0f},      {".5", true, 0.5f},
      {"5.", true, 5.0f},        {"1e3", true, 1000.0f},    {"2.5E-1", true, 0.25f}, {"1e+2", true, 100.0f},
      {"1e-60", true, 0.0f},     {"1e60", false, 0.0f},     {"", false, 0.0f},       {".", false, 0.0f},
      {"1e", false, 0.0f},       {"e5", false, 0.0f},       {"NaN", false, 0.0f},    {"inf", false, 0.0f},
      {"Infinity", false, 0.0f}, {"0x1p3", false, 0.0f},    {"1,5", false, 0.0f},    {"1.5f", false, 0.0f},
      {"- 1", false, 0.0f},
  };
  for (const Case& c : cases) {
    float value = 99;
    EXPECT_EQ(TryParseFloat(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  double d = 0;
  EXPECT_TRUE(TryParseDouble("0.1", d));
  // An exact comparison is right here, because a correctly rounded parse gives the same double as
  // the literal.
  EXPECT_EQ(d, 0.1);
  // The text that overflowed a float fits a double, whose own limit lies between this and 1e400.
  EXPECT_TRUE(TryParseDouble("1e60", d));
  EXPECT_EQ(d, 1e60);
  EXPECT_FALSE(TryParseDouble("1e400", d));
}

TEST(Number, FloatToIntTruncatesSaturatesAndMapsNanToZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(FloatToInt(2.9f), 2);
  EXPECT_EQ(FloatToInt(-2.9f), -2);
  // A plain cast of an out-of-range value is undefined behaviour in C++, so the limits have to be
  // applied before converting.
  EXPECT_EQ(FloatToInt(3e9f), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(FloatToInt(-3e9f), std::numeric_limits<int32_t>::min());
  // Floats just below 2^31 are 128 apart, so this value shows that the clamp doesn't start too
  // early.
  EXPECT_EQ(FloatToInt(2147483520.0f), 2147483520);  // the largest float below 2^31
  EXPECT_EQ(FloatToInt(inf), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(FloatToInt(-inf), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(FloatToInt(nan), 0);
  EXPECT_EQ(FloatToInt64(9.3e18), std::numeric_limits<int64_t>::max());
  // Truncation goes towards zero, and the value has more digits than a float could hold.
  EXPECT_EQ(FloatToInt64(-12345678901.7), -12345678901);
  EXPECT_EQ(FloatToInt64(nan), 0);
}

TEST(Number, RoundingToIntSendsHalvesToEven) {
  // Halves go to the even neighbour, so 1.5 and 2.5 both give 2, and 1e10 is clamped to the int32
  // maximum.
  const std::pair<double, int32_t> round_cases[] = {
      {0.5, 0},   {1.5, 2}, {2.5, 2}, {-0.5, 0},  {-1.5, -2},
      {-2.5, -2}, {2.4, 2}, {2.6, 3}, {-2.6, -3}, {1e10, std::numeric_limits<int32_t>::max()}};
  for (auto [value, expected] : round_cases) EXPECT_EQ(RoundToInt(value), expected) << value;
  EXPECT_EQ(RoundToInt(std::nan("")), 0);
  // Floor goes down even for negative values, where truncation would give 0.
  EXPECT_EQ(FloorToInt(-0.5f), -1);
  EXPECT_EQ(FloorToInt(1.999f), 1);
  EXPECT_EQ(CeilToInt(0.001f), 1);
  EXPECT_EQ(CeilToInt(-1.5f), -1);
}

}  // namespace
}  // namespace brevink
