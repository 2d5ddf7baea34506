/*
 * Fills an item cell's widgets from the record it holds, with the icon, its size and its
 * background chosen by item kind. Setup stores the record and Refresh redraws from it, so a record
 * changed elsewhere shows up after another Refresh. Cells are reused for different records, which
 * is why optional parts are reset or hidden before a kind switches them on. The count label is
 * shared by several methods, and the last one called decides its text. Clicks go to the callback
 * set by the cell's owner.
 */
#include "game/ui/items/item_cells.hpp"

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

constexpr int kPlainIconSide = 150;
constexpr int kBookIconSide = 60;
constexpr int kBookBackgroundSide = 140;
constexpr float kBookIconTurn = -15.0f;
constexpr Vector3 kXinFaBookIconAt{10, 15, 0};
constexpr Vector3 kOtherBookIconAt{20, 25, 0};
constexpr int kEssenceIconSide = 160;
constexpr int kEssenceBackgroundSide = 180;
constexpr std::string_view kSuitIndexPath = "BgSuit/SuitIndex";
// With 12 held and 5 to sell the label text becomes 12[ff8080]-5[-], which colours just the part
// being sold.
constexpr std::string_view kSellCountFormat = "{0}[ff8080]-{1}[-]";
constexpr std::string_view kShortage = "[ff0000]";
constexpr std::string_view kEndColour = "[-]";

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

/// Element `index` of an art array, or null with a logged error when the data points past it.
Ref<Texture> ArtAt(const std::vector<Ref<Texture>>& textures, int64_t index, std::string_view what) {
  if (index < 0 || index >= static_cast<int64_t>(textures.size())) {
    LogError(Format("{0}: no picture {1} of {2}", what, index, textures.size()));
    return nullptr;
  }
  return textures[static_cast<std::size_t>(index)];
}

}  // namespace

void SetParentActive(const Component& widget, bool active) {
  // Switches the parent object, so siblings of the widget appear and disappear with it. A widget
  // without a parent is left as it is.
  if (Handle<Transform> parent = widget.GetTransform().Parent()) parent->Object().SetActive(active);
}

// ---- ItemIcon ----

void ItemIcon::Describe(Type<ItemIcon>& type) {
  type.Base<Component>()
      .Field("_icon", &ItemIcon::_icon)
      .Field("_icon_bg_obj", &ItemIcon::_icon_bg_obj)
      .Field("_bg", &ItemIcon::_bg)
      .Method("Setup", &ItemIcon::Setup);
}
BREVINK_TYPE(ItemIcon)

Handle<TextureWidget> ItemIcon::ReadyBackground() {
  // Instantiated at most once per icon while the handle stays valid; a background already assigned
  // in the editor is used instead of the template.
  if (!_bg && _icon_bg_obj) {
    Handle<GameObject> made = Utils::Instance()->QuickInstantiate(_icon_bg_obj, HandleTo(&_icon->GetTransform()));
    _bg = made->GetComponent<TextureWidget>();
    // One depth step below the icon, so that the icon is drawn over its background.
    if (_bg) _bg->SetDepth(_icon->Depth() - 1);
  }
  // Needed on reuse too, because a plain item shown in between switches the background off.
  if (_bg) _bg->Object().SetActive(true);
  return _bg;
}

