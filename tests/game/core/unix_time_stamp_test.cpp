/*
 * Checks UnixTimeStamp, a count of seconds from the start of 1970, against calendar dates, decimal
 * text and its own operators. Conversions are tried in both directions with the same instants, so
 * a wrong sign in the hour offset cannot cancel out. The remaining cases fix what happens at the
 * edges: fractions of a second, dates the calendar cannot hold, and text that is not a whole
 * number.
 */
#include "game/core/unix_time_stamp.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

TEST(UnixTimeStamp, ConvertsToAndFromTheServersWallClock) {
  EXPECT_EQ(UnixTimeStamp(0).ToLocalDateTime(8), DateTime(1970, 1, 1, 8, 0, 0));
  EXPECT_EQ(UnixTimeStamp::FromLocalDateTime(DateTime(1970, 1, 1, 8, 0, 0), 8), 0);
  EXPECT_EQ(UnixTimeStamp(1700000000).ToUtcDateTime(), DateTime(2023, 11, 14, 22, 13, 20));
  // The offset is in hours and is added to UTC: 22:13:20 with -5 reads 17:13:20. FromLocalDateTime
  // subtracts it again.
  EXPECT_EQ(UnixTimeStamp(1700000000).ToLocalDateTime(-5), DateTime(2023, 11, 14, 17, 13, 20));
  EXPECT_EQ(UnixTimeStamp::FromUtcDateTime(DateTime(2023, 11, 14, 22, 13, 20)), 1700000000);
  EXPECT_EQ(UnixTimeStamp::FromLocalDateTime(DateTime(2023, 11, 15, 6, 13, 20), 8), 1700000000);
  EXPECT_EQ(UnixTimeStamp::UnixEpoch, DateTime(1970, 1, 1));
}

TEST(UnixTimeStamp, FractionsOfASecondAreTruncatedTowardZero) {
  EXPECT_EQ(UnixTimeStamp::FromUtcDateTime(DateTime(1970, 1, 1, 0, 0, 0, 900)), 0);
  // Half a second before the epoch is -0.5, which truncates to 0. Rounding down would give -1.
  EXPECT_EQ(UnixTimeStamp::FromUtcDateTime(DateTime(1969, 12, 31, 23, 59, 59, 500)), 0);
  EXPECT_EQ(UnixTimeStamp::FromUtcDateTime(DateTime(1969, 12, 31, 23, 59, 59)), -1);
  EXPECT_EQ(UnixTimeStamp::FromLocalDateTime(DateTime(1970, 1, 1, 7, 59, 59, 999), 8), 0);
}

TEST(UnixTimeStamp, DatesBeyondTheCalendarRaise) {
  EXPECT_THROW(UnixTimeStamp(std::numeric_limits<int64_t>::max()).ToUtcDateTime(), ArgumentError);
  EXPECT_THROW(UnixTimeStamp(253402300799).ToLocalDateTime(1), ArgumentError);  // past 9999-12-31 23:59:59
  EXPECT_THROW(UnixTimeStamp::FromLocalDateTime(DateTime(2000, 1, 1), std::numeric_limits<int32_t>::max()),
               ArgumentError);
}

TEST(UnixTimeStamp, ParsesDecimalTextOnly) {
  UnixTimeStamp stamp(5);
  EXPECT_FALSE(UnixTimeStamp::TryParse("", stamp));
  // A failed parse overwrites the stamp with 0, so it is set back to 5 before the next failure;
  // otherwise a leftover 0 would satisfy the check.
  EXPECT_EQ(stamp.Value, 0);
  stamp = UnixTimeStamp(5);
  EXPECT_FALSE(UnixTimeStamp::TryParse("12a", stamp));
  EXPECT_EQ(stamp.Value, 0);
  // Twenty digits exceed the int64 range, which ends near 9.22e18.
  EXPECT_FALSE(UnixTimeStamp::TryParse("99999999999999999999", stamp));
  EXPECT_TRUE(UnixTimeStamp::TryParse(" +1700000000 ", stamp));
  EXPECT_EQ(stamp.Value, 1700000000);
  EXPECT_EQ(UnixTimeStamp::Parse("-60").Value, -60);
  EXPECT_THROW(UnixTimeStamp::Parse("1.5"), ParseError);
}

TEST(UnixTimeStamp, ComparesSubtractsAndHashesByValue) {
  UnixTimeStamp early(100);
  UnixTimeStamp late = early + 50;
  EXPECT_EQ(late.Value, 150);
  EXPECT_EQ(late - early, 50);
  EXPECT_EQ(early - late, -50);
  EXPECT_TRUE(late > early && early < late && late >= early && early <= late && early != late);
  EXPECT_TRUE(early == UnixTimeStamp(100));
  EXPECT_EQ(late.ToString(), "150");
  // Equal stamps must hash alike as well as compare equal, or the second 100 would be kept as a
  // third element.
  std::unordered_set<UnixTimeStamp> set{early, UnixTimeStamp(100), late};
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace brevink
