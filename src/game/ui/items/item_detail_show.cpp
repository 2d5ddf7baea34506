/*
 * Fills a detail panel for one item and passes its button clicks on to the bag, the dock, the
 * forging dialog and the talisman manager. ShowItem stores the item and its viewer first, because
 * the helpers and click handlers read that stored state instead of taking arguments. It then picks
 * the sale button, hides the other actions, and either blanks the panel or goes on to the material
 * or magic tool branch, which switches back on what applies. Combining an essence runs through the
 * cloud save, whose successful reply shows the stored item again.
 */
#include "game/ui/items/item_detail_show.hpp"

#include "game/core/localization_service.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/input_widgets.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/items/property_rows.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace brevink {

namespace {

constexpr Color kEmptyIconBackground{0.5019608f, 0.5019608f, 0.5019608f, 0.25f};
constexpr float kEssenceIconScale = 1.2f;
constexpr float kIconScale = 2.0f;
constexpr float kDimButton = 0.5f;
// Added below each property row on top of the row's own height.
constexpr float kPropertyRowGap = 30;
constexpr int32_t kCangKuDock = 101;

// An unset handle is accepted, so callers can pass parts that a given panel does not have.
void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetActive(const Handle<CheckBox>& box, bool active) {
  if (box) box->Object().SetActive(active);
}
// Changes only the alpha and leaves the button active, so the sell and transfer handlers check the
// item again when clicked. A button without a Widget is left as it is.
void SetAlpha(const Handle<GameObject>& button, float alpha) {
  if (!button) return;
  if (Handle<Widget> widget = button->GetComponent<Widget>()) widget->SetAlpha(alpha);
}

void Tip(std::string_view key) { Utils::Instance()->ShowTip(LocalizationService::Get(key)); }

}  // namespace

// The quoted names are registered separately from the C++ identifiers, so renaming a member here
// does not rename it for code that looks it up by string.
void ItemDetailShow::Describe(Type<ItemDetailShow>& type) {
  type.Base<Component>()
      .Field("_detail_icon", &ItemDetailShow::_detail_icon)
      .Field("_detail_icon_bg", &ItemDetailShow::_detail_icon_bg)
      .Field("_detail_name", &ItemDetailShow::_detail_name)
      .Field("_detail_propertys", &ItemDetailShow::_detail_propertys)
      .Field("_detail_pinjie_info", &ItemDetailShow::_detail_pinjie_info)
      .Field("_detail_type_info", &ItemDetailShow::_detail_type_info)
      .Field("_detail_level_info", &ItemDetailShow::_detail_level_info)
      .Field("_detail_forge_lv", &ItemDetailShow::_detail_forge_lv)
      .Field("_detail_property_add_lb", &ItemDetailShow::_detail_property_add_lb)
      .Field("_detail_desc_lb", &ItemDetailShow::_detail_desc_lb)
      .Field("_qianghua_btn", &ItemDetailShow::_qianghua_btn)
      .Field("_combine_btn", &ItemDetailShow::_combine_btn)
      .Field("_use_btn", &ItemDetailShow::_use_btn)
      .Field("_auto_use_checkbox", &ItemDetailShow::_auto_use_checkbox)
      .Field("_lock_checkbox", &ItemDetailShow::_lock_checkbox)
      .Field("_sell_btn", &ItemDetailShow::_sell_btn)
      .Field("_fenjie_btn", &ItemDetailShow::_fenjie_btn)
      .Field("_zhuanhua_btn", &ItemDetailShow::_zhuanhua_btn)
      .Field("_niansui_btn", &ItemDetailShow::_niansui_btn)
      .Field("_upgrade_btn", &ItemDetailShow::_upgrade_btn)
      .Field("_upgrade_valid_count", &ItemDetailShow::_upgrade_valid_count)
      .Field("_plus_btn", &ItemDetailShow::_plus_btn)
      .Field("_plus_valid_count", &ItemDetailShow::_plus_valid_count)
      .Field("_qiwen_btn", &ItemDetailShow::_qiwen_btn)
      .Field("_qianghua_general_btn", &ItemDetailShow::_qianghua_general_btn)
      .Field("_is_force_meet_require", &ItemDetailShow::_is_force_meet_require)
      .Field("_property_scroll_view", &ItemDetailShow::_property_scroll_view)
      .Field("_equip_by_tip", &ItemDetailShow::_equip_by_tip)
      .Field("_transfer_btn", &ItemDetailShow::_transfer_btn)
      .Field("_goto_dock_btn", &ItemDetailShow::_goto_dock_btn)
      .Method("ShowItem", &ItemDetailShow::ShowItem)
      .Method("GetShowingItem", &ItemDetailShow::GetShowingItem)
      .Method("OnClickQiangHua", &ItemDetailShow::OnClickQiangHua)
      .Method("OnClickUpgrade", &ItemDetailShow::OnClickUpgrade)
      .Method("OnClickPlusEquip", &ItemDetailShow::OnClickPlusEquip)
      .Method("OnClickQiangHuaGeneral", &ItemDetailShow::OnClickQiangHuaGeneral)
      .Method("OnClickCombine", &ItemDetailShow::OnClickCombine)
      .Method("OnClickUse", &ItemDetailShow::OnClickUse)
      .Method("OnClickSell", &ItemDetailShow::OnClickSell)
      .Method("OnClickTransfer", &ItemDetailShow::OnClickTransfer)
      .Method("OnClickCangKu", &ItemDetailShow::OnClickCangKu)
      .Method("OnClickAutoUseCheckBox", &ItemDetailShow::OnClickAutoUseCheckBox)
      .Method("OnClickLockCheckBox", &ItemDetailShow::OnClickLockCheckBox);
}
BREVINK_TYPE(ItemDetailShow)