void ItemIcon::Setup(const Ref<ItemBase>& item) {
  if (!item) {
    _icon->SetPicture(nullptr);
    return;
  }
  _icon->SetPicture(ItemBase::GetIcon(item));
  _icon->SetColor(ItemBase::GetIconColor(item));
  Transform& icon_at = _icon->GetTransform();
  // Undoes the offset and tilt that a book shown earlier in the same cell left behind; the
  // branches below set them again where needed.
  icon_at.SetLocalPosition({0, 0, 0});
  icon_at.SetLocalRotation(quaternion::Identity);

  const eItemType type = item->_type;
  if (ItemBase::IsBook(type) || ItemBase::IsCanJuan(type)) {
    Handle<TextureWidget> bg = ReadyBackground();
    Ref<ICommonGongFaDataStatic> technique = GlobalGongFaTable::SeekCommonData(type, item->_uni_id);
    if (!technique) return;
    _icon->SetDimensions(kBookIconSide, kBookIconSide);
    icon_at.SetLocalRotation(Euler(0, 0, kBookIconTurn));
    // Without a background the icon still gets its book size and tilt, but not the offset that
    // fits it to a cover.
    if (!bg) return;
    bg->SetDimensions(kBookBackgroundSide, kBookBackgroundSide);
    const GlobalThings& things = *GlobalThings::Instance();
    if (ItemBase::IsCanJuan(type)) {
      bg->SetPicture(things._book_canye_bg);
      return;
    }
    // The technique's skill type is the index into the cover lists, so the order of those lists
    // must follow the enum's values.
    const int64_t skill_type = static_cast<int64_t>(technique->GetSkillType());
    if (type == eItemType::XinFa) {
      // A missing cover is logged by ArtAt and the background keeps its current picture, while the
      // icon still moves to its place.
      if (auto art = ArtAt(things._book_xinfa_bgs, skill_type, "book_xinfa_bgs")) bg->SetPicture(art);
      icon_at.SetLocalPosition(kXinFaBookIconAt);
    } else {
      const auto& art_list = type == eItemType::JueJi ? things._book_jueji_bgs : things._book_gongfa_bgs;
      if (auto art = ArtAt(art_list, skill_type, "book_bgs")) bg->SetPicture(art);
      icon_at.SetLocalPosition(kOtherBookIconAt);
    }
    return;
  }
  if (type == eItemType::ZhenYuan) {
    Handle<TextureWidget> bg = ReadyBackground();
    _icon->SetDimensions(kEssenceIconSide, kEssenceIconSide);
    if (!bg) return;
    bg->SetDimensions(kEssenceBackgroundSide, kEssenceBackgroundSide);
    // Levels count from 1 and the pictures from 0: level 3 takes picture 2. Level 0 becomes -1,
    // which ArtAt rejects.
    if (auto art = ArtAt(GlobalThings::Instance()->_zhenyuan_bgs, int64_t{item->_level} - 1, "zhenyuan_bgs")) {
      bg->SetPicture(art);
    }
    return;
  }
  // Kinds without a background hide the one an earlier book or essence made; the object is kept
  // for the next time.
  if (_bg) _bg->Object().SetActive(false);
  _icon->SetDimensions(kPlainIconSide, kPlainIconSide);
}

// ---- EquipItem ----

void EquipItem::Describe(Type<EquipItem>& type) {
  type.Base<Component>()
      .Field("_show_type", &EquipItem::_show_type)
      .Field("_icon", &EquipItem::_icon)
      .Field("_icon_bg", &EquipItem::_icon_bg)
      .Field("_icon_top", &EquipItem::_icon_top)
      .Field("_name", &EquipItem::_name)
      .Field("_show_short_name", &EquipItem::_show_short_name)
      .Field("_frame", &EquipItem::_frame)
      .Field("_quality_lb", &EquipItem::_quality_lb)
      .Field("_count_lb", &EquipItem::_count_lb)
      .Field("_lb_type", &EquipItem::_lb_type)
      .Field("_sold_out_sign", &EquipItem::_sold_out_sign)
      .Field("_selected_sign", &EquipItem::_selected_sign)
      .Field("_checked_sign", &EquipItem::_checked_sign)
      .Field("_lock_sign", &EquipItem::_lock_sign)
      .Field("_equip_unit_p", &EquipItem::_equip_unit_p)
      .Field("_equiped_unit_obj", &EquipItem::_equiped_unit_obj)
      .Field("_new_sign", &EquipItem::_new_sign)
      .Field("_book_name_obj", &EquipItem::_book_name_obj)
      .Field("_book_name", &EquipItem::_book_name)
      .Field("_bag_have_count", &EquipItem::_bag_have_count)
      .Field("_equip_type_icon", &EquipItem::_equip_type_icon)
      .Field("_qiwen_mask", &EquipItem::_qiwen_mask)
      .Method("Setup", &EquipItem::Setup)
      .Method("SetOnChoosed", &EquipItem::SetOnChoosed)
      .Method("Refresh", &EquipItem::Refresh)
      .Method("SetSellCount", &EquipItem::SetSellCount)
      .Method("GetSellCount", &EquipItem::GetSellCount)
      .Method("GetItem", &EquipItem::GetItem)
      .Method("GetShowType", &EquipItem::GetShowType)
      .Method("IsChecked", &EquipItem::IsChecked)
      .Method("SetCount", &EquipItem::SetCount)
      .Method("SetSelected", &EquipItem::SetSelected)
      .Method("SetChecked", &EquipItem::SetChecked)
      .Method("ClearNewFlag", &EquipItem::ClearNewFlag)
      .Method("OnClicked", &EquipItem::OnClicked)
      .Method("ShowNeedCountInfo", &EquipItem::ShowNeedCountInfo)
      .Method("ShowBagHaveCount", &EquipItem::ShowBagHaveCount)
      .Method("ShowSplitCountInfo", &EquipItem::ShowSplitCountInfo);
}
BREVINK_TYPE(EquipItem)

