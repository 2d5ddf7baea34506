// The small input widgets of the dialog templates: check box, two-state switch, quick-select entry,
// tab, button state, password visibility toggle, the scroll-view reset of a tab, and the character
// validator of text inputs. Clicks reach them through the toolkit's event links, by method name.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/enum.hpp"
#include "platform/engine/color.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class CheckBox;
class Label;
class QuickSelectItem;
class ScrollView;
class SwitchBtn;
class TextInput;
class TextureWidget;
class UISimpleTab;

using OnCheckBoxClicked = std::function<void(Handle<CheckBox> check_box)>;
using OnClickSwitchButton = std::function<void(Handle<SwitchBtn> switch_btn)>;
using OnClickQuickSelectItem = std::function<void(Handle<QuickSelectItem> item)>;
/// False vetoes the selection.
using NotifyTabActived = std::function<bool(Handle<UISimpleTab> tab)>;
using PostNotifyTabActived = std::function<void(Handle<UISimpleTab> tab)>;

/// A click does not check the box: the callback decides and calls SetChecked.
class CheckBox : public Component {
 public:
  static void Describe(Type<CheckBox>& type);

  void SetClickedCallBack(OnCheckBoxClicked callback) { _clicked_callback = std::move(callback); }
  void SetChecked(bool checked);
  bool GetChecked() const { return _is_checked; }
  void OnClicked();

  OnCheckBoxClicked _clicked_callback;
  Handle<GameObject> _check_inside;
  Handle<GameObject> _uncheck;  // optional
  std::vector<Handle<GameObject>> _check_ex_show;
  bool _is_checked = false;
};

class SwitchBtn : public Component {
 public:
  static void Describe(Type<SwitchBtn>& type);

  /// Flips the state, redraws, then tells `_on_click`.
  void OnClicked();
  /// Stores and redraws without a callback.
  void SetState(bool active);

  bool _is_active = false;
  std::vector<Ref<Texture>> _bg_texs;  // 0 off, 1 on
  Handle<TextureWidget> _bg;
  float _icon_pos = 0;
  Handle<GameObject> _icon;  // the knob
  OnClickSwitchButton _on_click;

 private:
  void Redraw();
};

class QuickSelectItem : public Component {
 public:
  static void Describe(Type<QuickSelectItem>& type);

  void SetIsChecked(bool checked) { _is_checked = checked; }
  bool GetIsChecked() const { return _is_checked; }
  /// Shows the count through "ui_quick_select_star_count".
  void SetCount(int32_t count);
  int32_t GetCount() const { return _count; }
  void OnClicked();

  Handle<GameObject> _check_mark;
  Handle<Label> _count_lb;
  int32_t _grade = 0;
  int32_t _count = 0;
  bool _is_checked = false;
  OnClickQuickSelectItem _on_click_callback;
};

class UISimpleTab : public Component {
 public:
  static void Describe(Type<UISimpleTab>& type);
  void Start() override;

  /// Selecting asks `_notify_actived` first and deselects the other tabs under the same parent.
  void SetSelected(bool selected);
  bool IsSelected() const { return _is_selected; }
  void OnClicked();

  Handle<GameObject> _relative_content;
  bool _default = false;
  Handle<GameObject> _active_scale;
  std::vector<Handle<Label>> _titles;
  Handle<TextureWidget> _bg;
  Handle<GameObject> _glow;
  Color _color_active{1, 1, 1, 1};
  Color _color_disactive{0.5f, 0.5f, 0.5f, 1};
  bool _is_selected = false;
  NotifyTabActived _notify_actived;
  PostNotifyTabActived _post_notify_actived;
  Handle<GameObject> _active_part;
  std::vector<Handle<GameObject>> _active_parts;
  std::vector<Handle<GameObject>> _inactive_part;
  bool _ignore_click_when_selected = true;

 private:
  void ShowParts();
};

/// Resets a scroll view each time its tab is selected.
class ResetScrollViewTrigger : public Component {
 public:
  static void Describe(Type<ResetScrollViewTrigger>& type);
  void Awake() override;

  Handle<ScrollView> _scroll_view;
  int32_t _wait_frame_count = 0;
  Handle<UISimpleTab> _tab;

 private:
  void OnTabSelected();
};

class ButtonState : public Component {
 public:
  static void Describe(Type<ButtonState>& type);
  /// The active parts take the state, the inactive parts the opposite.
  void SetActive(bool is_active);

  std::vector<Handle<GameObject>> _active_parts;
  std::vector<Handle<GameObject>> _inactive_parts;
};

class PasswordVisibilityToggle : public Component {
 public:
  static void Describe(Type<PasswordVisibilityToggle>& type);
  void OnClick();

  Handle<TextInput> _input;
  Handle<GameObject> _visible_p;
  Handle<GameObject> _invisible_p;
  bool _visible = false;
};

/// Installs itself as the validator of the text input on its object: each typed character is
/// checked against the input's kind.
class UIInputValidateExtension : public Component {
 public:
  BREVINK_NESTED_ENUM(Validation, PlayerName = 0, PhoneNumber = 1, SmsCode = 2)
  /// The character that the toolkit reads as a refusal.
  static constexpr char32_t Reject = 0;

  static void Describe(Type<UIInputValidateExtension>& type);
  void Awake() override;

  /// The character to insert, or Reject; `pos` counts characters.
  char32_t Validate(const std::string& text, int32_t pos, char32_t ch) const;

  Validation _validation = Validation::PlayerName;
};

}  // namespace brevink
