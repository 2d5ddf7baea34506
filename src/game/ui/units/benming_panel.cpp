/*
 * Shows a unit's natal treasure and lets the player ask for its next level. Both Setup overloads
 * choose a data source and meet in SetupCommon, which looks up the treasure and refreshes the
 * entries. The refresh works out each entry's state from the unit's level and the owned material,
 * and hands the entry a callback. A click comes back through that callback with the entry's level
 * and state and fills the detail pop-up. A successful upgrade closes the pop-up and refreshes the
 * entries again.
 */
#include "game/ui/units/benming_panel.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "game/ui/units/view_text.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

const Color kLockedNameColor{46.0f / 255, 46.0f / 255, 46.0f / 255, 1.0f};
const Color kCannotActiveTitleColor{200.0f / 255, 200.0f / 255, 200.0f / 255, 1.0f};
const Vector3 kUnlockedLineScale{3, 1, 1};
const Vector3 kLockedLineScale{1, 1, 1};
constexpr int32_t kUpgradeMatLevel = 1;

// The next level counts as such with or without the material; the two states differ only in
// whether it is owned.
bool IsNextLevel(eBenMingItemState state) {
  return state == eBenMingItemState::CurUnlockWithoutMat || state == eBenMingItemState::CurUnlockWithMat;
}

}  // namespace

void UnitBenMingDataSource::Describe(Type<UnitBenMingDataSource>& type) {
  type.Field("_unit_id", &UnitBenMingDataSource::_unit_id)
      .Field("_benming_level", &UnitBenMingDataSource::_benming_level);
}
BREVINK_TYPE(UnitBenMingDataSource)

void UnitInfoBenMingPanel::Describe(Type<UnitInfoBenMingPanel>& type) {
  using P = UnitInfoBenMingPanel;
  type.Base<Component>()
      .Field("_is_shop_unit", &P::_is_shop_unit)
      .Field("_benming_icon", &P::_benming_icon)
      .Field("_benming_name", &P::_benming_name)
      .Field("_benming_lv", &P::_benming_lv)
      .Field("_benming_detail_title", &P::_benming_detail_title)
      .Field("_benming_detail_desc", &P::_benming_detail_desc)
      .Field("_benming_detail_icon", &P::_benming_detail_icon)
      .Field("_attr_p", &P::_attr_p)
      .Field("_attr_obj", &P::_attr_obj)
      .Field("_detail_panel", &P::_detail_panel)
      .Field("_detail_already_actived", &P::_detail_already_actived)
      .Field("_detail_active_button", &P::_detail_active_button)
      .Field("_detail_cannot_active", &P::_detail_cannot_active)
      .Field("_detail_need_mat_count", &P::_detail_need_mat_count)
      .Field("_benming_list", &P::_benming_list)
      .Method("Setup", static_cast<void (P::*)(Handle<UnitControl>, bool)>(&P::Setup))
      .Method("SetupPreview", static_cast<void (P::*)(Ref<UnitBenMingDataSource>, bool)>(&P::Setup))
      .Method("RefreshBenMingItem", &P::RefreshBenMingItem)
      .Method("GetUnitId", &P::GetUnitId)
      .Method("GetUnitBenMingLevel", &P::GetUnitBenMingLevel)
      .Method("OnClickShowDetail", &P::OnClickShowDetail)
      .Method("OnClickCloseDetail", &P::OnClickCloseDetail)
      .Method("OnClickUpgradeBenMing", &P::OnClickUpgradeBenMing)
      .Method("OnClickBenMingItem", &P::OnClickBenMingItem)
      .Method("ShowBenMingItem", &P::ShowBenMingItem)
      .Method("OnUpgradeBenMingOver", &P::OnUpgradeBenMingOver);
}
BREVINK_TYPE(UnitInfoBenMingPanel)

void UnitInfoBenMingItem::Describe(Type<UnitInfoBenMingItem>& type) {
  type.Base<Component>()
      .Field("_unlock_lv", &UnitInfoBenMingItem::_unlock_lv)
      .Field("_cur_state", &UnitInfoBenMingItem::_cur_state)
      .Field("_name", &UnitInfoBenMingItem::_name)
      .Field("_line", &UnitInfoBenMingItem::_line)
      .Field("_line_texes", &UnitInfoBenMingItem::_line_texes)
      .Field("_states", &UnitInfoBenMingItem::_states)
      .Method("Setup", &UnitInfoBenMingItem::Setup)
      .Method("OnClicked", &UnitInfoBenMingItem::OnClicked);
}
BREVINK_TYPE(UnitInfoBenMingItem)

void UnitInfoBenMingPanel::Setup(Handle<UnitControl> unit, bool is_shop_unit) {
  _unit_data = std::move(unit);
  // The getters ask the plain source first, so one left over from an earlier preview would hide
  // the unit set here.
  _unit_data_source = nullptr;
  SetupCommon(is_shop_unit);
}

