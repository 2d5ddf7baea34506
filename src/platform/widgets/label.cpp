/*
 * Turns a label's text and settings into placed characters, and those into coloured quads.
 * Relayout does the first: it runs the modifier, has ParseMarkup style the characters, breaks them
 * into lines, fits them by the overflow mode and stores the result in _printed with its size, font
 * size and line count. OnFill only reads that result, so a setter that moves characters must call
 * Relayout, while one that changes a colour or the effect just calls MarkAsChanged. The reading
 * methods go through EnsureLayout, which lays out on first use.
 */
#include "platform/widgets/label.hpp"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/text_metrics.hpp"

namespace brevink {

namespace {

struct Line {
  std::vector<StyledCharacter> characters;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Spacing stands between characters, not after the last: three 10-wide characters at spacing 2
// measure 34. BreakLines adds up its running width by the same rule.
float LineWidth(const std::vector<StyledCharacter>& line, const TextMetrics& metrics, int size, int spacing) {
  float width = 0;
  for (std::size_t index = 0; index < line.size(); ++index) {
    width += metrics.Advance(line[index].character, size) + (index > 0 ? static_cast<float>(spacing) : 0.0f);
  }
  return width;
}

/// Breaks the characters into lines no wider than `max_width`: at a space where a word would cross
/// the edge, before any wide character, or inside a word longer than a line.
std::vector<Line> BreakLines(const std::vector<StyledCharacter>& text, const TextMetrics& metrics, int size,
                             int spacing, float max_width) {
  std::vector<Line> lines(1);
  float width = 0;
  for (const StyledCharacter& styled : text) {
    Line* line = &lines.back();
    if (styled.character == U'\n') {
      lines.emplace_back();
      width = 0;
      continue;
    }
    float advance = metrics.Advance(styled.character, size);
    float added = line->characters.empty() ? advance : advance + static_cast<float>(spacing);
    // The test for an empty line lets a character wider than max_width stand alone on a line
    // instead of leaving an empty line before it.
    if (width + added > max_width && !line->characters.empty()) {
      if (IsSpace(styled.character)) {
        lines.emplace_back();
        width = 0;
        continue;
      }
      Line next;
      if (!IsWideCharacter(styled.character)) {
        // Looks back for the last space, so that the unfinished word moves down whole. With
        // 10-wide characters, no spacing and a width of 50, "ab cde" overflows at "e": "cd" moves
        // to the new line, the space is dropped, and "e" completes "cde" there.
        auto space = std::find_if(line->characters.rbegin(), line->characters.rend(),
                                  [](const StyledCharacter& c) { return IsSpace(c.character); });
        bool word_fits_a_line = space != line->characters.rbegin() && space != line->characters.rend() &&
                                !IsWideCharacter(std::prev(space.base())->character);
        if (space != line->characters.rend() && word_fits_a_line) {
          auto word_start = space.base();
          // The tail is copied before the erase, which takes the space itself along with the word.
          next.characters.assign(word_start, line->characters.end());
          line->characters.erase(std::prev(word_start), line->characters.end());
        }
      }
      lines.push_back(std::move(next));
      // push_back may move the lines in memory, so the pointer is taken anew; width and added are
      // then worked out again for the carried word, or for an empty line.
      line = &lines.back();
      width = LineWidth(line->characters, metrics, size, spacing);
      added = line->characters.empty() ? advance : advance + static_cast<float>(spacing);
    }
    line->characters.push_back(styled);
    width += added;
  }
  return lines;
}

float TextHeight(int line_count, float line_height, int spacing) {
  if (line_count == 0) return 0;
  return static_cast<float>(line_count) * line_height + static_cast<float>((line_count - 1) * spacing);
}

int Ceil(float value) { return static_cast<int>(std::ceil(value)); }

}  // namespace

void Label::Describe(Type<Label>& type) {
  type.Base<Widget>()
      .Field("_text", &Label::_text)
      .Field("_font_size", &Label::_font_size)
      .Field("_effect", &Label::_effect)
      .Field("_effect_color", &Label::_effect_color)
      .Field("_effect_distance", &Label::_effect_distance)
      .Field("_gradient", &Label::_gradient)
      .Field("_gradient_top", &Label::_gradient_top)
      .Field("_gradient_bottom", &Label::_gradient_bottom)
      .Field("_overflow", &Label::_overflow)
      .Field("_spacing_x", &Label::_spacing_x)
      .Field("_spacing_y", &Label::_spacing_y)
      .Field("_max_lines", &Label::_max_lines)
      .Field("_markup", &Label::_markup);
}
BREVINK_TYPE(Label)

void Label::Awake() { Relayout(); }

void Label::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Relayout();
}

void Label::SetFontSize(int size) {
  size = std::max(size, 1);
  if (size == _font_size) return;
  _font_size = size;
  Relayout();
}

void Label::SetEffect(eLabelEffect effect) {
  _effect = effect;
  MarkAsChanged();
}

void Label::SetEffectColor(const Color& color) {
  _effect_color = color;
  MarkAsChanged();
}

void Label::SetGradient(bool gradient) {
  _gradient = gradient;
  MarkAsChanged();
}

void Label::SetGradientColors(const Color& top, const Color& bottom) {
  _gradient_top = top;
  _gradient_bottom = bottom;
  MarkAsChanged();
}

void Label::SetOverflow(eLabelOverflow overflow) {
  _overflow = overflow;
  Relayout();
}

void Label::SetSpacing(int x, int y) {
  _spacing_x = x;
  _spacing_y = y;
  Relayout();
}

void Label::SetMaxLines(int lines) {
  _max_lines = std::max(lines, 0);
  Relayout();
}

void Label::SetSupportsMarkup(bool markup) {
  _markup = markup;
  Relayout();
}

void Label::SetTextModifier(TextModifier modifier) {
  _modifier = std::move(modifier);
  Relayout();
}

// Built from the placed characters, so newlines, spaces dropped at a wrap and lines cut to fit are
// absent.
std::string Label::ProcessedText() const {
  std::string plain;
  for (const PrintedCharacter& printed : Printed()) utf8::append(printed.character, std::back_inserter(plain));
  return plain;
}

void Label::EnsureLayout() const {
  if (!_laid_out) const_cast<Label*>(this)->Relayout();
}

Vector2 Label::PrintedSize() const {
  EnsureLayout();
  return _printed_size;
}

int Label::FinalFontSize() const {
  EnsureLayout();
  return _final_font_size;
}

int Label::LineCount() const {
  EnsureLayout();
  return _line_count;
}

const std::vector<PrintedCharacter>& Label::Printed() const {
  EnsureLayout();
  return _printed;
}

void Label::SetVisibleCharacters(int count) {
  if (count == _visible_characters) return;
  _visible_characters = count;
  MarkAsChanged();
}

// Skipped while Relayout itself sets the size, as the layout under way already accounts for it.
void Label::OnDimensionsChanged() {
  if (!_laying_out) Relayout();
}

void Label::Relayout() {
  if (_laying_out) return;
  _laying_out = true;
  const TextMetrics& metrics = GetEngine().Service<Fonts>().Metrics();
  std::string modified = _modifier ? _modifier(_text) : _text;
  std::vector<StyledCharacter> styled = ParseMarkup(modified, _markup);

  // An infinite width is never exceeded, so ResizeFreely breaks only at newlines.
  bool wraps = _overflow != eLabelOverflow::ResizeFreely;
  float max_width = wraps ? static_cast<float>(Width()) : std::numeric_limits<float>::infinity();
  int size = _font_size;
  std::vector<Line> lines;
  // Only ShrinkContent goes round again: each pass breaks the lines afresh one size smaller, since
  // advances depend on the size, and stops at the first size that fits or at 1. The other modes
  // leave after one pass.
  for (;;) {
    lines = BreakLines(styled, metrics, size, _spacing_x, max_width);
    // ShrinkContent is left uncut here, because its surplus lines are what tells the test below to
    // shrink.
    if (_max_lines > 0 && static_cast<int>(lines.size()) > _max_lines && _overflow != eLabelOverflow::ShrinkContent) {
      lines.resize(_max_lines);
    }
    if (_overflow == eLabelOverflow::ClampContent) {
      float line_height = metrics.LineHeight(size);
      while (lines.size() > 1 &&
             TextHeight(static_cast<int>(lines.size()), line_height, _spacing_y) > static_cast<float>(Height())) {
        lines.pop_back();
      }
    }
    if (_overflow != eLabelOverflow::ShrinkContent || size <= 1) break;
    bool too_many = _max_lines > 0 && static_cast<int>(lines.size()) > _max_lines;
    if (!too_many && TextHeight(static_cast<int>(lines.size()), metrics.LineHeight(size), _spacing_y) <=
                         static_cast<float>(Height())) {
      break;
    }
    --size;
  }
  // Cuts lines only when ShrinkContent has got down to size 1 and still has too many.
  if (_max_lines > 0 && static_cast<int>(lines.size()) > _max_lines) lines.resize(_max_lines);
  // BreakLines returns one empty line for empty text; clearing it makes the line count and the
  // height 0.
  if (styled.empty()) lines.clear();

  float line_height = metrics.LineHeight(size);
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, LineWidth(line.characters, metrics, size, _spacing_x));
  _printed_size = {widest, TextHeight(static_cast<int>(lines.size()), line_height, _spacing_y)};
  _final_font_size = size;
  _line_count = static_cast<int>(lines.size());

