/*
 * Expands "{index,alignment:format}" items in a text with typed arguments. FormatList scans the
 * text and hands each item's format to FormatArg::AppendTo, which picks a formatter by the
 * argument's kind. Integers and floats are turned into a Decimal, a string of digits with a point
 * position, so that rounding, grouping and custom patterns work on decimal digits alone.
 * Formatters append to one output string, and FormatList pads afterwards the part that an item
 * added. Malformed formats throw FormatError through Fail, which discards the partial output.
 */
#include "platform/base/format.hpp"

#include <utf8.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "platform/base/error.hpp"
#include "platform/base/text.hpp"

namespace brevink {

namespace {

// Limits of an item: larger indices and widths in data are mistakes, not requests.
constexpr int kIndexLimit = 1'000'000;
constexpr int kAlignmentLimit = 1'000'000;
// Significant digits beyond which the plain form of a float turns to exponent notation.
constexpr int kDoublePlainDigits = 15;
constexpr int kFloatPlainDigits = 7;
// The decimals of "F" and "N" without a count.
constexpr int kDefaultDecimals = 2;

[[noreturn]] void Fail(std::string_view format, std::string_view why) {
  throw FormatError("format \"" + std::string(format) + "\": " + std::string(why));
}

// A number as decimal digits: the value is 0.<digits> times 10^point, without leading or trailing
// zeros in `digits` (zero has none).
struct Decimal {
  // Kept for zero as well; AppendSign decides whether it shows.
  bool negative = false;
  std::string digits;
  int point = 0;
};

// Takes the sign apart from the magnitude so that the lowest int64_t fits. 1500 becomes digits
// "15" with point 4, and IntegerDigits puts the zeros back.
Decimal FromInteger(bool negative, uint64_t magnitude) {
  Decimal number;
  number.negative = negative;
  if (magnitude == 0) return number;
  number.digits = std::to_string(magnitude);
  number.point = static_cast<int>(number.digits.size());
  while (number.digits.back() == '0') number.digits.pop_back();
  return number;
}

// The shortest digits that read back as the same value.
template <class Float>
Decimal FromFloat(Float value) {
  Decimal number;
  number.negative = std::signbit(value);
  if (value == 0) return number;
  char buffer[64];
  // 123.5 is written as "1.235e+02", giving digits "1235" and point 2 + 1 = 3. The value keeps its
  // own type, so a float 0.1 yields "1" and not the longer digits of its double. The shortest form
  // fits well within 64 characters.
  auto result = std::to_chars(buffer, buffer + sizeof(buffer), std::fabs(value), std::chars_format::scientific);
  std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));  // d.ddde+XX
  std::size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') number.digits += c;
  }
  number.point = std::atoi(std::string(text.substr(e + 1)).c_str()) + 1;
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
  return number;
}

// Rounds to `decimals` places after the point, halves away from zero.
void RoundTo(Decimal& number, int decimals) {
  // The index in `digits` of the first digit to drop. For 2.675 with two decimals it is 1 + 2 = 3,
  // the digit '5', so the result is 2.68. `long long` keeps the sum from overflowing.
  long long cut = static_cast<long long>(number.point) + decimals;
  if (cut >= static_cast<long long>(number.digits.size())) return;
  // The first dropped place lies before the first digit, so it holds a zero and the number rounds
  // to zero: 0.05 to no decimals has cut -1.
  if (cut < 0) {
    number.digits.clear();
    return;
  }
  bool up = number.digits[static_cast<std::size_t>(cut)] >= '5';
  number.digits.resize(static_cast<std::size_t>(cut));
  if (up) {
    std::size_t i = number.digits.size();
    while (i > 0 && number.digits[i - 1] == '9') number.digits[--i] = '0';
    if (i == 0) {
      // The carry ran past the first digit, or no digit was kept. 9.96 to one decimal goes from
      // "99" to "100" with point 2, which is 10; 0.5 to none becomes "1" with point 1.
      number.digits.insert(number.digits.begin(), '1');
      ++number.point;
    } else {
      ++number.digits[i - 1];
    }
  }
  while (!number.digits.empty() && number.digits.back() == '0') number.digits.pop_back();
}

