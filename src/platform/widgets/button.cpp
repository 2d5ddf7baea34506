/*
 * Pointer callbacks end in ExecuteAll, with the component's own object passed as the sender.
 * Button checks its flag and its active state first, while EventTrigger forwards straight to its
 * lists without either check. The Describe functions register the fields under names, so renaming
 * a member need not change the name it is described by.
 */
#include "platform/widgets/button.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void Button::Describe(Type<Button>& type) {
  type.Field("_on_click", &Button::_on_click).Field("_is_enabled", &Button::_is_enabled);
}
BREVINK_TYPE(Button)

void Button::AddOnClick(std::function<void()> callback) { _on_click.push_back({{}, {}, std::move(callback)}); }

void Button::OnClick() {
  // _is_enabled is the button's own switch, apart from the component's active state. If either is
  // false the click is dropped, not kept for later.
  if (_is_enabled && IsActiveAndEnabled()) ExecuteAll(_on_click, Object().Self());
}

void EventTrigger::Describe(Type<EventTrigger>& type) {
  type.Field("on_hover_over", &EventTrigger::on_hover_over)
      .Field("on_hover_out", &EventTrigger::on_hover_out)
      .Field("on_press", &EventTrigger::on_press)
      .Field("on_release", &EventTrigger::on_release)
      .Field("on_select", &EventTrigger::on_select)
      .Field("on_deselect", &EventTrigger::on_deselect)
      .Field("on_click", &EventTrigger::on_click)
      .Field("on_double_click", &EventTrigger::on_double_click)
      .Field("on_drag_start", &EventTrigger::on_drag_start)
      .Field("on_drag_end", &EventTrigger::on_drag_end);
}
BREVINK_TYPE(EventTrigger)

void EventTrigger::OnHover(bool over) { ExecuteAll(over ? on_hover_over : on_hover_out, Object().Self()); }
// One callback serves two lists: true runs on_press, false runs on_release. Hover and select are
// paired the same way.
void EventTrigger::OnPress(bool pressed) { ExecuteAll(pressed ? on_press : on_release, Object().Self()); }
void EventTrigger::OnSelect(bool selected) { ExecuteAll(selected ? on_select : on_deselect, Object().Self()); }
void EventTrigger::OnClick() { ExecuteAll(on_click, Object().Self()); }
void EventTrigger::OnDoubleClick() { ExecuteAll(on_double_click, Object().Self()); }
void EventTrigger::OnDragStart() { ExecuteAll(on_drag_start, Object().Self()); }
// The surface is not passed on; handlers can receive only the sender.
void EventTrigger::OnDragEnd(const Handle<GameObject>& /*surface*/) { ExecuteAll(on_drag_end, Object().Self()); }

}  // namespace brevink
