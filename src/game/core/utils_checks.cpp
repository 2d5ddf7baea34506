// Utils: character and identity checks.
#include "game/core/utils.hpp"
#include "platform/base/error.hpp"
#include "platform/base/text.hpp"

namespace brevink {
namespace {

struct CharRange {
  char16_t first;
  char16_t last;
};

/// Han characters, their radicals and strokes, Bopomofo and the compatibility ideographs.
constexpr CharRange kChineseRanges[] = {
    {0x4E00, 0x9FA5}, {0x9FA6, 0x9FFF}, {0x3400, 0x4DBF}, {0x2E80, 0x2EF3}, {0x2F00, 0x2FD5},
    {0x3105, 0x312F}, {0x31A0, 0x31E3}, {0xF900, 0xFAD9}, {0x3007, 0x3007},
};

constexpr std::size_t kIdCardLength = 18;
constexpr std::size_t kIdCardLast8Length = 8;
constexpr int32_t kEarliestBirthYear = 1800;
constexpr int32_t kCheckCharacterValue = 10;  // 'X'

bool IsCheckCharacter(char16_t c) { return Utils::IsDigit(c) || c == 'X' || c == 'x'; }

/// The decimal number of `count` digits from `at`; the caller has checked that they are digits.
int32_t Number(std::u16string_view text, std::size_t at, std::size_t count) {
  int32_t value = 0;
  for (char16_t c : text.substr(at, count)) value = value * 10 + (c - '0');
  return value;
}

// The text must not be empty, since back() needs a character; both callers compare the length
// first and rely on the short circuit.
bool DigitsThenCheckCharacter(std::u16string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (!Utils::IsDigit(text[i])) return false;
  }
  return IsCheckCharacter(text.back());
}

}  // namespace

bool Utils::IsChinese(char16_t c) {
  // Both ends of a range count, so a range with equal ends, such as 0x3007, matches a single
  // character.
  for (const CharRange& range : kChineseRanges) {
    if (IsCharInRange(c, range.first, range.last)) return true;
  }
  return false;
}

bool Utils::IsLetter(char16_t c) { return IsCharInRange(c, 'A', 'Z') || IsCharInRange(c, 'a', 'z'); }

bool Utils::IsDigit(char16_t c) { return IsCharInRange(c, '0', '9'); }

bool Utils::IsCharInRange(char16_t c, char16_t start, char16_t end) { return start <= c && c <= end; }

bool Utils::IsLeapYear(int32_t year) {
  if (year < 1) throw ArgumentError("year: " + std::to_string(year) + " is not a year of the calendar");
  return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
}

// Positions count from 0: the year is at 6 to 9, the month at 10 and 11, the day at 12 and 13, and
// the check character at 17.
bool Utils::CheckIdCardNumber(std::string_view id_card_number) {
  std::u16string number = Utf8ToUtf16(id_card_number);
  if (number.size() != kIdCardLength || !DigitsThenCheckCharacter(number)) return false;
  int32_t year = Number(number, 6, 4);
  // Comes before the leap-year test, which would throw for the year 0000 instead of returning
  // false.
  if (year < kEarliestBirthYear) return false;
  int32_t month = Number(number, 10, 2);
  // Keeps month - 1 within the twelve entries of the day table read below.
  if (month < 1 || month > 12) return false;
  const auto& days = IsLeapYear(year) ? _days_in_leap_year : _days_in_nonleap_year;
  int32_t day = Number(number, 12, 2);
  if (day < 1 || day > days[static_cast<std::size_t>(month - 1)]) return false;
  int32_t sum = 0;
  for (std::size_t i = 0; i < kIdCardLength; ++i) {
    // Only the last character can be a non-digit here, so only it can count as 10.
    int32_t value = IsDigit(number[i]) ? number[i] - '0' : kCheckCharacterValue;
    sum += _id_card_number_weight_table[i] * value;
  }
  // For 000000200001010005 the non-zero products are 2×2, 1×9, 1×5 and 5×1; their sum 23 leaves 1,
  // so the number passes.
  return sum % 11 == 1;
}

bool Utils::CheckIdCardLast8(std::string_view id_card_last8) {
  std::u16string last8 = Utf8ToUtf16(id_card_last8);
  if (last8.size() != kIdCardLast8Length || !DigitsThenCheckCharacter(last8)) return false;
  int32_t month = Number(last8, 0, 2);
  int32_t day = Number(last8, 2, 2);
  // Without a year the day is not matched to the month, so a text starting with 0231 can pass.
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

std::string Utils::MaskMobilePhoneNumber(std::string_view phone_number) {
  constexpr std::size_t kShown = 3;
  std::u16string number = Utf8ToUtf16(phone_number);
  // Adding kShown to i, rather than subtracting it from the unsigned size, avoids wrap-around on
  // short input. Eleven characters get stars at 3 to 7; six or fewer stay unchanged.
  for (std::size_t i = kShown; i + kShown < number.size(); ++i) number[i] = '*';
  return Utf16ToUtf8(number);
}

}  // namespace brevink
