/*
 * Compares and blends colours and converts them between float channels, bytes and hexadecimal
 * text. Both text functions go through the byte form, so text holds no finer steps than 1/255.
 */
#include "platform/engine/color.hpp"

#include <cmath>

#include "platform/engine/mathf.hpp"

namespace brevink {
namespace {

/// NaN gives 0, like any channel at or below 0.
uint8_t ToByte(float channel) {
  // Written as a negated test because every comparison with NaN is false; NaN must not reach the
  // cast below, where its conversion would be undefined.
  if (!(channel > 0.0f)) return 0;
  return static_cast<uint8_t>(std::nearbyint(Clamp01(channel) * 255.0f));
}

float ToChannel(uint8_t byte) { return static_cast<float>(byte) / 255.0f; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

bool operator==(const Color& x, const Color& y) {
  Color d = x - y;
  // A single channel may differ by less than 1e-5. One byte step, about 0.0039, is far beyond
  // that, so different byte colours never compare equal.
  return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

Color Lerp(const Color& x, const Color& y, float t) { return x + (y - x) * Clamp01(t); }

Color32 ToColor32(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Color ToColor(const Color32& color) {
  return {ToChannel(color.r), ToChannel(color.g), ToChannel(color.b), ToChannel(color.a)};
}

std::string ToHex(const Color& color) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  Color32 bytes = ToColor32(color);
  std::string text;
  for (uint8_t channel : {bytes.r, bytes.g, bytes.b}) {
    // High digit first: 200 gives 12 and 8, "C8".
    text += kDigits[channel >> 4];
    text += kDigits[channel & 15];
  }
  return text;
}

std::optional<Color> ParseHexColor(std::string_view text) {
  // The exact length also keeps the indices below, up to 5, within the text.
  if (text.size() != 6) return std::nullopt;
  uint8_t channels[3];
  for (std::size_t i = 0; i < 3; ++i) {
    int high = HexDigitValue(text[2 * i]);
    int low = HexDigitValue(text[2 * i + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[i] = static_cast<uint8_t>(high * 16 + low);
  }
  return ToColor(Color32{channels[0], channels[1], channels[2], 255});
}

}  // namespace brevink
