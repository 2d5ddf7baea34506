// UICamera: the interface's input camera, a component on the interface's camera object. It takes pointer input — the
// mouse, one or more touches — finds the front widget under each pointer and tells it of hover, press, select, click,
// double click, drags and drops, and passes typed text to the selected object. Screen points are in pixels from the
// bottom-left; the interface's world space is the screen's (see Root).
#pragma once

#include "platform/base/enum.hpp"

#include <map>
#include <string>

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Engine;
class GameObject;
class Widget;

BREVINK_ENUM(eControlScheme, Mouse = 0, Touch = 1, Controller = 2)

class UICamera : public Component {
 public:
  static void Describe(Type<UICamera>& type);
  /// The first enabled input camera of the scene; empty when there is none.
  static Handle<UICamera> Find(Engine& engine);

  /// The pointer of the left mouse button; touches use ids from 0.
  static constexpr int kMouse = -1;
  /// A click and the next one on the same object within this many real seconds make a double click.
  static constexpr float kDoubleClickSeconds = 0.25f;

  /// While enabled, it takes its pointers from the engine's Input at the start of each frame, and
  /// answers Input's question whether the pointer is over a widget.
  void OnEnable() override;
  void OnDisable() override;

  bool UseMouse() const { return _use_mouse; }
  void SetUseMouse(bool use) { _use_mouse = use; }
  bool UseTouch() const { return _use_touch; }
  void SetUseTouch(bool use) { _use_touch = use; }
  bool AllowMultiTouch() const { return _allow_multi_touch; }
  void SetAllowMultiTouch(bool allow) { _allow_multi_touch = allow; }
  /// Pointer input sets it to Mouse or Touch; a game pad sets Controller.
  eControlScheme CurrentScheme() const { return _scheme; }
  void SetCurrentScheme(eControlScheme scheme) { _scheme = scheme; }
  /// How far a pointer moves, in pixels, before a press becomes a drag.
  float DragThreshold() const {
    return _scheme == eControlScheme::Touch ? _touch_drag_threshold : _mouse_drag_threshold;
  }

  /// The interface's world point for a screen point.
  static Vector3 ScreenToWorld(const Vector2& screen) { return {screen.x, screen.y, 0}; }

  /// Turns this frame's mouse and touch state of Input into pointer events; runs by itself.
  void FeedFromInput();

  // Pointer input, fed from Input each frame (or directly by a test).
  void PointerDown(int id, const Vector2& screen);
  void PointerMove(int id, const Vector2& screen);
  void PointerUp(int id, const Vector2& screen);
  /// A press and release at one point.
  void Tap(const Vector2& screen, int id = kMouse);
  /// A press at `from`, moves in `steps` to `to`, and a release there.
  void DragTo(const Vector2& from, const Vector2& to, int steps = 4, int id = kMouse);
  /// The mouse moved without a button: hover follows it.
  void MouseHover(const Vector2& screen);
  /// Text typed while an object is selected.
  void TypeText(const std::string& text);
  /// Forgets every pointer without sending events; a later release is ignored.
  void ClearTouches();

  int TouchCount() const { return static_cast<int>(_pointers.size()); }
  /// The object under the mouse; empty when there is none.
  const Handle<GameObject>& HoveredObject() const { return _hovered; }
  /// True while `object` is the hovered one.
  bool IsHighlighted(const GameObject& object) const;
  const Handle<GameObject>& SelectedObject() const { return _selected; }
  void SetSelectedObject(const Handle<GameObject>& object);
  /// True when the mouse or any touch is over a widget with a hit area.
  bool IsPointerOverWidget() const;
  /// The front widget with a hit area at a screen point.
  Handle<Widget> WidgetAt(const Vector2& screen) const;

 private:
  struct Pointer {
    Vector2 start{0, 0};
    Vector2 position{0, 0};
    Handle<GameObject> pressed;
    bool dragging = false;
  };

  void SetHovered(const Handle<GameObject>& object);
  void NoteScheme(int id);
  bool Accepts(int id) const;

  int _phase = 0;
  Vector2 _input_mouse{0, 0};
  bool _use_mouse = true;
  bool _use_touch = true;
  bool _allow_multi_touch = true;
  eControlScheme _scheme = eControlScheme::Mouse;
  float _mouse_drag_threshold = 4;
  float _touch_drag_threshold = 40;
  std::map<int, Pointer> _pointers;
  Vector2 _mouse_position{-1, -1};
  Handle<GameObject> _hovered;
  Handle<GameObject> _selected;
  Handle<GameObject> _last_click;
  double _last_click_time = -1;
};

}  // namespace brevink
