/*
 * Draws the forging slots, the recipe cells, the product preview and the exchange row of the
 * crafting dialogs. A widget keeps the object handed to its Setup and redraws from it; what the
 * player owns is read from the bag during the redraw and is not stored, so the owning dialog has
 * to call the refresh method again after the bag changes. Clicks on slots and recipe cells go to a
 * delegate of the dialog or open the item detail dialog, and selection is set from outside. The
 * exchange row goes further: it looks up its materials in the combine table, compares the used
 * exchanges with the limit and sends the request through CloudSave.
 */
#include "game/ui/items/crafting_slots.hpp"

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/forge_data.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/property_rows.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr Color kSlotGrey{0.7058824f, 0.7058824f, 0.7058824f, 1.0f};
// Marks a count below the need; kEnough is its counterpart and also tints the lock of a recipe
// that can be unlocked.
constexpr Color kShort{1.0f, 0.5019608f, 0.5019608f, 1.0f};
constexpr Color kEnough{0.5019608f, 1.0f, 0.5019608f, 1.0f};
constexpr Color kUsedUp{0.8235294f, 0.8235294f, 0.8235294f, 1.0f};

// Lets a template leave an optional object unlinked: an empty handle is skipped.
void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Finds the holding by type, level and id. The item's own _count plays no part, because on a
// recipe material it holds the amount needed. The item must not be null.
int32_t BagCount(const Ref<ItemBase>& item) {
  return EquipBag::Instance()->GetItemCount(item->_type, item->_level, item->_uni_id);
}

}  // namespace

// ---- LianQiFreeMatSlotItem ----

void LianQiFreeMatSlotItem::Describe(Type<LianQiFreeMatSlotItem>& type) {
  // The strings are the names by which templates and event links reach these members, so renaming
  // one here breaks links that use it. The item, the callback and the lock flag are left out, as
  // they are set at run time.
  type.Base<Component>()
      .Field("_icon", &LianQiFreeMatSlotItem::_icon)
      .Field("_icon_bg", &LianQiFreeMatSlotItem::_icon_bg)
      .Field("_lock_sign", &LianQiFreeMatSlotItem::_lock_sign)
      .Field("_lock_text", &LianQiFreeMatSlotItem::_lock_text)
      .Field("_unlock_lv", &LianQiFreeMatSlotItem::_unlock_lv)
      .Method("SetLockState", &LianQiFreeMatSlotItem::SetLockState)
      .Method("Setup", &LianQiFreeMatSlotItem::Setup)
      .Method("RefreshShow", &LianQiFreeMatSlotItem::RefreshShow)
      .Method("OnClicked", &LianQiFreeMatSlotItem::OnClicked)
      .Method("SetOnClicked", &LianQiFreeMatSlotItem::SetOnClicked)
      .Method("GetItem", &LianQiFreeMatSlotItem::GetItem)
      .Method("IsUnlocked", &LianQiFreeMatSlotItem::IsUnlocked);
}
BREVINK_TYPE(LianQiFreeMatSlotItem)

void LianQiFreeMatSlotItem::SetLockState(bool is_unlocked, int32_t unlock_lv) {
  // Both values are stored before the redraw, since RefreshShow reads the flag and, for a locked
  // slot, the level.
  _is_unlocked = is_unlocked;
  _unlock_lv = unlock_lv;
  RefreshShow();
}

// Null empties the slot. An item given to a locked slot is kept and appears once SetLockState
// unlocks it.
void LianQiFreeMatSlotItem::Setup(Ref<ItemBase> item) {
  _item = std::move(item);
  RefreshShow();
}

// Picks one of three looks: locked, filled, or open and empty. The lock is tested first, so a
// locked slot hides an item it may still hold.
void LianQiFreeMatSlotItem::RefreshShow() {
  SetActive(_lock_sign, !_is_unlocked);
  if (!_is_unlocked) {
    _icon->SetPicture(nullptr);
    _icon_bg->SetColor(kSlotGrey);
    // The level becomes part of a text key: level 3 looks up "ui_3" and then appends the text of
    // "ui_jie".
    _lock_text->SetText(LocalizationService::Get("ui_" + std::to_string(_unlock_lv)) +
                        LocalizationService::Get("ui_jie"));
  } else if (_item) {
    _icon->SetPicture(ItemBase::GetIcon(_item));
    _icon_bg->SetColor(_item->GetBgColor());
  } else {
    // Open but empty: a general material icon stands in for the item, on the same grey as a locked
    // slot.
    _icon->SetPicture(GlobalThings::Instance()->_lianqi_mat_icon);
    _icon_bg->SetColor(kSlotGrey);
  }
}

