// InvariantCultureSerializer: numbers written and read the same on every device, whatever its language
// and locale: "." is the point, "," groups thousands, and the digits and signs are ASCII. The number
// styles say which parts a text may have, as flags.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brevink {

enum class eNumberStyles : int32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,  // the invariant currency sign "¤"
  AllowHexSpecifier = 512,    // hexadecimal digits only, as the bits of the integer (integers alone)
  Integer = 7,
  HexNumber = 515,
  Number = 111,
  Float = 167,
  Currency = 383,
  Any = 511,
};

constexpr eNumberStyles operator|(eNumberStyles a, eNumberStyles b) {
  return static_cast<eNumberStyles>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class InvariantCultureSerializer {
 public:
  static std::string ToString(int32_t value);
  /// With a number format ("D3", "X", "0.00"); a malformed one raises FormatError.
  static std::string ToString(int32_t value, std::string_view format);
  /// The shortest text that reads back as the same float.
  static std::string ToString(float value);
  static std::string ToString(float value, std::string_view format);

  /// These raise ParseError for text that the style does not allow or a value beyond the type.
  static int32_t ParseInt(std::string_view text, eNumberStyles style = eNumberStyles::Integer);
  static float ParseFloat(std::string_view text, eNumberStyles style = kFloatStyle);

  /// These give false and 0 where the parses above raise.
  static bool TryParseInt(std::string_view text, int32_t& result);
  static bool TryParseInt(std::string_view text, eNumberStyles style, int32_t& result);
  static bool TryParseFloat(std::string_view text, float& result);
  static bool TryParseFloat(std::string_view text, eNumberStyles style, float& result);

 private:
  static constexpr eNumberStyles kFloatStyle = eNumberStyles::Float | eNumberStyles::AllowThousands;
};

}  // namespace brevink