void ItemDetailShow::Start() {
  // The callbacks capture a handle and test it on each click, so a click that arrives after this
  // component is gone does nothing.
  Handle<ItemDetailShow> self(this);
  if (_auto_use_checkbox) {
    _auto_use_checkbox->SetClickedCallBack([self](Handle<CheckBox>) {
      if (self) self->OnClickAutoUseCheckBox();
    });
  }
  if (_lock_checkbox) {
    _lock_checkbox->SetClickedCallBack([self](Handle<CheckBox>) {
      if (self) self->OnClickLockCheckBox();
    });
  }
}

// ---- showing ----

void ItemDetailShow::ShowItem(Ref<ItemBase> item, Handle<UnitControl> viewer, bool is_force_meet_require) {
  if (!Object().ActiveInHierarchy()) Object().SetActive(true);
  // Stored before any helper runs: ShowSaleGroup already reads _item, and the type branches below
  // take no arguments.
  _item = std::move(item);
  _viewer = std::move(viewer);
  _is_force_meet_require = is_force_meet_require;
  ShowSaleGroup();
  // Must come before the type branches, which mostly switch actions on and rely on everything left
  // from the previous item being off.
  HideActions();
  if (!_item) {
    ShowNothing();
    return;
  }
  _detail_icon->Setup(_item);
  // The scale is written for each item, so an icon shrunk to 1.2 for a ZhenYuan returns to 2.0 for
  // the next item of another type.
  const float scale = _item->_type == eItemType::ZhenYuan ? kEssenceIconScale : kIconScale;
  _detail_icon->GetTransform().SetLocalScale({scale, scale, 1});
  if (_detail_icon_bg) _detail_icon_bg->SetColor(ItemBase::GetIconBGColor(_item));
  _detail_name->SetText(ItemBase::GetName(_item, false));
  if (_detail_desc_lb) _detail_desc_lb->SetText(_item->GetDescription());
  if (_item.Is<Mat>()) {
    ShowMaterial();
  } else if (_item.Is<FaQi>()) {
    ShowMagicTool();
  }
}

