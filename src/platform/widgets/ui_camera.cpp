/*
 * Turns mouse and touch state into events on the object that was under the pointer when it went
 * down. A frame-start callback feeds PointerDown, PointerMove and PointerUp, which share one
 * record per pointer id in _pointers. The pressed object stays the target until release, wherever
 * the pointer goes; the release then becomes either a drop or a click. Hover and selection are
 * kept apart from the pointers and outlive them.
 */
#include "platform/widgets/ui_camera.hpp"

#include <functional>

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/drag_drop_item.hpp"
#include "platform/widgets/hit_test.hpp"
#include "platform/widgets/pointer_handler.hpp"
#include "platform/widgets/scroll_view.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

namespace {

/// Calls `event` on every pointer handler of `object`, each guarded.
void Notify(const Handle<GameObject>& object, const std::function<void(PointerHandler&)>& event) {
  if (!object || !object->ActiveInHierarchy()) return;
  // Handles are gathered before any handler runs, because a handler may add or destroy components.
  // Each handle is then tested again just before its call.
  std::vector<Handle<Component>> components;
  for (const auto& component : object->Components()) components.emplace_back(component.get());
  for (const Handle<Component>& component : components) {
    if (!component || !component->Enabled()) continue;
    auto* handler = dynamic_cast<PointerHandler*>(component.Get());
    if (handler) Engine::Guarded([&] { event(*handler); }, component->Name());
  }
}

/// The scroll view that a drag on `object` moves: the nearest above it, unless the object is dragged itself.
Handle<ScrollView> ScrollViewFor(const Handle<GameObject>& object) {
  // An object with a DragDropItem moves itself, so the same gesture must not scroll the view
  // around it as well.
  if (!object || object->GetComponent<DragDropItem>()) return {};
  return object->GetComponentInParent<ScrollView>();
}

}  // namespace

void UICamera::Describe(Type<UICamera>& type) {
  type.Field("_use_mouse", &UICamera::_use_mouse)
      .Field("_use_touch", &UICamera::_use_touch)
      .Field("_allow_multi_touch", &UICamera::_allow_multi_touch)
      .Field("_mouse_drag_threshold", &UICamera::_mouse_drag_threshold)
      .Field("_touch_drag_threshold", &UICamera::_touch_drag_threshold);
}
BREVINK_TYPE(UICamera)

Handle<UICamera> UICamera::Find(Engine& engine) {
  for (auto& camera : engine.FindObjectsOfType<UICamera>()) {
    if (camera->Enabled()) return camera;
  }
  return {};
}

void UICamera::OnEnable() {
  Engine& engine = GetEngine();
  Input& input = engine.Service<Input>();  // made first, so that its frame start runs before ours
  _input_mouse = input.MousePosition();
  // The callbacks hold a handle instead of `this`, so they do nothing once the camera is gone.
  Handle<UICamera> self(this);
  input.SetPointerOverWidgetQuery([self](const Vector2& screen) { return self && self->WidgetAt(screen); });
  _phase = engine.OnPhase(ePhase::FrameStart, [self] {
    if (self) self->FeedFromInput();
  });
}

void UICamera::OnDisable() {
  GetEngine().RemovePhase(_phase);
  _phase = 0;
  if (Input* input = GetEngine().FindService<Input>()) input->SetPointerOverWidgetQuery(nullptr);
  // Presses in progress are dropped without release events; the hovered and selected objects stay
  // as they were.
  _pointers.clear();
}

void UICamera::FeedFromInput() {
  const Input& input = GetEngine().Service<Input>();
  Vector2 mouse = input.MousePosition();
  bool moved = mouse != _input_mouse;
  _input_mouse = mouse;
  // A press already carries the new position, so the move is skipped in that frame. The release is
  // tested separately, so a press and release within one frame still make a click.
  if (input.GetMouseButtonDown(kPrimaryButton))
    PointerDown(kMouse, mouse);
  else if (moved)
    PointerMove(kMouse, mouse);
  if (input.GetMouseButtonUp(kPrimaryButton)) PointerUp(kMouse, mouse);

  for (const Touch& touch : input.Touches()) {
    bool known = _pointers.contains(touch.finger_id);
    switch (touch.phase) {
      case eTouchPhase::Began: PointerDown(touch.finger_id, touch.position); break;
      case eTouchPhase::Moved:
        // A finger first seen while moving is pressed where it came from: at (110, 50) with a
        // delta of (10, 0), the press lands at (100, 50).
        if (!known) PointerDown(touch.finger_id, touch.position - touch.delta_position);
        PointerMove(touch.finger_id, touch.position);
        break;
      case eTouchPhase::Ended:
      case eTouchPhase::Canceled:
        // A finger first seen as it lifts becomes a press and release at one point. If Accepts
        // refuses the press, PointerUp finds no record and does nothing.
        if (!known) PointerDown(touch.finger_id, touch.position);
        PointerUp(touch.finger_id, touch.position);
        break;
      case eTouchPhase::Stationary: break;
    }
  }
}

