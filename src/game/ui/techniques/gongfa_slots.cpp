/*
 * Draws technique slots and gathers them into groups. A slot's Setup stores the technique and the
 * hero's values, then runs Refresh, which chooses between the filled and the empty look; the empty
 * look asks IsLocked, which reads those stored values, so they must be in place before a redraw. A
 * click goes to the slot's own handler if there is one, else to the hero dialog. The catalogue
 * group works through its slot list: it writes levels into the slots' technique data, redraws them
 * and shows a learned/total count.
 */
#include "game/ui/techniques/gongfa_slots.hpp"

#include <string>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/ui/dialogs/hero.hpp"
#include "game/units/gongfa_data.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// The casts make the division floating point, so 200 gives about 0.784; integer division would
// turn every channel below 255 into 0.
constexpr Color Rgb(int red, int green, int blue) {
  return Color(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f, static_cast<float>(blue) / 255.0f);
}

constexpr Color kUnlearnedGrey = Rgb(200, 200, 200);
constexpr Color kLearnedTitleEffect = Rgb(79, 103, 117);
constexpr Color kUnlearnedTitleEffect = Color(0.5f, 0.5f, 0.5f);
// GetGroupHeight takes its result from these three constants and the slot count; the fields
// _colume_count and _cell_height do not enter into it.
constexpr int32_t kGroupColumns = 5;
constexpr int32_t kGroupCellHeight = 240;
constexpr int32_t kGroupTitleHeight = 110;

// With no test bed the handle is empty and the answer is false, so slots keep their usual lock
// rules.
bool AllXinFaSlotsForcedOpen() {
  Handle<TestBed> bench = TestBed::Instance();
  return bench && bench->_force_unlock_all_xinfa_slot;
}

}  // namespace

void GongFaItem::Describe(Type<GongFaItem>& type) {
  // IsLocked is overloaded, so each registration casts to the signature it wants; the overload
  // taking a level is exposed as IsLockedAt.
  type.Base<Component>()
      .Field("_active_sign", &GongFaItem::_active_sign)
      .Field("_icon", &GongFaItem::_icon)
      .Field("_icon_bg", &GongFaItem::_icon_bg)
      .Field("_title", &GongFaItem::_title)
      .Field("_lv", &GongFaItem::_lv)
      .Field("_lv0_show", &GongFaItem::_lv0_show)
      .Field("_unlock_tixi_lv", &GongFaItem::_unlock_tixi_lv)
      .Field("_main_type", &GongFaItem::_main_type)
      .Field("_slot_pos", &GongFaItem::_slot_pos)
      .Field("_xinfa_category", &GongFaItem::_xinfa_category)
      .Field("_is_lock_by_jingjie", &GongFaItem::_is_lock_by_jingjie)
      .Field("_is_lock_by_benming", &GongFaItem::_is_lock_by_benming)
      .Field("_benming_unlock_slot_id", &GongFaItem::_benming_unlock_slot_id)
      .Field("_is_equiped", &GongFaItem::_is_equiped)
      .Field("_jingjie_lv", &GongFaItem::_jingjie_lv)
      .Method("Setup", &GongFaItem::Setup)
      .Method("Refresh", &GongFaItem::Refresh)
      .Method("IsLockedAt", static_cast<bool (GongFaItem::*)(int32_t) const>(&GongFaItem::IsLocked))
      .Method("IsLocked", static_cast<bool (GongFaItem::*)() const>(&GongFaItem::IsLocked))
      .Method("GetGongFaData", &GongFaItem::GetGongFaData)
      .Method("SetSelection", &GongFaItem::SetSelection)
      .Method("OnClicked", &GongFaItem::OnClicked)
      .Method("SetOnClickHandler", &GongFaItem::SetOnClickHandler);
}
BREVINK_TYPE(GongFaItem)

bool GongFaItem::IsXinFaSlot() const { return _main_type == static_cast<int32_t>(eItemType::XinFa); }

// A null gongfa makes this an empty slot. The fields are stored before Refresh because the lock
// test for an empty slot reads _jingjie_lv and _benming_attrs. The second argument has no effect.
void GongFaItem::Setup(Ref<GongFaData> gongfa, int32_t /*tixi_lv*/, int32_t jingjie_lv, bool is_equiped,
                       std::vector<Ref<BenMingAttr>> benming_attrs) {
  _gongfa = std::move(gongfa);
  _is_equiped = is_equiped;
  _jingjie_lv = jingjie_lv;
  _benming_attrs = std::move(benming_attrs);
  Refresh();
}

// Looks at the caller's level only and ignores the two lock flags. With an unlock level of 3,
// level 2 is locked and level 3 is open.
bool GongFaItem::IsLocked(int32_t tixi_lv) const {
  if (IsXinFaSlot() && AllXinFaSlotsForcedOpen()) return false;
  return tixi_lv < _unlock_tixi_lv;
}

