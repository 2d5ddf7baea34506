/*
 * The _dragging flag, set in StartDragging and cleared in OnDragDropRelease, gates the drag: moves
 * and releases without a started drag do nothing.
 */
#include "platform/widgets/drag_drop_item.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void DragDropItem::Describe(Type<DragDropItem>& /*type*/) {}
BREVINK_TYPE(DragDropItem)

void DragDropItem::OnDragStart() {
  if (IsActiveAndEnabled()) StartDragging();
}

void DragDropItem::OnDrag(const Vector3& world_delta) {
  if (!_dragging) return;
  Transform& transform = GetTransform();
  // Deltas add to the current world position, so the item never jumps to centre itself on the
  // pointer.
  transform.SetPosition(transform.Position() + world_delta);
}

void DragDropItem::OnDragEnd(const Handle<GameObject>& surface) {
  if (_dragging) OnDragDropRelease(surface);
}

void DragDropItem::StartDragging() { _dragging = true; }

void DragDropItem::OnDragDropRelease(const Handle<GameObject>& /*surface*/) { _dragging = false; }

}  // namespace brevink