// Places outside the stored digits read as zero, which supplies both the stripped trailing zeros
// and the zeros after the point of a small number.
char DigitAt(const Decimal& number, long long index) {
  if (index < 0 || index >= static_cast<long long>(number.digits.size())) return '0';
  return number.digits[static_cast<std::size_t>(index)];
}

// The digits before the point, "0" for none.
std::string IntegerDigits(const Decimal& number) {
  if (number.point <= 0 || number.digits.empty()) return "0";
  std::string digits;
  for (int i = 0; i < number.point; ++i) digits += DigitAt(number, i);
  return digits;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: 1234567 gets one
    // before the '2' and one before the '5'.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// Call it after rounding: a number that rounds to zero has no digits left and loses its minus, so
// -0.04 with one decimal prints "0.0".
void AppendSign(std::string& out, const Decimal& number) {
  if (number.negative && !number.digits.empty()) out += '-';
}

// Takes its own copy of the number because RoundTo changes it.
void AppendFixed(std::string& out, Decimal number, int decimals, bool groups) {
  RoundTo(number, decimals);
  AppendSign(out, number);
  std::string integer = IntegerDigits(number);
  out += groups ? Grouped(integer) : integer;
  if (decimals > 0) {
    out += '.';
    // Counts from `point`, which may be negative: 0.05 has digits "5" and point -1, so two
    // decimals read places -1 and 0, "05".
    for (int i = 0; i < decimals; ++i) out += DigitAt(number, static_cast<long long>(number.point) + i);
  }
}

// The plain form of a float: fixed notation, or d.dddE+XX when the exponent is far from zero.
void AppendPlain(std::string& out, const Decimal& number, int plain_digits) {
  AppendSign(out, number);
  if (number.digits.empty()) {
    out += '0';
    return;
  }
  // A number with more digits than `plain_digits` may stay plain for as long as its own digits
  // reach the point, so no zeros are made up before it.
  int most = std::max(static_cast<int>(number.digits.size()), plain_digits);
  // With 15 plain digits, 1e14 (point 15) prints in full and 1e15 (point 16) as "1E+15". On the
  // small side 0.0001 (point -3) stays plain and 0.00001 becomes "1E-05".
  if (number.point > most || number.point < -3) {
    out += number.digits[0];
    if (number.digits.size() > 1) {
      out += '.';
      out += number.digits.substr(1);
    }
    // The stored form is 0.ddd while the printed one is d.dd, hence one less.
    int exponent = number.point - 1;
    out += exponent < 0 ? "E-" : "E+";
    std::string digits = std::to_string(std::abs(exponent));
    // The exponent has at least two digits, as in "E+07".
    if (digits.size() < 2) out += '0';
    out += digits;
    return;
  }
  out += IntegerDigits(number);
  // Negative or zero for a whole number, which then gets no point. For 0.0001 it is 1 + 3 = 4,
  // giving "0001".
  int fraction_digits = static_cast<int>(number.digits.size()) - number.point;
  if (fraction_digits > 0) {
    out += '.';
    for (int k = 0; k < fraction_digits; ++k) out += DigitAt(number, static_cast<long long>(number.point) + k);
  }
}

// A custom pattern of "0", "#" and "." with literal text: "0.0", "00", "#.##", "x0".
void AppendCustom(std::string& out, Decimal number, std::string_view pattern) {
  // First pass: where the placeholders are.
  int integer_places = 0;
  // From the first '0' on, integer places are padded with zeros; a '#' before it adds nothing when
  // it has no digit.
  int first_zero = -1;  // among the integer places
  int fraction_places = 0;
  int last_fraction_zero = 0;  // fraction places that always show
  bool after_point = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\') {
      // Skips the escaped character. Both passes must read escapes and quotes alike, or the places
      // counted here would not match those filled below.
      ++i;
    } else if (c == '\'' || c == '"') {
      std::size_t close = pattern.find(c, i + 1);
      if (close == std::string_view::npos) Fail(pattern, "an unclosed quote");
      i = close;
    } else if (c == '0' || c == '#') {
      if (after_point) {
        ++fraction_places;
        // A '#' that stands before a later '0' always shows too: in "0.#0" both fraction places
        // do.
        if (c == '0') last_fraction_zero = fraction_places;
      } else {
        if (c == '0' && first_zero < 0) first_zero = integer_places;
        ++integer_places;
      }
    } else if (c == '.') {
      after_point = true;
    } else if (c == ',' || c == '%' || c == ';') {
      Fail(pattern, std::string("\"") + c + "\" is not supported in a number pattern");
    } else if ((c == 'E' || c == 'e') && i + 1 < pattern.size() &&
               (pattern[i + 1] == '0' || pattern[i + 1] == '+' || pattern[i + 1] == '-')) {
      Fail(pattern, "exponents are not supported in a number pattern");
    }
  }
  // Must precede taking the digits, since rounding can add an integer digit: 9.96 under "0.0"
  // becomes 10.0.
  RoundTo(number, fraction_places);

  // Empty rather than "0" below one, so that '#' shows no leading zero: 0.5 under "#.##" prints
  // ".5".
  std::string integer = number.point > 0 ? IntegerDigits(number) : "";
  // Pads from the first '0' to the last integer place: "#00" has three places with the first '0'
  // at 1, so 5 becomes "05".
  int required = first_zero < 0 ? 0 : integer_places - first_zero;
  if (static_cast<int>(integer.size()) < required) integer.insert(0, required - integer.size(), '0');
  int shown = static_cast<int>(integer.size());

  std::string fraction;
  for (int i = 0; i < fraction_places; ++i) fraction += DigitAt(number, static_cast<long long>(number.point) + i);
  while (static_cast<int>(fraction.size()) > last_fraction_zero && fraction.back() == '0') fraction.pop_back();

  AppendSign(out, number);
  int integer_place = 0;
  int fraction_place = 0;
  after_point = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    if (c == '\\') {
      if (++i < pattern.size()) out += pattern[i];
    } else if (c == '\'' || c == '"') {
      std::size_t close = pattern.find(c, i + 1);
      // The first pass has thrown on an unclosed quote, so `close` is a valid position here.
      out += pattern.substr(i + 1, close - i - 1);
      i = close;
    } else if ((c == '0' || c == '#') && !after_point) {
      // Place p takes the digit that lines up with it from the right; the first takes any surplus.
      int index = shown - (integer_places - integer_place);
      if (integer_place == 0) {
        // With 1234 under "0-0", the first place has index 4 - 2 = 2 and writes "123", the next
        // writes "4", giving "123-4".
        if (index >= 0) out += integer.substr(0, static_cast<std::size_t>(index) + 1);
      } else if (index >= 0) {
        out += integer[static_cast<std::size_t>(index)];
      }
      ++integer_place;
    } else if (c == '0' || c == '#') {
      if (fraction_place < static_cast<int>(fraction.size())) out += fraction[static_cast<std::size_t>(fraction_place)];
      ++fraction_place;
    } else if (c == '.' && !after_point) {
      after_point = true;
      // So ".00" prints 12.5 as "12.50".
      if (integer_places == 0) out += integer;  // the whole part needs no place of its own
      // The point goes away with its decimals: 3 under "0.#" prints "3".
      if (!fraction.empty()) out += '.';
    } else if (c == '.') {
      // only the first point counts
    } else {
      out += c;
    }
  }
}