void LianQiFreeMatSlotItem::OnClicked() {
  // A locked slot answers with a tip naming the level it needs and returns, so the callback only
  // hears of unlocked slots.
  if (!_is_unlocked) {
    Utils::Instance()->ShowTip(Format(LocalizationService::Get("tip_lianqi_slot_need_lv"),
                                      LocalizationService::Get("ui_" + std::to_string(_unlock_lv))));
    return;
  }
  // An empty slot reports its click too, so the receiver must expect GetItem to be null.
  if (_on_clicked) _on_clicked(Handle<LianQiFreeMatSlotItem>(this));
}

// ---- LianQiMatSlotItem ----

void LianQiMatSlotItem::Describe(Type<LianQiMatSlotItem>& type) {
  type.Base<Component>()
      .Field("_icon", &LianQiMatSlotItem::_icon)
      .Field("_icon_bg", &LianQiMatSlotItem::_icon_bg)
      .Field("_name_lb", &LianQiMatSlotItem::_name_lb)
      .Field("_count_lb", &LianQiMatSlotItem::_count_lb)
      .Method("Setup", &LianQiMatSlotItem::Setup)
      .Method("Refresh", &LianQiMatSlotItem::Refresh)
      .Method("RefreshCount", &LianQiMatSlotItem::RefreshCount)
      .Method("OnClicked", &LianQiMatSlotItem::OnClicked)
      .Method("GetData", &LianQiMatSlotItem::GetData);
}
BREVINK_TYPE(LianQiMatSlotItem)

void LianQiMatSlotItem::Setup(Ref<ItemBase> mat) {
  _mat = std::move(mat);
  Refresh();
}

void LianQiMatSlotItem::Refresh() {
  // Without a material the whole object is hidden. The return below it keeps the lines after it,
  // and RefreshCount, from reading a null material.
  Object().SetActive(static_cast<bool>(_mat));
  if (!_mat) return;
  _icon->SetPicture(ItemBase::GetIcon(_mat));
  _icon_bg->SetColor(_mat->GetBgColor());
  _name_lb->SetText(ItemBase::GetName(_mat, false));
  RefreshCount();
}

// Updates just the numbers, for when the bag changed but the material did not. Needs a material,
// as it does not test for null.
void LianQiMatSlotItem::RefreshCount() {
  const int32_t have = BagCount(_mat);
  // The need travels in the material's _count. With 3 in the bag and a need of 5 the label reads
  // "3/5" in kShort; at 5 of 5 it turns to kEnough, because only a smaller holding counts as
  // short.
  const int32_t need = _mat->_count;
  _count_lb->SetText(Format("{0}/{1}", have, need));
  _count_lb->SetColor(have < need ? kShort : kEnough);
}

void LianQiMatSlotItem::OnClicked() {
  if (_mat) ShowItemDetailDlg::Instance()->ShowUp(_mat);
}

// ---- LianQiTargetItem ----

void LianQiTargetItem::Describe(Type<LianQiTargetItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &LianQiTargetItem::_name_lb)
      .Field("_icon", &LianQiTargetItem::_icon)
      .Field("_icon_bg", &LianQiTargetItem::_icon_bg)
      .Field("_selected_sign", &LianQiTargetItem::_selected_sign)
      .Field("_lock_sign", &LianQiTargetItem::_lock_sign)
      .Field("_count_lb", &LianQiTargetItem::_count_lb)
      .Method("Setup", &LianQiTargetItem::Setup)
      .Method("Refresh", &LianQiTargetItem::Refresh)
      .Method("SetSelected", &LianQiTargetItem::SetSelected)
      .Method("SetOnClickCallback", &LianQiTargetItem::SetOnClickCallback)
      .Method("OnClicked", &LianQiTargetItem::OnClicked)
      .Method("GetData", &LianQiTargetItem::GetData);
}
BREVINK_TYPE(LianQiTargetItem)

void LianQiTargetItem::Setup(Ref<ForgeData> recipe) {
  _recipe = std::move(recipe);
  Refresh();
}

