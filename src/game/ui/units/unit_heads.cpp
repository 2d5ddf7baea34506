/*
 * Fills two kinds of unit portrait and passes their clicks on to the owner. The small head looks
 * up its name and icon in the unit table by id, while the tall head reads a live UnitControl and
 * consults the character table for the weapon. Setup stores the identity and the callback before
 * it draws, so clicks and getters work even when the drawing stops early. The later setters change
 * only their own part of the head. Both heads draw the quest marker through one shared helper. The
 * labels and pictures that Setup writes must be assigned beforehand.
 */
#include "game/ui/units/unit_heads.hpp"

#include <string>

#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/items/item_base.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

// Alpha stays at 1, so an unselected head darkens without turning transparent.
const Color kUnselectedTint{0.5f, 0.5f, 0.5f, 1.0f};

/// The quest marker shared by both heads: hidden for 0, the state's texture for 1-4, kept otherwise.
void ShowQuestMarker(const Handle<TextureWidget>& marker, const std::vector<Ref<Texture>>& textures, int32_t state) {
  if (!marker) return;
  if (state == 0) {
    marker->Object().SetActive(false);
    return;
  }
  // The marker is shown before the range check, so a state such as 5 or -1 makes it visible with
  // whatever picture it last had.
  marker->Object().SetActive(true);
  if (state < 1 || state > 4) return;
  // States count from 1 and the list from 0: state 3 takes textures[2]. With only three textures,
  // state 4 gives index 3, which is logged and leaves the visible marker with its old picture.
  const auto index = static_cast<std::size_t>(state - 1);
  if (index >= textures.size()) {
    LogError("quest marker texture out of range: " + std::to_string(state));
    return;
  }
  marker->SetPicture(textures[index]);
}

/// The background index of a unit element: Jin..Tu 1-5 take 0-4, HunYuan the sixth; -1 for any other.
int32_t ElementBackgroundIndex(int32_t wuxing) {
  if (wuxing >= 1 && wuxing <= 5) return wuxing - 1;
  // HunYuan is matched by its enum value rather than by a number following Tu, so its background
  // stays at index 5 whatever that value is outside 1-5.
  if (wuxing == static_cast<int32_t>(eUnitWuXingType::HunYuan)) return 5;
  return -1;
}

// Lets a layout leave optional parts unassigned: an empty handle is skipped silently.
void SetActiveIfAny(const Handle<GameObject>& obj, bool active) {
  if (obj) obj->SetActive(active);
}

}  // namespace

void UnitHead::Describe(Type<UnitHead>& type) {
  // The strings are the names by which fields and methods are found through the description, so
  // renaming one breaks whatever looks it up. The click callback is not listed; by name it is set
  // through Setup or SetClickedCallback.
  type.Base<Component>()
      .Field("_name_lb", &UnitHead::_name_lb)
      .Field("_lv_lb", &UnitHead::_lv_lb)
      .Field("_icon", &UnitHead::_icon)
      .Field("_frame", &UnitHead::_frame)
      .Field("_red_point", &UnitHead::_red_point)
      .Field("_quest_state", &UnitHead::_quest_state)
      .Field("_quest_tip_texs", &UnitHead::_quest_tip_texs)
      .Field("_active", &UnitHead::_active)
      .Field("_unit_code", &UnitHead::_unit_code)
      .Field("_character_id", &UnitHead::_character_id)
      .Method("Setup", &UnitHead::Setup)
      .Method("SetRedPointVisibility", &UnitHead::SetRedPointVisibility)
      .Method("SetQuestState", &UnitHead::SetQuestState)
      .Method("SetSelected", &UnitHead::SetSelected)
      .Method("SetShowActive", &UnitHead::SetShowActive)
      .Method("OnClicked", &UnitHead::OnClicked)
      .Method("GetUnitCode", &UnitHead::GetUnitCode)
      .Method("GetCharacterId", &UnitHead::GetCharacterId)
      .Method("SetClickedCallback", &UnitHead::SetClickedCallback);
}
BREVINK_TYPE(UnitHead)