void EquipItem::Setup(Ref<ItemBase> item, eItemShowType show_type) {
  _item = std::move(item);
  _show_type = static_cast<int32_t>(show_type);
  Refresh();
}

void EquipItem::Refresh() {
  // Set by the tool branch alone and applied after the branches, so a material or an empty cell
  // also switches off a lock sign left by an earlier tool.
  bool locked = false;
  if (_item) {
    _icon->Setup(_item);
    const Color bg_color = ItemBase::GetIconBGColor(_item);
    if (_icon_bg) _icon_bg->SetColor(bg_color);
    if (_icon_top) _icon_top->SetColor(bg_color);
    // Off first, so the mask comes on solely for a tool that has such a property and does not
    // linger from the previous record.
    SetActive(_qiwen_mask, false);
    const eItemType type = _item->_type;
    if (Ref<FaQi> tool = _item.As<FaQi>()) {
      _name->SetText(ItemBase::GetName(_item, true));
      // The lookup for a wearer is made for tools with dock id 0; a tool lying in a dock skips it.
      if (_item->_dock_id == 0) ShowWearer();
      _count_lb->SetText("");
      std::string kind;
      // The forge level is part of the text key: level 2 reads ui_star2, and the result is put
      // before the kind's name. Level 0 adds no prefix.
      if (tool->_forge_lv > 0) kind = LocalizationService::Get("ui_star" + std::to_string(tool->_forge_lv));
      _lb_type->SetText(kind + ItemBase::GetEquipTypeName(type));
      locked = tool->_is_locked;
      if (_equip_type_icon) {
        SetParentActive(*_equip_type_icon, true);
        _equip_type_icon->SetPicture(GlobalThings::Instance()->GetEquipTypeTex(type));
        _equip_type_icon->SetColor(FaQi::GetForgeLvColor(tool->_forge_lv));
      }
      SetActive(_qiwen_mask, static_cast<bool>(tool->GetQiWenProperty()));
    } else if (_item.Is<Mat>()) {
      // Hides the label's parent, so the frame around the quality text goes as well.
      if (_quality_lb) SetParentActive(*_quality_lb, false);
      _name->SetText(ItemBase::GetName(_item, true));
      ShowMaterialCount();
      _lb_type->SetText(LocalizationService::Get("ui_cailiao"));
      if (_equip_type_icon) {
        Ref<Texture> mark = GlobalThings::Instance()->GetEquipTypeTex(type);
        // A material kind without a mark hides the whole frame. The mark is tested here, before it
        // is moved into the widget on the next line.
        SetParentActive(*_equip_type_icon, static_cast<bool>(mark));
        _equip_type_icon->SetPicture(std::move(mark));
        _equip_type_icon->SetColor(ItemBase::GetMatTypeColor(type, _item->_level, _item->_uni_id));
      }
    }
    SetActive(_sold_out_sign, _item->_count <= 0);
    SetActive(_new_sign, _item->_is_new == eItemNewGetFlag::New);
  } else {
    _icon->Setup(nullptr);
    if (_quality_lb) _quality_lb->SetText("");
    if (_equip_type_icon) SetParentActive(*_equip_type_icon, false);
  }
  SetActive(_lock_sign, locked);
}