  if (_overflow == eLabelOverflow::ResizeFreely) SetDimensions(Ceil(_printed_size.x), Ceil(_printed_size.y));
  if (_overflow == eLabelOverflow::ResizeHeight) SetHeight(Ceil(_printed_size.y));

  // Read after the resizing above, so the characters are placed in the new rectangle. The first
  // line hangs from its top, rect.w; at line height 20 and spacing 2 the third starts 44 below it.
  Vector4 rect = DrawingDimensions();
  _printed.clear();
  for (std::size_t line_index = 0; line_index < lines.size(); ++line_index) {
    float x = rect.x;
    float top = rect.w - static_cast<float>(line_index) * (line_height + static_cast<float>(_spacing_y));
    for (const StyledCharacter& character : lines[line_index].characters) {
      float advance = metrics.Advance(character.character, size);
      _printed.push_back({character.character, {x, top}, advance, character.color, static_cast<int>(line_index)});
      x += advance + static_cast<float>(_spacing_x);
    }
  }
  _laying_out = false;
  _laid_out = true;
  MarkAsChanged();
}

// Draws _printed as it stands, without EnsureLayout, and appends to the three arrays in step,
// behind whatever they already hold.
void Label::OnFill(std::vector<Vector3>& vertices, std::vector<Vector2>& uvs, std::vector<Color>& colors) {
  int before = static_cast<int>(vertices.size());
  const TextMetrics& metrics = GetEngine().Service<Fonts>().Metrics();
  float line_height = metrics.LineHeight(_final_font_size);
  // The count runs over _printed, so spaces use it up although they get no quad.
  std::size_t shown = _visible_characters < 0
                          ? _printed.size()
                          : std::min(_printed.size(), static_cast<std::size_t>(_visible_characters));
  WidgetGeometry glyphs;
  float alpha = FinalAlpha();
  for (std::size_t index = 0; index < shown; ++index) {
    const PrintedCharacter& printed = _printed[index];
    if (printed.advance <= 0 || IsSpace(printed.character)) continue;
    Color base = (printed.markup_color ? *printed.markup_color : GetColor()).WithAlpha(alpha);
    Vector4 cell{printed.position.x, printed.position.y - line_height, printed.position.x + printed.advance,
                 printed.position.y};
    std::size_t first = glyphs.colors.size();
    glyphs.AddQuad(cell, {0, 0, 1, 1}, base);
    // Colours 0 and 3 of a quad are for its lower corners, 1 and 2 for its upper ones, so the
    // gradient runs over each character's cell and not over the whole text.
    if (_gradient) {
      glyphs.colors[first] = glyphs.colors[first + 3] = base * _gradient_bottom;
      glyphs.colors[first + 1] = glyphs.colors[first + 2] = base * _gradient_top;
    }
  }
  auto append = [&](const Vector2& offset, const Color& color) {
    for (std::size_t index = 0; index < glyphs.vertices.size(); ++index) {
      vertices.push_back(glyphs.vertices[index] + Vector3(offset, 0));
      uvs.push_back(glyphs.uvs[index]);
      colors.push_back(color.WithAlpha(color.a * alpha));
    }
  };
  // The copies go in before the glyphs so that the text is drawn over them. Shadow adds one copy,
  // moved down for a positive y distance; Outline adds four, one along each diagonal, which makes
  // five times the vertices in all.
  if (_effect == eLabelEffect::Shadow) append({_effect_distance.x, -_effect_distance.y}, _effect_color);
  if (_effect == eLabelEffect::Outline) {
    for (Vector2 direction : {Vector2{1, 1}, Vector2{-1, 1}, Vector2{1, -1}, Vector2{-1, -1}}) {
      append(direction * _effect_distance, _effect_color);
    }
  }
  vertices.insert(vertices.end(), glyphs.vertices.begin(), glyphs.vertices.end());
  uvs.insert(uvs.end(), glyphs.uvs.begin(), glyphs.uvs.end());
  colors.insert(colors.end(), glyphs.colors.begin(), glyphs.colors.end());
  RunPostFill(before, vertices, uvs, colors);
}

}  // namespace brevink