void UnitHeadTall::Describe(Type<UnitHeadTall>& type) {
  // The unit and the two callbacks are not listed as fields. By name, the unit is read through
  // GetUnit and the callbacks are set through their setter methods or Setup.
  type.Base<Component>()
      .Field("_lv_lb", &UnitHeadTall::_lv_lb)
      .Field("_weapon_type_lb", &UnitHeadTall::_weapon_type_lb)
      .Field("_icon", &UnitHeadTall::_icon)
      .Field("_icon_bg", &UnitHeadTall::_icon_bg)
      .Field("_red_point", &UnitHeadTall::_red_point)
      .Field("_quest_state", &UnitHeadTall::_quest_state)
      .Field("_quest_tip_texs", &UnitHeadTall::_quest_tip_texs)
      .Field("_wuxing_sign", &UnitHeadTall::_wuxing_sign)
      .Field("_add_icon", &UnitHeadTall::_add_icon)
      .Field("_bg_texes", &UnitHeadTall::_bg_texes)
      .Field("_star5_bg", &UnitHeadTall::_star5_bg)
      .Field("_shangzhen_text", &UnitHeadTall::_shangzhen_text)
      .Field("_already_shangzhen_text", &UnitHeadTall::_already_shangzhen_text)
      .Field("_weapon_icon", &UnitHeadTall::_weapon_icon)
      .Field("_benming_lv", &UnitHeadTall::_benming_lv)
      .Method("Setup", &UnitHeadTall::Setup)
      .Method("SetRedPointVisibility", &UnitHeadTall::SetRedPointVisibility)
      .Method("SetQuestState", &UnitHeadTall::SetQuestState)
      .Method("OnClicked", &UnitHeadTall::OnClicked)
      .Method("GetUnit", &UnitHeadTall::GetUnit)
      .Method("OnClickAddIcon", &UnitHeadTall::OnClickAddIcon)
      .Method("ShowAddIcon", &UnitHeadTall::ShowAddIcon)
      .Method("RefreshAddState", &UnitHeadTall::RefreshAddState)
      .Method("RefreshIcon", &UnitHeadTall::RefreshIcon)
      .Method("SetClickedCallback", &UnitHeadTall::SetClickedCallback)
      .Method("SetClickAddIconCallback", &UnitHeadTall::SetClickAddIconCallback);
}
BREVINK_TYPE(UnitHeadTall)

void UnitHead::Setup(int32_t unit_code, int32_t character_id, OnUnitHeadClicked onclicked_callback) {
  _unit_code = unit_code;
  _character_id = character_id;
  _onclicked_callback = std::move(onclicked_callback);
  // An id missing from the table is logged and the old name and icon stay, but the new ids and
  // callback are already in place.
  Ref<UnitDataStatic> row = GlobalUnit::Instance().SeekData(unit_code);
  if (!row) {
    LogError("Not Found Unit id " + std::to_string(unit_code));
    return;
  }
  _name_lb->SetText(row->GetName());
  // Clears any level left from the layout or from an earlier use of this head, as Setup receives
  // no level to show.
  _lv_lb->SetText("");
  _icon->SetPicture(row->GetHeadIcon(0));
}

void UnitHead::SetRedPointVisibility(bool visible) { SetActiveIfAny(_red_point, visible); }

void UnitHead::SetQuestState(int32_t state) { ShowQuestMarker(_quest_state, _quest_tip_texs, state); }

void UnitHead::SetSelected(bool is_sel) {
  const Color tint = is_sel ? color::White : kUnselectedTint;
  _name_lb->SetColor(tint);
  _icon->SetColor(tint);
  // Deselecting ends here, which keeps the calls made in the loop below from walking the siblings
  // again and recursing without end.
  if (!is_sel) return;
  // Selection is exclusive only among direct children of one parent. A head without a parent just
  // whitens itself.
  Handle<Transform> parent = GetTransform().Parent();
  if (!parent) return;
  for (Transform* child : parent->Children()) {
    Handle<UnitHead> sibling = child->Object().GetComponent<UnitHead>();
    // Skipping this head matters: otherwise it would grey itself right after being whitened.
    // Children that carry no UnitHead are passed over.
    if (sibling && sibling.Get() != this) sibling->SetSelected(false);
  }
}

