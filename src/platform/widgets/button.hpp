// Button and EventTrigger: turn the input camera's pointer events into calls of their lists. A
// button runs its click list, unless disabled; an event trigger has a list for each event.
#pragma once

#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/widgets/event_delegate.hpp"
#include "platform/widgets/pointer_handler.hpp"

namespace brevink {

class Button : public Component, public PointerHandler {
 public:
  static void Describe(Type<Button>& type);

  std::vector<EventDelegate>& OnClickList() { return _on_click; }
  /// Adds a handler bound in code.
  void AddOnClick(std::function<void()> callback);
  /// A disabled button ignores clicks.
  bool IsEnabled() const { return _is_enabled; }
  void SetIsEnabled(bool enabled) { _is_enabled = enabled; }

  void OnClick() override;

 private:
  std::vector<EventDelegate> _on_click;
  bool _is_enabled = true;
};

class EventTrigger : public Component, public PointerHandler {
 public:
  static void Describe(Type<EventTrigger>& type);

  std::vector<EventDelegate> on_hover_over;
  std::vector<EventDelegate> on_hover_out;
  std::vector<EventDelegate> on_press;
  std::vector<EventDelegate> on_release;
  std::vector<EventDelegate> on_select;
  std::vector<EventDelegate> on_deselect;
  std::vector<EventDelegate> on_click;
  std::vector<EventDelegate> on_double_click;
  std::vector<EventDelegate> on_drag_start;
  std::vector<EventDelegate> on_drag_end;

  void OnHover(bool over) override;
  void OnPress(bool pressed) override;
  void OnSelect(bool selected) override;
  void OnClick() override;
  void OnDoubleClick() override;
  void OnDragStart() override;
  void OnDragEnd(const Handle<GameObject>& surface) override;
};

}  // namespace brevink
