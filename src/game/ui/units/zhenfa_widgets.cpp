/*
 * Drives the formation entries and slots, the dragging of a unit from slot to slot, and the
 * entries of a mail list. A slot draws the unit named by its character id: both Setup overloads
 * and SetUnitIn store the id and then call RefreshUnit. A drag item changes the depth of its
 * slot's picture through ShowBase, and on release either slides back or hands both slots to the
 * swap callback, without changing their units itself. A slot's Setup must come before any drag,
 * because it records the depth that ShowBase later restores.
 */
#include "game/ui/units/zhenfa_widgets.hpp"

#include <string>

#include "game/player/data_control.hpp"
#include "game/player/zhenfa_slot.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/mail_data.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// Only width and height grow, by a fifth; OnDragDropRelease sets the normal scale again on every
// path.
const Vector3 kDragScale{1.2f, 1.2f, 1.0f};
const Vector3 kNormalScale{1.0f, 1.0f, 1.0f};

void SetActiveIfAny(const Handle<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

void ZhenFaItem::Describe(Type<ZhenFaItem>& type) {
  type.Base<Component>()
      .Field("_zhenfa_id", &ZhenFaItem::_zhenfa_id)
      .Field("_name", &ZhenFaItem::_name)
      .Field("_icon", &ZhenFaItem::_icon)
      .Field("_sel_sign", &ZhenFaItem::_sel_sign)
      .Field("_active_sign", &ZhenFaItem::_active_sign)
      .Method("Setup", &ZhenFaItem::Setup)
      .Method("SetSelected", &ZhenFaItem::SetSelected)
      .Method("SetActiveSign", &ZhenFaItem::SetActiveSign)
      .Method("OnClicked", &ZhenFaItem::OnClicked)
      .Method("GetZhenFaId", &ZhenFaItem::GetZhenFaId);
}
BREVINK_TYPE(ZhenFaItem)

void ZhenFaSlotShow::Describe(Type<ZhenFaSlotShow>& type) {
  using S = ZhenFaSlotShow;
  // Setup is overloaded, so each cast picks one version, and the two need different names here:
  // the one without a slot record is reached as "SetupUnit".
  type.Base<Component>()
      .Field("_unit_img", &S::_unit_img)
      .Field("_unit_img_depth_original", &S::_unit_img_depth_original)
      .Field("_unit_img_depth_on_drag", &S::_unit_img_depth_on_drag)
      .Field("_drag_drop_item", &S::_drag_drop_item)
      .Field("_unit_in", &S::_unit_in)
      .Field("_character_id", &S::_character_id)
      .Field("_remove_btn", &S::_remove_btn)
      .Field("_is_show_remove_btn", &S::_is_show_remove_btn)
      .Method("Setup", static_cast<void (S::*)(Ref<ZhenFaSlot>, int32_t, OnClickZhenFaSlot)>(&S::Setup))
      .Method("SetupUnit", static_cast<void (S::*)(int32_t, OnClickZhenFaSlot)>(&S::Setup))
      .Method("SetUnitIn", &S::SetUnitIn)
      .Method("IsSlotUsed", &S::IsSlotUsed)
      .Method("RefreshUnit", &S::RefreshUnit)
      .Method("SetShowRemoveBtn", &S::SetShowRemoveBtn)
      .Method("GetCharacterId", &S::GetCharacterId)
      .Method("OnClicked", &S::OnClicked)
      .Method("OnClickRemoveBtn", &S::OnClickRemoveBtn)
      .Method("ShowBase", &S::ShowBase)
      .Method("SetClickRemoveBtnCallback", &S::SetClickRemoveBtnCallback);
}
BREVINK_TYPE(ZhenFaSlotShow)

void UnitSelectDragDropItem::Describe(Type<UnitSelectDragDropItem>& type) {
  // The base is DragDropItem rather than Component, and the swap callback is reachable by name
  // only through its setter.
  type.Base<DragDropItem>()
      .Field("_last_pos", &UnitSelectDragDropItem::_last_pos)
      .Field("cur_slot", &UnitSelectDragDropItem::cur_slot)
      .Method("SetSwapSlotCallback", &UnitSelectDragDropItem::SetSwapSlotCallback);
}
BREVINK_TYPE(UnitSelectDragDropItem)

void MailItem::Describe(Type<MailItem>& type) {
  type.Base<Component>()
      .Field("_title_lb", &MailItem::_title_lb)
      .Field("_unread_icon", &MailItem::_unread_icon)
      .Field("_read_icon", &MailItem::_read_icon)
      .Field("_award_icon", &MailItem::_award_icon)
      .Field("_readed_sign", &MailItem::_readed_sign)
      .Method("Setup", &MailItem::Setup)
      .Method("Refresh", &MailItem::Refresh)
      .Method("OnClicked", &MailItem::OnClicked)
      .Method("GetMailData", &MailItem::GetMailData);
}
BREVINK_TYPE(MailItem)

void ZhenFaItem::Setup(int32_t zhenfa_id, OnZhenFaItemClicked callback) {
  _zhenfa_id = zhenfa_id;
  _on_clicked_callback = std::move(callback);
  // An unknown id is logged and the old name stays, yet the entry still answers clicks and returns
  // the id it was given.
  if (Ref<ZhenFaDataStatic> row = GlobalZhenFa::Instance().SeekData(zhenfa_id)) {
    _name->SetText(row->name);
  } else {
    LogError("formation not found: " + std::to_string(zhenfa_id));
  }
}

void ZhenFaItem::SetSelected(bool selected) { SetActiveIfAny(_sel_sign, selected); }

void ZhenFaItem::SetActiveSign(bool active) { SetActiveIfAny(_active_sign, active); }

void ZhenFaItem::OnClicked() {
  if (_on_clicked_callback) _on_clicked_callback(Handle<ZhenFaItem>(this));
}

void ZhenFaSlotShow::Setup(Ref<ZhenFaSlot> slot_data, int32_t character_id, OnClickZhenFaSlot on_click_slot) {
  _on_click_slot = std::move(on_click_slot);
  _slot_data = std::move(slot_data);
  // Without a record the slot stays where the layout put it, and the unit is still drawn.
  if (_slot_data) {
    GetTransform().SetLocalPosition({_slot_data->_position.x, _slot_data->_position.y, 0});
  } else {
    LogError("formation slot without a record");
  }
  // Read anew on each Setup, so Setup must not run during a drag: it would take the drag depth for
  // the original, and ShowBase(true) would no longer bring the picture back.
  _unit_img_depth_original = _unit_img->Depth();
  _character_id = character_id;
  RefreshUnit();
}

// For a slot without a formation record: the position and any earlier _slot_data are left as they
// are.
void ZhenFaSlotShow::Setup(int32_t unit_id, OnClickZhenFaSlot on_click_slot) {
  _on_click_slot = std::move(on_click_slot);
  _unit_img_depth_original = _unit_img->Depth();
  _character_id = unit_id;
  RefreshUnit();
}

void ZhenFaSlotShow::SetUnitIn(int32_t character_id) {
  // Only the displayed unit changes; the record in _slot_data is not written.
  _character_id = character_id;
  RefreshUnit();
}

void ZhenFaSlotShow::RefreshUnit() {
  auto show_empty = [this] {
    // The picture is dropped as well as hidden, so the previous unit cannot reappear if the object
    // is switched on again.
    _unit_img->SetPicture(nullptr);
    _unit_img->Object().SetActive(false);
  };
  // Zero and negative ids mean an empty slot and are not logged.
  if (_character_id <= 0) {
    show_empty();
  } else if (GlobalCharacterTable::Instance().SeekData(_character_id) &&
             GlobalUnit::Instance().SeekData(_character_id)) {
    // A server formation may name a unit that the player does not own: that slot draws as empty.
    Handle<DataControl> data = DataControl::Instance();
    // Without a DataControl the hero handle is empty, so the slot takes the same path as for a
    // unit that is not owned.
    Handle<UnitControl> hero = data ? data->FindHeroById(_character_id) : Handle<UnitControl>();
    if (hero) {
      _unit_img->Object().SetActive(true);
      _unit_img->SetPicture(hero->GetFullIcon());
    } else {
      LogError("formation unit not owned: " + std::to_string(_character_id));
      show_empty();
    }
  } else {
    LogError("formation unit not found: " + std::to_string(_character_id));
  }
  // Returns the picture's parent to the slot's origin, dropping any offset it had when the unit is
  // redrawn.
  _unit_img->GetTransform().Parent()->SetLocalPosition({0, 0, 0});
  // Whether the button may show depends on the slot being used, which a new unit can change, so
  // the stored wish is applied again.
  SetShowRemoveBtn(_is_show_remove_btn);
}

void ZhenFaSlotShow::SetShowRemoveBtn(bool is_show) {
  // A slot without a remove button does not store the wish either.
  if (!_remove_btn) return;
  _is_show_remove_btn = is_show;
  // The wish and the visible state can differ: true on an unused slot keeps the button hidden, but
  // the next RefreshUnit shows it once IsSlotUsed holds.
  _remove_btn->SetActive(is_show && IsSlotUsed());
}

void ZhenFaSlotShow::OnClicked() {
  if (_on_click_slot) _on_click_slot(Handle<ZhenFaSlotShow>(this));
}

void ZhenFaSlotShow::OnClickRemoveBtn() {
  if (_on_click_remove_btn) _on_click_remove_btn(Handle<ZhenFaSlotShow>(this));
}

void ZhenFaSlotShow::ShowBase(bool is_show, float /*delay*/) {
  // The depth switches at once. The delay is ignored, so the 0.2 passed on release has no effect.
  _unit_img->SetDepth(is_show ? _unit_img_depth_original : _unit_img_depth_on_drag);
}

void UnitSelectDragDropItem::StartDragging() {
  // Taken before the base class begins the drag, so it is the resting place to return to.
  _last_pos = GetTransform().LocalPosition();
  DragDropItem::StartDragging();
  if (cur_slot) cur_slot->ShowBase(false, 0);
  GetTransform().SetLocalScale(kDragScale);
}

void UnitSelectDragDropItem::OnDragDropRelease(const Handle<GameObject>& surface) {
  Handle<ZhenFaSlotShow> target;
  // The slot is looked for on the parent of the surface that was hit, not on the surface itself.
  // No surface, no parent or no slot component there leaves the target empty, which counts as a
  // miss.
  if (surface) {
    LogInfo("drop to:" + surface->Name());
    if (Handle<Transform> parent = surface->Transform().Parent()) {
      target = parent->Object().GetComponent<ZhenFaSlotShow>();
    }
  }
  DragDropItem::OnDragDropRelease(surface);
  if (cur_slot) cur_slot->ShowBase(true, 0.2f);
  GetTransform().SetLocalScale(kNormalScale);
  // A miss and a drop on the item's own slot both slide it back, without calling the swap
  // callback. The saved position is local, so it fits only under the parent the item had when the
  // drag began.
  if (!target || target == cur_slot) {
    GetEngine().Service<Tweens>().MoveLocal(Object(), _last_pos, TweenOptions::Over(kReturnSeconds, DefaultEase));
    return;
  }
  // No return tween runs on this path: exchanging the units and placing the item are left to the
  // callback. The source slot is passed on even if it is empty.
  if (_on_swap_slot) _on_swap_slot(cur_slot, target);
}

void MailItem::Setup(Ref<MailData> data, OnClickMailItem callback) {
  _data = std::move(data);
  _on_click_callback = std::move(callback);
  Refresh();
}

void MailItem::Refresh() {
  if (!_data) return;
  // Any state other than Unread counts as read, including GetAward, so exactly one of the two mail
  // icons is shown.
  const bool unread = _data->_state == eMailState::Unread;
  _unread_icon->Object().SetActive(unread);
  _read_icon->Object().SetActive(!unread);
  _readed_sign->SetActive(!unread);
  // Needs an award that has not been collected: an unread mail with an award shows both the unread
  // and award icons, while in state GetAward the award icon is hidden though the list still has
  // entries.
  _award_icon->Object().SetActive(!_data->Award().empty() && _data->_state != eMailState::GetAward);
  _title_lb->SetText(_data->_title);
}

void MailItem::OnClicked() {
  if (_on_click_callback) _on_click_callback(Handle<MailItem>(this));
}

}  // namespace brevink