void LianQiTargetItem::Refresh() {
  const Ref<ForgeDataStatic>& row = _recipe->_static_data;
  _name_lb->SetText(row->name);
  // A row may yield no product, so the icon and colour are set only when there is one to read them
  // from.
  if (const Ref<FaQi> product = row->Produce()) {
    _icon->SetPicture(ItemBase::GetIcon(product));
    _icon_bg->SetColor(product->GetBgColor());
  }
  // The sign shows while the recipe is locked; its tint then tells whether the recipe can be
  // unlocked now (kEnough) or not yet (white).
  _lock_sign->Object().SetActive(!_recipe->_is_unlock);
  _lock_sign->SetColor(_recipe->IsUnlockable() ? kEnough : color::White);
  const int32_t count = _recipe->AvailableForgeCount();
  _count_lb->SetText(std::to_string(count));
  // A count of 0 hides the label instead of showing "0".
  _count_lb->Object().SetActive(count > 0);
}

// Only the sign changes here. A click does not select the cell by itself, so the dialog calls this
// for the old and the new choice.
void LianQiTargetItem::SetSelected(bool selected) { SetActive(_selected_sign, selected); }

void LianQiTargetItem::OnClicked() {
  if (_on_click_callback) _on_click_callback(Handle<LianQiTargetItem>(this));
}

// ---- LianQiTargetItemPreview ----

void LianQiTargetItemPreview::Describe(Type<LianQiTargetItemPreview>& type) {
  type.Base<Component>()
      .Field("_icon", &LianQiTargetItemPreview::_icon)
      .Field("_icon_bg", &LianQiTargetItemPreview::_icon_bg)
      .Field("_name_lb", &LianQiTargetItemPreview::_name_lb)
      .Field("_type_lb", &LianQiTargetItemPreview::_type_lb)
      .Field("_duanzao_lv_lb", &LianQiTargetItemPreview::_duanzao_lv_lb)
      .Field("_description_lb", &LianQiTargetItemPreview::_description_lb)
      .Field("_properties", &LianQiTargetItemPreview::_properties)
      .Method("Setup", &LianQiTargetItemPreview::Setup)
      .Method("ShowEmpty", &LianQiTargetItemPreview::ShowEmpty);
}
BREVINK_TYPE(LianQiTargetItemPreview)

void LianQiTargetItemPreview::Setup(Ref<FaQi> faqi) {
  // Null is a valid argument and clears the preview.
  if (!faqi) {
    ShowEmpty();
    return;
  }
  _icon_bg->SetColor(faqi->GetBgColor());
  _icon->SetPicture(ItemBase::GetIcon(faqi));
  _name_lb->SetText(ItemBase::GetName(faqi, false));
  _type_lb->SetText(ItemBase::GetPinJie(faqi->_level) + " " + ItemBase::GetEquipTypeName(faqi->_type));
  _description_lb->SetText(ItemBase::GetDescription(faqi->_type, faqi->_level, faqi->_uni_id));
  const auto& properties = *faqi->_properties;
  // Runs over the rows of the template, not over the properties, so that rows left from a longer
  // product are blanked. With 5 rows and 3 properties, rows 0 to 2 are filled and rows 3 and 4 get
  // empty texts.
  for (std::size_t index = 0; index < _properties.size(); ++index) {
    if (!_properties[index]) continue;
    if (index < properties.size() && properties[index]) {
      _properties[index]->SetProperty(properties[index], true);
    } else {
      _properties[index]->SetPropertyText("", "");
    }
  }
  // Properties beyond the last row are not shown; the log tells that the template needs more rows.
  if (properties.size() > _properties.size()) LogError("too many properties to show.");
}

void LianQiTargetItemPreview::ShowEmpty() {
  _icon->SetPicture(nullptr);
  _icon_bg->SetColor(ItemBase::GetColor(static_cast<int32_t>(eItemQuality::Star0)));
  // These four labels must be linked in the template, while an unlinked property row is skipped.
  for (const auto& label : {_name_lb, _type_lb, _duanzao_lv_lb, _description_lb}) label->SetText("");
  for (const Handle<PropertyShow>& row : _properties) {
    if (row) row->SetPropertyText("", "");
  }
}

// ---- LingShiDuiHuanListItem ----

