/*
 * Parses integers and floats under a set of style flags, with fixed symbols that do not depend on
 * the locale, and passes formatting on to the shared text helpers. `ReadDecimal` checks the syntax
 * and splits a text into sign, digits and exponent; `ReadInt` and `ReadFloat` turn those parts
 * into a value. Failure travels as an empty optional up to the public methods, where the
 * `Parse...` ones throw and the `TryParse...` ones answer false.
 */
#include "game/core/invariant_culture_serializer.hpp"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/number.hpp"

namespace brevink {
namespace {

constexpr std::string_view kCurrencySign = "\xC2\xA4";  // ¤
constexpr int64_t kExponentLimit = 100000;              // far beyond any float; keeps the sum small

// True when any bit is shared, so pass a single flag, not a combination.
bool Has(eNumberStyles styles, eNumberStyles flag) {
  return (static_cast<int32_t>(styles) & static_cast<int32_t>(flag)) != 0;
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

/// A decimal number taken apart: its sign, all its digits and where the point goes among them.
struct Decimal {
  bool negative = false;
  std::string digits;    // integral digits then fraction digits, no separators
  int64_t exponent = 0;  // the value is digits × 10^exponent
};

/// Reads a decimal text under `styles`, or none when the styles do not allow it.
std::optional<Decimal> ReadDecimal(std::string_view text, eNumberStyles styles) {
  std::size_t at = 0;
  // Moves on only when the whole token matches; a failed attempt consumes nothing, which lets the
  // conditions below try one token after another.
  auto take = [&](std::string_view token) {
    if (text.substr(at, token.size()) != token) return false;
    at += token.size();
    return true;
  };
  auto skip_white = [&] {
    while (at < text.size() && IsWhite(text[at])) ++at;
  };

  Decimal number;
  bool signed_already = false;
  bool parenthesis = false;
  bool currency = false;
  if (Has(styles, eNumberStyles::AllowLeadingWhite)) skip_white();
  // Repeats so that sign and currency may come in either order, each at most once: "-¤5" and "¤-5"
  // read alike.
  for (bool progress = true; progress;) {
    progress = false;
    if (!signed_already && Has(styles, eNumberStyles::AllowLeadingSign) && (take("+") || take("-"))) {
      number.negative = text[at - 1] == '-';
      signed_already = progress = true;
    } else if (!signed_already && Has(styles, eNumberStyles::AllowParentheses) && take("(")) {
      // A parenthesis counts as the sign, so "(5)" is -5 and "(-5)" is refused.
      number.negative = signed_already = parenthesis = progress = true;
    } else if (!currency && Has(styles, eNumberStyles::AllowCurrencySymbol) && take(kCurrencySign)) {
      currency = progress = true;
    }
  }

  bool any_digit = false;
  while (at < text.size()) {
    if (IsDigit(text[at])) {
      number.digits += text[at++];
      // Separators need a digit before them, but group sizes are not checked: "1,2,3" reads as
      // 123.
      any_digit = true;
    } else if (any_digit && text[at] == ',' && Has(styles, eNumberStyles::AllowThousands)) {
      ++at;
    } else {
      break;
    }
  }
  // Digits are needed on only one side of the point, so ".5" and "5." both pass. "12.50" becomes
  // digits "1250" with exponent -2.
  if (Has(styles, eNumberStyles::AllowDecimalPoint) && take(".")) {
    while (at < text.size() && IsDigit(text[at])) {
      number.digits += text[at++];
      --number.exponent;
      any_digit = true;
    }
  }
  if (!any_digit) return std::nullopt;
  if (Has(styles, eNumberStyles::AllowExponent) && at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    bool negative = take("-");
    if (!negative) take("+");
    int64_t exponent = 0;
    bool any = false;
    while (at < text.size() && IsDigit(text[at])) {
      // Capped at each step so that a very long exponent cannot overflow.
      exponent = std::min(exponent * 10 + (text[at++] - '0'), kExponentLimit);
      any = true;
    }
    // An "e" with no digits after it refuses the whole text, not just the exponent.
    if (!any) return std::nullopt;
    // Added to what the fraction already took away: "1.5e3" has digits "15" and exponent -1 + 3 =
    // 2, which is 1500.
    number.exponent += negative ? -exponent : exponent;
  }

  // The currency sign is tried both before and after the trailing sign, so "5¤-" and "5-¤" are
  // both read; the flag still allows it only once.
  if (!currency && Has(styles, eNumberStyles::AllowCurrencySymbol) && take(kCurrencySign)) currency = true;
  if (!signed_already && Has(styles, eNumberStyles::AllowTrailingSign) && (take("+") || take("-"))) {
    number.negative = text[at - 1] == '-';
    signed_already = true;
  }
  if (parenthesis && !take(")")) return std::nullopt;
  if (!currency && Has(styles, eNumberStyles::AllowCurrencySymbol) && take(kCurrencySign)) currency = true;
  if (Has(styles, eNumberStyles::AllowTrailingWhite)) skip_white();
  // Leftover text means failure, so no number is read from a mere prefix.
  if (at != text.size()) return std::nullopt;
  return number;
}

// Honours only the white-space flags: a sign or an "0x" prefix is refused as a non-digit.
std::optional<int32_t> ReadHex(std::string_view text, eNumberStyles styles) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  if (Has(styles, eNumberStyles::AllowLeadingWhite)) {
    while (begin < end && IsWhite(text[begin])) ++begin;
  }
  if (Has(styles, eNumberStyles::AllowTrailingWhite)) {
    while (end > begin && IsWhite(text[end - 1])) --end;
  }
  if (begin == end) return std::nullopt;
  uint64_t bits = 0;
  for (std::size_t i = begin; i < end; ++i) {
    char c = text[i];
    int digit = IsDigit(c)               ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
    if (digit < 0) return std::nullopt;
    bits = bits * 16 + static_cast<uint64_t>(digit);
    // Tested after each digit, so `bits` cannot overflow, while any number of leading zeros is
    // fine.
    if (bits > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  }
  // The 32 bits are taken as a signed pattern: "FFFFFFFF" gives -1.
  return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

std::optional<int32_t> ReadInt(std::string_view text, eNumberStyles styles) {
  if (Has(styles, eNumberStyles::AllowHexSpecifier)) return ReadHex(text, styles);
  std::optional<Decimal> number = ReadDecimal(text, styles);
  if (!number) return std::nullopt;
  std::string& digits = number->digits;
  // Digits moved past the point must be zeros; the value must be whole.
  for (; number->exponent < 0; ++number->exponent) {
    // "12.00" loses both zeros and gives 12; "12.50" loses one, then stops at the 5 and is
    // refused.
    if (digits.back() != '0') return std::nullopt;
    digits.pop_back();
    // Every digit was a zero, as in ".00". Returning here also keeps `back()` from being called on
    // an empty string.
    if (digits.empty()) return 0;
  }
  // The negative side reaches one further, so "-2147483648" fits while "2147483648" does not.
  int64_t limit = number->negative ? int64_t{1} << 31 : (int64_t{1} << 31) - 1;
  int64_t magnitude = 0;
  auto push = [&](int digit) {
    magnitude = magnitude * 10 + digit;
    return magnitude <= limit;
  };
  for (char c : digits) {
    if (!push(c - '0')) return std::nullopt;
  }
  // The zero test ends the loop at once for a text like "0e100000"; any other magnitude passes the
  // limit within ten steps.
  for (int64_t i = 0; i < number->exponent && magnitude != 0; ++i) {
    if (!push(0)) return std::nullopt;
  }
  return static_cast<int32_t>(number->negative ? -magnitude : magnitude);
}

std::optional<float> ReadFloat(std::string_view text, eNumberStyles styles) {
  if (Has(styles, eNumberStyles::AllowHexSpecifier)) return std::nullopt;
  std::optional<Decimal> number = ReadDecimal(text, styles);
  if (!number) return std::nullopt;
  // Rebuilds a plain text without separators, currency or parentheses: "(1,234.5)" becomes
  // "-12345e-1". The conversion is then left to the free `TryParseFloat`, not to the class method
  // of that name.
  std::string plain = number->negative ? "-" : "";
  plain += number->digits;
  plain += "e" + std::to_string(number->exponent);
  float value = 0;
  if (!TryParseFloat(plain, value)) return std::nullopt;
  return value;
}

}  // namespace

std::string InvariantCultureSerializer::ToString(int32_t value) { return ToText(value); }

std::string InvariantCultureSerializer::ToString(int32_t value, std::string_view format) {
  return ToText(value, format);
}

std::string InvariantCultureSerializer::ToString(float value) { return ToText(value); }

std::string InvariantCultureSerializer::ToString(float value, std::string_view format) { return ToText(value, format); }

int32_t InvariantCultureSerializer::ParseInt(std::string_view text, eNumberStyles style) {
  std::optional<int32_t> value = ReadInt(text, style);
  if (!value) throw ParseError("not a 32-bit integer: \"" + std::string(text) + "\"");
  return *value;
}

float InvariantCultureSerializer::ParseFloat(std::string_view text, eNumberStyles style) {
  std::optional<float> value = ReadFloat(text, style);
  if (!value) throw ParseError("not a float: \"" + std::string(text) + "\"");
  return *value;
}

bool InvariantCultureSerializer::TryParseInt(std::string_view text, int32_t& result) {
  return TryParseInt(text, eNumberStyles::Integer, result);
}

bool InvariantCultureSerializer::TryParseInt(std::string_view text, eNumberStyles style, int32_t& result) {
  std::optional<int32_t> value = ReadInt(text, style);
  // A failure overwrites `result` with 0, so a default placed there beforehand is lost.
  result = value.value_or(0);
  return value.has_value();
}

bool InvariantCultureSerializer::TryParseFloat(std::string_view text, float& result) {
  return TryParseFloat(text, kFloatStyle, result);
}

bool InvariantCultureSerializer::TryParseFloat(std::string_view text, eNumberStyles style, float& result) {
  std::optional<float> value = ReadFloat(text, style);
  result = value.value_or(0.0f);
  return value.has_value();
}

}  // namespace brevink