void ItemDetailShow::ShowSaleGroup() {
  // The group works only as a whole: a panel lacking one of the four buttons, or a call without an
  // item, leaves them all untouched.
  if (!_sell_btn || !_fenjie_btn || !_zhuanhua_btn || !_niansui_btn || !_item) return;
  // All four go off first, then exactly one comes on; the first matching test below decides, and
  // sell is the fallback.
  for (const auto& button : {_sell_btn, _fenjie_btn, _zhuanhua_btn, _niansui_btn}) button->SetActive(false);
  const eItemType type = _item->_type;
  // Shared by the dismantle button of books and the plain sell button. Full alpha is written too,
  // so a button dimmed for an earlier item recovers.
  const float sellable = CheckCanSellItem(_item) ? 1.0f : kDimButton;
  if (ItemBase::IsBook(type)) {
    _fenjie_btn->SetActive(true);
    SetAlpha(_fenjie_btn, sellable);
  } else if (ItemBase::IsGaoJieLingShi(type, _item->_uni_id)) {
    _zhuanhua_btn->SetActive(true);
  } else if (type == eItemType::DanYao) {
    _niansui_btn->SetActive(true);
  } else {
    _sell_btn->SetActive(true);
    SetAlpha(_sell_btn, sellable);
  }
}

void ItemDetailShow::HideActions() {
  for (const auto& widget : {_qianghua_btn, _combine_btn, _use_btn, _upgrade_btn, _plus_btn, _qiwen_btn,
                             _qianghua_general_btn, _transfer_btn, _goto_dock_btn}) {
    SetActive(widget, false);
  }
  SetActive(_auto_use_checkbox, false);
  SetActive(_lock_checkbox, false);
  // The label's parent is hidden, not just the label, and ShowMagicTool shows that same parent
  // again when a wearer is found.
  if (_equip_by_tip) SetParentActive(*_equip_by_tip, false);
}

void ItemDetailShow::ShowNothing() {
  // Widgets used here without a test have to be assigned on every panel; those behind a test are
  // optional.
  _detail_name->SetText(LocalizationService::Get("ui_equip_empty"));
  _detail_pinjie_info->SetText("");
  // The object is switched off as well as emptied, so the branches that write this label also set
  // its active state.
  _detail_pinjie_info->Object().SetActive(false);
  _detail_type_info->SetText("");
  if (_detail_desc_lb) _detail_desc_lb->SetText("");
  _detail_property_add_lb->SetText("");
  _detail_forge_lv->SetText("");
  if (_detail_icon) _detail_icon->Setup(nullptr);
  if (_detail_icon_bg) _detail_icon_bg->SetColor(kEmptyIconBackground);
  for (const Handle<EquipProperty>& row : _detail_propertys) {
    if (row) row->SetProperty(nullptr);
  }
}

void ItemDetailShow::ShowMaterial() {
  const eItemType type = _item->_type;
  const std::string count_text = Format(LocalizationService::Get("ui_mat_count"), _item->_count);
  // Books put their description in the pinjie label and the count in the forge level label; other
  // materials show the count in the pinjie label and leave the forge level label empty.
  if (ItemBase::IsBook(type)) {
    _detail_pinjie_info->Object().SetActive(true);
    _detail_pinjie_info->SetText(_item->GetDescription());
    _detail_forge_lv->SetText(count_text);
  } else {
    _detail_forge_lv->SetText("");
    // With a count of 0 the label is hidden and its old text is not rewritten.
    _detail_pinjie_info->Object().SetActive(_item->_count >= 1);
    if (_item->_count >= 1) _detail_pinjie_info->SetText(count_text);
  }
  _detail_type_info->SetText("");
  for (const Handle<EquipProperty>& row : _detail_propertys) {
    if (row) row->SetProperty(nullptr);
  }
  std::string text = PropertyText();
  if (ItemBase::IsCanJuan(type)) SetActive(_combine_btn, true);
  _detail_property_add_lb->SetText(std::move(text));
  if (CheckCanUseMaterial(_item)) SetActive(_use_btn, true);
  if (type == eItemType::TuMoLing && _auto_use_checkbox) {
    SetActive(_auto_use_checkbox, true);
    // Looked up by type, level and uni id, the same key the click handler uses. Without a record
    // the box shows unchecked.
    const Ref<MatCountFuLuData> talisman =
        FuLuManager::Instance()->SeekMatCountFuLuData(static_cast<int32_t>(type), _item->_level, _item->_uni_id);
    _auto_use_checkbox->SetChecked(talisman && talisman->_auto_use);
  }
}