void LingShiDuiHuanListItem::Describe(Type<LingShiDuiHuanListItem>& type) {
  type.Base<Component>()
      .Field("_target", &LingShiDuiHuanListItem::_target)
      .Field("_mat1", &LingShiDuiHuanListItem::_mat1)
      .Field("_mat2", &LingShiDuiHuanListItem::_mat2)
      .Field("_lb_left_time", &LingShiDuiHuanListItem::_lb_left_time)
      .Field("_combine_btn_invalid", &LingShiDuiHuanListItem::_combine_btn_invalid)
      .Method("Setup", &LingShiDuiHuanListItem::Setup)
      .Method("RefreshCount", &LingShiDuiHuanListItem::RefreshCount)
      .Method("OnClickCombine", &LingShiDuiHuanListItem::OnClickCombine)
      .Method("OnClickCombineInvalid", &LingShiDuiHuanListItem::OnClickCombineInvalid);
}
BREVINK_TYPE(LingShiDuiHuanListItem)

namespace {

// A free function, so the cells that use it as their click handler need no pointer to the row.
void OpenDetail(Ref<ItemBase> item) {
  if (item) ShowItemDetailDlg::Instance()->ShowUp(item);
}

}  // namespace

// Fills the row for one target, which must not be null. The table row supplies the exchange id,
// the limit and the materials; if it is not found, the error is logged and setup ends before the
// counts are drawn.
void LingShiDuiHuanListItem::Setup(Ref<Mat> target_lingshi, OnActionOver callback_combine_over) {
  _target_lingshi = std::move(target_lingshi);
  _callback_combine_over = std::move(callback_combine_over);
  _target->Setup(_target_lingshi, eItemShowType::OnlyShow);
  _target->SetOnChoosed(OnChoosed::Function(&OpenDetail));
  const Ref<MatCombineDataStatic> row = GlobalMatCombineTable::Instance().SeekByTarget(_target_lingshi);
  if (!row) {
    LogError("combine mat is null! target = " + std::to_string(_target_lingshi->_uni_id));
    return;
  }
  // The limit and the id have to be set before RefreshCount, which works out the remaining
  // exchanges from them.
  _total_count = row->count;
  _combine_id = row->id;
  const auto& mats = row->Mats();
  // The row has two material cells and reads entries 0 and 1 below, so another number of materials
  // is logged and refused.
  if (mats.size() != 2) {
    LogError("combine mat count is not 2! target = " + std::to_string(_target_lingshi->_uni_id));
    return;
  }
  _mat1->Setup(mats[0], eItemShowType::OnlyShow);
  _mat2->Setup(mats[1], eItemShowType::OnlyShow);
  RefreshCount();
}

// Redraws everything that an exchange changes: the owned target, both materials and the exchanges
// left. It relies on the target, id and limit stored by Setup.
void LingShiDuiHuanListItem::RefreshCount() {
  _target->SetCount(Format(LocalizationService::Get("ui_own_count"), BagCount(_target_lingshi)));
  for (const Handle<EquipItem>& cell : {_mat1, _mat2}) {
    const Ref<ItemBase>& mat = cell->GetItem();
    if (!mat) continue;
    const int32_t have = BagCount(mat);
    const int32_t need = mat->_count;
    std::string text = Utils::GetNumberStr(have, 1) + "/" + Utils::GetNumberStr(need, 1);
    // The colour mark goes in front of the whole text, so it precedes both the holding and the
    // need.
    if (have < need) text.insert(0, "[ff0000]");
    cell->SetCount(std::move(text));
    cell->SetOnChoosed(OnChoosed::Function(&OpenDetail));
  }
  // A limit of 10 with 4 used leaves 6. The tests below use <= 0, so a used count above the limit
  // also reads as used up.
  const int32_t left = _total_count - DataControl::Instance()->_account.GetCombineUsedCount(_combine_id);
  _lb_left_time->SetText(Format(LocalizationService::Get("ui_lefttime"), left, _total_count));
  _lb_left_time->SetColor(left <= 0 ? kUsedUp : color::White);
  // The invalid button appears when no exchange is left; its click leads to OnClickCombineInvalid,
  // which shows a tip and sends nothing.
  SetActive(_combine_btn_invalid, left <= 0);
}

// Requests one exchange per click and passes on the callback from Setup. The row does not redraw
// itself here, so new numbers appear only after another RefreshCount.
void LingShiDuiHuanListItem::OnClickCombine() {
  CloudSave::Instance().CombineMat(_combine_id, 1, _callback_combine_over);
}

void LingShiDuiHuanListItem::OnClickCombineInvalid() {
  Utils::Instance()->ShowTip(LocalizationService::Get("tip_lingshi_zhuanhua_no_time"));
}

}  // namespace brevink
