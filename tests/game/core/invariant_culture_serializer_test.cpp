/*
 * Checks that numbers turn into text and back by fixed rules, with a point for decimals and commas
 * for groups. Tables pair a text with the styles it is read under, since the same text may pass
 * under one style and fail under another. For a refused text the Try form must return false and
 * write zero, while the Parse form raises ParseError.
 */
#include "game/core/invariant_culture_serializer.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

using S = eNumberStyles;

TEST(InvariantCultureSerializer, WritesPlainAndFormattedNumbers) {
  EXPECT_EQ(InvariantCultureSerializer::ToString(1234), "1234");
  EXPECT_EQ(InvariantCultureSerializer::ToString(-5, "D3"), "-005");
  EXPECT_EQ(InvariantCultureSerializer::ToString(1234567, "N0"), "1,234,567");
  EXPECT_EQ(InvariantCultureSerializer::ToString(1.5f), "1.5");
  EXPECT_EQ(InvariantCultureSerializer::ToString(0.1f), "0.1");
  // The float nearest to 2.345 is about 2.34500003, just above the half, so two decimals give
  // 2.35.
  EXPECT_EQ(InvariantCultureSerializer::ToString(2.345f, "0.00"), "2.35");
}

TEST(InvariantCultureSerializer, ReadsIntegersAsTheirStylesAllow) {
  struct Case {
    std::string_view text;
    S style;
    int32_t value;
  };
  // Styles widen what is read: 12.00 passes under Number as its fraction is zero, and FFFFFFFF
  // fills 32 bits, which as a signed value is -1.
  const Case good[] = {
      {" +42 ", S::Integer, 42},
      {"-2147483648", S::Integer, std::numeric_limits<int32_t>::min()},
      {"1,000", S::Number, 1000},
      {"12.00", S::Number, 12},
      {"5-", S::Number, -5},
      {"(7)", S::Any, -7},
      {"1e3", S::Any, 1000},
      {"FF", S::HexNumber, 255},
      {" FFFFFFFF ", S::HexNumber, -1},
  };
  for (const Case& c : good) EXPECT_EQ(InvariantCultureSerializer::ParseInt(c.text, c.style), c.value) << c.text;

  // Some of these texts pass above under wider styles. 2147483648 is one past the largest int32_t,
  // and 100000000 in hexadecimal needs 33 bits.
  const Case bad[] = {
      {"", S::Integer, 0},
      {"1,000", S::Integer, 0},
      {"2147483648", S::Integer, 0},
      {"12.5", S::Number, 0},
      {"12.0", S::Integer, 0},
      {"1 2", S::Integer, 0},
      {"+", S::Integer, 0},
      {"1e3", S::Integer, 0},
      {"(7", S::Any, 0},
      {"100000000", S::HexNumber, 0},
      {"0x10", S::HexNumber, 0},
      {"١٢", S::Integer, 0},  // Arabic-Indic digits
  };
  for (const Case& c : bad) {
    // Starts off zero, so that the zero afterwards must have been written by the failed call.
    int32_t value = 99;
    EXPECT_FALSE(InvariantCultureSerializer::TryParseInt(c.text, c.style, value)) << c.text;
    EXPECT_EQ(value, 0) << c.text;
    EXPECT_THROW(InvariantCultureSerializer::ParseInt(c.text, c.style), ParseError) << c.text;
  }
  int32_t value = 0;
  EXPECT_TRUE(InvariantCultureSerializer::TryParseInt(" -17", value));
  EXPECT_EQ(value, -17);
}

TEST(InvariantCultureSerializer, ReadsFloatsWithPointAndGroupsNeverTheOtherWayRound) {
  EXPECT_EQ(InvariantCultureSerializer::ParseFloat("1,234.5"), 1234.5f);
  EXPECT_EQ(InvariantCultureSerializer::ParseFloat("1,5"), 15.0f);  // a group separator, not a point
  EXPECT_EQ(InvariantCultureSerializer::ParseFloat(" -0.25 "), -0.25f);
  EXPECT_EQ(InvariantCultureSerializer::ParseFloat("1.5e3"), 1500.0f);
  EXPECT_EQ(InvariantCultureSerializer::ParseFloat(".5"), 0.5f);
  EXPECT_EQ(InvariantCultureSerializer::ParseFloat("(2.5)", S::Float | S::AllowParentheses), -2.5f);

  for (std::string_view text : {"", "abc", "1e", "1.5.2", "1e99", "NaN", "1,5"}) {
    float value = 9;
    // Drops the thousands style for 1,5, which would otherwise read as 15 and pass.
    S style = text == "1,5" ? S::Float : S::Float | S::AllowThousands;
    EXPECT_FALSE(InvariantCultureSerializer::TryParseFloat(text, style, value)) << text;
    EXPECT_EQ(value, 0.0f) << text;
  }
  EXPECT_THROW(InvariantCultureSerializer::ParseFloat("1.5", S::Integer), ParseError);
  EXPECT_THROW(InvariantCultureSerializer::ParseFloat("FF", S::HexNumber), ParseError);
  float value = 0;
  EXPECT_TRUE(InvariantCultureSerializer::TryParseFloat("3.25", value));
  EXPECT_EQ(value, 3.25f);
}

}  // namespace
}  // namespace brevink