void ItemDetailShow::ShowMagicTool() {
  // ShowItem has already tested the type, so the cast yields a tool here.
  const Ref<FaQi> tool = _item.As<FaQi>();
  std::string grade;
  // The star text is a prefix from forge level 1 up: level 3 looks up "ui_star3", level 0 adds
  // nothing. Grade, quality and type name follow in that order.
  if (tool->_forge_lv >= 1) grade += LocalizationService::Get("ui_star" + std::to_string(tool->_forge_lv));
  grade += ItemBase::GetPinJie(tool->_level) + ItemBase::GetQuality(static_cast<int32_t>(tool->_quality)) +
           ItemBase::GetEquipTypeName(tool->_type);
  _detail_pinjie_info->Object().SetActive(true);
  _detail_pinjie_info->SetText(Format(LocalizationService::Get("ui_faqi_pinjie"), grade));
  _detail_property_add_lb->SetText("");
  _detail_forge_lv->SetText("");

  // Clears every row first, since a tool with 3 properties shown after one with 5 would otherwise
  // leave the last two rows filled.
  for (const Handle<EquipProperty>& row : _detail_propertys) {
    if (row) row->SetProperty(nullptr);
  }
  float y = 0;
  const auto& properties = *tool->_properties;
  // Stops at the shorter list, so properties beyond the available rows are not shown. A missing
  // row skips its property and takes up no height.
  for (std::size_t index = 0; index < properties.size() && index < _detail_propertys.size(); ++index) {
    const Handle<EquipProperty>& row = _detail_propertys[index];
    if (!row) continue;
    row->SetProperty(properties[index]);
    const bool slot = properties[index] && properties[index]->_id == eFaQiPropertyType::Slot;
    // Set on every filled row, because a row that held a slot for the previous tool must lose its
    // callback when it now holds something else.
    row->SetOnChoosedZhenYuan(slot ? OnChoosed::Bind(Handle<ItemDetailShow>(this), &ItemDetailShow::OnChoosedZhenYuan)
                                   : OnChoosed());
    // Rows stack downwards from 0, each height being read after its property is set. With heights
    // 40 and 60 the second row sits at -70 and the third at -160.
    row->GetTransform().SetLocalPosition({0, y, 0});
    y -= static_cast<float>(row->GetHeight()) + kPropertyRowGap;
  }
  // The lock box appears only for a tool with a bag position of 0 or more; otherwise it stays
  // hidden from HideActions.
  if (tool->_bag_pos >= 0 && _lock_checkbox) {
    SetActive(_lock_checkbox, true);
    _lock_checkbox->SetChecked(tool->_is_locked);
  }
  SetActive(_qianghua_general_btn, true);
  // Filled by Wearer and read only in the branch where it returned a unit.
  int32_t slot_0, slot_1;
  if (Handle<UnitControl> wearer = Wearer(_item, slot_0, slot_1); wearer && _equip_by_tip) {
    SetParentActive(*_equip_by_tip, true);
    const Ref<UnitDataStatic> unit_row = GlobalUnit::Instance().SeekData(wearer->_data->_id);
    const std::vector<int32_t> slots{slot_0, slot_1};
    // If the unit table has no row for the wearer, the name is empty but the slot numbers are
    // still shown.
    _equip_by_tip->SetText(Format(LocalizationService::Get("ui_equip_by"), unit_row ? unit_row->GetName() : "",
                                  FaQi::GetSuitNumbersStr(&slots)));
  }
  // Both dock buttons need a total capacity of at least 1; the transfer button is also dimmed when
  // this item cannot be moved.
  const int32_t capacity = DockDlg::Instance()->GetTotalCapacity();
  if (_transfer_btn) {
    _transfer_btn->SetActive(capacity >= 1);
    if (capacity >= 1) SetAlpha(_transfer_btn, CheckCanTransferItem(_item) ? 1.0f : kDimButton);
  }
  SetActive(_goto_dock_btn, capacity > 0);
  // Done last, once the rows have their final positions.
  if (_property_scroll_view) Utils::RefreshScrollView(HandleTo(&_property_scroll_view->GetTransform()), 0);
}

