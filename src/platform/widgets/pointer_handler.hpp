// PointerHandler: what a component overrides to hear the input camera's pointer events on its object.
// The object must have a widget with a hit area for the events to reach it.
#pragma once

#include <string>

#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class GameObject;

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnHover(bool /*over*/) {}
  virtual void OnPress(bool /*pressed*/) {}
  virtual void OnSelect(bool /*selected*/) {}
  virtual void OnClick() {}
  virtual void OnDoubleClick() {}
  virtual void OnDragStart() {}
  /// The pointer moved by `world_delta` while dragging this object.
  virtual void OnDrag(const Vector3& /*world_delta*/) {}
  /// The drag ended over `surface` (the front widget's object under the pointer), or over nothing.
  virtual void OnDragEnd(const Handle<GameObject>& /*surface*/) {}
  /// `dragged` was released over this object.
  virtual void OnDrop(const Handle<GameObject>& /*dragged*/) {}
  /// Typed text while this object is selected.
  virtual void OnInput(const std::string& /*text*/) {}
};

}  // namespace brevink
