#include "platform/widgets/text_metrics.hpp"

namespace brevink {

namespace {
constexpr float kNarrowAdvance = 0.5f;
constexpr char32_t kZeroWidthSpace = 0x200B;
}  // namespace

bool IsWideCharacter(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) ||  // hangul jamo
         (c >= 0x2E80 && c <= 0x303E) ||  // CJK radicals, punctuation
         (c >= 0x3041 && c <= 0x33FF) ||  // kana, CJK compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||  // ideographs, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // ideographs
         (c >= 0xAC00 && c <= 0xD7A3) ||  // hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
         (c >= 0xFF00 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFD);  // supplementary ideographs
}

float HeadlessTextMetrics::Advance(char32_t character, int font_size) const {
  if (character == kZeroWidthSpace || character == U'\n') return 0.0f;
  float size = static_cast<float>(font_size);
  return IsWideCharacter(character) ? size : size * kNarrowAdvance;
}

float HeadlessTextMetrics::LineHeight(int font_size) const { return static_cast<float>(font_size); }

Fonts::Fonts(Engine& /*engine*/) : _metrics(std::make_shared<HeadlessTextMetrics>()) {}

void Fonts::SetMetrics(std::shared_ptr<const TextMetrics> metrics) {
  _metrics = metrics ? std::move(metrics) : std::make_shared<HeadlessTextMetrics>();
}

}  // namespace brevink
