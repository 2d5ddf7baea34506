// The unit's one elemental shield, the geometry of a hit by an area or projectile, the knock-back move,
// and the floating numbers and tips over the unit.
#include <cfloat>
#include <limits>

#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/damage_number.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/i_damage_effect.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/global_things.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

// Shield cap as a multiple of the unit's maximum hp: 1000 hp allows a shield of at most 4000.
constexpr int64_t kHuDunLimitPerMaxHp = 4;
// The push lasts this long whatever the distance, so a longer push is a faster one: 2 units in
// 0.25 s averages 8 units per second.
constexpr float kKnockBackSeconds = 0.25f;

// Drops the height difference, so a direction built from the result lies in the ground plane.
Vector3 Horizontal(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

int64_t UnitBattleControl::GetHuDunValueLimit() const {
  int64_t hp_max = _unit_state->_hp_max;
  // Dividing the maximum instead of multiplying hp_max keeps the test itself from overflowing;
  // signed overflow would be undefined. Past that point the limit saturates.
  if (hp_max > std::numeric_limits<int64_t>::max() / kHuDunLimitPerMaxHp) return std::numeric_limits<int64_t>::max();
  return kHuDunLimitPerMaxHp * hp_max;
}

// Adds to the one shield the unit can hold; a zero or negative value changes nothing. The type is
// settled first, then the sum is stored through SetHuDunValue, which applies the cap, and last the
// visual effect is rebuilt. With 300 of one element held, adding 200 of another gives a HunYuan
// shield of 500, if the cap allows it.
void UnitBattleControl::AddHuDun(eUnitWuXingType type, int64_t value) {
  if (value <= 0) return;
  int64_t s = _cur_hudun_value;
  eUnitWuXingType new_type = type;
  // While this counter is above zero the result is Tu, whatever is held or added, so it is tested
  // before the merge. An empty shield simply takes the incoming type; the s != 0 test matters
  // because _cur_hudun_type keeps its old value when a shield runs out.
  if (_unit_state->_tu_hudun_only > 0) {
    new_type = eUnitWuXingType::Tu;
  } else if (s != 0 && type != _cur_hudun_type) {
    new_type = eUnitWuXingType::HunYuan;  // two elements merge into a mixed shield
  }
  _cur_hudun_type = new_type;
  RequestRefreshHudShow();
  RefreshSkillButtonShow();
  // Saturating sum. Since value is positive here, max - value cannot overflow, and SetHuDunValue
  // then lowers the result to the hp-based cap.
  SetHuDunValue(s > std::numeric_limits<int64_t>::max() - value ? std::numeric_limits<int64_t>::max() : s + value);
  // The old effect goes even when the type is unchanged. Clearing the pointer before the early
  // returns below keeps it from naming a destroyed object when no new effect is made.
  if (_hudun_effect) Destroy(*_hudun_effect);
  _hudun_effect = nullptr;
  std::string name = StateData::GetHuDunEffect(new_type);
  // A type without an effect name still has its shield, only without a visual.
  if (name.empty()) return;
  std::string path = "StateEffects/" + name;
  auto effect = GetEngine().Service<Resources>().LoadTemplate(path);
  if (!effect) {
    LogError(Format("can not load {0} hudun effect prefab at path: {1}", EnumName(new_type), path));
    return;
  }
  // Prefer the animated model as parent, so the effect moves with it; fall back to the unit's own
  // transform when there is no model or no animator.
  Transform* parent = _battle_model && _battle_model->_anim ? &_battle_model->_anim->GetTransform() : &GetTransform();
  _hudun_effect = GetEngine().Instantiate(*effect, parent);
}

// Stores the shield value after limiting it from above, and removes the effect once the value is
// exactly zero. The type is left as it was.
void UnitBattleControl::SetHuDunValue(int64_t value) {
  _cur_hudun_value = std::min(value, GetHuDunValueLimit());
  // The recorded maximum only rises here: a shield that reaches 500 and drops to 200 still has a
  // maximum of 500.
  _max_hudun_value = std::max(_max_hudun_value, _cur_hudun_value);
  RequestRefreshHudShow();
  RefreshSkillButtonShow();
  if (_cur_hudun_value == 0 && _hudun_effect) {
    Destroy(*_hudun_effect);
    _hudun_effect = nullptr;
  }
}

// Changes only the type. The value and an effect already on the unit stay as they are, unlike in
// AddHuDun, which rebuilds the effect.
void UnitBattleControl::SetHuDunType(eUnitWuXingType type) {
  _cur_hudun_type = type;
  RequestRefreshHudShow();
  RefreshSkillButtonShow();
}

// The record is queued before it is complete: the queue runs later in the frame, after this fills it.
void UnitBattleControl::HandleEffectHitUnit(IDamageEffect& effect, const Handle<UnitBattleControl>& target,
                                            const Handle<UnitBattleControl>& source) {
  if (!target || target->_unit_state->_hp <= 0) return;
  auto record = effect.GetDamageInfo();
  if (!record) return;
  // The hit details below are written to the clone, not to the effect's own record, because they
  // belong to this one target.
  auto info = record->Clone();
  info->_defender = target;
  BattleLinks::AddDamageInfo(info);
  float r = target->CapsuleRadius();
  Vector3 effect_position = effect.EffectPosition();
  Vector3 dir = Normalized(Horizontal(target->Position() - effect_position));
  info->_hit_dir = dir;
  // Steps back from the target's centre by its radius, towards the effect. With the effect at
  // (0,0,0), the target at (10,0,0) and r = 0.5, dir is (1,0,0) and the hit point (9.5,0,0). As
  // dir is horizontal, the point keeps the target's height.
  info->_hit_point = target->Position() - r * dir;
  if (info->_knock_back_chance > 0) {
    Vector3 k = effect.FixedKnockBackDir();
    // A fixed direction wins unless it is practically zero. Otherwise the push leads away from the
    // source unit, or from the effect when there is no source. Height is not removed here, unlike
    // for _hit_dir.
    if (Magnitude(k) < FLT_EPSILON) k = target->Position() - (source ? source->Position() : effect_position);
    info->_knock_back_dir = Normalized(k);
  }
}

void UnitBattleControl::KnockBack(Vector3 dir, float distance) {
  // With unit length, distance alone sets how far the unit moves: direction (3,0,4) and distance 2
  // give an offset of (1.2,0,1.6).
  dir = Normalized(dir);
  TweenOptions options;
  options.duration = kKnockBackSeconds;
  GetEngine().Service<Tweens>().MoveTo(Object(), Position() + dir * distance, options);
}

bool UnitBattleControl::IsHeroShowDamageOn() {
  // The default of 1 means the display is on until the preference is stored as 0.
  return MyPlayerPrefs::GlobalInstance().GetInt("battle_damage_show", 1) != 0;
}

// Creates two objects: a marker in the world at the hit position, and the number in the HUD, which
// follows that marker. Returns an empty handle when the number cannot be created, so callers must
// test the result.
Handle<DamageShow> UnitBattleControl::HeroShowDamage(float /*delay*/, std::optional<Vector3> hit_point,
                                                     std::optional<Vector3> /*hit_dir*/) {
  auto things = GlobalThings::Instance();
  auto marker = Utils::Instance()->QuickInstantiate(things->_damage_hit_point_obj, BattleLinks::UnitParent());
  if (marker) {
    Vector3 position = Position();
    // The given hit point is used only for units that are not on the player side. Others take the
    // model's hit point, then its HUD point, and the unit's own position if neither exists.
    if (hit_point && !_is_player_side) {
      position = *hit_point;
    } else if (_battle_model && _battle_model->_hit_point) {
      position = _battle_model->_hit_point->Position();
    } else if (_battle_model && _battle_model->_hud_point) {
      position = _battle_model->_hud_point->Position();
    }
    marker->Transform().SetPosition(position);
  }
  auto number_template = _is_player_side ? things->_damage_show_player : things->_damage_show;
  auto made = Utils::Instance()->QuickInstantiate(number_template, BattleLinks::DamageHudParent());
  if (!made) return {};
  // The number is tied to the marker rather than to the unit; without a marker the follow target
  // is left unset.
  if (auto follow = made->GetComponentInChildren<UIFollowTarget>(true); follow && marker) {
    follow->target = Handle<Transform>(&marker->Transform());
  }
  return made->GetComponent<DamageShow>();
}

// The other tip methods end here. The setting is checked before HeroShowDamage, so nothing is
// instantiated while the display is off. The amount is 0 and the damage type None because the text
// carries the whole message.
void UnitBattleControl::ShowTip(const std::string& text, std::optional<Vector3> hit_point,
                                std::optional<Vector3> hit_dir) {
  if (!IsHeroShowDamageOn()) return;
  auto show = HeroShowDamage(0, hit_point, hit_dir);
  if (show) show->Setup(eDamageShowType::GeneralTip, 0, eDamageType::None, text, "", 0, true, false, false, false, "");
}

void UnitBattleControl::ShowMiss(std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir) {
  ShowTip(LocalizationService::Get("battle_tip_miss"), hit_point, hit_dir);
}

void UnitBattleControl::ShowInvalid(std::optional<Vector3> hit_point, std::optional<Vector3> hit_dir) {
  ShowTip(LocalizationService::Get("battle_tip_invalid"), hit_point, hit_dir);
}

void UnitBattleControl::ShowImmune(eStateType state_type, float /*delay*/, std::optional<Vector3> hit_point,
                                   std::optional<Vector3> hit_dir) {
  // ShowTip makes the same check; doing it here as well skips the text and state name lookups when
  // nothing would be shown.
  if (!IsHeroShowDamageOn()) return;
  ShowTip(Format(LocalizationService::Get("battle_tip_immune_state"), GlobalStateTable::Instance().GetName(state_type)),
          hit_point, hit_dir);
}

void UnitBattleControl::ShowGeneralTip(const std::string& tip, float /*delay*/, std::optional<Vector3> hit_point,
                                       std::optional<Vector3> hit_dir) {
  ShowTip(tip, hit_point, hit_dir);
}

void UnitBattleControl::ShowResistAttach(int32_t wuxing, std::optional<Vector3> hit_point,
                                         std::optional<Vector3> hit_dir) {
  // The number becomes part of the text key: 2 gives battle_tip_resist_attach_2, so each value
  // passed in needs its own localized entry.
  ShowTip(LocalizationService::Get("battle_tip_resist_attach_" + std::to_string(wuxing)), hit_point, hit_dir);
}

}  // namespace brevink