void UnitInfoBenMingPanel::Setup(Ref<UnitBenMingDataSource> unit_data, bool is_shop_unit) {
  _unit_data = nullptr;
  _unit_data_source = std::move(unit_data);
  SetupCommon(is_shop_unit);
}

void UnitInfoBenMingPanel::SetupCommon(bool is_shop_unit) {
  // Must be set before RefreshBenMingItem runs below, which reads it to choose the states.
  _is_shop_unit = is_shop_unit;
  const int32_t unit_id = GetUnitId();
  Ref<CharacterDataStatic> character = GlobalCharacterTable::Instance().SeekData(unit_id);
  // Two cases differ here. An unknown unit gets the table's empty treasure; a known unit without a
  // treasure leaves _benming null, so the name and icons keep their earlier content and the
  // refresh hides the entries.
  _benming = character ? character->benming : nullptr;
  if (!character) {
    LogError("Unit not found:" + std::to_string(unit_id));
    _benming = GlobalBenMingTable::Instance().GetEmpty();
  }
  if (_benming) {
    _benming_name->SetText(_benming->name);
    _benming_icon->SetPicture(_benming->GetIcon());
    _benming_detail_icon->SetPicture(_benming->GetIcon());
  } else {
    LogError("natal treasure not found for unit " + std::to_string(unit_id));
  }
  RefreshBenMingItem();
  // The pop-up may still show a level of the unit set before.
  _detail_panel->SetActive(false);
}

// Without any source the id is 0, as is the level below.
int32_t UnitInfoBenMingPanel::GetUnitId() const {
  if (_unit_data_source) return _unit_data_source->GetUnitId();
  return _unit_data ? _unit_data->GetUnitId() : 0;
}

int32_t UnitInfoBenMingPanel::GetUnitBenMingLevel() const {
  if (_unit_data_source) return _unit_data_source->GetBenMingLevel();
  return _unit_data ? _unit_data->GetBenMingLevel() : 0;
}

// Levels count from 1 and groups from 0: with two groups, level 2 gives groups[1] and level 3
// gives null. Callers must handle null: RefreshBenMingItem hides the entry and ShowBenMingItem
// logs and stops.
Ref<BenMingAttrGroup> UnitInfoBenMingPanel::GroupOfLevel(int32_t lv) const {
  if (!_benming || lv < 1) return nullptr;
  const auto& groups = _benming->AttrGroups();
  if (lv > static_cast<int32_t>(groups.size())) return nullptr;
  return groups[static_cast<std::size_t>(lv - 1)];
}

int32_t UnitInfoBenMingPanel::OwnedUpgradeMat() const {
  Ref<EquipBag> bag = EquipBag::Instance();
  if (!bag || !_benming) return 0;
  // The material is counted per treasure, by its id, so material for another treasure does not add
  // to it.
  return bag->GetItemCount(eItemType::MatUnitLvUp, kUpgradeMatLevel, _benming->id);
}

void UnitInfoBenMingPanel::RefreshBenMingItem() {
  const int32_t cur_lv = GetUnitBenMingLevel();
  _benming_lv->SetText(std::to_string(cur_lv));
  const int32_t count = static_cast<int32_t>(_benming_list.size());
  for (int32_t lv = 1; lv <= count; ++lv) {
    // With a current level of 2 and five entries, 1 and 2 are Unlocked, 3 is one of the two
    // next-level states depending on the material, and 4 and 5 stay CannotUnlock. A shop unit
    // keeps CannotUnlock throughout.
    eBenMingItemState state = eBenMingItemState::CannotUnlock;
    if (!_is_shop_unit) {
      if (lv <= cur_lv) {
        state = eBenMingItemState::Unlocked;
      } else if (lv == cur_lv + 1) {
        state = OwnedUpgradeMat() >= 1 ? eBenMingItemState::CurUnlockWithMat : eBenMingItemState::CurUnlockWithoutMat;
      }
    }
    const Handle<UnitInfoBenMingItem>& entry = _benming_list[static_cast<std::size_t>(lv - 1)];
    if (!entry) continue;
    // A natal treasure with fewer groups than entries (the empty one, say) hides the rest.
    Ref<BenMingAttrGroup> group = GroupOfLevel(lv);
    entry->Object().SetActive(static_cast<bool>(group));
    if (!group) continue;
    // The entry stores the state given here and passes it back on a click, so a change of level or
    // material shows only after another refresh.
    entry->Setup(
        group, lv, state, false,
        OnBenMingItemClicked::Bind(Handle<UnitInfoBenMingPanel>(this), &UnitInfoBenMingPanel::OnClickBenMingItem));
  }
}

