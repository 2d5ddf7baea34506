/*
 * Drives one unit's skill button in battle: icon, cool-down, castable look, selection, damage
 * figure and the auto-cast switch. Setup resets the cached values and SetUnitBattleControl links
 * the fighting unit. LateUpdate then polls the target count, and RefreshShow compares the unit's
 * current values with the cached ones so that widgets are touched only when something changed.
 * Cast and selection clicks go out through callbacks; the auto-cast choice is stored in the
 * player's preferences under the unit id.
 */
#include "game/battle/hud/battle_skill_button_control.hpp"

#include <cmath>

#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/server/app_data.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"

namespace brevink {

namespace {

// About 0.71 per channel, the tint of icons whose skill cannot be cast.
constexpr float kGrey = 180.0f / 255.0f;
constexpr float kDeadPanelAlpha = 0.5f;
// Local height of the content while selected; deselecting returns it to 0.
constexpr float kSelectedRise = 100;
constexpr float kSelectSeconds = 0.25f;

Color Rgba(int r, int g, int b, int a) {
  return Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
               static_cast<float>(a) / 255.0f);
}

// Types 1 to 5 have their own colour; any other value maps to entry 0, so the lookup cannot leave
// the table.
size_t WuXingColorIndex(eUnitWuXingType type) {
  auto index = static_cast<int32_t>(type);
  return index >= 1 && index <= 5 ? static_cast<size_t>(index) : 0;
}

}  // namespace

// Indexed through WuXingColorIndex. Entry 0 has zero alpha, so a unit without a known type gets an
// invisible background.
const std::array<Color, 6> BattleSkillButtonControl::_wuxing_type_colors{
    Rgba(0, 0, 0, 0),        Rgba(255, 227, 85, 255), Rgba(93, 180, 119, 255),
    Rgba(80, 197, 226, 255), Rgba(207, 95, 95, 255),  Rgba(185, 147, 76, 255)};

// Besides the widgets, the three click handlers are described, so that they can be bound by name.
// The linked unit, the cached values and the callbacks are left out.
void BattleSkillButtonControl::Describe(Type<BattleSkillButtonControl>& type) {
  type.Field("_content_p", &BattleSkillButtonControl::_content_p)
      .Field("_shine_border", &BattleSkillButtonControl::_shine_border)
      .Field("_skill_icon", &BattleSkillButtonControl::_skill_icon)
      .Field("_skill_icon_bg", &BattleSkillButtonControl::_skill_icon_bg)
      .Field("_skill_cd_mask", &BattleSkillButtonControl::_skill_cd_mask)
      .Field("_skill_cd_lb", &BattleSkillButtonControl::_skill_cd_lb)
      .Field("_selected_sign", &BattleSkillButtonControl::_selected_sign)
      .Field("_alpha_panels", &BattleSkillButtonControl::_alpha_panels)
      .Field("_head_icon", &BattleSkillButtonControl::_head_icon)
      .Field("_wuxing_bg", &BattleSkillButtonControl::_wuxing_bg)
      .Field("_hud_control", &BattleSkillButtonControl::_hud_control)
      .Field("_dps_lb", &BattleSkillButtonControl::_dps_lb)
      .Field("_auto_cast", &BattleSkillButtonControl::_auto_cast)
      .Method("OnClickCastSkill", &BattleSkillButtonControl::OnClickCastSkill)
      .Method("OnClickAutoCast", &BattleSkillButtonControl::OnClickAutoCast)
      .Method("OnClickSelectUnit", &BattleSkillButtonControl::OnClickSelectUnit);
}

