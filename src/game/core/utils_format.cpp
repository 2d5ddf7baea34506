// Utils: number and text formatting.
#include <algorithm>
#include <array>
#include <span>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/text.hpp"

namespace brevink {
namespace {

constexpr std::string_view kWan = "万";  // ten thousand
constexpr std::string_view kYi = "亿";   // a hundred million
// Both counts are powers of ten: taking four digits off the end divides by ten thousand, eight by
// a hundred million.
constexpr int kWanDigits = 4;
constexpr int kYiDigits = 8;

/// Characters that a player's or a sect's name may not hold.
constexpr std::string_view kNameFilter[] = {"_"};

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// Read afresh on each call, so a change of language shows in the next number. Any language but
// "English" gets the Chinese units.
bool EnglishStyle() { return LocalizationService::Language() == "English"; }

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

/// Drops an all-zero fraction: "12.00" gives "12", "2.0" gives "2", "7." gives "7".
void DropZeroFraction(std::string& text) {
  // Each size test leaves at least one character in front of what is cut, so a text such as ".0"
  // stays whole.
  if (text.size() > 3 && EndsWith(text, ".00")) text.resize(text.size() - 3);
  if (text.size() > 2 && EndsWith(text, ".0")) text.resize(text.size() - 2);
  if (text.size() > 1 && EndsWith(text, ".")) text.resize(text.size() - 1);
}

/// The whole number `digits` with its last `shift` digits moved behind a point, of which `keep` stay.
std::string CutDigits(const std::string& digits, int shift, int keep) {
  if (digits.size() <= static_cast<std::size_t>(shift)) return digits;  // only for numbers without digits
  std::size_t point = digits.size() - static_cast<std::size_t>(shift);
  // Digits are cut, not rounded: "19999" with shift 4 and keep 2 gives "1.99". The clamp stops a
  // negative `keep` from turning into a huge unsigned length; a `keep` of 0 leaves a bare point,
  // which DropZeroFraction removes.
  return digits.substr(0, point) + "." + digits.substr(point, static_cast<std::size_t>(std::clamp(keep, 0, shift)));
}

struct BigNumberSuffixes {
  // Five short names plus 26 * 26 letter pairs make 681. The count must match what BuildNumExt
  // writes, since it fills the array without a bounds check.
  static constexpr std::size_t kCount = 681;
  std::array<std::string, kCount> names;
  std::array<double, kCount> powers{};  // 1000 multiplied i times; infinite from index 103 on
};

const BigNumberSuffixes& BuildNumExt() {
  static const BigNumberSuffixes suffixes = [] {
    BigNumberSuffixes built;
    const char* const kFirst[] = {"", "K", "M", "G", "T"};
    std::size_t i = 0;
    for (const char* name : kFirst) built.names[i++] = name;
    for (char first = 'A'; first <= 'Z'; ++first) {
      for (char second = 'A'; second <= 'Z'; ++second) built.names[i++] = std::string{first, second};
    }
    double power = 1;
    for (double& entry : built.powers) {
      entry = power;
      // Past the range of a double this becomes infinity, and `number > infinity` is false, so
      // GetBigNumberStr passes over those entries.
      power *= 1000;
    }
    return built;
  }();
  return suffixes;
}

}  // namespace

std::string Utils::GetNumberStr(double numb, int32_t pointafter) {
  std::string text;
  std::string_view suffix;
  if (EnglishStyle()) {
    // Here a `pointafter` other than 0 or 1 means two decimals, whereas the Chinese branch keeps
    // as many digits as asked, up to the unit's own.
    std::string_view format = pointafter == 1 ? "0.0" : pointafter == 0 ? "0." : "0.00";
    float value = static_cast<float>(numb);
    if (numb >= 10'000'000) {
      text = ToText(value / 1'000'000.0f, format);
      suffix = "M";
    } else if (numb >= 1'000) {
      text = ToText(value / 1'000.0f, format);
      suffix = "K";
    } else {
      text = ToText(numb, "0");
    }
  } else {
    std::string digits = ToText(numb, "0");
    if (numb >= 100'000'000) {
      text = CutDigits(digits, kYiDigits, pointafter);
      suffix = kYi;
    } else if (numb >= 10'000) {
      text = CutDigits(digits, kWanDigits, pointafter);
      suffix = kWan;
    } else {
      text = digits;
    }
  }
  // Must run before the suffix is added, as it looks only at the end of the text: 120000 becomes
  // "12.00", then "12", then "12万".
  DropZeroFraction(text);
  text += suffix;
  return text;
}

std::string Utils::GetBattleNumberStr(float numb) {
  struct Step {
    float above;
    float divisor;
    std::string_view format;
    std::string_view suffix;
  };
  // Rows run from the largest threshold down because the first match wins: 12'345'678 stops at the
  // first row as "12.3M", 1'234'567 at the second as "1.23M".
  static constexpr Step kEnglish[] = {
      {10'000'000, 1'000'000, "0.0", "M"},
      {1'000'000, 1'000'000, "0.00", "M"},
      {10'000, 1'000, "0.0", "K"},
      {1'000, 1'000, "0.00", "K"},
  };
  static constexpr Step kChinese[] = {
      {1'000'000'000.0F, 100'000'000.0F, "0.0", kYi},
      {100'000'000.0F, 100'000'000.0F, "0.00", kYi},
      {100'000, 10'000, "0.0", kWan},
      {10'000, 10'000, "0.00", kWan},
  };
  for (const Step& step : EnglishStyle() ? std::span<const Step>(kEnglish) : std::span<const Step>(kChinese)) {
    // Strictly greater, so a value right on a threshold falls to the next row: in English 10'000
    // gives "10.00K" and 1'000 stays "1000".
    if (numb > step.above) return ToText(numb / step.divisor, step.format) + std::string(step.suffix);
  }
  return ToText(numb, "0");
}

std::string Utils::GetBigNumberStr(double number) {
  if (number < 0) return "-" + GetBigNumberStr(-number);
  const BigNumberSuffixes& suffixes = BuildNumExt();
  // Searches from the largest power down and stops before index 0, so up to 1000 the number has no
  // suffix. 1'500'000 exceeds 1000 squared at index 2 and gives "1.50M".
  for (std::size_t i = BigNumberSuffixes::kCount - 1; i >= 1; --i) {
    if (number > suffixes.powers[i]) return ToText(number / suffixes.powers[i], "0.00") + suffixes.names[i];
  }
  return ToText(number, "0");
}

std::string Utils::GetNumberUpperString(int32_t number) {
  return LocalizationService::Get("ui_" + std::to_string(number));
}

std::string Utils::GetJieInfoFromLv(int32_t lv) {
  constexpr int32_t kLayersPerStage = 10;
  // Taking 1 off first keeps the tenth level in its own stage: lv 10 gives stage 1, layer 9, shown
  // as full; lv 11 gives stage 2, layer 0, shown as 1.
  int32_t stage = (lv - 1) / kLayersPerStage + 1;
  int32_t layer = (lv - 1) % kLayersPerStage;
  std::string text = GetNumberUpperString(stage) + LocalizationService::Get("ui_jie");
  if (layer == kLayersPerStage - 1) return text + LocalizationService::Get("ui_ceng_full");
  return text + GetNumberUpperString(layer + 1) + LocalizationService::Get("ui_ceng");
}

std::string Utils::ToString1(float value) {
  std::string text = ToText(value, "F1");
  if (EndsWith(text, ".0")) text.resize(text.size() - 2);
  return text;
}

std::string Utils::ToStringCount(float value, int32_t count) {
  constexpr int32_t kMostDecimals = 99;
  std::string text = ToText(value, "F" + std::to_string(std::clamp(count, 0, kMostDecimals)));
  // With no decimals asked for there is no point to stop at, and stripping zeros would turn "100"
  // into "1".
  if (count <= 0) return text;
  while (EndsWith(text, "0")) text.pop_back();
  if (EndsWith(text, ".")) text.pop_back();
  return text;
}

std::string Utils::SecondToTime(int32_t sec) {
  // 3725 gives "01:02:05". Hours are not carried into days, so from 100 hours on they take three
  // digits or more.
  return ToText(sec / 3600, "D2") + ":" + ToText(sec % 3600 / 60, "D2") + ":" + ToText(sec % 60, "D2");
}

void Utils::ConvertTotalSecondsToHMS(int32_t total_seconds, int32_t& hours, int32_t& minutes, int32_t& seconds) {
  int32_t total = std::max(total_seconds, 0);
  seconds = total % 60;
  minutes = total / 60 % 60;
  hours = total / 3600;
}

std::string Utils::GetFileSizeStr(int64_t byte_length) {
  constexpr int64_t kKilo = int64_t{1} << 10;
  constexpr int64_t kMega = int64_t{1} << 20;
  constexpr int64_t kGiga = int64_t{1} << 30;
  float length = static_cast<float>(byte_length);
  if (byte_length < kKilo) return std::to_string(byte_length) + "B";
  if (byte_length < kMega) return ToText(length / static_cast<float>(kKilo), "F1") + "KB";
  if (byte_length < kGiga) return ToText(length / static_cast<float>(kMega), "F1") + "MB";
  return ToText(length / static_cast<float>(kGiga), "F1") + "GB";
}

bool Utils::IsValidTimeString(std::string_view time) { return !time.empty() && DateTime::TryParse(time).has_value(); }

DateTime Utils::GetTimeFromString(std::string_view time) { return DateTime::Parse(time); }

std::string Utils::GetStringFromDateTime(const DateTime& time, bool only_day) {
  std::string text = Format("{0}-{1:D2}-{2:D2}", time.Year(), time.Month(), time.Day());
  if (!only_day) text += Format(" {0:D2}:{1:D2}:{2:D2}", time.Hour(), time.Minute(), time.Second());
  return text;
}

std::vector<std::string> Utils::StringToList(std::string_view content) {
  if (content.empty()) return {};
  return Split(content, ',');
}

std::string Utils::ListToString(const std::vector<std::string>& list) { return Join(list, ","); }

std::string Utils::GetFilteredName(std::string_view user_input) {
  std::string name(user_input);
  for (std::string_view filtered : kNameFilter) {
    // The search goes on from the same position, where the rest of the text has moved after the
    // erase, so "a__b" gives "ab". A filter entry must not be empty, or this loop would not end.
    for (std::size_t at = name.find(filtered); at != std::string::npos; at = name.find(filtered, at)) {
      name.erase(at, filtered.size());
    }
  }
  return name;
}

bool Utils::IsHexDigit(char16_t c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

char16_t Utils::GetHexDigit(int32_t v) {
  return v >= 0 && v <= 15 ? static_cast<char16_t>(kHexDigits[static_cast<std::size_t>(v)]) : u'\0';
}

int32_t Utils::GetHexDigitValue(char16_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  // 87 is 'a' - 10 and 55 below is 'A' - 10, so both 'f' and 'F' give 15. Characters are not
  // checked here: GetBytesFromHexString tests them with IsHexDigit first.
  if (c >= 'a' && c <= 'f') return c - 87;
  return c - 55;
}

Bytes Utils::GetBytesFromHexString(std::string_view hex_string) {
  std::u16string units = Utf8ToUtf16(hex_string);
  Bytes bytes(units.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char16_t high = units[2 * i];
    char16_t low = units[2 * i + 1];
    // Both digits are checked before either is converted; one bad character throws and no bytes
    // are returned. "1F" gives 16 * 1 + 15 = 31.
    if (!IsHexDigit(high) || !IsHexDigit(low)) throw ArgumentError("hex string contains non hex characters.");
    bytes[i] = static_cast<uint8_t>(16 * GetHexDigitValue(high) + GetHexDigitValue(low));
  }
  return bytes;
}

}  // namespace brevink
