/*
 * Fills the widgets for levelling up a technique and for showing its traits. An attribute row
 * turns a level and a rate into text through ValueText, which for some kinds also needs the unit
 * shown in the hero dialog. A cost item and a trait icon each keep the data they were given, so
 * that their owner can read it back. The trait pop-up reuses a fixed set of child items: BindItems
 * collects them, and ShowUp matches them to the entries by position.
 */
#include "game/ui/techniques/gongfa_lvup.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/utils.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/ui/techniques/skill_rows.hpp"
#include "game/ui/techniques/technique_art.hpp"
#include "game/units/gongfa_attr.hpp"
#include "game/units/unit_records.hpp"
#include "platform/base/format.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "game/ui/dialogs/hero.hpp"
#pragma clang diagnostic pop

namespace brevink {
namespace {

constexpr Color kEnoughColour = Rgb255(80, 80, 80);
constexpr Color kLockedTraitTint = Rgb255(128, 128, 128);

/// The unit of the hero dialog, when one is open and shows a unit.
Handle<UnitControl> CurrentHeroUnit() {
  // Asks for the dialog only when one exists. Without it the handle is empty, and ValueText falls
  // back to the plain value.
  if (!HotFixSingleton<HeroInfoDlg>::HasInstance()) return {};
  return HotFixSingleton<HeroInfoDlg>::Instance()->GetCurUnit();
}

}  // namespace

// ---- level-up row ----

void GongFaLvUpAttrShow::Describe(Type<GongFaLvUpAttrShow>& type) {
  type.Base<Component>()
      .Field("_key_lb", &GongFaLvUpAttrShow::_key_lb)
      .Field("_from_lb", &GongFaLvUpAttrShow::_from_lb)
      .Field("_to_lb", &GongFaLvUpAttrShow::_to_lb)
      .Method("Setup", &GongFaLvUpAttrShow::Setup);
}
BREVINK_TYPE(GongFaLvUpAttrShow)

std::string GongFaLvUpAttrShow::ValueText(const GongFaAttr& attr, int32_t lv, float rate) {
  const int32_t v = attr.GetValue(lv);
  // The only kind whose number is multiplied by the rate right here, and it carries no percent
  // sign: a value of 200 at a rate of 1.5 reads 300.
  if (attr._type == eGongFaAttr::DamagePercent) return std::to_string(FloatToInt(static_cast<float>(v) * rate));
  // Percent kinds are stored as scaled integers, so they are converted first and shown without
  // decimals; other kinds print the integer as it is.
  std::string plain = GongFaAttr::IsPercent(attr._type) ? Format("{0:F0}", ScaledInteger::ConvertToPercent(v)) +
                                                              LocalizationService::Get("ui_percent")
                                                        : std::to_string(v);
  const auto kind = static_cast<int32_t>(attr._type);
  // A range test on the enum's numeric order, both ends included. Reordering the enum, or adding a
  // kind between these two, changes which attributes take the path that depends on the unit.
  const bool fahui_kind = kind >= static_cast<int32_t>(eGongFaAttr::GongFa_JinDamageFaHui) &&
                          kind <= static_cast<int32_t>(eGongFaAttr::GongFa_AllWuXingFaHui);
  if (!fahui_kind) return plain;
  Handle<UnitControl> unit = CurrentHeroUnit();
  if (!unit) return plain;
  // The kind that covers all elements has its own formatter and must be picked out first, because
  // the line after it looks up the power of one single kind and dereferences the result.
  if (attr._type == eGongFaAttr::GongFa_AllWuXingFaHui)
    return GongFaAttrShow::GetAllWuXingFaHuiDuAttrStr(unit, v, rate);
  return GongFaAttrShow::GetFaHuiDuAttrStr(*GongFaAttrShow::PowerOfKind(unit, attr._type), v, rate);
}

void GongFaLvUpAttrShow::Setup(Ref<GongFaAttr> attr, bool is_lv_full, int32_t lv_from, int32_t lv_to,
                               float lingli_final_rate_from, float lingli_final_rate_to) {
  if (!attr) {
    LogError("GongFaLvUpAttrShow: no attribute to show");
    return;
  }
  _key_lb->SetText(GongFaAttr::GetAttrKey(attr->_type));
  // An attribute that comes with an unlock has no earlier value to compare, so only the target
  // text is written, with the unlock note behind it. This path ignores is_lv_full and does not
  // touch _from_lb.
  if (attr->_unlock_type != eGongFaUnlockType::None) {
    _to_lb->SetText(ValueText(*attr, lv_to, lingli_final_rate_to) + " (" + LocalizationService::Get("ui_new_unlock") +
                    ")");
    return;
  }
  _from_lb->SetText(ValueText(*attr, lv_from, lingli_final_rate_from));
  // At full level there is no next value, so lv_to and its rate are not used and dashes stand in
  // their place.
  _to_lb->SetText(is_lv_full ? std::string("--") : ValueText(*attr, lv_to, lingli_final_rate_to));
}

// ---- level-up cost ----

void GongFaLvUpCostItem::Describe(Type<GongFaLvUpCostItem>& type) {
  type.Base<Component>()
      .Field("_name_lb", &GongFaLvUpCostItem::_name_lb)
      .Field("_count_lb", &GongFaLvUpCostItem::_count_lb)
      .Field("_bag_count_lb", &GongFaLvUpCostItem::_bag_count_lb)
      .Field("_icon", &GongFaLvUpCostItem::_icon)
      .Method("Setup", &GongFaLvUpCostItem::Setup)
      .Method("GetCostData", &GongFaLvUpCostItem::GetCostData)
      .Method("SetIcon", &GongFaLvUpCostItem::SetIcon)
      .Method("SetName", &GongFaLvUpCostItem::SetName)
      .Method("SetCount", &GongFaLvUpCostItem::SetCount)
      .Method("SetOwnCount", &GongFaLvUpCostItem::SetOwnCount)
      .Method("SetIsEnough", &GongFaLvUpCostItem::SetIsEnough);
}
BREVINK_TYPE(GongFaLvUpCostItem)

void GongFaLvUpCostItem::Setup(Ref<BuildingLevelUpCostData> data) {
  // Kept even when null, so GetCostData returns null for a hidden item and not the cost it showed
  // before.
  _data = std::move(data);
  if (!_data) {
    Object().SetActive(false);
    return;
  }
  // Needed because the item may have been hidden by an earlier null; the same widget can be filled
  // again and again.
  Object().SetActive(true);
  SetIcon(_data->GetIcon());
  SetName(_data->GetName());
  SetCount(_data->GetCount());
  SetOwnCount(_data->GetOwnCount());
  SetIsEnough(_data->CheckEnough());
}

void GongFaLvUpCostItem::SetIcon(Ref<Texture> icon) { _icon->SetPicture(std::move(icon)); }
void GongFaLvUpCostItem::SetName(std::string name) { _name_lb->SetText(std::move(name)); }
void GongFaLvUpCostItem::SetCount(int32_t count) { _count_lb->SetText("x" + std::to_string(count)); }
void GongFaLvUpCostItem::SetOwnCount(int32_t count) {
  _bag_count_lb->SetText(cell_text::FormatCell(LocalizationService::Get("ui_own_count"), count));
}
void GongFaLvUpCostItem::SetIsEnough(bool is_enough) {
  // Colours the owned count, not the required one: grey when there is enough, red when there is
  // not.
  _bag_count_lb->SetColor(is_enough ? kEnoughColour : color::Red);
}

// ---- traits ----

void GongFaTiXiTeZhiItem::Describe(Type<GongFaTiXiTeZhiItem>& type) {
  type.Base<Component>()
      .Field("_icon", &GongFaTiXiTeZhiItem::_icon)
      .Method("Setup", &GongFaTiXiTeZhiItem::Setup)
      .Method("GetData", &GongFaTiXiTeZhiItem::GetData)
      .Method("OnClicked", &GongFaTiXiTeZhiItem::OnClicked)
      .Method("SetOnClicked", &GongFaTiXiTeZhiItem::SetOnClicked);
}
BREVINK_TYPE(GongFaTiXiTeZhiItem)

void GongFaTiXiTeZhiItem::Setup(Ref<GongFaTiXiTeZhiData> data) {
  _data = std::move(data);
  // Null data gets the same grey tint as a locked trait, so an empty slot looks locked.
  _icon->SetColor(_data && _data->_is_unlocked ? color::White : kLockedTraitTint);
}

void GongFaTiXiTeZhiItem::OnClicked() {
  // Passes the game object, not this component, so the receiver has to fetch the component to
  // reach GetData. Without a callback the click does nothing.
  if (_on_clicked) _on_clicked(HandleTo(&Object()));
}

void TeZhiPropertyItem::Describe(Type<TeZhiPropertyItem>& type) {
  type.Base<Component>()
      .Field("_property_lb", &TeZhiPropertyItem::_property_lb)
      .Method("Setup", &TeZhiPropertyItem::Setup);
}
BREVINK_TYPE(TeZhiPropertyItem)

void TeZhiPropertyItem::Setup(const Ref<TeZhiPropertyData>& data) { _property_lb->SetText(data->_description); }

void TeZhiUnlockRequirementItem::Describe(Type<TeZhiUnlockRequirementItem>& type) {
  type.Base<Component>()
      .Field("_requirement_lb", &TeZhiUnlockRequirementItem::_requirement_lb)
      .Field("_unlock_sign", &TeZhiUnlockRequirementItem::_unlock_sign)
      .Method("Setup", &TeZhiUnlockRequirementItem::Setup);
}
BREVINK_TYPE(TeZhiUnlockRequirementItem)

void TeZhiUnlockRequirementItem::Setup(const Ref<TeZhiUnlockRequirementData>& data) {
  // The data is read without a null test, so each entry in the requirement list must be set.
  _requirement_lb->SetText(data->_description);
  _unlock_sign->SetActive(data->_is_satisfied);
}

void GongFaTiXiTeZhiDetailShow::Describe(Type<GongFaTiXiTeZhiDetailShow>& type) {
  type.Base<Component>()
      .Field("_dlg", &GongFaTiXiTeZhiDetailShow::_dlg)
      .Field("_property_items", &GongFaTiXiTeZhiDetailShow::_property_items)
      .Field("_requirement_items", &GongFaTiXiTeZhiDetailShow::_requirement_items)
      .Field("_requirement_title", &GongFaTiXiTeZhiDetailShow::_requirement_title)
      .Method("BindItems", &GongFaTiXiTeZhiDetailShow::BindItems)
      .Method("ShowUp", &GongFaTiXiTeZhiDetailShow::ShowUp)
      .Method("Close", &GongFaTiXiTeZhiDetailShow::Close);
}
BREVINK_TYPE(GongFaTiXiTeZhiDetailShow)

void GongFaTiXiTeZhiDetailShow::BindItems() {
  // Replaces both lists. Their order decides which entry lands in which item, so rearranging the
  // children rearranges the pop-up; run this again after adding or removing items.
  _property_items = Object().GetComponentsInChildren<TeZhiPropertyItem>(true);
  _requirement_items = Object().GetComponentsInChildren<TeZhiUnlockRequirementItem>(true);
}

namespace {

/// Item i shows entry i; items past the entries are hidden.
template <class Item, class Entry>
void FillItems(const std::vector<Handle<Item>>& items, const std::vector<Ref<Entry>>& entries) {
  // The number of items is the limit: with three items, two entries hide the third item, while
  // five entries leave the last two unshown.
  for (size_t i = 0; i < items.size(); ++i) {
    // An empty handle still uses up its index, so the entry at that place is skipped and does not
    // move to the next item.
    if (!items[i]) continue;
    const bool shown = i < entries.size();
    items[i]->Object().SetActive(shown);
    if (shown) items[i]->Setup(entries[i]);
  }
}

}  // namespace

void GongFaTiXiTeZhiDetailShow::ShowUp(Ref<GongFaTiXiTeZhiData> data) {
  // The data must not be null, since it is read right after the dialog is opened.
  Utils::Instance()->PopupDialog(_dlg, false, false, false);
  FillItems(_property_items, data->_properties);
  // The heading goes away together with its list, so a trait without requirements shows no empty
  // section.
  _requirement_title->SetActive(!data->_requirements.empty());
  FillItems(_requirement_items, data->_requirements);
}

// Only hides the dialog. The items keep their last contents until the next ShowUp fills or hides
// each of them.
void GongFaTiXiTeZhiDetailShow::Close() { _dlg->SetActive(false); }

}  // namespace brevink
