/*
 * Checks the helpers that split a cell's text into vectors, number lists and dates. Vectors and
 * lists replace an unreadable part with zero, whereas dates throw ParseError, so a caller never
 * receives a made-up date.
 */
#include "game/tables/table_parser_utils.hpp"

#include <gtest/gtest.h>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

TEST(TableParserUtilsTest, VectorsNeedTheirExactNumberOfParts) {
  EXPECT_EQ(TableParserUtils::ParseVector3("1.5|-2|3e1", '|'), Vector3(1.5f, -2.0f, 30.0f));
  EXPECT_EQ(TableParserUtils::ParseVector3("1|x|3", '|'), Vector3(1.0f, 0.0f, 3.0f));
  // Too few or too many parts give the zero vector; the parts that could be read are not kept.
  EXPECT_EQ(TableParserUtils::ParseVector3("1|2", '|'), Vector3(0.0f));
  EXPECT_EQ(TableParserUtils::ParseVector3("1|2|3|4", '|'), Vector3(0.0f));
  EXPECT_EQ(TableParserUtils::ParseVector3("", '|'), Vector3(0.0f));
  EXPECT_EQ(TableParserUtils::ParseVector2("4^5", '^'), Vector2(4.0f, 5.0f));
  EXPECT_EQ(TableParserUtils::ParseVector2("4^5^6", '^'), Vector2(0.0f));
}

TEST(TableParserUtilsTest, IntListsKeepEveryPartWithZeroForBadOnes) {
  // Bad and empty parts keep their place as zeros, so later numbers do not move. A separator at
  // the end adds one more zero, but an empty text has no parts.
  EXPECT_EQ(TableParserUtils::ParseIntList("3|x||-4| 5 ", '|'), (std::vector<int32_t>{3, 0, 0, -4, 5}));
  EXPECT_EQ(TableParserUtils::ParseIntList("7|", '|'), (std::vector<int32_t>{7, 0}));
  EXPECT_TRUE(TableParserUtils::ParseIntList("", '|').empty());
}

TEST(TableParserUtilsTest, DatesAreStrictAndMustExist) {
  // 2024 is a leap year; the same day in 2023 is refused below.
  EXPECT_EQ(TableParserUtils::ParseYearMonthDay("2024-2-29", '-'), DateTime(2024, 2, 29));
  EXPECT_EQ(TableParserUtils::ParseYearMonthDay("2024/10/01/ignored", '/'), DateTime(2024, 10, 1));
  EXPECT_EQ(TableParserUtils::ParseYearMonthDayHourMinuteSecond("2025-01-31 23:59:58"),
            DateTime(2025, 1, 31, 23, 59, 58));
  // The time may be left out and is then midnight, but "10:00" without seconds throws.
  EXPECT_EQ(TableParserUtils::ParseYearMonthDayHourMinuteSecond("2025-01-31"), DateTime(2025, 1, 31));
  for (const char* bad :
       {"2023-2-29", "2024-13-01", "2024-1", "2024-x-01", "", "2024-01-01 25:00:00", "2024-01-01 10:00"}) {
    EXPECT_THROW(TableParserUtils::ParseYearMonthDayHourMinuteSecond(bad), ParseError) << bad;
  }
  EXPECT_THROW(TableParserUtils::ParseYearMonthDay("2024-1", '-'), ParseError);
}

}  // namespace
}  // namespace brevink