// A standard format: one letter and at most two digits of count. False for a custom pattern.
bool ParseStandard(std::string_view format, char& letter, int& count) {
  if (format.empty()) return false;
  char c = format[0];
  // A pattern that starts with a digit, '#', '.' or a quote is custom, and so is a letter followed
  // by something other than digits.
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  std::string_view rest = format.substr(1);
  for (char d : rest) {
    if (d < '0' || d > '9') return false;
  }
  if (rest.size() > 2) Fail(format, "a count of at most two digits");
  letter = static_cast<char>(c >= 'a' ? c - 'a' + 'A' : c);
  // -1 stands for no count, which the callers tell apart from an explicit 0: "F" gives two
  // decimals, "F0" none.
  count = -1;
  if (!rest.empty()) count = std::atoi(std::string(rest).c_str());
  return true;
}

void AppendHex(std::string& out, uint64_t bits, int count, bool lower) {
  const char* alphabet = lower ? "0123456789abcdef" : "0123456789ABCDEF";
  std::string digits;
  // Runs at least once so that zero prints "0".
  do {
    digits.insert(digits.begin(), alphabet[bits & 15]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(digits.size()) < count) out.append(count - digits.size(), '0');
  out += digits;
}

// `magnitude` serves the decimal formats and `bits`, the two's complement pattern, serves
// hexadecimal. An empty format prints the plain number.
void AppendInteger(std::string& out, std::string_view format, bool negative, uint64_t magnitude, uint64_t bits) {
  char letter = 0;
  int count = -1;
  Decimal number = FromInteger(negative, magnitude);
  if (!ParseStandard(format, letter, count)) {
    if (format.empty()) {
      AppendFixed(out, number, 0, false);
    } else {
      AppendCustom(out, number, format);
    }
    return;
  }
  switch (letter) {
    case 'D': {
      if (negative && magnitude != 0) out += '-';
      std::string digits = std::to_string(magnitude);
      if (static_cast<int>(digits.size()) < count) out.append(count - digits.size(), '0');
      out += digits;
      return;
    }
    // ParseStandard has made the letter upper case, so the case of the digits comes from the
    // format itself.
    case 'X': AppendHex(out, bits, count, format[0] == 'x'); return;
    case 'F': AppendFixed(out, number, count < 0 ? kDefaultDecimals : count, false); return;
    case 'N': AppendFixed(out, number, count < 0 ? kDefaultDecimals : count, true); return;
    case 'G':
    case 'R':
      if (count > 0) Fail(format, "a count after \"G\" is not supported");
      AppendFixed(out, number, 0, false);
      return;
    default: Fail(format, "not a number format");
  }
}

// The letter is checked before the value, so a wrong one fails for NaN and infinity too. Those two
// ignore a custom pattern, as they have no digits to fill it.
template <class Float>
void AppendFloat(std::string& out, std::string_view format, Float value, int plain_digits) {
  char letter = 0;
  int count = -1;
  bool standard = ParseStandard(format, letter, count);
  if (standard && (letter == 'D' || letter == 'X')) Fail(format, "an integer format for a fractional number");
  if (standard && letter != 'F' && letter != 'N' && letter != 'G' && letter != 'R') Fail(format, "not a number format");
  if (std::isnan(value)) {
    out += "NaN";
    return;
  }
  if (std::isinf(value)) {
    out += value < 0 ? "-Infinity" : "Infinity";
    return;
  }
  // Works on the shortest digits, so rounding follows the number as people read it: 2.675 has a
  // binary value slightly lower, yet "F2" gives 2.68.
  Decimal number = FromFloat(value);
  if (format.empty() || (standard && (letter == 'G' || letter == 'R'))) {
    if (count > 0) Fail(format, "a count after \"G\" is not supported");
    AppendPlain(out, number, plain_digits);
  } else if (standard) {
    AppendFixed(out, number, count < 0 ? kDefaultDecimals : count, letter == 'N');
  } else {
    AppendCustom(out, number, format);
  }
}

int ReadNumber(std::string_view format, std::size_t& i, int limit, std::string_view what) {
  if (i >= format.size() || format[i] < '0' || format[i] > '9') Fail(format, std::string(what) + " expected");
  int value = 0;
  while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
    value = value * 10 + (format[i++] - '0');
    // Checked after each digit, so `value` stays below the limit before it is multiplied again and
    // cannot overflow an int.
    if (value >= limit) Fail(format, std::string(what) + " too large");
  }
  return value;
}