Handle<Widget> UICamera::WidgetAt(const Vector2& screen) const {
  return FrontWidgetAt(GetEngine(), ScreenToWorld(screen));
}

bool UICamera::Accepts(int id) const {
  if (id < 0) return _use_mouse;
  if (!_use_touch) return false;
  if (_allow_multi_touch) return true;
  // With multi-touch off, a second finger is refused while another is down. The mouse's negative
  // id does not count as a finger.
  for (const auto& [other, pointer] : _pointers) {
    if (other >= 0 && other != id) return false;
  }
  return true;
}

void UICamera::NoteScheme(int id) { _scheme = id < 0 ? eControlScheme::Mouse : eControlScheme::Touch; }

void UICamera::PointerDown(int id, const Vector2& screen) {
  if (!Accepts(id)) return;
  NoteScheme(id);
  auto widget = WidgetAt(screen);
  Handle<GameObject> hit = widget ? widget->Object().Self() : Handle<GameObject>();
  // Recorded before the handlers run, and also when nothing was hit, so a press on empty space is
  // still followed until its release.
  _pointers[id] = Pointer{screen, screen, hit, false};
  if (id == kMouse) {
    _mouse_position = screen;
    SetHovered(hit);
  }
  Notify(hit, [](PointerHandler& handler) { handler.OnPress(true); });
  // Pressing empty space passes an empty handle, which deselects the current object.
  if (hit != _selected) SetSelectedObject(hit);
}

void UICamera::PointerMove(int id, const Vector2& screen) {
  auto found = _pointers.find(id);
  if (found == _pointers.end()) {
    if (id == kMouse) MouseHover(screen);
    return;
  }
  Pointer& pointer = found->second;
  // Taken before the stored position is overwritten, as it measures the step since the last move.
  Vector3 delta = ScreenToWorld(screen) - ScreenToWorld(pointer.position);
  pointer.position = screen;
  if (id == kMouse) _mouse_position = screen;
  // Distance is measured from the press point, not the last position, so slow movement adds up. It
  // must exceed the threshold: with 4, a pointer 4 pixels away is still a click and one 5 away is
  // a drag.
  if (!pointer.dragging && Distance(pointer.start, screen) > DragThreshold()) {
    pointer.dragging = true;
    // The first drag step covers the whole way from the press, so the content catches up with the
    // pointer. Pressed at x 100 and moved to 103, then 106, it reports 6, not 3.
    delta = ScreenToWorld(screen) - ScreenToWorld(pointer.start);
    Notify(pointer.pressed, [](PointerHandler& handler) { handler.OnDragStart(); });
    if (auto scroll = ScrollViewFor(pointer.pressed)) scroll->Press(true);
  }
  if (!pointer.dragging) return;
  Notify(pointer.pressed, [&](PointerHandler& handler) { handler.OnDrag(delta); });
  if (auto scroll = ScrollViewFor(pointer.pressed)) scroll->Drag(delta);
}

