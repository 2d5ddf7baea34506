// How wide a character is and how tall a line is, for a font size. Labels lay out their text through
// this interface; the window replaces the headless default with one that reads a real font.
#pragma once

#include <memory>

namespace brevink {

class Engine;

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  /// The horizontal advance of `character` at `font_size`.
  virtual float Advance(char32_t character, int font_size) const = 0;
  /// The height of one line at `font_size`.
  virtual float LineHeight(int font_size) const = 0;
};

/// Deterministic measures without a font: wide (CJK and full-width) characters advance one size,
/// zero-width ones nothing, all others half a size; a line is one size tall.
class HeadlessTextMetrics final : public TextMetrics {
 public:
  float Advance(char32_t character, int font_size) const override;
  float LineHeight(int font_size) const override;
};

/// True for the characters that take a full em: CJK ideographs, kana, hangul, full-width forms.
bool IsWideCharacter(char32_t character);

/// The engine's text metrics, headless until something sets others.
class Fonts {
 public:
  explicit Fonts(Engine& engine);
  const TextMetrics& Metrics() const { return *_metrics; }
  /// Null restores the headless default.
  void SetMetrics(std::shared_ptr<const TextMetrics> metrics);

 private:
  std::shared_ptr<const TextMetrics> _metrics;
};

}  // namespace brevink
