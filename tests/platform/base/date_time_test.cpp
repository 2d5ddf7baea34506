/*
 * Checks calendar dates and time spans that are both counted in ticks: building, splitting into
 * fields, Unix conversion, addition, formatting and parsing. Many expected values are built with
 * the field constructor, so the tests that tie that constructor to tick counts support the others.
 * Values outside the calendar are expected to raise ArgumentError, bad patterns FormatError and
 * bad text ParseError, while TryMake and TryParse report failure through a false result.
 */
#include "platform/base/date_time.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

TEST(DateTime, ImpossibleDatesAreRejected) {
  // A year divisible by 4 is a leap year unless it is divisible by 100 and not by 400. So 2024 and
  // 2000 have a 29 February, while 1900 and, further down, 2100 do not.
  EXPECT_NO_THROW(DateTime(2024, 2, 29));
  EXPECT_NO_THROW(DateTime(2000, 2, 29));
  EXPECT_THROW(DateTime(2023, 2, 29), ArgumentError);
  EXPECT_THROW(DateTime(1900, 2, 29), ArgumentError);
  EXPECT_THROW(DateTime(2024, 2, 30), ArgumentError);
  EXPECT_THROW(DateTime(2024, 4, 31), ArgumentError);
  EXPECT_THROW(DateTime(2024, 13, 1), ArgumentError);
  EXPECT_THROW(DateTime(0, 1, 1), ArgumentError);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), ArgumentError);
  EXPECT_THROW(DateTime(2024, 1, 1, 0, 60, 0), ArgumentError);
  EXPECT_FALSE(DateTime::TryMake(2024, 2, 30));
  EXPECT_TRUE(DateTime::TryMake(9999, 12, 31, 23, 59, 59, 999));
  EXPECT_THROW(DateTime::IsLeapYear(0), ArgumentError);
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
}

TEST(DateTime, FieldsRoundTripThroughTicksAcrossTheCalendar) {
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  // Ticks count from 1 January of year 1, so the second day of the calendar stands at exactly one
  // day of ticks.
  EXPECT_EQ(DateTime(1, 1, 2).Ticks(), TimeSpan::kTicksPerDay);
  // Years 1 to 9999 hold 9999 * 365 + 2499 - 99 + 24 = 3,652,059 days, so the loop runs from one
  // end of the calendar to the other, sampling every 97th day. The extra 12345 ticks, a little
  // over a millisecond, must be stripped by Date() for the comparison to hold.
  for (int64_t day = 0; day < 3'652'059; day += 97) {
    DateTime date = DateTime::FromTicks(day * TimeSpan::kTicksPerDay + 12345);
    DateTime rebuilt(date.Year(), date.Month(), date.Day());
    ASSERT_EQ(rebuilt.Ticks(), date.Date().Ticks()) << day;
  }
  DateTime last = DateTime::MaxValue();
  EXPECT_EQ(last.Year(), 9999);
  EXPECT_EQ(last.Month(), 12);
  EXPECT_EQ(last.Day(), 31);
  EXPECT_EQ(last.DayOfYear(), 365);
  EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
  DateTime t(2024, 3, 5, 7, 8, 9, 45);
  EXPECT_EQ(t.Hour(), 7);
  EXPECT_EQ(t.Minute(), 8);
  EXPECT_EQ(t.Second(), 9);
  EXPECT_EQ(t.Millisecond(), 45);
  EXPECT_EQ(t.TimeOfDay(), TimeSpan::Make(0, 7, 8, 9, 45));
}

TEST(DateTime, DayOfWeekMatchesTheCalendar) {
  EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), eDayOfWeek::Monday);
  EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), eDayOfWeek::Thursday);
  EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), eDayOfWeek::Saturday);
  EXPECT_EQ(DateTime(2024, 1, 1, 23, 59, 59).DayOfWeek(), eDayOfWeek::Monday);
  EXPECT_EQ(DateTime(2024, 1, 7).DayOfWeek(), eDayOfWeek::Sunday);
  EXPECT_EQ(EnumName(DateTime(2024, 1, 5).DayOfWeek()), "Friday");
}