// ---- buttons ----

void ItemDetailShow::OnClickQiangHua() {
  const Ref<FaQi> tool = _item.As<FaQi>();
  if (!tool) return;
  if (tool->CanLevelUp()) {
    EquipQiangHuaDlg::Instance()->ShowUp(tool);
  } else {
    // A maximum level of 0 means this quality cannot be strengthened at all; any other value means
    // the tool has reached its limit.
    Tip(FaQi::GetMaxLevel(static_cast<int32_t>(tool->_quality)) != 0 ? "tip_qianghua_lv_max"
                                                                     : "tip_equip_cannot_qianghua");
  }
}

void ItemDetailShow::OnClickPlusEquip() {
  const Ref<FaQi> tool = _item.As<FaQi>();
  if (!tool) return;
  // Opens the same dialog as levelling up; only the test and the tip differ.
  if (tool->CanPlusQuality()) {
    EquipQiangHuaDlg::Instance()->ShowUp(tool);
  } else {
    Tip("tip_plus_lv_max");
  }
}

void ItemDetailShow::OnClickQiangHuaGeneral() {
  // Opens the dialog without a level or quality check, for any magic tool.
  if (const Ref<FaQi> tool = _item.As<FaQi>()) EquipQiangHuaDlg::Instance()->ShowUp(tool);
}

void ItemDetailShow::OnClickUse() { EquipBag::Instance()->UseItem(_item); }

void ItemDetailShow::OnClickSell() {
  std::string reason;
  // The reason is a localization key, since Tip looks it up. A refusal that gives no reason stays
  // silent.
  if (CheckCanSellItem(_item, reason)) {
    EquipBag::Instance()->SellItem(_item);
  } else if (!reason.empty()) {
    Tip(reason);
  }
}

void ItemDetailShow::OnClickTransfer() {
  std::string reason;
  // Same pattern as selling, with the transfer check supplying the reason key.
  if (CheckCanTransferItem(_item, reason)) {
    EquipBag::Instance()->TransferItem(_item);
  } else if (!reason.empty()) {
    Tip(reason);
  }
}

void ItemDetailShow::OnClickCangKu() { DockDlg::Instance()->ShowUp(kCangKuDock); }

void ItemDetailShow::OnClickAutoUseCheckBox() {
  if (!_item || _item->_type != eItemType::TuMoLing) return;
  const Ref<MatCountFuLuData> talisman =
      FuLuManager::Instance()->SeekMatCountFuLuData(static_cast<int32_t>(_item->_type), _item->_level, _item->_uni_id);
  if (!talisman) return;
  talisman->ToggleAutoUse();
  // The box is set from the record after the toggle, so it shows the stored state and not the
  // widget's own.
  if (_auto_use_checkbox) _auto_use_checkbox->SetChecked(talisman->_auto_use);
  FuLuManager::Instance()->RefreshShow(talisman->_id);
}

void ItemDetailShow::OnClickLockCheckBox() {
  // The bag performs the toggle; unlike the auto-use handler, this one does not write the checkbox
  // itself.
  if (_item) EquipBag::Instance()->ToggleEquipLockState(_item);
}

void ItemDetailShow::OnChoosedZhenYuan(Ref<ItemBase> essence) {
  if (!_item || !essence) return;
  // The tool and the essence are named by bag position, and the panel changes only once
  // OnCombineZhenYuanOver gets the reply.
  CloudSave::Instance().EquipCombineZhenYuan(
      _item->_bag_pos, essence->_bag_pos, 0,
      OnActionOver::Bind(Handle<ItemDetailShow>(this), &ItemDetailShow::OnCombineZhenYuanOver));
}

void ItemDetailShow::OnCombineZhenYuanOver(int32_t error_code) {
  // Any nonzero code leaves the panel as it was.
  if (error_code != 0) return;
  SoundManager::Instance()->PlaySound("EquipMoHun");
  // Redraws whichever item is stored when the reply arrives. ShowItem keeps its arguments, so the
  // viewer is cleared and the requirement flag becomes false.
  ShowItem(_item, {}, false);
}

}  // namespace brevink
