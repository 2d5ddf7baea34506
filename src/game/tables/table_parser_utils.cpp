/*
 * Turns the text of table cells and similar strings into vectors, integer lists and dates by
 * splitting at a separator and converting the parts. Faults are handled in two ways: vectors and
 * lists fall back to zeros, while dates throw ParseError, because a date has no harmless default.
 * The date functions share DatePart for picking out a number and MakeDate for the final calendar
 * check.
 */
#include "game/tables/table_parser_utils.hpp"

#include <string>

#include "game/tables/table_parser.hpp"
#include "platform/base/error.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

namespace {

float DecimalOrZero(std::string_view text) {
  float value = 0.0f;
  TryParseFloat(text, value);
  return value;
}

/// A strict integer part of a date text.
int32_t DatePart(const std::vector<std::string>& parts, std::size_t index, std::string_view text) {
  // The count is checked before the access, so "12-5" split at '-' throws when part 2 is asked for
  // instead of reading past the end.
  if (index >= parts.size()) throw ParseError("too few parts in the date \"" + std::string(text) + "\"");
  return ParseInt32(parts[index]);
}

// Takes the source text only to quote it in the error. Numbers that parse can still name no real
// day, such as month 13, and those are refused here.
DateTime MakeDate(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                  std::string_view text) {
  std::optional<DateTime> date = DateTime::TryMake(year, month, day, hour, minute, second);
  if (!date) throw ParseError("no such date: \"" + std::string(text) + "\"");
  return *date;
}

}  // namespace

Vector3 TableParserUtils::ParseVector3(std::string_view s, char separator) {
  if (s.empty()) return Vector3(0.0f);
  std::vector<std::string> parts = Split(s, separator);
  // A wrong count discards the whole vector, while a bad part costs only its own component: with
  // '|', "1|2" gives (0, 0, 0) but "1|x|3" gives (1, 0, 3).
  if (parts.size() != 3) return Vector3(0.0f);
  return Vector3(DecimalOrZero(parts[0]), DecimalOrZero(parts[1]), DecimalOrZero(parts[2]));
}

Vector2 TableParserUtils::ParseVector2(std::string_view s, char separator) {
  if (s.empty()) return Vector2(0.0f);
  std::vector<std::string> parts = Split(s, separator);
  if (parts.size() != 2) return Vector2(0.0f);
  return Vector2(DecimalOrZero(parts[0]), DecimalOrZero(parts[1]));
}

std::vector<int32_t> TableParserUtils::ParseIntList(std::string_view s, char separator) {
  std::vector<int32_t> list;
  if (s.empty()) return list;
  for (const std::string& part : Split(s, separator)) {
    // Declared inside the loop so that a part that fails to parse cannot inherit the number before
    // it. Such a part still takes its place in the list, so "4,x,7" split at ',' gives 4, 0, 7 and
    // later positions do not shift.
    int32_t value = 0;
    TryParseInt32(part, value);
    list.push_back(value);
  }
  return list;
}

DateTime TableParserUtils::ParseYearMonthDay(std::string_view s, char separator) {
  std::vector<std::string> parts = Split(s, separator);
  // Parts after the third are ignored.
  return MakeDate(DatePart(parts, 0, s), DatePart(parts, 1, s), DatePart(parts, 2, s), 0, 0, 0, s);
}

DateTime TableParserUtils::ParseYearMonthDayHourMinuteSecond(std::string_view s) {
  std::vector<std::string> pieces = Split(s, ' ');
  std::vector<std::string> date = Split(pieces[0], '-');
  int32_t hour = 0;
  int32_t minute = 0;
  int32_t second = 0;
  // The time may be left out as a whole, which means midnight, but not in part: once a blank is
  // followed by "12:30", the missing second throws.
  if (pieces.size() > 1) {
    std::vector<std::string> time = Split(pieces[1], ':');
    hour = DatePart(time, 0, s);
    minute = DatePart(time, 1, s);
    second = DatePart(time, 2, s);
  }
  return MakeDate(DatePart(date, 0, s), DatePart(date, 1, s), DatePart(date, 2, s), hour, minute, second, s);
}

// Defined here rather than in the parser header, so that header does not need TableParserUtils. A
// malformed vector cell becomes the zero vector and does not fail the file.
void table_cells::Convert(std::string_view cell, Vector3& field) { field = TableParserUtils::ParseVector3(cell, '|'); }

}  // namespace brevink