TEST(DateTime, UnixTimeIsAZoneFreeWallClockTruncatedTowardZero) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1'700'000'000), DateTime(2023, 11, 14, 22, 13, 20));
  // Neither conversion applies a time zone. A local clock is made by adding the offset, here eight
  // hours, and the same offset must be taken off before converting back.
  EXPECT_EQ(DateTime::FromUnixSeconds(0).AddHours(8), DateTime(1970, 1, 1, 8, 0, 0));
  EXPECT_EQ(DateTime(1970, 1, 1, 8, 0, 0).AddHours(-8).ToUnixSeconds(), 0);
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, 900).ToUnixSeconds(), 0);
  // Half a second before the epoch is -0.5 s, which truncates to 0 and not to -1, so moments on
  // both sides of the epoch share second 0. A full second before it gives -1.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), 0);
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 0).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1), DateTime(1969, 12, 31, 23, 59, 59, 999));
  EXPECT_EQ(DateTime(2023, 11, 14, 22, 13, 20, 7).ToUnixMilliseconds(), 1'700'000'000'007);
  // The epoch lies 719,162 days after 1 January of year 1, which makes -62,135,596,800 the
  // earliest second that fits. This value is one below it.
  EXPECT_THROW(DateTime::FromUnixSeconds(-62'135'596'801), ArgumentError);
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MAX), ArgumentError);
}

TEST(DateTime, AddingCarriesOverMonthEndsAndStopsAtTheCalendarsEdge) {
  EXPECT_EQ(DateTime(2024, 5, 1).AddSeconds(-1), DateTime(2024, 4, 30, 23, 59, 59));
  // When the target month is shorter, the day is cut to its last day and the time of day is kept:
  // 31 January plus one month is 29 February in 2024.
  EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
  EXPECT_EQ(DateTime(2023, 3, 31).AddMonths(1), DateTime(2023, 4, 30));
  EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-2), DateTime(2023, 11, 15));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(DateTime(2024, 12, 31).AddDays(1), DateTime(2025, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddMinutes(90), DateTime(2024, 1, 1, 1, 30, 0));
  // The amount is rounded to whole milliseconds before it is added: 0.4 ms becomes nothing, while
  // 0.0005 s is half a millisecond and becomes 1 ms.
  EXPECT_EQ(DateTime(2024, 1, 1).AddMilliseconds(0.4), DateTime(2024, 1, 1));
  EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(0.0005), DateTime(2024, 1, 1, 0, 0, 0, 1));
  // A millisecond is 10,000 ticks, so the last tick before midnight is .999 plus 9,999 ticks.
  // AddTicks does no rounding, unlike the fractional adders.
  EXPECT_EQ(DateTime(2024, 1, 1).AddTicks(-1), DateTime(2023, 12, 31, 23, 59, 59, 999).AddTicks(9999));
  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), ArgumentError);
  EXPECT_THROW(DateTime().AddSeconds(-1), ArgumentError);
  // Converting a double that is huge or not a number to an integer is undefined in C++, so both
  // inputs have to end in an error and not in some arbitrary date.
  EXPECT_THROW(DateTime().AddDays(1e300), ArgumentError);
  EXPECT_THROW(DateTime().AddHours(std::nan("")), ArgumentError);
  EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), ArgumentError);
  EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), ArgumentError);
}

TEST(DateTime, ComparesAndSubtractsByTicks) {
  DateTime a(2024, 2, 28);
  DateTime b(2024, 3, 1);
  EXPECT_LT(a, b);
  EXPECT_GE(b, a);
  // The span crosses 29 February 2024, hence two days and not one.
  EXPECT_EQ(b - a, TimeSpan::FromDays(2));
  EXPECT_EQ(a - b, -TimeSpan::FromDays(2));
  EXPECT_EQ(a + TimeSpan::FromHours(48), b);
  EXPECT_EQ(b - TimeSpan::FromSeconds(1), DateTime(2024, 2, 29, 23, 59, 59));
}

TEST(TimeSpan, PartsCarryTheSignAndFractionsRoundToMilliseconds) {
  TimeSpan span = TimeSpan::FromHours(-1.5);
  // Parts truncate toward zero and each carries the sign: -1.5 hours splits into -1 hour and -30
  // minutes, while the total stays -90 minutes.
  EXPECT_EQ(span.Hours(), -1);
  EXPECT_EQ(span.Minutes(), -30);
  EXPECT_EQ(span.TotalMinutes(), -90.0);
  EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
  EXPECT_EQ(TimeSpan::FromSeconds(0.00049).Ticks(), 0);
  // Halves round away from zero, so -0.5 ms becomes -1 ms, which is -10,000 ticks.
  EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -10'000);
  TimeSpan whole = TimeSpan::Make(1, 2, 3, 4, 5);
  EXPECT_EQ(whole.Days(), 1);
  EXPECT_EQ(whole.Hours(), 2);
  EXPECT_EQ(whole.Minutes(), 3);
  EXPECT_EQ(whole.Seconds(), 4);
  EXPECT_EQ(whole.Milliseconds(), 5);
  EXPECT_THROW(TimeSpan::FromDays(1e20), ArgumentError);
  // The sum no longer fits in 64 bits. Signed overflow is undefined in C++, so the addition has to
  // report it instead of wrapping.
  EXPECT_THROW(TimeSpan::FromTicks(INT64_MAX) + TimeSpan::FromTicks(1), ArgumentError);
}

