// TableParserUtils: the cell operations shared by the table parsers, the rows' list getters and the
// other readers of table-style texts (timeline parameters, saved positions, skill sequences).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/date_time.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class TableParserUtils {
 public:
  /// Three decimals separated by `separator`; the zero vector for an empty text or any other number
  /// of parts, and 0 for a part that does not parse.
  static Vector3 ParseVector3(std::string_view s, char separator);
  /// The same with exactly two parts.
  static Vector2 ParseVector2(std::string_view s, char separator);
  /// One integer per part, in order; a part that does not parse, also an empty one, gives 0. An empty
  /// text gives an empty list.
  static std::vector<int32_t> ParseIntList(std::string_view s, char separator);
  /// Year, month and day from the first three parts, at 00:00:00 of the server's wall clock. Raises
  /// ParseError for a part that is no integer, too few parts or a date that does not exist.
  static DateTime ParseYearMonthDay(std::string_view s, char separator);
  /// "year-month-day" with an optional " hour:minute:second", split at blanks, '-' and ':'; raises
  /// ParseError as above.
  static DateTime ParseYearMonthDayHourMinuteSecond(std::string_view s);
};

}  // namespace brevink
