/*
 * Fills the small item cells with icons, names and counts, and passes their clicks back to whoever
 * owns them. The Describe methods register fields and methods by name with the engine's type
 * system; after that an owner pushes data in through Setup or the setters. Clicks travel the other
 * way, through one stored delegate per widget, and do nothing while none is set. The widgets share
 * no state with each other. An empty ItemSlot also asks the bag and the player data whether
 * something could fill it, so its look depends on more than its arguments.
 */
#include "game/ui/items/item_widgets.hpp"

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/item_base.hpp"
#include "game/player/data_control.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/red_point.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Channel values are fractions of 255: 0.18039216 is 46/255 and 0.7058824 is 180/255.
constexpr Color kEmptyMaterialBackground{0.18039216f, 0.18039216f, 0.18039216f, 1.0f};
constexpr Color kEmptySlotBackground{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kDimSlotIcon{0.7058824f, 0.7058824f, 0.7058824f, 1.0f};
// An unselected plan button is drawn at half opacity and nine tenths of its size; a selected one
// uses 1.0 for both.
constexpr float kPlanButtonAlphaOff = 0.5f;
constexpr float kPlanButtonScaleOff = 0.9f;

// An unset handle is skipped, so a layout may leave out a marker object.
void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- MatItem ----

void MatItem::Describe(Type<MatItem>& type) {
  // The item, the callback and the checked flag are not registered here; they are set only at run
  // time, through Setup and the setters.
  type.Base<Component>()
      .Field("_show_type", &MatItem::_show_type)
      .Field("_icon", &MatItem::_icon)
      .Field("_name", &MatItem::_name)
      .Field("_bg", &MatItem::_bg)
      .Field("_type_lb", &MatItem::_type_lb)
      .Field("_count_lb", &MatItem::_count_lb)
      .Field("_selected_sign", &MatItem::_selected_sign)
      .Field("_checked_sign", &MatItem::_checked_sign)
      .Method("Setup", &MatItem::Setup)
      .Method("SetOnChoosed", &MatItem::SetOnChoosed)
      .Method("OnClicked", &MatItem::OnClicked)
      .Method("SetSelected", &MatItem::SetSelected)
      .Method("SetChecked", &MatItem::SetChecked)
      .Method("IsChecked", &MatItem::IsChecked)
      .Method("GetItem", &MatItem::GetItem);
}
BREVINK_TYPE(MatItem)

void MatItem::Setup(Ref<ItemBase> item, eItemShowType show_type) {
  // Dropping the old callback first keeps a reused cell from reporting its new item to the
  // previous owner's handler.
  _on_choosed = {};
  _item = std::move(item);
  _show_type = static_cast<int32_t>(show_type);
  if (_item) {
    _icon->SetPicture(ItemBase::GetIcon(_item));
    _name->SetText(ItemBase::GetName(_item, false));
    _type_lb->SetText(ItemBase::GetEquipTypeName(_item->_type));
    _count_lb->SetText(std::to_string(_item->_count));
  } else {
    // The empty cell blanks each label explicitly, since a reused cell would otherwise go on
    // showing its last item.
    _icon->SetPicture(nullptr);
    _name->SetText("");
    _type_lb->SetText("");
    _count_lb->SetText("");
    _bg->SetColor(kEmptyMaterialBackground);
  }
}

void MatItem::OnClicked() {
  // An empty cell ignores clicks even when a callback is set, so the handler never receives a null
  // item from here.
  if (_item && _on_choosed) _on_choosed(_item);
}

void MatItem::SetSelected(bool selected) { SetActive(_selected_sign, selected); }

void MatItem::SetChecked(bool checked) {
  // The flag is stored apart from the marker object, so IsChecked answers correctly even when no
  // marker is assigned.
  _checked = checked;
  SetActive(_checked_sign, checked);
}

// ---- ItemSlot ----

void ItemSlot::Describe(Type<ItemSlot>& type) {
  type.Base<Component>()
      .Field("_icon", &ItemSlot::_icon)
      .Field("_name_lb", &ItemSlot::_name_lb)
      .Field("_forge_lv", &ItemSlot::_forge_lv)
      .Field("_name_bg", &ItemSlot::_name_bg)
      .Field("_bg", &ItemSlot::_bg)
      .Field("_type_lb", &ItemSlot::_type_lb)
      .Field("_slot_id", &ItemSlot::_slot_id)
      .Field("_quality_lb", &ItemSlot::_quality_lb)
      .Field("_quality_bg", &ItemSlot::_quality_bg)
      .Field("_type", &ItemSlot::_type)
      .Field("_equip_type_icon", &ItemSlot::_equip_type_icon)
      .Field("_qiwen_mask", &ItemSlot::_qiwen_mask)
      .Method("Setup", &ItemSlot::Setup)
      .Method("OnClicked", &ItemSlot::OnClicked)
      .Method("GetFitType", &ItemSlot::GetFitType)
      .Method("GetItem", &ItemSlot::GetItem);
}
BREVINK_TYPE(ItemSlot)

bool ItemSlot::BagHoldsUsable(const Handle<UnitControl>& cur_unit, eItemType fit_type) {
  // Goes through the bag's items of the slot's kind and stops at the first one the unit could put
  // on. Unworn items count for anyone, and items worn by another hero do not count.
  const ItemList candidates = EquipBag::Instance()->GetValidEquips(ItemTypeList{fit_type});
  const Handle<DataControl> data = DataControl::Instance();
  for (const Ref<ItemBase>& candidate : candidates) {
    // Declared inside the loop so that each candidate starts from -1 and does not inherit the
    // slots of the one before.
    int32_t slot_0 = -1;
    int32_t slot_1 = -1;
    Handle<UnitControl> wearer = data->FindHeroByEquip(candidate, slot_0, slot_1);
    if (!wearer) return true;
    // Without a unit, only unworn items can make the answer true.
    if (!cur_unit || wearer != cur_unit) continue;
    // An item the unit already wears still counts if it is missing from the suit now in use. With
    // suit 0, slots -1 and 2 mean it is worn only in the other suit, so it is usable; with suit 1
    // the same item is already in place and the search goes on.
    const int32_t suit = cur_unit->_data->_suit_index;
    if ((suit == 0 && slot_0 < 0) || (suit == 1 && slot_1 < 0)) return true;
  }
  return false;
}

void ItemSlot::Setup(Handle<UnitControl> cur_unit, Ref<ItemBase> item, eItemType fit_type,
                     OnSlotShowing slot_showing_notify) {
  // The arguments are moved into the members, so the code below must read _item and not the
  // emptied parameter.
  _item = std::move(item);
  _type = static_cast<int32_t>(fit_type);
  _slot_showing_notify = std::move(slot_showing_notify);
  _type_lb->SetText(ItemBase::GetEquipTypeName(fit_type));
  _forge_lv->SetText("");
  // The cast decides between the two looks: an item that is not a FaQi is drawn as an empty slot
  // too, although _item still holds it.
  const Ref<FaQi> tool = _item.As<FaQi>();
  if (!tool) {
    _icon->SetPicture(GlobalThings::Instance()->GetEquipTypeSlotIcon(fit_type));
    _bg->SetColor(kEmptySlotBackground);
    _name_lb->Object().SetActive(false);
    SetParentActive(*_quality_lb, false);
    if (_equip_type_icon) SetParentActive(*_equip_type_icon, false);
    SetActive(_qiwen_mask, false);
    // A bright placeholder tells the player that the bag has something to put here; a dimmed one
    // means it has nothing suitable.
    _icon->SetColor(BagHoldsUsable(cur_unit, fit_type) ? color::White : kDimSlotIcon);
    return;
  }
  // The tint has to be reset, because the same slot may have been dimmed while it was empty.
  _icon->SetColor(color::White);
  _icon->SetPicture(ItemBase::GetIcon(_item));
  _name_lb->Object().SetActive(true);
  _name_lb->SetText(ItemBase::GetName(_item, false));
  SetParentActive(*_quality_lb, true);
  // Tools of the FeiXing type show an empty level label; the others show their level number.
  _quality_lb->SetText(tool->_type == eItemType::FeiXing ? std::string() : std::to_string(tool->_level));
  _bg->SetColor(tool->GetBgColor());
  // A forge level of 3 reads "+3", and level 0 shows nothing.
  _forge_lv->SetText(tool->_forge_lv > 0 ? "+" + std::to_string(tool->_forge_lv) : std::string());
  // This icon is optional in the layout, unlike the labels and textures above, which are used
  // without a check.
  if (_equip_type_icon) {
    SetParentActive(*_equip_type_icon, true);
    _equip_type_icon->SetPicture(GlobalThings::Instance()->GetEquipTypeTex(tool->_type));
    _equip_type_icon->SetColor(FaQi::GetForgeLvColor(tool->_forge_lv));
  }
  SetActive(_qiwen_mask, static_cast<bool>(tool->GetQiWenProperty()));
}

void ItemSlot::OnClicked() {
  // The slot passes itself, so the handler can read both the item and the fitting type, even from
  // an empty slot.
  if (_slot_showing_notify) _slot_showing_notify(Handle<ItemSlot>(this));
}

// ---- FaQiItemDetail ----

void FaQiItemDetail::Describe(Type<FaQiItemDetail>& type) {
  type.Base<Component>()
      .Field("_icon", &FaQiItemDetail::_icon)
      .Field("_name", &FaQiItemDetail::_name)
      .Field("_name_desc", &FaQiItemDetail::_name_desc)
      .Field("_lv_info", &FaQiItemDetail::_lv_info)
      .Field("_func_detail", &FaQiItemDetail::_func_detail)
      .Method("Setup", &FaQiItemDetail::Setup);
}
BREVINK_TYPE(FaQiItemDetail)

void FaQiItemDetail::Setup(Ref<ItemBase> item, eItemType type) {
  // The picture and name are looked up by the type passed in, together with the item's level and
  // uni_id; the item's own type is not consulted. With no item, the type alone picks the
  // placeholder icon.
  _item = std::move(item);
  if (_item) {
    _icon->SetPicture(ItemBase::GetIcon(type, _item->_level, _item->_uni_id));
    _name->SetText(ItemBase::GetName(type, _item->_level, _item->_uni_id, 1, false));
    return;
  }
  _icon->SetPicture(GlobalThings::Instance()->GetEquipTypeSlotIcon(type));
  _name->SetText(LocalizationService::Get("ui_equip_empty"));
  _name_desc->SetText("");
  _lv_info->SetText("");
  _func_detail->SetText("");
}

// ---- ItemSourceItem ----

void ItemSourceItem::Describe(Type<ItemSourceItem>& type) {
  type.Base<Component>().Field("_source_lb", &ItemSourceItem::_source_lb).Method("Setup", &ItemSourceItem::Setup);
}
BREVINK_TYPE(ItemSourceItem)

void ItemSourceItem::Setup(std::string source) { _source_lb->SetText(std::move(source)); }

// ---- EquipPlanButton ----

void EquipPlanButton::Describe(Type<EquipPlanButton>& type) {
  type.Base<Component>()
      .Field("_bg", &EquipPlanButton::_bg)
      .Field("_scale_p", &EquipPlanButton::_scale_p)
      .Method("SetSelected", &EquipPlanButton::SetSelected)
      .Method("SetOnClicked", &EquipPlanButton::SetOnClicked)
      .Method("OnClicked", &EquipPlanButton::OnClicked);
}
BREVINK_TYPE(EquipPlanButton)

void EquipPlanButton::SetSelected(bool selected) {
  _bg->SetAlpha(selected ? 1.0f : kPlanButtonAlphaOff);
  const float scale = selected ? 1.0f : kPlanButtonScaleOff;
  // The same factor is applied on all three axes, and unset entries in the list are passed over.
  for (const Handle<Transform>& part : _scale_p) {
    if (part) part->SetLocalScale({scale, scale, scale});
  }
}

void EquipPlanButton::OnClicked() {
  if (_on_clicked) _on_clicked(Handle<EquipPlanButton>(this));
}

// ---- MatUsePanel ----

void MatUsePanel::Describe(Type<MatUsePanel>& type) {
  // Builds on AssetReference rather than Component, and registers only the handles of the panel's
  // parts, with no methods.
  type.Base<AssetReference>()
      .Field("_dlg", &MatUsePanel::_dlg)
      .Field("_preview_item", &MatUsePanel::_preview_item)
      .Field("_preview_item_count_lb", &MatUsePanel::_preview_item_count_lb)
      .Field("_count_lb", &MatUsePanel::_count_lb);
}
BREVINK_TYPE(MatUsePanel)

}  // namespace brevink