TEST(DateTime, CustomPatternsWriteTheUsualFields) {
  DateTime t(2024, 3, 5, 7, 8, 9, 45);
  struct Case {
    const char* pattern;
    const char* text;
  };
  // The length of a letter run sets the width: yyyyy pads 2024 to 02024, and yy keeps the last two
  // digits. A percent sign lets one letter stand alone as a pattern, quotes and backslashes mark
  // literal text, and the empty pattern writes month, day and year with a 24-hour time.
  const Case cases[] = {
      {"yyyy/MM/dd  HH:mm:ss", "2024/03/05  07:08:09"},
      {"yyyy-MM-dd", "2024-03-05"},
      {"HH:mm", "07:08"},
      {"MM", "03"},
      {"dd", "05"},
      {"%M", "3"},
      {"%d", "5"},
      {"M/d/yy", "3/5/24"},
      {"yyyyy", "02024"},
      {"hh:mm tt", "07:08 AM"},
      {"H:m:s", "7:8:9"},
      {"fff", "045"},
      {"fffffff", "0450000"},
      {"ss.FFF", "09.045"},
      {"'at' HH\\h", "at 07h"},
      {"\"y\"yyyy", "y2024"},
      {"", "03/05/2024 07:08:09"},
  };
  for (const Case& c : cases) EXPECT_EQ(t.Format(c.pattern), c.text) << c.pattern;
  // On the 12-hour clock, hour 0 is written as 12 and hour 19 as 7.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 5, 0).Format("h tt"), "12 AM");
  EXPECT_EQ(DateTime(2024, 1, 1, 19, 0, 0).Format("hh t"), "07 P");
  // F drops trailing zeros, and when no digit is left the point before it goes too. With f the
  // zeros stay, as in 0450000 above.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 9).Format("ss.FFF"), "09");
  EXPECT_EQ(DateTime(5, 1, 1).Format("yyyy yy y"), "0005 05 5");
  // A lone d is refused although %d is accepted. Eight f's ask for more digits than a tick can
  // give, as one second is 10,000,000 ticks.
  for (const char* bad : {"d", "MMM", "dddd", "'open", "zz", "%", "%%", "HH\\", "ffffffff"}) {
    EXPECT_THROW(t.Format(bad), FormatError) << bad;
  }
}

TEST(DateTime, ParseReadsDatesWithOptionalTime) {
  EXPECT_EQ(DateTime::Parse("2024-05-01 08:30:00"), DateTime(2024, 5, 1, 8, 30, 0));
  EXPECT_EQ(DateTime::Parse(" 2024-5-1 "), DateTime(2024, 5, 1));
  EXPECT_EQ(DateTime::Parse("2024/05/01 8:30"), DateTime(2024, 5, 1, 8, 30, 0));
  // The digits after the point are a fraction of a second, so .5 means 500 ms and not 5.
  EXPECT_EQ(DateTime::Parse("2024-05-01 08:30:00.5"), DateTime(2024, 5, 1, 8, 30, 0, 500));
  // Both date separators must be the same, an hour needs its minutes, and a T, a bare decimal
  // point or trailing text makes the whole input fail.
  for (const char* bad : {"", "abc", "2024-02-30", "2024-05-01 25:00:00", "2024-05-01T08:30", "2024-05-01 08",
                          "2024-05/01", "20245-01-01", "2024-05-01 08:30:00.", "2024-05-01 08:30 x"}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
  }
  // An impossible month in the text surfaces as ParseError, not as the ArgumentError that the
  // constructor raises for the same fields.
  EXPECT_THROW(DateTime::Parse("2024-13-01"), ParseError);
}

}  // namespace
}  // namespace brevink