void BattleSkillButtonControl::Setup(const Handle<UnitControl>& unit) {
  // These caches belong to the previous unit. Together with `_is_first_show` below, clearing them
  // makes the next RefreshShow paint everything, even where a new value happens to equal an old
  // one.
  _skill = nullptr;
  _skill_cur_cd = 0;
  _skill_full_cd = 0;
  _skill_target_count = 0;
  _battle_state = eUnitBattleState::Idle;
  _refresh_required = true;
  _is_first_show = true;
  _is_selected = false;
  if (_head_icon && unit) _head_icon->SetMainTexture(unit->GetHeadTallIcon());
  if (_dps_lb) _dps_lb->Object().SetActive(AppData::Instance()._battle_dps);
  // Without a unit the id is 0, and the auto-cast choice is then loaded under that id.
  _unit_id = unit ? unit->GetUnitId() : 0;
  _command_state = LoadAutoCastAngerSkill(_unit_id);
  RefreshAutoCastShow();
}

// An empty handle unlinks the button: RefreshShow then does nothing and the button counts as dead
// or destroyed. The background keeps its last colour.
void BattleSkillButtonControl::SetUnitBattleControl(const Handle<UnitBattleControl>& unit) {
  _unit = unit;
  _unit_model = unit ? unit->GetBattleModel() : Handle<UnitModelControl>();
  if (_wuxing_bg && unit) {
    _wuxing_bg->SetColor(_wuxing_type_colors[WuXingColorIndex(static_cast<eUnitWuXingType>(unit->GetBodyWuXing()))]);
  }
}

void BattleSkillButtonControl::OnClickCastSkill() {
  LogInfo("on click.");
  // The button does not cast by itself; `false` tells the receiver that the player asked, not the
  // auto-cast.
  if (_on_request_cast_skill) _on_request_cast_skill(Handle<BattleSkillButtonControl>(this), false);
}

void BattleSkillButtonControl::OnClickAutoCast() {
  _command_state =
      _command_state == eBattleCommandState::Auto ? eBattleCommandState::Manual : eBattleCommandState::Auto;
  // Saved at each toggle, so the next Setup for the same unit id restores the choice.
  SaveAutoCastAngerSkill(_unit_id, _command_state);
  RefreshAutoCastShow();
}

void BattleSkillButtonControl::OnClickSelectUnit() {
  if (_on_choosed) _on_choosed(Handle<BattleSkillButtonControl>(this));
}

// Takes the same route as a click but passes the caller's flag on. Without a callback the request
// is dropped.
void BattleSkillButtonControl::RequestCastSkill(bool by_auto_cast) {
  if (_on_request_cast_skill) _on_request_cast_skill(Handle<BattleSkillButtonControl>(this), by_auto_cast);
}

void BattleSkillButtonControl::SetSelected(bool is_selected) {
  if (_selected_sign) _selected_sign->SetActive(is_selected);
  if (_unit_model) _unit_model->ShowOrHideSelectedSign(is_selected);
  // The signs are set on each call, but the move starts only on a change, so selecting a selected
  // button does not restart it.
  if (is_selected != _is_selected && _content_p) {
    GetEngine().Service<Tweens>().MoveLocalAxis(_content_p->Object(), eTweenAxis::Y, is_selected ? kSelectedRise : 0,
                                                TweenOptions::Over(kSelectSeconds, eEase::InOutSine));
  }
  _is_selected = is_selected;
}

bool BattleSkillButtonControl::IsUnitDeadOrDestroy() const {
  // A button that has not been linked to a unit yet also counts as dead.
  return !_unit || _unit->CurrentState() == eUnitBattleState::Dead;
}

void BattleSkillButtonControl::RefreshDpsShow(float total_elapsed_seconds) {
  std::string text = "0";
  // The time check prevents a division by zero; until time has passed the label shows 0 and
  // nothing is reported.
  if (_unit && total_elapsed_seconds > 0) {
    // An average over the whole elapsed time, not a recent rate: 5000 damage in 10 seconds gives
    // 500.
    int64_t dps = FloatToInt64(static_cast<double>(_unit->TotalDamagePoint()) / total_elapsed_seconds);
    text = Utils::GetNumberStr(static_cast<double>(dps), 2);
    BattleLinks::ReportAvgDamage(dps);
  }
  if (_dps_lb) _dps_lb->SetText(LocalizationService::Get("ui_dps") + " " + text);
}