// The rules are tried in order: the test override, the realm flag, the plain unlock level, then
// the natal attributes. If both flags are set, the realm decides. With neither set, level 0 is
// compared, so only an unlock level of 0 or less is open.
bool GongFaItem::IsLocked() const {
  if (IsXinFaSlot() && AllXinFaSlotsForcedOpen()) return false;
  if (_is_lock_by_jingjie) return _jingjie_lv < _unlock_tixi_lv;
  if (!_is_lock_by_benming) return 0 < _unlock_tixi_lv;
  // Either attribute is enough: sums of 0 and 1 open the slot, 0 and 0 leave it locked.
  auto opened = [this](eBenMingAttrType unlock, eBenMingAttrType unlock_no_require) {
    return BenMingAttr::SumValue(&_benming_attrs, unlock) > 0 ||
           BenMingAttr::SumValue(&_benming_attrs, unlock_no_require) > 0;
  };
  switch (_benming_unlock_slot_id) {
    case 1: return !opened(eBenMingAttrType::UnlockForXinFaSlot1, eBenMingAttrType::UnlockAndNoRequireForXinFaSlot1);
    case 2: return !opened(eBenMingAttrType::UnlockForXinFaSlot2, eBenMingAttrType::UnlockAndNoRequireForXinFaSlot2);
    // A slot marked for natal unlocking stays locked unless its id is 1 or 2.
    default: return true;
  }
}

void GongFaItem::Refresh() {
  if (_lv) _lv->Object().SetActive(static_cast<bool>(_gongfa));
  // Grey is the starting colour for both looks; only a technique that has a table row and a level
  // above 0 replaces it.
  _icon_bg->SetColor(kUnlearnedGrey);
  if (_gongfa)
    DrawTechnique();
  else
    DrawEmpty();
}

void GongFaItem::DrawTechnique() {
  Handle<GlobalThings> art = GlobalThings::Instance();
  Ref<ICommonGongFaDataStatic> row = GlobalGongFaTable::SeekCommonData(_gongfa->_main_type, _gongfa->_type);
  if (_lv) _lv->SetText(std::to_string(_gongfa->_lv));
  // Set first as a fallback: it remains if the technique has no table row or the art list is
  // empty.
  _icon_bg->SetPicture(art->_item_skill_bg_disable);
  if (row) {
    _icon->SetPicture(GetEngine().Service<Resources>().Load<Texture>("GongFaIcon/" + row->GetTag()));
    _title->SetText(row->GetName());
    if (!art->_item_skill_icon_bgs.empty()) _icon_bg->SetPicture(art->_item_skill_icon_bgs[0]);
    // A technique at level 0 still fills its slot, but in grey and with the level label hidden
    // again after Refresh showed it. From level 1 on it gets its grade colour and a white title.
    const bool learned = _gongfa->_lv > 0;
    _icon_bg->SetColor(learned ? ItemBase::GetGradeColor(row->GetQuality()) : kUnlearnedGrey);
    _title->SetColor(learned ? color::White : kUnlearnedGrey);
    _title->SetEffectColor(learned ? kLearnedTitleEffect : kUnlearnedTitleEffect);
    if (_lv) _lv->Object().SetActive(learned);
  }
  if (_active_sign) _active_sign->SetActive(_is_equiped);
}

void GongFaItem::DrawEmpty() {
  Handle<GlobalThings> art = GlobalThings::Instance();
  if (_lv) _lv->SetText("");
  _icon_bg->SetPicture(art->_item_skill_bg_disable);
  // Uses the overload without a level, so the result rests on what Setup stored last.
  if (IsLocked()) {
    _icon->SetPicture(art->_locked_icon);
    _title->SetText(LocalizationService::Get("ui_not_unlock"));
  } else {
    _icon->SetPicture(art->_add_icon);
    // An open heart-method slot shows the add icon with a blank title; other kinds invite the
    // player to learn.
    _title->SetText(IsXinFaSlot() ? std::string() : LocalizationService::Get("ui_can_learn"));
  }
  if (_active_sign) _active_sign->SetActive(false);
}

// A handler set on the slot replaces the hero dialog entirely. With neither a handler nor a live
// dialog the click is dropped.
void GongFaItem::OnClicked() {
  if (_on_click_handler) {
    _on_click_handler(Handle<GongFaItem>(this));
    return;
  }
  if (Ref<HeroInfoDlg> dialog = HotFixSingleton<HeroInfoDlg>::Instance())
    dialog->OnClickGongFaItem(Handle<GongFaItem>(this));
}

void GongFaItemGroup::Describe(Type<GongFaItemGroup>& type) {
  type.Base<Component>()
      .Field("_items", &GongFaItemGroup::_items)
      .Field("_shenshi_lb", &GongFaItemGroup::_shenshi_lb)
      .Method("BindItems", &GongFaItemGroup::BindItems)
      .Method("RefreshShenShiCost", &GongFaItemGroup::RefreshShenShiCost);
}
BREVINK_TYPE(GongFaItemGroup)

