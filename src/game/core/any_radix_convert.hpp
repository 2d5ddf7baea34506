// AnyRadixConvert: integer texts in any base from 2 to 62 over the digits 0-9, A-Z, a-z (in that order,
// so upper and lower case are different digits). The base-62 codes of item texts and table cells are
// written and read with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brevink {

class AnyRadixConvert {
 public:
  static constexpr std::string_view rDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr int32_t kMinBase = 2;
  static constexpr int32_t kMaxBase = 62;

  /// The value of `value` in `fromBase`, blanks around ignored; "" gives 0. A character that is no
  /// digit of the base (a sign too), a base outside 2..62 or a value beyond 64 bits logs an error
  /// and gives 0.
  static int64_t x2h(std::string_view value, int32_t fromBase);
  /// `value` in `toBase` without its sign; 0 gives "". A base outside 2..62 logs an error and gives "".
  static std::string h2x(int64_t value, int32_t toBase);
  /// `value` read in `fromBase` and written in `toBase`; "" for a blank value or a bad base (logged).
  static std::string X2X(std::string_view value, int32_t fromBase, int32_t toBase);
  /// The position of `c` in `digits`, or 0 when it is not there.
  static int32_t getcharindex(std::string_view digits, char c);
};

}  // namespace brevink