void BattleSkillButtonControl::RefreshCanCastShow(float skill_cur_cd, eUnitBattleState battle_state,
                                                  int32_t skill_target_count) {
  // Needs a finished cool-down, a unit that is not dead, in YunXuan or already casting, and at
  // least one target. With the cool-down over but no target in reach the button stays grey.
  bool castable = skill_cur_cd <= 0 && battle_state != eUnitBattleState::Dead &&
                  battle_state != eUnitBattleState::YunXuan && battle_state != eUnitBattleState::CastingAngerSkill &&
                  skill_target_count > 0;
  // On the first show `_can_cast_skill` may already equal the new value, so the flag forces the
  // tint to be applied.
  if (_is_first_show || castable != _can_cast_skill) {
    _can_cast_skill = castable;
    Color tint = castable ? color::White : Color(kGrey, kGrey, kGrey, 1);
    if (_skill_icon) _skill_icon->SetColor(tint);
    if (_skill_icon_bg) _skill_icon_bg->SetColor(tint);
    if (_shine_border) _shine_border->SetActive(castable);
  }
  // Kept outside the check above: a unit that dies during its cool-down was not castable before
  // either, yet its panels still have to fade.
  bool dead = battle_state == eUnitBattleState::Dead;
  if (_skill_cd_lb) _skill_cd_lb->SetEnabled(!dead);
  for (const auto& panel : _alpha_panels) {
    if (panel) panel->SetAlpha(dead ? kDeadPanelAlpha : 1.0f);
  }
  if (_skill_cd_mask) _skill_cd_mask->SetEnabled(!dead);
}

int32_t BattleSkillButtonControl::GetSkillTargetCount() const {
  if (!_unit) return 0;
  auto skill = _unit->PeekJueJi();
  // A skill without a timeline or a main action has nothing to find targets with, so it counts 0
  // and cannot be cast.
  if (!skill || !skill->_timeLine || skill->_timeLine->MainAction() == nullptr) return 0;
  return CountBattleTargets(_unit, skill->_timeLine->MainAction(), *skill);
}

void BattleSkillButtonControl::LateUpdate() {
  int32_t n = GetSkillTargetCount();
  // Targets change as units move or die, without any change on this unit, so the count is polled
  // every frame. Other changes reach the widgets only when `_refresh_required` is set.
  if (_is_first_show || n != _skill_target_count) _refresh_required = true;
  if (!_refresh_required) return;
  _refresh_required = false;
  RefreshShow();
}

void BattleSkillButtonControl::RefreshShow() {
  // Returns before `_is_first_show` is cleared, so LateUpdate keeps asking for a refresh until a
  // unit is linked.
  if (!_unit) return;
  auto skill = _unit->PeekJueJi();
  float cur = 0;
  float full = 0;
  if (skill) {
    cur = skill->_current_cd;
    // The full cool-down depends on the unit's reduction and side, so it can change while the
    // skill stays the same.
    full = skill->GetCalculatedCastCd(_unit->State()._reduce_jueji_cd, _unit->IsPlayerSide());
  }
  auto state = _unit->CurrentState();
  int32_t n = GetSkillTargetCount();
  if (_is_first_show || cur != _skill_cur_cd || state != _battle_state || n != _skill_target_count) {
    RefreshCanCastShow(cur, state, n);
  }
  if (_is_first_show || skill != _skill || cur != _skill_cur_cd || full != _skill_full_cd) RefreshSkillShow(skill);
  // The new values are stored only after both comparisons; storing them earlier would hide the
  // changes from the second one.
  _skill = skill;
  _skill_cur_cd = cur;
  _skill_full_cd = full;
  _battle_state = state;
  _skill_target_count = n;
  _is_first_show = false;
}