void UnitInfoBenMingPanel::OnClickShowDetail() { Utils::Instance()->PopupDialog(_detail_panel, false, false, false); }

void UnitInfoBenMingPanel::OnClickCloseDetail() { _detail_panel->SetActive(false); }

void UnitInfoBenMingPanel::OnClickUpgradeBenMing() {
  // Nothing on the panel changes here; OnUpgradeBenMingOver does that once the result is known.
  CloudSave::Instance().UnitUpgradeBenMing(
      GetUnitId(), OnActionOver::Bind(Handle<UnitInfoBenMingPanel>(this), &UnitInfoBenMingPanel::OnUpgradeBenMingOver));
}

void UnitInfoBenMingPanel::OnClickBenMingItem(int32_t lv, eBenMingItemState state) { ShowBenMingItem(lv, state); }

void UnitInfoBenMingPanel::ShowBenMingItem(int32_t lv, eBenMingItemState state) {
  Ref<BenMingAttrGroup> group = GroupOfLevel(lv);
  // Checked before the pop-up opens, so a level without a group leaves the screen as it was.
  if (!group) {
    LogError("natal treasure has no group for level " + std::to_string(lv));
    return;
  }
  Utils::Instance()->PopupDialog(_detail_panel, false, false, true);
  _benming_detail_title->SetText(group->_name);
  _benming_detail_desc->SetText(group->GetDescription());
  const bool next = IsNextLevel(state);
  const bool unlocked = state == eBenMingItemState::Unlocked;
  const bool cannot = state == eBenMingItemState::CannotUnlock;
  // At most one of the three flags is true, so no more than one of the objects below is switched
  // on. A state outside those handled leaves the colour and the objects unchanged.
  if (next || unlocked || cannot) {
    _benming_detail_title->SetColor(cannot ? kCannotActiveTitleColor : color::White);
    SetGameObjectActive(_detail_active_button, next);
    SetGameObjectActive(_detail_already_actived, unlocked);
    SetGameObjectActive(_detail_cannot_active, cannot);
  }
  if (_detail_need_mat_count) {
    const int32_t owned = OwnedUpgradeMat();
    // The inner tag colours only the number and [-] returns to the grey set in front of the text:
    // 3 owned gives "[00aa00]3[-]", none gives "[ee0000]0[-]".
    const std::string count = std::string(owned > 0 ? "[00aa00]" : "[ee0000]") + std::to_string(owned) + "[-]";
    _detail_need_mat_count->SetText("[888888]" + view_text::FormatLocalized("ui_own_count", count));
  }
}

void UnitInfoBenMingPanel::OnUpgradeBenMingOver(int32_t error_code) {
  // A failed upgrade leaves the pop-up open and the entries untouched.
  if (error_code != 0) return;
  _detail_panel->SetActive(false);
  Utils::Instance()->ShowTip(LocalizationService::Get("tip_upgrade_benming_success"));
  // Reads the level and material count anew, so the entries move on to the new level.
  RefreshBenMingItem();
}

void UnitInfoBenMingPanel::SetGameObjectActive(const Handle<GameObject>& obj, bool active) {
  // Lets callers pass the optional objects without testing them first.
  if (obj) obj->SetActive(active);
}

void UnitInfoBenMingItem::Setup(Ref<BenMingAttrGroup> benming_attr_group, int32_t lv, eBenMingItemState cur_state,
                                bool /*is_detail*/, OnBenMingItemClicked callback) {
  _clicked_callback = std::move(callback);
  _unlock_lv = lv;
  _cur_state = cur_state;
  if (benming_attr_group) _name->SetText(benming_attr_group->_name);
  const bool unlocked = cur_state == eBenMingItemState::Unlocked;
  _name->SetColor(unlocked ? color::White : kLockedNameColor);
  const std::size_t line = unlocked ? 1 : 0;
  // The list is filled in the editor and may be too short; the line then keeps its old picture,
  // but is still scaled below. Index 0 is the locked texture, 1 the unlocked one.
  if (line < _line_texes.size()) {
    _line->SetPicture(_line_texes[line]);
  } else {
    LogError("natal treasure line texture out of range: " + std::to_string(line));
  }
  _line->GetTransform().SetLocalScale(unlocked ? kUnlockedLineScale : kLockedLineScale);
  for (std::size_t i = 0; i < _states.size(); ++i) {
    // The object's index must equal the numeric value of its state, so reordering the enum means
    // reordering this list in the editor.
    if (_states[i]) _states[i]->SetActive(static_cast<int32_t>(i) == static_cast<int32_t>(cur_state));
  }
}

void UnitInfoBenMingItem::OnClicked() {
  // Before Setup has supplied a callback, a click does nothing.
  if (_clicked_callback) _clicked_callback(_unlock_lv, _cur_state);
}

}  // namespace brevink
