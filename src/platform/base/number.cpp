#include "platform/base/number.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <system_error>

#include "platform/base/error.hpp"

namespace brevink {

namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

template <class Int>
bool TryParseInteger(std::string_view text, Int& value) {
  value = 0;
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  if (text.size() <= static_cast<std::size_t>(std::numeric_limits<Int>::digits10)) {
    // Too few digits to leave the type: no checks on the way. Most numbers of the server's texts are short.
    Int magnitude = 0;
    for (char c : text) {
      if (!IsDigit(c)) return false;
      magnitude = static_cast<Int>(magnitude * 10 + (c - '0'));
    }
    value = negative ? static_cast<Int>(-magnitude) : magnitude;
    return true;
  }
  // Accumulate toward the sign so that the most negative value parses without overflow.
  Int result = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    Int digit = static_cast<Int>(c - '0');
    if (negative) {
      if (result < (std::numeric_limits<Int>::min() + digit) / 10) return false;
      result = static_cast<Int>(result * 10 - digit);
    } else {
      if (result > (std::numeric_limits<Int>::max() - digit) / 10) return false;
      result = static_cast<Int>(result * 10 + digit);
    }
  }
  value = result;
  return true;
}

// Checks the decimal syntax and copies the number, without its blanks and "+" sign, for from_chars
// (which knows NaN and infinity, and which we must not let see them). `magnitude` receives the
// decimal exponent of the first significant digit, to tell an underflow from an overflow.
bool NormaliseDecimal(std::string_view text, std::string& number, long long& magnitude) {
  text = TrimBlanks(text);
  number.clear();
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number += '-';
    ++i;
  }
  long long first_significant = 0;  // position of the first non-zero digit relative to the point
  bool seen_significant = false;
  long long integer_digits = 0;
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    if (text[i] != '0' && !seen_significant) seen_significant = true;
    if (seen_significant) ++integer_digits;
    number += text[i++];
    ++digits;
  }
  if (seen_significant) first_significant = integer_digits - 1;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    long long fraction_position = 0;
    while (i < text.size() && IsDigit(text[i])) {
      ++fraction_position;
      if (text[i] != '0' && !seen_significant) {
        seen_significant = true;
        first_significant = -fraction_position;
      }
      number += text[i++];
      ++digits;
    }
  }
  if (digits == 0) return false;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    number += text[i++];
    bool negative_exponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      negative_exponent = text[i] == '-';
      number += text[i++];
    }
    std::size_t exponent_digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
      if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
      number += text[i++];
      ++exponent_digits;
    }
    if (exponent_digits == 0) return false;
    if (negative_exponent) exponent = -exponent;
  }
  if (i != text.size()) return false;
  magnitude = seen_significant ? first_significant + exponent : 0;
  return true;
}

template <class Float>
bool TryParseDecimal(std::string_view text, Float& value) {
  value = 0;
  std::string number;
  long long magnitude = 0;
  if (!NormaliseDecimal(text, number, magnitude)) return false;
  Float result = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), result);
  if (error == std::errc::result_out_of_range) {
    if (magnitude >= 0) return false;
    // Too small for the type: the value is zero with its sign.
    value = number.front() == '-' ? -Float(0) : Float(0);
    return true;
  }
  if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(result)) return false;
  value = result;
  return true;
}

[[noreturn]] void ThrowBadNumber(std::string_view text, const char* kind) {
  throw ParseError("\"" + std::string(text) + "\" is not " + kind);
}

template <class Int>
Int SaturatingCast(double value) {
  if (std::isnan(value)) return 0;
  double truncated = std::trunc(value);
  if (truncated <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
  // The largest value as a double may round up past the limit (2^63 for int64), hence ">=".
  if (truncated >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
  return static_cast<Int>(truncated);
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& value) { return TryParseInteger(text, value); }
bool TryParseInt64(std::string_view text, int64_t& value) { return TryParseInteger(text, value); }
bool TryParseFloat(std::string_view text, float& value) { return TryParseDecimal(text, value); }
bool TryParseDouble(std::string_view text, double& value) { return TryParseDecimal(text, value); }

namespace {

/// A tolerant parse as a value: the number, or `fallback`.
template <class Number, bool (*TryParse)(std::string_view, Number&)>
Number ParseOr(std::string_view text, Number fallback) {
  Number value = 0;
  return TryParse(text, value) ? value : fallback;
}

/// The strict form of a tolerant parse: the number, or ParseError naming `kind`.
template <class Number, bool (*TryParse)(std::string_view, Number&)>
Number ParseStrictly(std::string_view text, const char* kind) {
  Number value = 0;
  if (!TryParse(text, value)) ThrowBadNumber(text, kind);
  return value;
}

}  // namespace

int32_t TolerantInt(std::string_view text, int32_t fallback) { return ParseOr<int32_t, TryParseInt32>(text, fallback); }
float TolerantFloat(std::string_view text, float fallback) { return ParseOr<float, TryParseFloat>(text, fallback); }

int32_t ParseInt32(std::string_view text) { return ParseStrictly<int32_t, TryParseInt32>(text, "a 32-bit integer"); }
int64_t ParseInt64(std::string_view text) { return ParseStrictly<int64_t, TryParseInt64>(text, "a 64-bit integer"); }
float ParseFloat(std::string_view text) {
  return ParseStrictly<float, TryParseFloat>(text, "a single-precision number");
}
double ParseDouble(std::string_view text) {
  return ParseStrictly<double, TryParseDouble>(text, "a double-precision number");
}

int32_t FloatToInt(double value) { return SaturatingCast<int32_t>(value); }
int64_t FloatToInt64(double value) { return SaturatingCast<int64_t>(value); }

int32_t RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  double rounded = std::round(value);  // halves away from zero
  if (std::fabs(value - std::trunc(value)) == 0.5 && std::fmod(rounded, 2.0) != 0.0) {
    rounded -= std::copysign(1.0, value);
  }
  return FloatToInt(rounded);
}

int32_t FloorToInt(double value) { return FloatToInt(std::floor(value)); }
int32_t CeilToInt(double value) { return FloatToInt(std::ceil(value)); }

}  // namespace brevink