void UnitHead::SetShowActive(bool is_active) { SetActiveIfAny(_active, is_active); }

void UnitHead::OnClicked() {
  // The head passes itself, so one callback can serve a whole list and tell the entries apart by
  // GetUnitCode or GetCharacterId.
  if (_onclicked_callback) _onclicked_callback(Handle<UnitHead>(this));
}

void UnitHeadTall::Setup(Handle<UnitControl> unit, OnUnitHeadTallClicked onclicked_callback) {
  _unit = std::move(unit);
  _onclicked_callback = std::move(onclicked_callback);
  // Without a unit the head keeps its previous texts and pictures, while GetUnit returns an empty
  // handle and RefreshIcon does nothing.
  if (!_unit) {
    LogError("tall head without a unit");
    return;
  }
  _lv_lb->SetText(_unit->_data->GetXiuWeiName());
  _icon->SetPicture(_unit->GetHeadTallIcon());
  _wuxing_sign->SetPicture(_unit->GetWuXingIcon());

  Ref<CharacterDataStatic> character = GlobalCharacterTable::Instance().SeekData(_unit->GetUnitId());
  // A missing character row costs only the weapon text and weapon icon, which keep their old
  // content; everything else is still filled in. The None value is never drawn, since both uses
  // are guarded by the row.
  const eItemType weapon_type = character ? character->weapon_type : eItemType::None;
  if (character) {
    _weapon_type_lb->SetText(LocalizationService::Get("ui_" + ItemBase::GetTypeName(weapon_type)));
  } else {
    LogError("Unit not found:" + std::to_string(_unit->GetUnitId()));
  }

  const int32_t bg_index = ElementBackgroundIndex(_unit->_state->_unit_wuxing);
  // An element without a background gives -1 and keeps the current one without a log entry. A
  // known element whose index lies beyond the list is logged: HunYuan needs six textures, so a
  // list of five reports index 5.
  if (bg_index >= 0) {
    if (bg_index < static_cast<int32_t>(_bg_texes.size())) {
      _icon_bg->SetPicture(_bg_texes[static_cast<std::size_t>(bg_index)]);
    } else {
      LogError("element background out of range: " + std::to_string(bg_index));
    }
  }

  _star5_bg->SetActive(_unit->IsStar5());
  if (character) {
    if (Handle<GlobalThings> things = GlobalThings::Instance()) {
      _weapon_icon->SetPicture(things->GetEquipTypeTex(weapon_type));
    }
  }
  const int32_t benming_lv = _unit->GetBenMingLevel();
  // The label's object is switched on or off each time, so a reused head does not show the level
  // of the unit before it. Level 3 shows "3"; 0 or less hides the label and leaves its text alone.
  _benming_lv->Object().SetActive(benming_lv > 0);
  if (benming_lv > 0) _benming_lv->SetText(std::to_string(benming_lv));
}

void UnitHeadTall::SetRedPointVisibility(bool) {}

void UnitHeadTall::SetQuestState(int32_t state) { ShowQuestMarker(_quest_state, _quest_tip_texs, state); }

void UnitHeadTall::OnClicked() {
  if (_onclicked_callback) _onclicked_callback(Handle<UnitHeadTall>(this));
}

void UnitHeadTall::OnClickAddIcon() {
  if (_on_click_add_icon) _on_click_add_icon(Handle<UnitHeadTall>(this));
}

void UnitHeadTall::ShowAddIcon(bool visible) { SetActiveIfAny(_add_icon, visible); }

void UnitHeadTall::RefreshAddState(bool is_in_zhenxing) {
  // The two texts are tied to the add icon: without one, neither is touched. Otherwise they are
  // set to opposite states, so at most one of them is switched on.
  if (!_add_icon) return;
  SetActiveIfAny(_shangzhen_text, !is_in_zhenxing);
  SetActiveIfAny(_already_shangzhen_text, is_in_zhenxing);
}

void UnitHeadTall::RefreshIcon() {
  if (_unit) _icon->SetPicture(_unit->GetHeadTallIcon());
}

}  // namespace brevink