void SkipSpaces(std::string_view format, std::size_t& i) {
  while (i < format.size() && format[i] == ' ') ++i;
}

}  // namespace

FormatArg::FormatArg(char32_t value) : _kind(eKind::Text) {
  // Surrogates and values above 0x10FFFF have no UTF-8 form, and the unchecked append would encode
  // them regardless; they become U+FFFD.
  bool scalar = value < 0xD800 || (value > 0xDFFF && value <= 0x10FFFF);
  utf8::unchecked::append(scalar ? value : char32_t{0xFFFD}, std::back_inserter(_text));
}

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
  switch (_kind) {
    case eKind::Bool: out += _bool ? "True" : "False"; return;
    case eKind::Text: out += _text; return;  // texts ignore their format
    case eKind::Int: {
      // Negated as unsigned because the lowest int64_t has no positive counterpart.
      uint64_t magnitude = _int < 0 ? 0 - static_cast<uint64_t>(_int) : static_cast<uint64_t>(_int);
      uint64_t bits = static_cast<uint64_t>(_int);
      // Cuts the sign extension down to `_bits` bits: -1 with 32 prints as FFFFFFFF in
      // hexadecimal. A shift by 64 would be undefined, hence the condition.
      if (_bits < 64) bits &= (uint64_t{1} << _bits) - 1;
      AppendInteger(out, format, _int < 0, magnitude, bits);
      return;
    }
    case eKind::UInt: AppendInteger(out, format, false, _uint, _uint); return;
    case eKind::Float: AppendFloat(out, format, _float, kFloatPlainDigits); return;
    case eKind::Double: AppendFloat(out, format, _double, kDoublePlainDigits); return;
    case eKind::Enum: {
      char letter = 'G';
      int count = -1;
      // Refuses custom patterns and also counts, so "D2" fails for an enumeration.
      if (!format.empty() && (!ParseStandard(format, letter, count) || count >= 0)) {
        Fail(format, "not an enumeration format");
      }
      if (letter == 'G') {
        out += _enum_name(static_cast<int32_t>(_int));
      } else if (letter == 'D') {
        out += std::to_string(_int);
      } else if (letter == 'X') {
        // Eight upper-case digits, whether the format says "X" or "x".
        AppendHex(out, static_cast<uint32_t>(_int), 8, false);
      } else {
        Fail(format, "not an enumeration format");
      }
      return;
    }
  }
}

