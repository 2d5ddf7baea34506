/*
 * Converts by way of a 64-bit integer: x2h folds the digits in from the left, h2x peels them off
 * from the right, and X2X chains the two. Failures are logged and give 0 or an empty text, which
 * valid input can give too.
 */
#include "game/core/any_radix_convert.hpp"

#include <limits>

#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/text.hpp"

namespace brevink {
namespace {

bool BaseInRange(int32_t base) { return base >= AnyRadixConvert::kMinBase && base <= AnyRadixConvert::kMaxBase; }

void LogFromBase(int32_t base) {
  LogError(Format("The fromBase radix \"{0}\" is not in the range 2..{1}.", base, AnyRadixConvert::kMaxBase));
}

void LogToBase(int32_t base) {
  LogError(Format("The toBase radix \"{0}\" is not in the range 2..{1}.", base, AnyRadixConvert::kMaxBase));
}

}  // namespace

int64_t AnyRadixConvert::x2h(std::string_view value, int32_t fromBase) {
  value = Trim(value);
  if (value.empty()) return 0;
  if (!BaseInRange(fromBase)) {
    LogFromBase(fromBase);
    return 0;
  }
  // The digits of a base are the first `fromBase` characters, so one search both checks a
  // character and yields its value: in base 16 "A" gives 10, while "G" and "a" are not found.
  std::string_view digits = rDigits.substr(0, static_cast<std::size_t>(fromBase));
  // Exact place values: a sixth base-62 digit would be rounded in single precision.
  uint64_t sum = 0;
  bool overflow = false;
  for (char16_t c : Utf8ToUtf16(value)) {
    // Tested before the narrowing cast, which could turn U+0141 into "A".
    std::size_t digit = c < 0x80 ? digits.find(static_cast<char>(c)) : std::string_view::npos;
    if (digit == std::string_view::npos) {
      LogError(Format("The argument \"{0}\" is not in {1} system.", c, fromBase));
      return 0;
    }
    constexpr uint64_t kMax = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // Compares before multiplying, so the test itself cannot overflow. In base 10 a sum of
    // 922337203685477580 still accepts the digit 7, but 8 sets the flag. The loop goes on, so a
    // bad character further right is still reported as such.
    if (sum > (kMax - digit) / static_cast<uint64_t>(fromBase)) overflow = true;
    sum = sum * static_cast<uint64_t>(fromBase) + digit;
  }
  if (overflow) {
    LogError(Format("The argument \"{0}\" is too large for a 64-bit integer.", value));
    return 0;
  }
  return static_cast<int64_t>(sum);
}

std::string AnyRadixConvert::h2x(int64_t value, int32_t toBase) {
  if (value == 0) return {};
  if (!BaseInRange(toBase)) {
    LogToBase(toBase);
    return {};
  }
  // The magnitude as unsigned, so that the most negative value has one too.
  uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text;
  while (rest != 0) {
    // Remainders come lowest digit first, hence the insertion at the front: 125 in base 62 gives
    // "1", then "21".
    text.insert(text.begin(), rDigits[rest % static_cast<uint64_t>(toBase)]);
    rest /= static_cast<uint64_t>(toBase);
  }
  return text;
}

std::string AnyRadixConvert::X2X(std::string_view value, int32_t fromBase, int32_t toBase) {
  if (Trim(value).empty()) return {};
  if (!BaseInRange(fromBase)) {
    LogFromBase(fromBase);
    return {};
  }
  // Checked here because h2x returns for 0 before it looks at the base.
  if (!BaseInRange(toBase)) {
    LogToBase(toBase);
    return {};
  }
  return h2x(x2h(value, fromBase), toBase);
}

int32_t AnyRadixConvert::getcharindex(std::string_view digits, char c) {
  std::size_t found = digits.find(c);
  return found == std::string_view::npos ? 0 : static_cast<int32_t>(found);
}

}  // namespace brevink
