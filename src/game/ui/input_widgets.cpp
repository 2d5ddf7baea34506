/*
 * Implements small input components whose state is pushed into optional scene objects, with clicks
 * reported through callbacks. Check boxes and quick-select items leave the decision about a click
 * to their callback, while the switch, the tab and the password toggle change their own state.
 * Selecting a tab also deselects the other tabs found under its parent, and a scroll reset can
 * hang on that selection through a hook. The text filter works differently: it installs itself on
 * the TextInput of its object and judges one character at a time.
 */
#include "game/ui/input_widgets.hpp"

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/text_input.hpp"

namespace brevink {
namespace {

constexpr float kSelectedTabScale = 1.2f;
// An unselected tab's background is told apart by this alpha, against 1 when selected; its titles
// change colour instead.
constexpr float kUnselectedTabBackgroundAlpha = 0.5f;

// Lets a layout leave out parts: an unset handle is skipped.
void SetActiveIfSet(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- CheckBox ----

void CheckBox::Describe(Type<CheckBox>& type) {
  type.Base<Component>()
      .Field("_check_inside", &CheckBox::_check_inside)
      .Field("_uncheck", &CheckBox::_uncheck)
      .Field("_check_ex_show", &CheckBox::_check_ex_show)
      .Field("_is_checked", &CheckBox::_is_checked)
      .Method("OnClicked", &CheckBox::OnClicked)
      .Method("SetClickedCallBack", &CheckBox::SetClickedCallBack, {"callback"})
      .Method("SetChecked", &CheckBox::SetChecked, {"checked"})
      .Method("GetChecked", &CheckBox::GetChecked);
}
BREVINK_TYPE(CheckBox)

void CheckBox::SetChecked(bool checked) {
  // Only the state and its display change here. The click callback is not run, so a callback may
  // call SetChecked without calling itself again.
  _is_checked = checked;
  SetActiveIfSet(_check_inside, checked);
  SetActiveIfSet(_uncheck, !checked);
  for (const auto& shown : _check_ex_show) SetActiveIfSet(shown, checked);
}

// A click does not flip the box; _is_checked stays as it was until someone calls SetChecked.
// Without a callback the click has no effect.
void CheckBox::OnClicked() {
  if (_clicked_callback) _clicked_callback(Handle<CheckBox>(this));
}

// ---- SwitchBtn ----

void SwitchBtn::Describe(Type<SwitchBtn>& type) {
  type.Base<Component>()
      .Field("_is_active", &SwitchBtn::_is_active)
      .Field("_on_click", &SwitchBtn::_on_click)
      .Field("_bg_texs", &SwitchBtn::_bg_texs)
      .Field("_bg", &SwitchBtn::_bg)
      .Field("_icon_pos", &SwitchBtn::_icon_pos)
      .Field("_icon", &SwitchBtn::_icon)
      .Method("OnClicked", &SwitchBtn::OnClicked)
      .Method("SetState", &SwitchBtn::SetState, {"active"});
}
BREVINK_TYPE(SwitchBtn)

void SwitchBtn::OnClicked() {
  // The flip and the redraw come before the callback, so the callback reads the new state.
  _is_active = !_is_active;
  Redraw();
  if (_on_click) _on_click(Handle<SwitchBtn>(this));
}

// Sets the state from code without running _on_click, unlike a click.
void SwitchBtn::SetState(bool active) {
  _is_active = active;
  Redraw();
}

void SwitchBtn::Redraw() {
  // The icon's two places mirror each other around zero: with _icon_pos 30 it sits at 30 when
  // active and at -30 when not.
  _icon->Transform().SetLocalPosition({_is_active ? _icon_pos : -_icon_pos, 0, 0});
  // Entry 0 is the inactive picture and entry 1 the active one, so the list needs at least two.
  _bg->SetPicture(_bg_texs.at(_is_active ? 1 : 0));
}

// ---- QuickSelectItem ----

void QuickSelectItem::Describe(Type<QuickSelectItem>& type) {
  type.Base<Component>()
      .Field("_check_mark", &QuickSelectItem::_check_mark)
      .Field("_count_lb", &QuickSelectItem::_count_lb)
      .Field("_grade", &QuickSelectItem::_grade)
      .Field("_count", &QuickSelectItem::_count)
      .Field("_is_checked", &QuickSelectItem::_is_checked)
      .Field("_on_click_callback", &QuickSelectItem::_on_click_callback)
      .Method("OnClicked", &QuickSelectItem::OnClicked)
      .Method("SetCount", &QuickSelectItem::SetCount, {"count"})
      .Method("SetIsChecked", &QuickSelectItem::SetIsChecked, {"checked"})
      .Method("GetIsChecked", &QuickSelectItem::GetIsChecked);
}
BREVINK_TYPE(QuickSelectItem)

void QuickSelectItem::SetCount(int32_t count) {
  _count = count;
  // The localized text is the format pattern and the count fills its placeholder, so translations
  // can place the number freely.
  _count_lb->SetText(Format(LocalizationService::Get("ui_quick_select_star_count"), count));
}

void QuickSelectItem::OnClicked() {
  if (_on_click_callback) _on_click_callback(Handle<QuickSelectItem>(this));
}

// ---- UISimpleTab ----

void UISimpleTab::Describe(Type<UISimpleTab>& type) {
  type.Base<Component>()
      .Field("_relative_content", &UISimpleTab::_relative_content)
      .Field("_default", &UISimpleTab::_default)
      .Field("_active_scale", &UISimpleTab::_active_scale)
      .Field("_titles", &UISimpleTab::_titles)
      .Field("_bg", &UISimpleTab::_bg)
      .Field("_glow", &UISimpleTab::_glow)
      .Field("_color_active", &UISimpleTab::_color_active)
      .Field("_color_disactive", &UISimpleTab::_color_disactive)
      .Field("_is_selected", &UISimpleTab::_is_selected)
      .Field("_notify_actived", &UISimpleTab::_notify_actived)
      .Field("_active_part", &UISimpleTab::_active_part)
      .Field("_active_parts", &UISimpleTab::_active_parts)
      .Field("_inactive_part", &UISimpleTab::_inactive_part)
      .Field("_ignore_click_when_selected", &UISimpleTab::_ignore_click_when_selected)
      .Method("OnClicked", &UISimpleTab::OnClicked)
      .Method("SetSelected", &UISimpleTab::SetSelected, {"selected"})
      .Method("IsSelected", &UISimpleTab::IsSelected);
}
BREVINK_TYPE(UISimpleTab)

void UISimpleTab::Start() {
  if (_default) SetSelected(true);
}

void UISimpleTab::SetSelected(bool selected) {
  const Handle<UISimpleTab> self(this);
  if (selected) {
    // The callback can veto the selection by returning false. Nothing has changed by then, so the
    // previously selected tab stays selected.
    if (_notify_actived && !_notify_actived(self)) return;
    // Runs after the veto but before the flag and the content change, so a hook that reads the tab
    // still sees its former state.
    if (_post_notify_actived) _post_notify_actived(self);
    _is_selected = true;
    for (const auto& title : _titles) {
      if (title) title->SetColor(_color_active);
    }
    if (_bg) {
      _bg->SetColor(_color_active);
      _bg->SetAlpha(1);
    }
    SetActiveIfSet(_relative_content, true);
    SetActiveIfSet(_glow, true);
    auto parent = GetTransform().Parent();
    if (parent) {
      // Keeps one tab selected in the group. The tab skips itself, and the calls with false take
      // the other branch, which touches no further tabs, so the recursion ends after one level. A
      // tab without a parent has no group to clear.
      for (const auto& other : parent->Object().GetComponentsInChildren<UISimpleTab>()) {
        if (other && other != self) other->SetSelected(false);
      }
    }
    if (_active_scale) _active_scale->Transform().SetLocalScale({kSelectedTabScale, kSelectedTabScale, 1});
  } else {
    _is_selected = false;
    for (const auto& title : _titles) {
      if (title) title->SetColor(_color_disactive);
    }
    if (_bg) {
      _bg->SetColor(_color_active);
      _bg->SetAlpha(kUnselectedTabBackgroundAlpha);
    }
    SetActiveIfSet(_relative_content, false);
    SetActiveIfSet(_glow, false);
    if (_active_scale) _active_scale->Transform().SetLocalScale({1, 1, 1});
  }
  // Reads _is_selected, so it has to follow both branches.
  ShowParts();
}

void UISimpleTab::ShowParts() {
  SetActiveIfSet(_active_part, _is_selected);
  for (const auto& part : _active_parts) SetActiveIfSet(part, _is_selected);
  for (const auto& part : _inactive_part) SetActiveIfSet(part, !_is_selected);
}

void UISimpleTab::OnClicked() {
  // Without the ignore flag, a click on the selected tab goes through the whole selection again,
  // both hooks included.
  if (_is_selected && _ignore_click_when_selected) return;
  SetSelected(true);
}

// ---- ResetScrollViewTrigger ----

void ResetScrollViewTrigger::Describe(Type<ResetScrollViewTrigger>& type) {
  type.Base<Component>()
      .Field("_scroll_view", &ResetScrollViewTrigger::_scroll_view)
      .Field("_wait_frame_count", &ResetScrollViewTrigger::_wait_frame_count)
      .Field("_tab", &ResetScrollViewTrigger::_tab);
}
BREVINK_TYPE(ResetScrollViewTrigger)

void ResetScrollViewTrigger::Awake() {
  // A tab set in the layout wins; otherwise the one on the same object is used.
  if (!_tab) _tab = Object().GetComponent<UISimpleTab>();
  if (!_tab) return;
  // The assignment replaces an earlier hook, so a tab serves one trigger at a time. The lambda
  // holds a handle instead of a bare pointer and tests it, so a call after the trigger is gone
  // does nothing.
  _tab->_post_notify_actived = [self = Handle<ResetScrollViewTrigger>(this)](Handle<UISimpleTab>) {
    if (self) self->OnTabSelected();
  };
}

void ResetScrollViewTrigger::OnTabSelected() {
  if (!_scroll_view) return;
  Utils::RefreshScrollView(HandleTo(&_scroll_view->GetTransform()), _wait_frame_count);
}

// ---- ButtonState ----

void ButtonState::Describe(Type<ButtonState>& type) {
  type.Base<Component>()
      .Field("_active_parts", &ButtonState::_active_parts)
      .Field("_inactive_parts", &ButtonState::_inactive_parts)
      .Method("SetActive", &ButtonState::SetActive, {"is_active"});
}
BREVINK_TYPE(ButtonState)

void ButtonState::SetActive(bool is_active) {
  for (const auto& part : _active_parts) SetActiveIfSet(part, is_active);
  for (const auto& part : _inactive_parts) SetActiveIfSet(part, !is_active);
}

// ---- PasswordVisibilityToggle ----

void PasswordVisibilityToggle::Describe(Type<PasswordVisibilityToggle>& type) {
  type.Base<Component>()
      .Field("_input", &PasswordVisibilityToggle::_input)
      .Field("_visible_p", &PasswordVisibilityToggle::_visible_p)
      .Field("_invisible_p", &PasswordVisibilityToggle::_invisible_p)
      .Field("_visible", &PasswordVisibilityToggle::_visible)
      .Method("OnClick", &PasswordVisibilityToggle::OnClick);
}
BREVINK_TYPE(PasswordVisibilityToggle)

void PasswordVisibilityToggle::OnClick() {
  _visible = !_visible;
  SetActiveIfSet(_visible_p, _visible);
  SetActiveIfSet(_invisible_p, !_visible);
  // The input type is set before the label update, so that the text is redrawn under the new type.
  _input->SetInputType(_visible ? eInputType::Standard : eInputType::Password);
  _input->UpdateLabel();
}

// ---- UIInputValidateExtension ----

void UIInputValidateExtension::Describe(Type<UIInputValidateExtension>& type) {
  type.Base<Component>().Field("_validation", &UIInputValidateExtension::_validation);
}
BREVINK_TYPE(UIInputValidateExtension)

void UIInputValidateExtension::Awake() {
  auto input = Object().GetComponent<TextInput>();
  if (!input) return;
  // If this component is gone when a character arrives, the character passes unfiltered.
  input->SetValidator([self = Handle<UIInputValidateExtension>(this)](const std::string& text, int position,
                                                                      char32_t character) -> char32_t {
    return self ? self->Validate(text, position, character) : character;
  });
}

// Returns the character to keep it, or Reject to drop it. The text so far is not looked at, so no
// length limit is applied here.
char32_t UIInputValidateExtension::Validate(const std::string& /*text*/, int32_t pos, char32_t ch) const {
  const bool digit = ch >= U'0' && ch <= U'9';
  switch (_validation) {
    case Validation::SmsCode: return digit ? ch : Reject;
    case Validation::PhoneNumber:
      // The first position takes only 1 and later ones take any digit: 2 is rejected at position 0
      // but kept at position 1.
      if (pos == 0) return ch == U'1' ? ch : Reject;
      return digit ? ch : Reject;
    case Validation::PlayerName: {
      const bool ascii_letter = (ch >= U'A' && ch <= U'Z') || (ch >= U'a' && ch <= U'z');
      // The range test must come before the cast, which keeps just the low 16 bits. Without it
      // U+14E00 would be cut to U+4E00, a Chinese character, and be let through.
      const bool chinese = ch <= 0xFFFF && Utils::IsChinese(static_cast<char16_t>(ch));
      return ascii_letter || chinese ? ch : Reject;
    }
  }
  // Reached when _validation holds none of the values above; every character is then rejected.
  return Reject;
}

}  // namespace brevink
