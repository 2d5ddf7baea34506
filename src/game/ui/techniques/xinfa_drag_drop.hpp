// The heart-method (XinFa) slots of a loadout, whose icons the player drags onto another slot to swap
// them; the swap itself is the hero dialog's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"
#include "platform/widgets/drag_drop_item.hpp"

namespace brevink {

class Label;
class TextureWidget;
class Widget;
class XinFaDragDropItem;
struct XinFaData;

class XinFaItem : public Component {
 public:
  static void Describe(Type<XinFaItem>& type);

  void Setup(Ref<XinFaData> xinfa);
  /// The heart method's id; 0 when empty.
  int32_t GetXinFaId() const;
  void OnClicked() {}

  Handle<TextureWidget> _icon;
  Handle<Label> _name;
  Handle<Label> _lv;
  Handle<XinFaDragDropItem> _drag_drop_item;
  int32_t _slot_pos = 0;
  Ref<XinFaData> _xinfa;  // null when empty
};

class XinFaDragDropItem : public DragDropItem {
 public:
  static void Describe(Type<XinFaDragDropItem>& type);

  /// Back to where the drag began, over 0.2 s when animated.
  void RevertPosition(bool animated);

  Handle<XinFaItem> _cur_slot;
  Vector3 _revert_pos{};
  std::optional<std::vector<Handle<Widget>>> _child_widgets;  // collected on the first drag

  static constexpr int32_t kDragDepthRaise = 10;

 protected:
  void StartDragging() override;
  void OnDragDropRelease(const Handle<GameObject>& surface) override;

 private:
  void ShiftDepth(int32_t delta);
};

}  // namespace brevink
