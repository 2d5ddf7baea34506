/*
 * Converts between calendar fields, text, Unix time and a single count of ticks, and does checked
 * arithmetic on that count. Calendar fields go in through one validating function and come back
 * out through one that splits a day number into year, month and day. Date and time are separated
 * by dividing by the ticks of a day: the quotient is the day number, the remainder the time of
 * day. Range checks come before the arithmetic they protect, so a value outside the calendar is
 * refused rather than wrapped.
 */
#include "platform/base/date_time.hpp"

#include <cmath>
#include <limits>

#include "platform/base/error.hpp"

namespace brevink {

namespace {

// Entry m is the number of days before month m + 1, so month m has entry[m] - entry[m - 1] days.
// The thirteenth entry, the length of the year, lets December use the same formula.
constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int32_t kDaysPer400Years = 146097;
constexpr int32_t kDaysPer100Years = 36524;
constexpr int32_t kDaysPer4Years = 1461;
// The largest whole number of milliseconds that fits in the calendar; the division drops the last
// 9,999 ticks.
constexpr int64_t kMaxMilliseconds = DateTime::kMaxTicks / TimeSpan::kTicksPerMillisecond;

bool LeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

const int32_t* DaysToMonth(int32_t year) { return LeapYear(year) ? kDaysToMonth366 : kDaysToMonth365; }

struct DateParts {
  int32_t year;
  int32_t month;
  int32_t day;
  int32_t day_of_year;  // from 1
};

// The calendar date of a day count from 0001-01-01, by 400-, 100-, 4- and 1-year cycles.
DateParts PartsOfDay(int64_t day_number) {
  // Each step takes out whole cycles and leaves the remainder for the next smaller one. Day 146096
  // gives y400 = 0 and y100 = 4, cut to 3, leaving 36524; then y4 = 24 leaves 1460, and y1 = 4,
  // cut to 3, leaves 365. The year is 300 + 96 + 3 + 1 = 400 and the day of the year 366, which is
  // 31 December.
  auto n = static_cast<int32_t>(day_number);
  int32_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  int32_t y100 = n / kDaysPer100Years;
  // The longer cycles hold one day more than four of the shorter ones, so their last day divides
  // to 4. Without this cut, and the one for y1 below, that day would fall in the following year.
  if (y100 == 4) y100 = 3;  // the last day of a 400-year cycle
  n -= y100 * kDaysPer100Years;
  int32_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  int32_t y1 = n / 365;
  if (y1 == 4) y1 = 3;  // the last day of a leap year
  n -= y1 * 365;
  DateParts parts{};
  parts.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  parts.day_of_year = n + 1;
  const int32_t* days = DaysToMonth(parts.year);
  int32_t month = 1;
  while (n >= days[month]) ++month;
  parts.month = month;
  parts.day = n - days[month - 1] + 1;
  return parts;
}

// The single gate from calendar fields to ticks; none means a field is out of range. The month is
// tested before the table is indexed with it, and the day against the length of that month in that
// year.
std::optional<int64_t> TicksOf(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                               int32_t millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  const int32_t* days = DaysToMonth(year);
  if (day < 1 || day > days[month] - days[month - 1]) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (millisecond < 0 || millisecond > 999) return std::nullopt;
  // Counts the whole years before this one, with a leap day for every fourth, less the centuries,
  // plus the 400th years. For 1970-01-01, y is 1969 and the sum is 718685 + 492 - 19 + 4 = 719162
  // days, which times the ticks of a day is kUnixEpochTicks.
  int64_t y = year - 1;
  int64_t day_number = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
  return day_number * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
         second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

// Rounds value × scale to whole milliseconds, halves away from zero, within ±limit.
int64_t ScaledMilliseconds(double value, int64_t scale, int64_t limit) {
  double milliseconds = value * static_cast<double>(scale);
  // NaN needs its own test, since it compares false with both limits and would reach the cast.
  // Infinities are caught by the range test.
  if (std::isnan(milliseconds)) throw ArgumentError("a time value is not a number");
  // The cast below cuts toward zero, so moving half a unit away from zero first makes it round:
  // 62.5 becomes 63 and -62.5 becomes -63.
  milliseconds += value >= 0 ? 0.5 : -0.5;
  // The limit itself is refused, so the result lies strictly between -limit and limit. This must
  // come before the cast, because converting a double that does not fit in int64 is undefined.
  if (milliseconds >= static_cast<double>(limit) || milliseconds <= -static_cast<double>(limit)) {
    throw ArgumentError("a time value is out of range");
  }
  return static_cast<int64_t>(milliseconds);
}

TimeSpan SpanOf(double value, int64_t scale) {
  // With this limit the multiplication back to ticks cannot overflow.
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / TimeSpan::kTicksPerMillisecond;
  return TimeSpan::FromTicks(ScaledMilliseconds(value, scale, limit) * TimeSpan::kTicksPerMillisecond);
}

// Writes `value` with at least `digits` digits.
void AppendDigits(std::string& out, int64_t value, int digits) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < digits) out.append(digits - text.size(), '0');
  out += text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The second argument is the number of milliseconds in the unit. Anything finer than a millisecond
// is rounded away here; FromTicks keeps it.
TimeSpan TimeSpan::FromMilliseconds(double value) { return SpanOf(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return SpanOf(value, 1000); }
TimeSpan TimeSpan::FromMinutes(double value) { return SpanOf(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return SpanOf(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return SpanOf(value, 86'400'000); }

TimeSpan TimeSpan::Make(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds) {
  // In milliseconds no sum of int32 parts can overflow; only the conversion to ticks can.
  int64_t total = (static_cast<int64_t>(days) * 86'400 + static_cast<int64_t>(hours) * 3600 +
                   static_cast<int64_t>(minutes) * 60 + seconds) *
                      1000 +
                  milliseconds;
  // Tested before the multiplication, which could otherwise overflow. Parts may have mixed signs,
  // since just their total counts: 1 hour and -30 minutes make 30 minutes.
  constexpr int64_t limit = std::numeric_limits<int64_t>::max() / kTicksPerMillisecond;
  if (total > limit || total < -limit) throw ArgumentError("a time span is out of range");
  return FromTicks(total * kTicksPerMillisecond);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  int64_t sum = 0;
  if (__builtin_add_overflow(_ticks, other._ticks, &sum)) throw ArgumentError("a time span is out of range");
  return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  int64_t difference = 0;
  if (__builtin_sub_overflow(_ticks, other._ticks, &difference)) throw ArgumentError("a time span is out of range");
  return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
  // The smallest int64 has no positive counterpart, so negating it would overflow. Subtracting a
  // span from a DateTime passes through here too.
  if (_ticks == std::numeric_limits<int64_t>::min()) throw ArgumentError("a time span is out of range");
  return TimeSpan(-_ticks);
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
  // TryMake applies the same checks; the two differ in how they report a failure.
  std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
  if (!ticks) {
    throw ArgumentError("no such date and time: " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                        std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                        std::to_string(second) + "." + std::to_string(millisecond));
  }
  _ticks = *ticks;
}

std::optional<DateTime> DateTime::TryMake(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                          int32_t second, int32_t millisecond) {
  std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
  if (!ticks) return std::nullopt;
  return DateTime(*ticks);
}

DateTime DateTime::FromTicks(int64_t ticks) {
  // Keeps the invariant that the other methods rely on: ticks stay within 0..kMaxTicks. The
  // private constructor does not check, so code that calls it must have done so.
  if (ticks < 0 || ticks > kMaxTicks)
    throw ArgumentError("ticks out of the calendar's range: " + std::to_string(ticks));
  return DateTime(ticks);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // The bounds are in seconds so that the input is checked before it is multiplied. They run from
  // -62135596800, the start of year 1, to 253402300799, the last second of year 9999.
  constexpr int64_t min = -kUnixEpochTicks / TimeSpan::kTicksPerSecond;
  constexpr int64_t max = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
  if (seconds < min || seconds > max) throw ArgumentError("Unix time out of range: " + std::to_string(seconds));
  return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t min = -kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
  constexpr int64_t max = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  if (milliseconds < min || milliseconds > max) {
    throw ArgumentError("Unix time out of range: " + std::to_string(milliseconds) + " ms");
  }
  return DateTime(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond);
}

// Half a second before the epoch and half a second after it both give 0, so times before 1970 with
// a fraction move forward, not back, to a whole second.
int64_t DateTime::ToUnixSeconds() const { return (_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond; }
int64_t DateTime::ToUnixMilliseconds() const { return (_ticks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond; }

bool DateTime::IsLeapYear(int32_t year) {
  if (year < 1 || year > 9999) throw ArgumentError("year out of range 1..9999: " + std::to_string(year));
  return LeapYear(year);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
  // The month is checked here because it indexes the table; the year is checked by IsLeapYear. For
  // February 2024 the result is 60 - 31 = 29.
  if (month < 1 || month > 12) throw ArgumentError("month out of range 1..12: " + std::to_string(month));
  const int32_t* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

// These four getters each repeat the whole split of the day number. Code that needs several fields
// at once, such as Format, calls PartsOfDay once instead.
int32_t DateTime::Year() const { return PartsOfDay(_ticks / TimeSpan::kTicksPerDay).year; }
int32_t DateTime::Month() const { return PartsOfDay(_ticks / TimeSpan::kTicksPerDay).month; }
int32_t DateTime::Day() const { return PartsOfDay(_ticks / TimeSpan::kTicksPerDay).day; }
int32_t DateTime::DayOfYear() const { return PartsOfDay(_ticks / TimeSpan::kTicksPerDay).day_of_year; }

// Day 0 must give 1, Monday in the enum, hence the added 1. For 1970-01-01, day 719162, 719163 % 7
// is 4, a Thursday.
eDayOfWeek DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<eDayOfWeek>((_ticks / TimeSpan::kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
  // Compares against the room left on either side instead of testing the sum, which could overflow
  // for a large argument. Neither side of the test can overflow while the stored ticks are in
  // range.
  if (ticks > kMaxTicks - _ticks || ticks < -_ticks) throw ArgumentError("the date leaves the calendar's range");
  return DateTime(_ticks + ticks);
}

DateTime DateTime::AddScaled(double value, int64_t milliseconds_per_unit) const {
  // The limit is exclusive, so the 1 lets a step of exactly kMaxMilliseconds through. The product
  // below then fits in int64, and AddTicks decides whether the new date is in the calendar. Ticks
  // of the date below a millisecond are kept, as just the step is rounded.
  int64_t milliseconds = ScaledMilliseconds(value, milliseconds_per_unit, kMaxMilliseconds + 1);
  return AddTicks(milliseconds * TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000); }

DateTime DateTime::AddMonths(int32_t months) const {
  DateParts parts = PartsOfDay(_ticks / TimeSpan::kTicksPerDay);
  // Numbers the months in one row, so carrying into another year is plain division. 2024-01-31
  // plus one month is 2024 * 12 + 0 + 1 = 24289, which splits into year 2024 and remainder 1,
  // February; the day is then cut from 31 to 29. The sum is int64 because an extreme int32 step
  // would overflow.
  int64_t index = static_cast<int64_t>(parts.year) * 12 + (parts.month - 1) + months;
  constexpr int64_t kMonthsToYear10000 = int64_t{10000} * 12;
  // Index 12 is January of year 1. Refusing smaller ones also keeps the division and remainder
  // below away from negative numbers.
  if (index < 12 || index >= kMonthsToYear10000) throw ArgumentError("the date leaves the calendar's range");
  auto year = static_cast<int32_t>(index / 12);
  auto month = static_cast<int32_t>(index % 12) + 1;
  // The cut is not undone by going back: 31 January 2024 plus one month and minus one month is 29
  // January.
  int32_t day = std::min(parts.day, DaysInMonth(year, month));
  const std::optional<int64_t> midnight = TicksOf(year, month, day, 0, 0, 0, 0);
  if (!midnight) throw ArgumentError("the date leaves the calendar's range");
  return DateTime(*midnight + _ticks % TimeSpan::kTicksPerDay);
}

DateTime DateTime::AddYears(int32_t years) const {
  // A coarse bound that keeps the product within int32; AddMonths makes the exact check. 29
  // February plus one year becomes 28 February through the same cut of the day.
  if (years < -10000 || years > 10000) throw ArgumentError("the date leaves the calendar's range");
  return AddMonths(static_cast<int32_t>(static_cast<int64_t>(years) * 12));
}

// Walks the text once with the index `i`, which the helpers share and move forward. There is no
// backtracking: a failed step ends the parse with none, so where it leaves the index does not
// matter. Whether the fields form a real date is left to TicksOf at the end.
std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  };
  // Reads 1 to `max_digits` digits.
  auto number = [&](int max_digits, int32_t& value) {
    int digits = 0;
    value = 0;
    while (i < text.size() && IsDigit(text[i]) && digits < max_digits) {
      value = value * 10 + (text[i++] - '0');
      ++digits;
    }
    // A further digit means the field is too long, so "20245-01-01" fails instead of being read as
    // 2024 with a rest.
    return digits > 0 && !(i < text.size() && IsDigit(text[i]));
  };
  // Steps over `c` when it comes next.
  auto accept = [&](char c) {
    if (i >= text.size() || text[i] != c) return false;
    ++i;
    return true;
  };
  int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  int64_t fraction_ticks = 0;
  skip_blanks();
  // One to four digits are taken as they stand: "24-5-1" is the year 24, with no century added.
  if (!number(4, year)) return std::nullopt;
  char separator = i < text.size() ? text[i] : '\0';
  if (separator != '-' && separator != '/') return std::nullopt;
  ++i;
  // The second separator must equal the first, so "2024-05/01" is refused.
  if (!number(2, month) || !accept(separator) || !number(2, day)) return std::nullopt;
  std::size_t after_date = i;
  skip_blanks();
  // A time is read when at least one blank follows the date and text remains after it. Trailing
  // blanks alone leave the time at midnight, and "2024-05-01T08:30" stops at the "T" and fails the
  // test for leftover text.
  if (i < text.size() && i > after_date) {
    if (!number(2, hour) || !accept(':') || !number(2, minute)) return std::nullopt;
    if (accept(':')) {
      if (!number(2, second)) return std::nullopt;
      if (accept('.')) {
        int64_t scale = TimeSpan::kTicksPerSecond;
        int digits = 0;
        while (i < text.size() && IsDigit(text[i])) {
          // The scale falls to a tenth before each digit is added, so ".25" gives 2 * 1,000,000 +
          // 5 * 100,000 = 2,500,000 ticks. After the seventh digit it is 1, then 0.
          scale /= 10;
          fraction_ticks += (text[i++] - '0') * scale;  // digits past the seventh add nothing
          ++digits;
        }
        if (digits == 0) return std::nullopt;
      }
    }
    skip_blanks();
  }
  if (i != text.size()) return std::nullopt;
  std::optional<int64_t> ticks = TicksOf(year, month, day, hour, minute, second, 0);
  if (!ticks) return std::nullopt;
  // The fraction is at most 9,999,999 ticks, less than one second, so it cannot carry the date
  // past the end of the calendar.
  return DateTime(*ticks + fraction_ticks);
}

DateTime DateTime::Parse(std::string_view text) {
  std::optional<DateTime> date = TryParse(text);
  if (!date) throw ParseError("\"" + std::string(text) + "\" is not a date and time");
  return *date;
}

std::string DateTime::Format(std::string_view pattern) const {
  if (pattern.empty()) pattern = "MM/dd/yyyy HH:mm:ss";
  // Builds the error and returns it; the throw stands at the place of use.
  auto fail = [&](const char* why) { return FormatError("date pattern \"" + std::string(pattern) + "\": " + why); };
  if (pattern.size() == 1) throw fail("a lone letter needs \"%\" before it");
  DateParts parts = PartsOfDay(_ticks / TimeSpan::kTicksPerDay);
  std::string out;
  // Writes the field of `run` repeats of letter `c`; false when `c` is no field letter.
  auto append_field = [&](char c, std::size_t run) {
    // Month, day, hour, minute, second and AM/PM fields treat longer runs as two letters: "HHH"
    // writes the same as "HH".
    int width = static_cast<int>(std::min<std::size_t>(run, 2));
    switch (c) {
      // For the year 2005, "y" gives "5", "yy" gives "05", "yyyy" gives "2005" and "yyyyy" gives
      // "02005".
      case 'y': AppendDigits(out, run <= 2 ? parts.year % 100 : parts.year, static_cast<int>(run)); return true;
      case 'M':
        if (run > 2) throw fail("month names are not available");
        AppendDigits(out, parts.month, width);
        return true;
      case 'd':
        if (run > 2) throw fail("day names are not available");
        AppendDigits(out, parts.day, width);
        return true;
      case 'H': AppendDigits(out, Hour(), width); return true;
      // Hours 0 and 12 are both written as 12, and 13 as 1.
      case 'h': AppendDigits(out, Hour() % 12 == 0 ? 12 : Hour() % 12, width); return true;
      case 'm': AppendDigits(out, Minute(), width); return true;
      case 's': AppendDigits(out, Second(), width); return true;
      case 't': out += std::string_view(Hour() < 12 ? "AM" : "PM").substr(0, width); return true;
      case 'f':
      case 'F': {
        if (run > 7) throw fail("at most seven digits of a second");
        int64_t fraction = _ticks % TimeSpan::kTicksPerSecond;
        // Cuts the seven-digit fraction down to `run` digits without rounding. With 500,000 ticks,
        // "fff" divides down to 50 and is padded to "050", while "FFF" then drops the last zero
        // and writes "05".
        for (std::size_t k = run; k < 7; ++k) fraction /= 10;
        std::string digits;
        AppendDigits(digits, fraction, static_cast<int>(run));
        if (c == 'F') {
          // Trailing zeros go, and with no digits left the point before them goes too.
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        return true;
      }
      // Raises an error instead of returning false, which would copy these letters into the output
      // as plain text.
      case 'z':
      case 'K':
      case 'g': throw fail("zones and eras are not available");
      default: return false;
    }
  };
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    // The text ends at the same kind of quote that opened it, so the other kind may stand inside.
    // A backslash makes the next character literal, even a closing quote.
    if (c == '\'' || c == '"') {
      std::size_t close = i + 1;
      while (close < pattern.size() && pattern[close] != c) {
        if (pattern[close] == '\\' && close + 1 < pattern.size()) ++close;
        out += pattern[close++];
      }
      if (close >= pattern.size()) throw fail("an unclosed quote");
      i = close + 1;
    } else if (c == '%') {
      // The character after "%" stands alone, even when the same letter follows it.
      if (i + 1 >= pattern.size() || pattern[i + 1] == '%') throw fail("\"%\" must come before a letter");
      // On the 5th, "%dd" writes "55": the first "d" is taken alone and the second starts a new
      // run.
      if (!append_field(pattern[i + 1], 1)) out += pattern[i + 1];
      i += 2;
    } else if (c == '\\') {
      if (i + 1 >= pattern.size()) throw fail("\"\\\" at the end");
      out += pattern[i + 1];
      i += 2;
    } else {
      std::size_t run = 1;
      while (i + run < pattern.size() && pattern[i + run] == c) ++run;
      // Characters that are no field letters are copied with their whole run, which is how "/",
      // ":", blanks and letters such as "T" reach the output.
      if (!append_field(c, run)) out.append(run, c);
      i += run;
    }
  }
  return out;
}

}  // namespace brevink
