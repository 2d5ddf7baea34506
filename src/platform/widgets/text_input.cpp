/*
 * Collects typed characters into a UTF-8 value and mirrors it on a label. Insert edits a UTF-32
 * copy, so that the limit, backspace and validator work on whole code points, and hands the result
 * to SetValue. SetValue applies the limit, then redraws and runs the change delegates only if the
 * text differs; it does not consult the validator.
 */
#include "platform/widgets/text_input.hpp"

#include <utf8.h>

#include <iterator>

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr char32_t kRefused = 0;
constexpr char32_t kBackspace = U'\b';
constexpr char32_t kPasswordMask = U'*';

std::u32string Characters(const std::string& text) {
  std::string valid;
  // utf8to32 throws on malformed input, so broken sequences are replaced first.
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string characters;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(characters));
  return characters;
}

std::string Utf8(const std::u32string& characters) {
  std::string text;
  utf8::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

}  // namespace

void TextInput::Describe(Type<TextInput>& type) {
  type.Field("_label", &TextInput::_label)
      .Field("_value", &TextInput::_value)
      .Field("_default_text", &TextInput::_default_text)
      .Field("_input_type", &TextInput::_input_type)
      .Field("_character_limit", &TextInput::_character_limit)
      .Field("_on_submit", &TextInput::_on_submit)
      .Field("_on_change", &TextInput::_on_change)
      .Method("Submit", &TextInput::Submit)
      .Method("UpdateLabel", &TextInput::UpdateLabel);
}
BREVINK_TYPE(TextInput)

void TextInput::Start() {
  if (!_label) _label = Object().GetComponentInChildren<Label>(true);
  // Has to come before UpdateLabel, which overwrites the text the label started with.
  if (_label && _default_text.empty()) _default_text = _label->Text();
  UpdateLabel();
}

void TextInput::SetValue(const std::string& value) {
  std::u32string characters = Characters(value);
  if (_character_limit > 0 && static_cast<int>(characters.size()) > _character_limit) {
    characters.resize(_character_limit);
  }
  std::string limited = Utf8(characters);
  if (limited == _value) return;
  _value = std::move(limited);
  UpdateLabel();
  ExecuteAll(_on_change, Object().Self());
}

void TextInput::Insert(const std::string& text) {
  std::u32string value = Characters(_value);
  for (char32_t typed : Characters(text)) {
    // A new line first stores and submits what came before it. The value is then read again,
    // because a submit delegate may have changed it. Typing c, backspace, d and a new line after
    // "ab" submits "abd".
    if (typed == U'\n' || typed == U'\r') {
      SetValue(Utf8(value));
      Submit();
      value = Characters(_value);
      continue;
    }
    if (typed == kBackspace) {
      if (!value.empty()) value.pop_back();
      continue;
    }
    // Tested after the backspace case, which must still work in a full field.
    if (_character_limit > 0 && static_cast<int>(value.size()) >= _character_limit) continue;
    char32_t accepted = _validator ? _validator(Utf8(value), static_cast<int>(value.size()), typed) : typed;
    if (accepted == kRefused) continue;
    value.push_back(accepted);
  }
  SetValue(Utf8(value));
}

void TextInput::Submit() { ExecuteAll(_on_submit, Object().Self()); }

void TextInput::UpdateLabel() {
  if (!_label) return;
  if (_value.empty() && !_selected) {
    _label->SetText(_default_text);
    return;
  }
  if (_input_type == eInputType::Password) {
    _label->SetSupportsMarkup(false);
    // One mask for each code point, so a character of several bytes shows as a single star.
    _label->SetText(Utf8(std::u32string(Characters(_value).size(), kPasswordMask)));
    return;
  }
  // Markup is off so that typed tags show as they were typed.
  _label->SetSupportsMarkup(false);
  _label->SetText(_value);
}

void TextInput::OnSelect(bool selected) {
  // Set before the redraw, which reads it: an empty field drops its default text while selected.
  _selected = selected;
  UpdateLabel();
}

void TextInput::OnInput(const std::string& text) { Insert(text); }

}  // namespace brevink
