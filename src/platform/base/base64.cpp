/*
 * Converts bytes to padded Base64 text and back. Both directions rest on one alphabet string: the
 * encoder indexes it, and the decoder uses a reverse table computed from it at compile time, so
 * the two cannot drift apart. The decoder collects four digits into 24 bits at a time and settles
 * a padded last group after its loop.
 */
#include "platform/base/base64.hpp"

#include <array>
#include <cstdint>

namespace brevink {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotADigit = -1;
constexpr std::int8_t kSkipped = -2;

constexpr std::array<std::int8_t, 256> MakeDigitValues() {
  std::array<std::int8_t, 256> values{};
  // Must come before the digits are entered: a slot left at 0 would read as the digit "A". "="
  // keeps this mark too, so the decoder has to test for it first.
  values.fill(kNotADigit);
  for (int i = 0; i < 64; ++i) values[static_cast<std::uint8_t>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  for (char blank : {' ', '\t', '\r', '\n'}) values[static_cast<std::uint8_t>(blank)] = kSkipped;
  return values;
}

constexpr std::array<std::int8_t, 256> kDigitValues = MakeDigitValues();

}  // namespace

std::string Base64Encode(ByteSpan bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += kAlphabet[(group >> 6) & 63];
    text += kAlphabet[group & 63];
  }
  std::size_t left = bytes.size() - i;
  if (left > 0) {
    // One byte left makes two digits and "==", two bytes make three digits and "="; the missing
    // low bits are zero. The single byte 77 becomes "TQ==".
    std::uint32_t group = bytes[i] << 16;
    if (left == 2) group |= bytes[i + 1] << 8;
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += left == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
  }
  return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  Bytes bytes;
  bytes.reserve(text.size() / 4 * 3);
  std::uint32_t group = 0;
  int digits = 0;   // digits in the current group
  int padding = 0;  // "=" seen so far; only more "=" and blanks may follow the first
  for (char c : text) {
    // The cast matters where char is signed: a byte above 127 would otherwise be a negative index.
    std::int8_t value = kDigitValues[static_cast<std::uint8_t>(c)];
    if (value == kSkipped) continue;
    if (c == '=') {
      // "=" may only fill the last one or two places of the final group.
      if (digits + padding < 2) return std::nullopt;
      ++padding;
      if (digits + padding > 4) return std::nullopt;
      continue;
    }
    if (value == kNotADigit || padding > 0) return std::nullopt;
    group = (group << 6) | static_cast<std::uint32_t>(value);
    if (++digits == 4) {
      bytes.push_back(static_cast<std::uint8_t>(group >> 16));
      bytes.push_back(static_cast<std::uint8_t>(group >> 8));
      bytes.push_back(static_cast<std::uint8_t>(group));
      group = 0;
      digits = 0;
    }
  }
  // Without "=" the text must end on a full group; the empty text passes here as well.
  if (padding == 0) {
    if (digits != 0) return std::nullopt;
    return bytes;
  }
  if (digits + padding != 4) return std::nullopt;
  // Only two or three digits are possible here. Two hold 12 bits, of which the low 4 are filler:
  // "TQ==" gives 1232, and 1232 >> 4 is 77. Three hold 18 bits with 2 of filler.
  if (digits == 2) {
    bytes.push_back(static_cast<std::uint8_t>(group >> 4));
  } else {
    bytes.push_back(static_cast<std::uint8_t>(group >> 10));
    bytes.push_back(static_cast<std::uint8_t>(group >> 2));
  }
  return bytes;
}

}  // namespace brevink