// Handles "}}" and "{{" first, then copies plain text up to the next brace, then parses an item.
// "{0,-6:F1}|" with 2.5 gives "2.5", three spaces and "|".
std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  std::size_t i = 0;
  while (i < format.size()) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < format.size() && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Fail(format, "a lone \"}\"");
    }
    if (c != '{') {
      std::size_t next = format.find_first_of("{}", i);
      if (next == std::string_view::npos) next = format.size();
      out.append(format.substr(i, next - i));
      i = next;
      continue;
    }
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    ++i;
    int index = ReadNumber(format, i, kIndexLimit, "an argument index");
    SkipSpaces(format, i);
    int alignment = 0;
    if (i < format.size() && format[i] == ',') {
      ++i;
      SkipSpaces(format, i);
      bool left = i < format.size() && format[i] == '-';
      if (left) ++i;
      alignment = ReadNumber(format, i, kAlignmentLimit, "an alignment");
      // A negative alignment pads on the right, a positive one on the left.
      if (left) alignment = -alignment;
      SkipSpaces(format, i);
    }
    std::string_view item_format;
    if (i < format.size() && format[i] == ':') {
      std::size_t start = ++i;
      // The first '}' ends the item, so a format cannot contain one. In "{0:F1}}}" the item ends
      // at the first brace and the other two print as one.
      while (i < format.size() && format[i] != '}') {
        if (format[i] == '{') Fail(format, "a \"{\" inside a format item");
        ++i;
      }
      item_format = format.substr(start, i - start);
    }
    if (i >= format.size() || format[i] != '}') Fail(format, "an unclosed format item");
    ++i;
    // Looked at only after the whole item has been parsed, so a malformed item is reported before
    // a missing argument.
    if (static_cast<std::size_t>(index) >= args.size()) {
      Fail(format, "argument " + std::to_string(index) + " of " + std::to_string(args.size()) + " asked for");
    }
    // Marks where this argument's text begins, so that the padding measures and shifts that part
    // alone.
    std::size_t start = out.size();
    args[static_cast<std::size_t>(index)].AppendTo(out, item_format);
    if (alignment != 0) {
      // Width counts UTF-16 units, the length the game gives its texts.
      std::size_t width = CountUtf16Units(std::string_view(out).substr(start));
      std::size_t wanted = static_cast<std::size_t>(std::abs(alignment));
      // Text that is already wide enough stays whole; alignment never cuts it.
      if (width < wanted) {
        if (alignment > 0) {
          out.insert(start, wanted - width, ' ');
        } else {
          out.append(wanted - width, ' ');
        }
      }
    }
  }
  return out;
}

}  // namespace brevink
