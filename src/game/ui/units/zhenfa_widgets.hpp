// The formation dialog's widgets: a formation's list entry (ZhenFaItem), one slot of the formation
// board with the unit standing in it (ZhenFaSlotShow) and the handle that drags a unit picture from
// one slot to another (UnitSelectDragDropItem); and the mail dialog's row of one mail (MailItem).
#pragma once

#include <cstdint>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/delegate.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"
#include "platform/widgets/drag_drop_item.hpp"

namespace brevink {

class GameObject;
class Label;
class MailData;
class TextureWidget;
class UnitSelectDragDropItem;
class Widget;
class ZhenFaItem;
class ZhenFaSlot;
class ZhenFaSlotShow;

using OnZhenFaItemClicked = Delegate<void(Handle<ZhenFaItem>)>;
using OnClickZhenFaSlot = Delegate<void(Handle<ZhenFaSlotShow>)>;
using OnSwapZhenFaSlot = Delegate<void(Handle<ZhenFaSlotShow> source, Handle<ZhenFaSlotShow> target)>;

class ZhenFaItem : public Component {
 public:
  static void Describe(Type<ZhenFaItem>& type);

  void Setup(int32_t zhenfa_id, OnZhenFaItemClicked callback);
  void SetSelected(bool selected);
  void SetActiveSign(bool active);
  void OnClicked();
  int32_t GetZhenFaId() const { return _zhenfa_id; }

  int32_t _zhenfa_id = 0;
  Handle<Label> _name;
  Handle<TextureWidget> _icon;
  Handle<GameObject> _sel_sign;
  Handle<GameObject> _active_sign;
  OnZhenFaItemClicked _on_clicked_callback;
};

class ZhenFaSlotShow : public Component {
 public:
  static void Describe(Type<ZhenFaSlotShow>& type);

  /// Places the slot at its record's position and shows the unit.
  void Setup(Ref<ZhenFaSlot> slot_data, int32_t character_id, OnClickZhenFaSlot on_click_slot);
  /// The same without a record, leaving the slot where it stands.
  void Setup(int32_t unit_id, OnClickZhenFaSlot on_click_slot);
  void SetUnitIn(int32_t character_id);
  bool IsSlotUsed() const { return _character_id > 0; }
  void RefreshUnit();
  void SetShowRemoveBtn(bool is_show);
  int32_t GetCharacterId() const { return _character_id; }
  void OnClicked();
  void OnClickRemoveBtn();
  /// The picture at its own depth when shown, above the other slots otherwise; `delay` is unused.
  void ShowBase(bool is_show, float delay);
  void SetClickRemoveBtnCallback(OnClickZhenFaSlot callback) { _on_click_remove_btn = std::move(callback); }

  Ref<ZhenFaSlot> _slot_data;
  Handle<TextureWidget> _unit_img;
  int32_t _unit_img_depth_original = 0;
  int32_t _unit_img_depth_on_drag = 10;
  Handle<UnitSelectDragDropItem> _drag_drop_item;
  Handle<GameObject> _unit_in;
  int32_t _character_id = 0;  // the hero's unit id; 0 or less is empty
  OnClickZhenFaSlot _on_click_slot;
  OnClickZhenFaSlot _on_click_remove_btn;
  Handle<GameObject> _remove_btn;  // optional
  bool _is_show_remove_btn = false;
};

/// Drags a unit picture between the slots of the formation board; the owner swaps the units.
class UnitSelectDragDropItem : public DragDropItem {
 public:
  static void Describe(Type<UnitSelectDragDropItem>& type);

  void SetSwapSlotCallback(OnSwapZhenFaSlot callback) { _on_swap_slot = std::move(callback); }

  Vector3 _last_pos{0.0f};
  Handle<ZhenFaSlotShow> cur_slot;
  OnSwapZhenFaSlot _on_swap_slot;

  static constexpr float kReturnSeconds = 0.2f;

 protected:
  void StartDragging() override;
  void OnDragDropRelease(const Handle<GameObject>& surface) override;
};

class MailItem : public Component {
 public:
  static void Describe(Type<MailItem>& type);

  void Setup(Ref<MailData> data, OnClickMailItem callback);
  void Refresh();
  void OnClicked();
  Ref<MailData> GetMailData() const { return _data; }

  Handle<Label> _title_lb;
  Handle<Widget> _unread_icon;
  Handle<Widget> _read_icon;
  Handle<Widget> _award_icon;
  Handle<GameObject> _readed_sign;
  Ref<MailData> _data;
  OnClickMailItem _on_click_callback;
};

}  // namespace brevink