void BattleSkillButtonControl::RefreshSkillShow(const Ref<SkillData>& skill) {
  if (!skill) {
    if (_skill_icon) _skill_icon->Object().SetActive(false);
    return;
  }
  if (_skill_icon) {
    _skill_icon->Object().SetActive(true);
    // The icon is found by the skill's type number, so type 12 loads "GongFaIcon/12".
    auto icon = GetEngine().Service<Resources>().Load<Texture>("GongFaIcon/" + std::to_string(skill->_gongfa_type));
    _skill_icon->SetMainTexture(icon);
  }
  if (_skill_icon_bg) {
    if (auto row = GlobalGongFaTable::SeekCommonData(skill->_gongfa_main_type, skill->_gongfa_type)) {
      const auto& bgs = GlobalThings::Instance()->_item_skill_icon_bgs;
      auto index = static_cast<size_t>(row->GetSkillType());
      // With no table row, or a skill type beyond the list, the previous background stays.
      if (index < bgs.size()) _skill_icon_bg->SetMainTexture(bgs[index]);
    }
  }
  if (_skill_cd_lb) _skill_cd_lb->SetText(FormatCdString(skill->_current_cd));
  // Computed with the same inputs as in RefreshShow, so the mask matches the value that triggered
  // the redraw. With 4 seconds left of 10 the mask is filled to 0.4.
  float full = skill->GetCalculatedCastCd(_unit ? _unit->State()._reduce_jueji_cd : 0, _unit && _unit->IsPlayerSide());
  // A zero full cool-down divides to infinity or NaN; neither is above 0 once the cool-down is over.
  float fill = skill->_current_cd / full;
  bool shown = fill > 0;
  if (_skill_cd_mask) {
    _skill_cd_mask->SetFillAmount(shown ? fill : 0.0f);
    _skill_cd_mask->Object().SetActive(shown);
  }
  // The label goes away together with the mask, so a finished cool-down shows no "0.0".
  if (_skill_cd_lb) _skill_cd_lb->Object().SetActive(shown);
}

void BattleSkillButtonControl::RefreshAutoCastShow() {
  if (!_auto_cast) return;
  _auto_cast->SetColor(_command_state == eBattleCommandState::Auto ? color::White : Color(0.5f, 0.5f, 0.5f, 1));
}

// Whole seconds are rounded up, so 3.2 shows as 4; below one second a single decimal is kept, so
// 0.5 shows as 0.5.
std::string BattleSkillButtonControl::FormatCdString(float cd) {
  if (cd >= 1) return std::to_string(FloatToInt64(std::ceil(cd)));
  return ToText(cd, "F1");
}

// Unit 12 gets the key "auto_cast_anger_skill_12". Changing the prefix would make choices saved
// earlier unreachable.
std::string BattleSkillButtonControl::GetAutoCastAngerSkillKey(int32_t unit_id) {
  return "auto_cast_anger_skill_" + std::to_string(unit_id);
}

eBattleCommandState BattleSkillButtonControl::LoadAutoCastAngerSkill(int32_t unit_id) {
  int32_t value = MyPlayerPrefs::UserInstance().GetInt(GetAutoCastAngerSkillKey(unit_id), 0);
  // Only the number of Manual gives Manual; any other stored number falls back to Auto, so an
  // unexpected value never leaves the state undefined.
  return value == static_cast<int32_t>(eBattleCommandState::Manual) ? eBattleCommandState::Manual
                                                                    : eBattleCommandState::Auto;
}

void BattleSkillButtonControl::SaveAutoCastAngerSkill(int32_t unit_id, eBattleCommandState state) {
  MyPlayerPrefs::UserInstance().SetInt(GetAutoCastAngerSkillKey(unit_id), static_cast<int32_t>(state));
  // Written out at once, so the choice does not depend on a later save.
  MyPlayerPrefs::Save();
}

BREVINK_TYPE(BattleSkillButtonControl)

}  // namespace brevink