void GongFaItemGroup::BindItems() {
  _items = Object().GetComponentsInChildren<GongFaItem>(true);
  // Running this again rebuilds the list and overwrites each found slot's earlier _slot_pos.
  for (size_t i = 0; i < _items.size(); ++i) _items[i]->_slot_pos = static_cast<int32_t>(i) + 1;
}

void GongFaItemGroup::RefreshShenShiCost(int32_t cost) {
  if (_shenshi_lb) _shenshi_lb->SetText(std::to_string(cost));
}

void TianShuXinFaGroup::Describe(Type<TianShuXinFaGroup>& type) {
  type.Base<Component>()
      .Field("_title", &TianShuXinFaGroup::_title)
      .Field("_info", &TianShuXinFaGroup::_info)
      .Field("_bg", &TianShuXinFaGroup::_bg)
      .Field("_wuxing_type", &TianShuXinFaGroup::_wuxing_type)
      .Field("_xinfa_type", &TianShuXinFaGroup::_xinfa_type)
      .Field("_item_p", &TianShuXinFaGroup::_item_p)
      .Field("_item_obj", &TianShuXinFaGroup::_item_obj)
      .Field("_item_list", &TianShuXinFaGroup::_item_list)
      .Field("_colume_count", &TianShuXinFaGroup::_colume_count)
      .Field("_cell_width", &TianShuXinFaGroup::_cell_width)
      .Field("_cell_height", &TianShuXinFaGroup::_cell_height)
      .Method("Setup", &TianShuXinFaGroup::Setup)
      .Method("GetGroupHeight", &TianShuXinFaGroup::GetGroupHeight)
      .Method("RefreshLv", &TianShuXinFaGroup::RefreshLv)
      .Method("ClearAll", &TianShuXinFaGroup::ClearAll)
      .Method("SetOnClick", &TianShuXinFaGroup::SetOnClick)
      .Method("OnClickGongFaItem", &TianShuXinFaGroup::OnClickGongFaItem);
}
BREVINK_TYPE(TianShuXinFaGroup)

void TianShuXinFaGroup::Setup(int32_t wuxing_type, int32_t xinfa_type) {
  _wuxing_type = wuxing_type;
  _xinfa_type = xinfa_type;
  // The title joins two localized texts: element 2 and kind 1 look up "ui_xinfa_wuxing2" and
  // "ui_xinfa_type1".
  _title->SetText(LocalizationService::Get("ui_xinfa_wuxing" + std::to_string(wuxing_type)) +
                  LocalizationService::Get("ui_xinfa_type" + std::to_string(xinfa_type)));
  Utils::ClearChildren(*_item_p);
  // The handles go together with the child objects they belong to, so later loops do not touch
  // slots of the previous setup.
  _item_list.clear();
  // The list has just been emptied, so this writes "0/0"; the count is worked out again on each
  // RefreshLv.
  RefreshCount();
}

// Null entries and empty slots count towards the total but never as learned. Three slots at levels
// 0, 2 and 5 give "2/3".
void TianShuXinFaGroup::RefreshCount() {
  int32_t learned = 0;
  for (const auto& item : _item_list)
    if (item && item->_gongfa && item->_gongfa->_lv > 0) ++learned;
  _info->SetText(Format("{0}/{1}", learned, static_cast<int32_t>(_item_list.size())));
}

int32_t TianShuXinFaGroup::GetGroupHeight() const {
  // The cast to a signed type matters for an empty list: count - 1 must be -1, not a huge unsigned
  // number.
  const auto count = static_cast<int32_t>(_item_list.size());
  // Rounds the rows up: 5 slots give 1 row and 350, 6 give 2 rows and 590. For 0 slots, -1 / 5
  // truncates to 0, so one row's height is still reserved.
  return ((count - 1) / kGroupColumns + 1) * kGroupCellHeight + kGroupTitleHeight;
}

// Finds the slot by its technique's _type and stops at the first match. The level is written into
// the referenced technique data, so other holders of the same object see it too. The count is
// redrawn even when nothing matched.
void TianShuXinFaGroup::RefreshLv(int32_t id, int32_t lv) {
  for (const auto& item : _item_list) {
    if (!item || !item->_gongfa || item->_gongfa->_type != id) continue;
    item->_gongfa->_lv = lv;
    item->Refresh();
    break;
  }
  RefreshCount();
}

// The slots keep their techniques, so they are redrawn as unlearned ones and not as empty slots.
void TianShuXinFaGroup::ClearAll() {
  for (const auto& item : _item_list) {
    if (!item || !item->_gongfa) continue;
    item->_gongfa->_lv = 0;
    item->Refresh();
  }
}

// Passes this group along with the slot, so one handler can serve several groups; without a
// handler the click ends here.
void TianShuXinFaGroup::OnClickGongFaItem(Handle<GongFaItem> sender) {
  if (_on_click) _on_click(Handle<TianShuXinFaGroup>(this), std::move(sender));
}

}  // namespace brevink
