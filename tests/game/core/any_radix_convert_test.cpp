/*
 * Checks conversion from text to integer (x2h), integer to text (h2x) and text to text between
 * bases (X2X), for bases 2 to 62. Digits run 0-9, then A-Z for 10 to 35, then a-z for 36 to 61, so
 * case matters even in base 16. A failure yields 0 or empty text, which valid input can yield as
 * well, so the tests read the log along with the value.
 */
#include "game/core/any_radix_convert.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class AnyRadixConvertTest : public EngineFixture {};

TEST_F(AnyRadixConvertTest, ReadsDigitsOfEveryBaseExactly) {
  struct Case {
    std::string_view text;
    int32_t base;
    int64_t value;
  };
  // For example, "zz" is 61 * 62 + 61 = 3843, and " 1A " is 62 + 10 = 72.
  const Case cases[] = {
      {"10", 62, 62},
      {"zz", 62, 3843},
      {" 1A ", 62, 72},  // blanks trimmed
      {"", 10, 0},
      {"  ", 10, 0},
      {"Ff", 62, 15 * 62 + 41},   // upper and lower case are different digits
      {"100000", 62, 916132832},  // 62^5, exact
      {"1000000", 62, 56800235584},
      {"7FFFFFFFFFFFFFFF", 16, std::numeric_limits<int64_t>::max()},
      {"11111111", 2, 255},
  };
  for (const Case& c : cases) EXPECT_EQ(AnyRadixConvert::x2h(c.text, c.base), c.value) << c.text;
}

TEST_F(AnyRadixConvertTest, BadDigitsBasesAndOverflowGiveZeroWithAnError) {
  struct Case {
    std::string_view text;
    int32_t base;
    std::string_view error;
  };
  // The error names the first offending character whole, even when it takes several bytes in
  // UTF-8. Hexadecimal 8000000000000000 is 2^63, one past the int64_t maximum, and a bad base is
  // refused even for the text "0".
  const Case cases[] = {
      {"a", 16, "The argument \"a\" is not in 16 system."},  // a is 36 here, not 10
      {"-5", 10, "The argument \"-\" is not in 10 system."},
      {"1é", 62, "The argument \"é\" is not in 62 system."},
      {"8000000000000000", 16, "too large"},
      {"zzzzzzzzzzzzzzzzzzzz", 62, "too large"},
      {"1", 63, "The fromBase radix \"63\" is not in the range 2..62."},
      {"0", 1, "The fromBase radix \"1\" is not in the range 2..62."},
  };
  for (const Case& c : cases) {
    log.Clear();
    EXPECT_EQ(AnyRadixConvert::x2h(c.text, c.base), 0) << c.text;
    EXPECT_EQ(log.Count(eLogLevel::Error), 1) << c.text;
    EXPECT_TRUE(log.Contains(eLogLevel::Error, c.error)) << log.Errors();
  }
  log.Clear();
}

TEST_F(AnyRadixConvertTest, WritesMagnitudesWithoutSignAndZeroAsEmpty) {
  EXPECT_EQ(AnyRadixConvert::h2x(0, 62), "");
  EXPECT_EQ(AnyRadixConvert::h2x(3843, 62), "zz");
  EXPECT_EQ(AnyRadixConvert::h2x(61, 62), "z");
  EXPECT_EQ(AnyRadixConvert::h2x(-61, 62), "z");
  EXPECT_EQ(AnyRadixConvert::h2x(255, 2), "11111111");
  // The magnitude here is 2^63, which int64_t cannot hold, so plain negation would overflow.
  EXPECT_EQ(AnyRadixConvert::h2x(std::numeric_limits<int64_t>::min(), 16), "8000000000000000");
  EXPECT_EQ(AnyRadixConvert::h2x(916132832, 62), "100000");
  for (int32_t base : {0, 1, 63, -2}) {
    log.Clear();
    EXPECT_EQ(AnyRadixConvert::h2x(10, base), "") << base;
    EXPECT_TRUE(
        log.Contains(eLogLevel::Error, "The toBase radix \"" + std::to_string(base) + "\" is not in the range 2..62."));
  }
  log.Clear();
}

TEST_F(AnyRadixConvertTest, ConvertsBetweenBasesAndChecksBothBases) {
  EXPECT_EQ(AnyRadixConvert::X2X("zz", 62, 16), "F03");
  // F03 is 15 * 256 + 3 = 3843, the same number as "zz" in base 62.
  EXPECT_EQ(AnyRadixConvert::X2X("F03", 16, 10), "3843");
  EXPECT_EQ(AnyRadixConvert::X2X("  ", 99, 99), "");  // blank comes before the base checks
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
  EXPECT_EQ(AnyRadixConvert::X2X("1", 10, 63), "");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "The toBase radix \"63\" is not in the range 2..62."));
  log.Clear();

  EXPECT_EQ(AnyRadixConvert::getcharindex(AnyRadixConvert::rDigits, 'z'), 61);
  EXPECT_EQ(AnyRadixConvert::getcharindex(AnyRadixConvert::rDigits, 'A'), 10);
  // A character outside the digits gives 0, the same index as the digit '0', so the result alone
  // cannot tell them apart.
  EXPECT_EQ(AnyRadixConvert::getcharindex(AnyRadixConvert::rDigits, '#'), 0);
}

}  // namespace
}  // namespace brevink
