// Colours: `Color` with float channels in 0..1 and `Color32` with byte channels, the conversions
// between them, and the six-digit "RRGGBB" form that the labels' "[rrggbb]" mark-up uses.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevink {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  /// Transparent black.
  constexpr Color() = default;
  /// Opaque.
  constexpr Color(float red, float green, float blue) : r(red), g(green), b(blue), a(1.0f) {}
  constexpr Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

  /// The same colour with another alpha.
  constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
};

/// The game's colour equality: the squared differences of the four channels sum to less than 1e-10.
bool operator==(const Color& x, const Color& y);

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
/// Channel-wise product (tinting).
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }

/// x + (y - x) × t per channel, t clamped to [0, 1].
Color Lerp(const Color& x, const Color& y, float t);

struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  friend bool operator==(const Color32&, const Color32&) = default;
};

/// Each channel clamped to 0..1, times 255, rounded to the nearest byte (halves to even); NaN gives 0.
Color32 ToColor32(const Color& color);
/// Each channel divided by 255.
Color ToColor(const Color32& color);

/// "RRGGBB" in upper-case hexadecimal digits, from the byte form of the colour; alpha is left out.
std::string ToHex(const Color& color);
/// An opaque colour from exactly six hexadecimal digits of either case; none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

namespace color {
inline constexpr Color Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color White{1.0f, 1.0f, 1.0f};
inline constexpr Color Black{0.0f, 0.0f, 0.0f};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f};
inline constexpr Color Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Blue{0.0f, 0.0f, 1.0f};
inline constexpr Color Yellow{1.0f, 1.0f, 0.0f};
inline constexpr Color Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Magenta{1.0f, 0.0f, 1.0f};
}  // namespace color

}  // namespace brevink
