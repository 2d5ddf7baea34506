/*
 * Filters pointer events by the configured trigger and turns a matching one into a message to the
 * target object. The five handlers test Enabled() first and meet in Send(), while OnEnable and
 * OnSelect reuse OnHover. Start sets mStarted, without which OnEnable does not replay the hover
 * state.
 */
#include "game/hotfix/ui_button_message_hot_fix.hpp"

#include "platform/engine/engine.hpp"
#include "platform/widgets/ui_camera.hpp"

namespace brevink {

void UIButtonMessageHotFix::Describe(Type<UIButtonMessageHotFix>& type) {
  type.Base<Component>()
      .Field("target", &UIButtonMessageHotFix::target)
      .Field("functionName", &UIButtonMessageHotFix::functionName)
      .Field("trigger", &UIButtonMessageHotFix::trigger)
      .Field("mStarted", &UIButtonMessageHotFix::mStarted);
}
BREVINK_TYPE(UIButtonMessageHotFix)

void UIButtonMessageHotFix::Start() { mStarted = true; }

void UIButtonMessageHotFix::OnEnable() {
  if (!mStarted) return;
  auto camera = UICamera::Find(GetEngine());
  if (camera) OnHover(camera->IsHighlighted(Object()));
}

void UIButtonMessageHotFix::OnHover(bool over) {
  if (!Enabled()) return;
  if ((over && trigger == eTrigger::OnMouseOver) || (!over && trigger == eTrigger::OnMouseOut)) Send();
}

void UIButtonMessageHotFix::OnPress(bool pressed) {
  if (!Enabled()) return;
  if ((pressed && trigger == eTrigger::OnPress) || (!pressed && trigger == eTrigger::OnRelease)) Send();
}

void UIButtonMessageHotFix::OnSelect(bool selected) {
  if (!Enabled()) return;
  auto camera = UICamera::Find(GetEngine());
  bool controller = camera && camera->CurrentScheme() == eControlScheme::Controller;
  // Losing the selection counts as the pointer leaving under any scheme, but gaining it counts as
  // hovering only under the controller scheme.
  if (!selected || controller) OnHover(selected);
}

void UIButtonMessageHotFix::OnClick() {
  if (Enabled() && trigger == eTrigger::OnClick) Send();
}

void UIButtonMessageHotFix::OnDoubleClick() {
  if (Enabled() && trigger == eTrigger::OnDoubleClick) Send();
}

void UIButtonMessageHotFix::Send() {
  if (functionName.empty()) return;
  // The own object is stored in target here, so later sends go straight to it.
  if (!target) target = Object().Self();
  target->SendMessage("OnUIButtonMessage", functionName, eSendMessage::DontRequireReceiver);
}

}  // namespace brevink
