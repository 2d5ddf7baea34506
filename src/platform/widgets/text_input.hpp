// TextInput: a field the player types into while it is selected. Its label shows the typed text,
// masked for passwords, or a default text while empty. A validator can change or refuse each typed
// character; a new line submits the text.
#pragma once

#include "platform/base/enum.hpp"

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/widgets/event_delegate.hpp"
#include "platform/widgets/pointer_handler.hpp"

namespace brevink {

class Label;

BREVINK_ENUM(eInputType, Standard = 0, AutoCorrect = 1, Password = 2)

class TextInput : public Component, public PointerHandler {
 public:
  /// Returns the character to insert for `character` typed at `position` in `text`; 0 refuses it.
  using Validator = std::function<char32_t(const std::string& text, int position, char32_t character)>;

  static void Describe(Type<TextInput>& type);
  void Start() override;

  const std::string& Value() const { return _value; }
  /// Sets the text (cut to the character limit) and redraws.
  void SetValue(const std::string& value);
  eInputType InputType() const { return _input_type; }
  void SetInputType(eInputType type) { _input_type = type; }
  /// Characters at most; 0 for no limit.
  int CharacterLimit() const { return _character_limit; }
  void SetCharacterLimit(int limit) { _character_limit = limit; }
  void SetValidator(Validator validator) { _validator = std::move(validator); }
  const std::string& DefaultText() const { return _default_text; }
  bool IsSelected() const { return _selected; }

  /// Types `text` at the end: each character validated, a backspace removes the last one, a new line submits.
  void Insert(const std::string& text);
  void Submit();
  /// Shows the value on the label again (after a change of input type, say).
  void UpdateLabel();

  std::vector<EventDelegate>& OnSubmitList() { return _on_submit; }
  std::vector<EventDelegate>& OnChangeList() { return _on_change; }

  void OnSelect(bool selected) override;
  void OnInput(const std::string& text) override;

 private:
  Handle<Label> _label;
  std::string _value;
  std::string _default_text;
  eInputType _input_type = eInputType::Standard;
  int _character_limit = 0;
  std::vector<EventDelegate> _on_submit;
  std::vector<EventDelegate> _on_change;
  Validator _validator;
  bool _selected = false;
};

}  // namespace brevink
