// Label: a widget that prints text, with inline colour mark-up, wrapping within its width and an
// outline or shadow. The printed size is worked out as soon as the text or a setting changes, also
// while the label is inactive, so that callers can stack rows by it at once.
#pragma once

#include "platform/base/enum.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/markup.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

BREVINK_ENUM(eLabelEffect, None = 0, Shadow = 1, Outline = 2)

/// What a label does with text that does not fit its rectangle.
///   ShrinkContent: smaller font until it fits
///   ClampContent: lines past the height are dropped
///   ResizeFreely: no wrapping; the rectangle takes the text's size
///   ResizeHeight: wraps at the width; the height takes the text's
BREVINK_ENUM(eLabelOverflow, ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3)

/// One printed character, placed in the label's local space.
struct PrintedCharacter {
  char32_t character = 0;
  Vector2 position;  // top-left corner of its cell
  float advance = 0;
  std::optional<Color> markup_color;  // none: the label's colour
  int line = 0;
};

class Label : public Widget {
 public:
  static void Describe(Type<Label>& type);
  void Awake() override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);
  int FontSize() const { return _font_size; }
  void SetFontSize(int size);

  eLabelEffect Effect() const { return _effect; }
  void SetEffect(eLabelEffect effect);
  const Color& EffectColor() const { return _effect_color; }
  void SetEffectColor(const Color& color);
  const Vector2& EffectDistance() const { return _effect_distance; }

  /// A vertical gradient from the top colour to the bottom one, both tinted by the label's colour.
  bool Gradient() const { return _gradient; }
  void SetGradient(bool gradient);
  const Color& GradientTop() const { return _gradient_top; }
  const Color& GradientBottom() const { return _gradient_bottom; }
  void SetGradientColors(const Color& top, const Color& bottom);

  eLabelOverflow Overflow() const { return _overflow; }
  void SetOverflow(eLabelOverflow overflow);
  int SpacingX() const { return _spacing_x; }
  int SpacingY() const { return _spacing_y; }
  void SetSpacing(int x, int y);
  /// 0 for no limit.
  int MaxLines() const { return _max_lines; }
  void SetMaxLines(int lines);
  bool SupportsMarkup() const { return _markup; }
  void SetSupportsMarkup(bool markup);

  /// Turns the text before it is laid out; none prints it as set.
  using TextModifier = std::function<std::string(const std::string&)>;
  void SetTextModifier(TextModifier modifier);

  /// The text as printed: modified, without mark-up.
  std::string ProcessedText() const;
  /// The size of the printed text.
  Vector2 PrintedSize() const;
  /// The font size after shrinking to fit.
  int FinalFontSize() const;
  int LineCount() const;
  const std::vector<PrintedCharacter>& Printed() const;

  /// How many printed characters show; -1 for all (the typewriter effect counts them out).
  int VisibleCharacters() const { return _visible_characters; }
  void SetVisibleCharacters(int count);

  void OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) override;

 protected:
  void OnDimensionsChanged() override;

 private:
  void Relayout();
  /// Lays out a label loaded inactive, which has not woken yet.
  void EnsureLayout() const;
  bool _laying_out = false;
  bool _laid_out = false;

  std::string _text;
  int _font_size = 20;
  eLabelEffect _effect = eLabelEffect::None;
  Color _effect_color = color::Black;
  Vector2 _effect_distance{1, 1};
  bool _gradient = false;
  Color _gradient_top = color::White;
  Color _gradient_bottom{0.7f, 0.7f, 0.7f};
  eLabelOverflow _overflow = eLabelOverflow::ShrinkContent;
  int _spacing_x = 0;
  int _spacing_y = 0;
  int _max_lines = 0;
  bool _markup = true;
  TextModifier _modifier;

  std::vector<PrintedCharacter> _printed;
  Vector2 _printed_size{0, 0};
  int _final_font_size = 20;
  int _line_count = 0;
  int _visible_characters = -1;
};

}  // namespace brevink
