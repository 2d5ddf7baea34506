// DateTime and TimeSpan: a calendar date and time without a time zone, counted in ticks of 100 ns
// from 0001-01-01 00:00:00, and a signed duration in the same ticks. Whatever zone a value stands
// for (the server's wall clock, UTC) is the caller's business: nothing here asks the device.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/enum.hpp"

namespace brevink {

BREVINK_ENUM(eDayOfWeek, Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

class TimeSpan {
 public:
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  /// These round to the nearest millisecond, halves away from zero; a
  /// result beyond the range of ticks, or NaN, raises ArgumentError.
  static TimeSpan FromMilliseconds(double value);
  static TimeSpan FromSeconds(double value);
  static TimeSpan FromMinutes(double value);
  static TimeSpan FromHours(double value);
  static TimeSpan FromDays(double value);
  /// Raises ArgumentError when the result does not fit.
  static TimeSpan Make(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

  constexpr int64_t Ticks() const { return _ticks; }
  /// The parts of the duration, each with its sign: -1.5 hours has Hours() -1 and Minutes() -30.
  int32_t Days() const { return static_cast<int32_t>(_ticks / kTicksPerDay); }
  int32_t Hours() const { return static_cast<int32_t>(_ticks / kTicksPerHour % 24); }
  int32_t Minutes() const { return static_cast<int32_t>(_ticks / kTicksPerMinute % 60); }
  int32_t Seconds() const { return static_cast<int32_t>(_ticks / kTicksPerSecond % 60); }
  int32_t Milliseconds() const { return static_cast<int32_t>(_ticks / kTicksPerMillisecond % 1000); }
  double TotalDays() const { return static_cast<double>(_ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(_ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(_ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(_ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(_ticks) / kTicksPerMillisecond; }

  /// Sums and differences raise ArgumentError on overflow.
  TimeSpan operator+(TimeSpan other) const;
  TimeSpan operator-(TimeSpan other) const;
  TimeSpan operator-() const;
  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(int64_t ticks) : _ticks(ticks) {}
  int64_t _ticks = 0;
};

class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  /// 0001-01-01 00:00:00.
  constexpr DateTime() = default;
  /// Raises ArgumentError for a date or time that does not exist (30 February, hour 24, year 0).
  DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0, int32_t second = 0,
           int32_t millisecond = 0);
  /// The same without raising: none for an impossible date or time.
  static std::optional<DateTime> TryMake(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
                                         int32_t second = 0, int32_t millisecond = 0);
  /// Raises ArgumentError outside 0..kMaxTicks.
  static DateTime FromTicks(int64_t ticks);
  static constexpr DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return FromTicks(kMaxTicks); }

  /// Unix time taken as a wall clock: seconds since 1970-01-01 00:00:00 of the same zone. Raise
  /// ArgumentError outside the calendar's years 1 to 9999.
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  /// Whole seconds (milliseconds) since 1970-01-01 00:00:00, fractions truncated toward zero.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  /// A text of the form "2024-05-01 08:30:00": year, month and day separated by "-" or "/", then
  /// optionally blanks and hours and minutes, with optional seconds and a fraction of a second, all
  /// separated by ":" (fraction by "."). Fields may have one digit; blanks around are allowed.
  static std::optional<DateTime> TryParse(std::string_view text);
  /// The same, raising ParseError for text that is no such date.
  static DateTime Parse(std::string_view text);

  static bool IsLeapYear(int32_t year);                     // raises ArgumentError outside 1..9999
  static int32_t DaysInMonth(int32_t year, int32_t month);  // raises ArgumentError for a bad month

  constexpr int64_t Ticks() const { return _ticks; }
  int32_t Year() const;
  int32_t Month() const;
  int32_t Day() const;
  int32_t DayOfYear() const;
  int32_t Hour() const { return static_cast<int32_t>(_ticks / TimeSpan::kTicksPerHour % 24); }
  int32_t Minute() const { return static_cast<int32_t>(_ticks / TimeSpan::kTicksPerMinute % 60); }
  int32_t Second() const { return static_cast<int32_t>(_ticks / TimeSpan::kTicksPerSecond % 60); }
  int32_t Millisecond() const { return static_cast<int32_t>(_ticks / TimeSpan::kTicksPerMillisecond % 1000); }
  eDayOfWeek DayOfWeek() const;
  /// Midnight of the same day.
  DateTime Date() const { return DateTime(_ticks - _ticks % TimeSpan::kTicksPerDay); }
  TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(_ticks % TimeSpan::kTicksPerDay); }

  /// Every Add raises ArgumentError when the result leaves the calendar. The fractional forms round
  /// to the nearest millisecond, halves away from zero.
  DateTime AddTicks(int64_t ticks) const;
  DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime AddMilliseconds(double value) const;
  DateTime AddSeconds(double value) const;
  DateTime AddMinutes(double value) const;
  DateTime AddHours(double value) const;
  DateTime AddDays(double value) const;
  /// Keeps the time of day; a day past the end of the new month becomes its last day (31 March plus
  /// one month is 30 April).
  DateTime AddMonths(int32_t months) const;
  DateTime AddYears(int32_t years) const;

  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
  constexpr auto operator<=>(const DateTime&) const = default;

  /// The date written by a custom pattern of the usual letters: yyyy (yy, y), MM (M), dd (d), HH (H),
  /// hh (h), mm (m), ss (s), f to fffffff and F to FFFFFFF (fractions of a second), tt (t) for AM/PM,
  /// "/" and ":" as themselves, text in quotes or after "\" taken literally, and "%" before a lone
  /// letter. Names of days and months, zones and eras are not available. A malformed pattern, or one
  /// of a single character, raises FormatError. The empty pattern gives "MM/dd/yyyy HH:mm:ss".
  std::string Format(std::string_view pattern) const;
  /// "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const { return Format({}); }

 private:
  constexpr explicit DateTime(int64_t ticks) : _ticks(ticks) {}
  DateTime AddScaled(double value, int64_t milliseconds_per_unit) const;

  int64_t _ticks = 0;
};

}  // namespace brevink