void EquipItem::ShowWearer() {
  // Both slots are filled in by the lookup; they start at -1, the value for a suit in which the
  // tool has no slot.
  int32_t slot_0 = -1;
  int32_t slot_1 = -1;
  Handle<UnitControl> wearer = DataControl::Instance()->FindHeroByEquip(_item, slot_0, slot_1);
  if (!wearer) {
    // Nobody wears the tool any more: the head made for an earlier wearer is destroyed and its
    // handle reset, so the next wearer gets a new one.
    if (_equiped_unit) Destroy(_equiped_unit->Object());
    _equiped_unit = {};
    return;
  }
  if (!_equiped_unit_obj || !_equip_unit_p) return;
  // An existing head is reused when the wearer changes; its picture and suit numbers are
  // overwritten below.
  if (!_equiped_unit) {
    _equiped_unit =
        Utils::Instance()->QuickInstantiate(_equiped_unit_obj, _equip_unit_p)->GetComponent<TextureWidget>();
    if (!_equiped_unit) return;
  }
  const UnitData& data = *wearer->_data;
  if (Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(data._id)) {
    _equiped_unit->SetPicture(row->GetHeadIcon(data._skin_index));
  }
  // The suit label is an optional part of the head template, found by path. Renaming those objects
  // in the template makes the numbers disappear without an error.
  if (Transform* suit = _equiped_unit->GetTransform().Find(kSuitIndexPath)) {
    if (Handle<Label> label = suit->Object().GetComponent<Label>()) {
      const std::vector<int32_t> slots{slot_0, slot_1};
      label->SetText(FaQi::GetSuitNumbersStr(&slots));
    }
  }
}

void EquipItem::ShowMaterialCount() {
  _count_lb->SetText(_item->_count > 1 ? Utils::GetNumberStr(_item->_count, 2) : std::string());
}

void EquipItem::SetSellCount(int32_t count) {
  // Stored before the check for a record, so GetSellCount reports the value even on an empty cell,
  // where the label stays unchanged.
  _sell_count = count;
  if (!_item) return;
  if (count > 0) {
    _count_lb->SetText(Format(kSellCountFormat, _item->_count, count));
  } else if (_item.Is<Mat>()) {
    // A sell count of 0 returns the label to its normal form: a single material shows no number,
    // while other kinds show theirs even at 1.
    ShowMaterialCount();
  } else {
    _count_lb->SetText(std::to_string(_item->_count));
  }
}

void EquipItem::SetCount(std::string text) { _count_lb->SetText(std::move(text)); }

void EquipItem::SetSelected(bool selected) { SetActive(_selected_sign, selected); }

void EquipItem::SetChecked(bool checked) {
  _checked = checked;
  SetActive(_checked_sign, checked);
}

void EquipItem::ClearNewFlag() {
  if (_item) _item->ClearNewFlag();
  // The sign is switched off directly, so clearing the flag needs no full Refresh.
  SetActive(_new_sign, false);
}

void EquipItem::OnClicked() {
  if (_item && _on_choosed) _on_choosed(_item);
}

void EquipItem::ShowNeedCountInfo(bool attach_name, bool show_bag_count) {
  if (!_item.Is<Mat>()) return;
  // The record in the cell is the requirement: its count is the amount needed, and the bag is
  // asked how many of the same type, level and id are held.
  const int32_t have = EquipBag::Instance()->GetItemCount(_item->_type, _item->_level, _item->_uni_id);
  const int32_t need = _item->_count;
  std::string text = Utils::GetNumberStr(need, 2);
  // With 5 needed and 3 held, the text is a red 3 followed by /5, or just a red 5 when the bag
  // count is not wanted. With 8 held it is 8/5 or 5, without colour. Holding exactly the needed
  // amount counts as enough.
  if (have < need) {
    text = show_bag_count ? std::string(kShortage) + std::to_string(have) + std::string(kEndColour) + "/" + text
                          : std::string(kShortage) + text + std::string(kEndColour);
  } else if (show_bag_count) {
    text = Utils::GetNumberStr(have, 2) + "/" + text;
  }
  if (attach_name) text = ItemBase::GetName(_item, true) + "x" + text;
  _count_lb->SetText(std::move(text));
}

void EquipItem::ShowBagHaveCount() {
  if (!_bag_have_count) return;
  // Reads the record without testing it, so a cell that has this label must be given an item
  // before the call.
  const int32_t have = EquipBag::Instance()->GetItemCount(_item->_type, _item->_level, _item->_uni_id);
  _bag_have_count->SetText(Format(LocalizationService::Get("ui_own_count"), Utils::GetNumberStr(have, 2)));
}

void EquipItem::ShowSplitCountInfo(int32_t other_count) {
  if (!_item.Is<Mat>()) return;
  // A stack of 10 with 3 split off reads 7(+3); the caller keeps other_count within the stack, as
  // nothing is clamped here.
  _count_lb->SetText(Format("{0}(+{1})", _item->_count - other_count, other_count));
}

}  // namespace brevink