void UICamera::PointerUp(int id, const Vector2& screen) {
  auto found = _pointers.find(id);
  if (found == _pointers.end()) return;
  // Moving to the release point first lets a jump past the threshold count as a drag. Handlers
  // called by that move may clear the pointers, so the record is looked up again.
  PointerMove(id, screen);
  found = _pointers.find(id);
  if (found == _pointers.end()) return;
  // Copied and erased before any event, so handlers see the pointer as already gone and may clear
  // or add pointers freely.
  Pointer pointer = found->second;
  _pointers.erase(found);

  Notify(pointer.pressed, [](PointerHandler& handler) { handler.OnPress(false); });
  if (pointer.dragging) {
    Handle<GameObject> surface;
    for (const auto& widget : WidgetsAt(GetEngine(), ScreenToWorld(screen))) {
      // What is dragged lies under the pointer itself, so its own widgets are passed over to find
      // the surface below. The surface stays empty when nothing else is there.
      bool part_of_dragged = pointer.pressed && widget->GetTransform().IsChildOf(pointer.pressed->Transform());
      if (part_of_dragged) continue;
      surface = widget->Object().Self();
      break;
    }
    Notify(surface, [&](PointerHandler& handler) { handler.OnDrop(pointer.pressed); });
    Notify(pointer.pressed, [&](PointerHandler& handler) { handler.OnDragEnd(surface); });
    if (auto scroll = ScrollViewFor(pointer.pressed)) scroll->Press(false);
    return;
  }
  auto widget = WidgetAt(screen);
  // A click needs the release to find the same object that was pressed.
  if (!widget || !pointer.pressed || widget->Object().Self() != pointer.pressed) return;
  double now = GetEngine().Time().RealtimeSinceStartup();
  // Decided before OnClick runs, so a slow handler does not use up the time allowed. Clicks at
  // 1.0, 1.2 and 1.3 s give one double click, at 1.2: it clears _last_click, and the third click
  // starts a new pair.
  bool double_click = _last_click == pointer.pressed && now - _last_click_time <= kDoubleClickSeconds;
  Notify(pointer.pressed, [](PointerHandler& handler) { handler.OnClick(); });
  if (double_click) {
    Notify(pointer.pressed, [](PointerHandler& handler) { handler.OnDoubleClick(); });
    _last_click = nullptr;
  } else {
    _last_click = pointer.pressed;
    _last_click_time = now;
  }
}

void UICamera::Tap(const Vector2& screen, int id) {
  PointerDown(id, screen);
  PointerUp(id, screen);
}

void UICamera::DragTo(const Vector2& from, const Vector2& to, int steps, int id) {
  PointerDown(id, from);
  // Four steps from x 0 to 100 visit 25, 50, 75 and 100. With no steps, PointerUp still makes the
  // move to the end.
  for (int step = 1; step <= steps; ++step) {
    float t = static_cast<float>(step) / static_cast<float>(steps);
    PointerMove(id, from + (to - from) * t);
  }
  PointerUp(id, to);
}

void UICamera::MouseHover(const Vector2& screen) {
  if (!_use_mouse) return;
  NoteScheme(kMouse);
  _mouse_position = screen;
  auto widget = WidgetAt(screen);
  SetHovered(widget ? widget->Object().Self() : Handle<GameObject>());
}

void UICamera::SetHovered(const Handle<GameObject>& object) {
  if (object == _hovered) return;
  Handle<GameObject> previous = _hovered;
  // Stored before the events, so a handler that asks for the hovered object gets the new one. The
  // old object hears of its loss first.
  _hovered = object;
  Notify(previous, [](PointerHandler& handler) { handler.OnHover(false); });
  Notify(object, [](PointerHandler& handler) { handler.OnHover(true); });
}

void UICamera::SetSelectedObject(const Handle<GameObject>& object) {
  if (object == _selected) return;
  Handle<GameObject> previous = _selected;
  // Stored first, so a handler that selects the same object again returns at the test above
  // instead of looping.
  _selected = object;
  Notify(previous, [](PointerHandler& handler) { handler.OnSelect(false); });
  Notify(object, [](PointerHandler& handler) { handler.OnSelect(true); });
}

void UICamera::TypeText(const std::string& text) {
  Notify(_selected, [&](PointerHandler& handler) { handler.OnInput(text); });
}

void UICamera::ClearTouches() { _pointers.clear(); }

bool UICamera::IsHighlighted(const GameObject& object) const { return _hovered && _hovered.Get() == &object; }

bool UICamera::IsPointerOverWidget() const {
  // The mouse position starts at -1, so the mouse is left out until its first accepted event.
  if (_use_mouse && _mouse_position.x >= 0 && WidgetAt(_mouse_position)) return true;
  for (const auto& [id, pointer] : _pointers) {
    if (WidgetAt(pointer.position)) return true;
  }
  return false;
}

}  // namespace brevink
