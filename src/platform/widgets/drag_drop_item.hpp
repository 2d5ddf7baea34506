// DragDropItem: an object that the player can drag. While dragged it follows the pointer; on release
// it stays where it was dropped and hears of the surface below the pointer, or of none. Subclasses
// override StartDragging and OnDragDropRelease, calling these base versions for the usual behaviour.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/widgets/pointer_handler.hpp"

namespace brevink {

class DragDropItem : public Component, public PointerHandler {
 public:
  static void Describe(Type<DragDropItem>& type);

  bool IsDragging() const { return _dragging; }

  void OnDragStart() override;
  void OnDrag(const Vector3& world_delta) override;
  void OnDragEnd(const Handle<GameObject>& surface) override;

 protected:
  /// The drag begins: marks the item as dragged.
  virtual void StartDragging();
  /// The item was released over `surface`, or over nothing: it stays where it is.
  virtual void OnDragDropRelease(const Handle<GameObject>& surface);

 private:
  bool _dragging = false;
};

}  // namespace brevink
