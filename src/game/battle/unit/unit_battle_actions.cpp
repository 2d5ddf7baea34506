// Effects of battle are queued, not applied where they arise: each becomes a damage action (or, for HP,
// a heal record) in the battle's one queue, which the unit applies when the queue reaches it.
#include <algorithm>
#include <limits>

#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/damage_number.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/unit/unit_battle_state.hpp"
#include "game/core/utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// Rates and chances are counted in ten-thousandths, so 2500 is a quarter. This constant also
// serves as the chance for states added without one.
constexpr int32_t kFullRate = 10000;
constexpr float kFullRateF = 10000.0f;

/// base × rate / 10000 as the game computes it: a single-precision product, truncated.
int64_t RateOf(int64_t base, int32_t rate) {
  // Converting to float before dividing keeps the fraction, where integer division would turn
  // every rate below 10000 into 0. A base of 10 at rate 2500 gives 2.5, truncated to 2.
  return damage_formulas::ScaleTruncate(static_cast<float>(rate) / kFullRateF, base);
}

// Creates an action already bound to its target, so that each queueing method only has to fill in
// the fields of its own action type.
template <class T>
Ref<T> MakeAction(UnitBattleControl& unit) {
  auto action = MakeRef<T>();
  action->_unit = Handle<UnitBattleControl>(&unit);
  return action;
}

}  // namespace

// ---- queueing ----

void UnitBattleControl::AddDamageAction_RemoveState(eStateType state_type) {
  auto action = MakeAction<DA_RemoveState>(*this);
  action->_state_type = state_type;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_AddState(eStateType state_type, int32_t use_times, float duration,
                                                 int64_t value, std::optional<Vector3> hit_point,
                                                 std::optional<Vector3> hit_dir) {
  // Goes through the overload with a chance, so both kinds of request share one action type and
  // one path when applied.
  AddDamageAction_AddState(kFullRate, state_type, use_times, duration, value, hit_point, hit_dir);
}

void UnitBattleControl::AddDamageAction_AddState(int32_t chance, eStateType state_type, int32_t use_times,
                                                 float duration, int64_t value, std::optional<Vector3> hit_point,
                                                 std::optional<Vector3> hit_dir) {
  // The chance is stored, not rolled, here: the roll and the immunity check wait until the action
  // is applied and so see the unit as it is then. The hit point and direction serve only the
  // immunity display.
  auto action = MakeAction<DA_AddState>(*this);
  action->_chance = chance;
  action->_state_type = state_type;
  action->_use_times = use_times;
  action->_duration = duration;
  action->_value = value;
  action->_hit_point = hit_point;
  action->_hit_dir = hit_dir;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_ReduceHpPercent(float reduce_rate) {
  auto action = MakeAction<DA_ReduceHpPercent>(*this);
  action->_reduce_rate = reduce_rate;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_ChanceToRemoveDebuff(int32_t chance) {
  if (chance <= 0) return;
  auto action = MakeAction<DA_ChanceToRemoveDebuff>(*this);
  action->_chance = chance;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_RecoverMp(int64_t power, int32_t recover_rate, const std::string& debug_tag) {
  if (power <= 0 || recover_rate <= 0) return;
  auto action = MakeAction<DA_RecoverMp>(*this);
  action->_power = power;
  action->_recover_rate = recover_rate;
  action->_debug_tag = debug_tag;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_AddHuDun(int64_t base_value, eUnitWuXingType hudun_type, int32_t convert_rate) {
  // Tests the truncated result, not just the inputs: base 3 at rate 3000 comes to 0.9, truncates
  // to 0 and is never queued. The action still carries base and rate, because the amount is worked
  // out again and capped when applied.
  if (RateOf(base_value, convert_rate) < 1) return;
  auto action = MakeAction<DA_AddHuDun>(*this);
  action->_base_value = base_value;
  action->_convert_rate = convert_rate;
  action->_hudun_type = hudun_type;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_ReduceCd(int32_t reduce_rate) {
  if (reduce_rate <= 0) return;
  auto action = MakeAction<DA_ReduceCd>(*this);
  action->_reduce_rate = reduce_rate;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_ConvertHpToHuDun(eUnitWuXingType hudun_type, int32_t convert_rate) {
  if (convert_rate <= 0) return;
  // Only the rate is stored. The HP to convert is read when the action is applied, so hits and
  // heals handled before it count.
  auto action = MakeAction<DA_ConvertHpToHuDun>(*this);
  action->_hudun_type = hudun_type;
  action->_convert_rate = convert_rate;
  BattleLinks::AddDamageAction(action);
}

void UnitBattleControl::AddDamageAction_RecoverHp(int64_t base_value, int32_t recover_rate, eDamageInfoTag tag) {
  if (base_value <= 0 || recover_rate <= 0) return;
  // Healing travels as a record through AddDamageInfo and therefore never reaches TakeAction.
  auto heal = MakeRef<HealInfo>();
  heal->_tags = {tag};
  heal->_defender = Handle<UnitBattleControl>(this);
  heal->SetValue(base_value, recover_rate, 0);
  // Must follow SetValue, because the total is copied from the value as it stands at this point.
  heal->_total_value = heal->_value;
  BattleLinks::AddDamageInfo(heal);
}

// ---- applying ----

void UnitBattleControl::TakeAction(const Ref<DamageAction>& action) {
  // The concrete type is found by trying the casts in turn, and the first match ends the method.
  // An action of a type not listed here is dropped silently, so a new action type needs its own
  // branch as well as a queueing method.
  if (!action) return;
  if (auto a = action.As<DA_RemoveState>()) return DoDamageAction_RemoveState(*a);
  if (auto a = action.As<DA_AddState>()) return DoDamageAction_AddState(*a);
  if (auto a = action.As<DA_ReduceHpPercent>()) return DoDamageAction_ReduceHpPercent(*a);
  if (auto a = action.As<DA_ChanceToRemoveDebuff>()) return DoDamageAction_ChanceToRemoveDebuff(*a);
  if (auto a = action.As<DA_RecoverMp>()) return DoDamageAction_RecoverMp(*a);
  if (auto a = action.As<DA_AddHuDun>()) return DoDamageAction_AddHuDun(*a);
  if (auto a = action.As<DA_ReduceCd>()) return DoDamageAction_ReduceCd(*a);
  if (auto a = action.As<DA_ConvertHpToHuDun>()) return DoDamageAction_ConvertHpToHuDun(*a);
}

void UnitBattleControl::DoDamageAction_RemoveState(const DA_RemoveState& action) {
  // The unit's states are held by its HUD, so without a HUD there is nothing to remove.
  if (_battle_unit_hud) _battle_unit_hud->RemoveStateByType(action._state_type);
}

void UnitBattleControl::DoDamageAction_AddState(const DA_AddState& action) {
  // The roll comes before the immunity check, so a state that fails its chance shows no immunity
  // message.
  if (!Utils::GetRandomizeResult(action._chance)) return;
  if (_unit_state->IsImmuneToState(action._state_type)) {
    ShowImmune(action._state_type, 0, action._hit_point, action._hit_dir);
    return;
  }
  auto state = MakeRef<StateData>();
  state->_type = action._state_type;
  state->_duration = action._duration;
  state->_use_time = action._use_times;
  state->_value = action._value;
  AddState(state);
}

void UnitBattleControl::DoDamageAction_ReduceHpPercent(const DA_ReduceHpPercent& action) {
  // The rate applies to current HP, not the maximum, and is a plain fraction rather than
  // ten-thousandths: 0.25 of 1000 HP is 250. With 3 HP left it truncates to 0 and the method
  // returns without showing anything.
  int64_t damage = damage_formulas::ScaleTruncate(action._reduce_rate, _unit_state->_hp);
  if (damage <= 0) return;
  if (IsHeroShowDamageOn()) {
    if (auto show = HeroShowDamage(0, std::nullopt, std::nullopt)) {
      show->Setup(eDamageShowType::Damage, damage, eDamageType::None, _is_player_side ? "-" : "", "", 0, false, false,
                  false, false, "");
    }
  }
  ChargeHp(-damage);
  if (_unit_state->_hp == 0) _state_manager->ChangeState(*this, eUnitBattleState::Dead);
  RequestRefreshHudShow();
  RefreshSkillButtonShow();
}

void UnitBattleControl::DoDamageAction_ChanceToRemoveDebuff(const DA_ChanceToRemoveDebuff& action) {
  // The chance covers the whole action, and one success removes a single debuff picked at random,
  // not all of them.
  if (!Utils::GetRandomizeResult(action._chance) || !_battle_unit_hud) return;
  auto debuffs = _battle_unit_hud->GetTypeState(false);
  // An empty list has to return before the draw, since there would be no entry to index.
  if (debuffs.empty()) return;
  auto index = GetEngine().Random().Range(0, static_cast<int32_t>(debuffs.size()));
  _battle_unit_hud->RemoveState(debuffs[static_cast<size_t>(index)]);
}

void UnitBattleControl::DoDamageAction_RecoverMp(const DA_RecoverMp& action) {
  // The truncated amount may be 0, as with power 3 at rate 3000. The displays are refreshed
  // whether or not mana was charged.
  if (action._power > 0 && action._recover_rate > 0)
    ChargeMana(RateOf(action._power, action._recover_rate), action._debug_tag);
  RequestRefreshHudShow();
  RefreshSkillButtonShow();
}

// The amount keeps 64 bits: a shield of 2^31 or more is legal once HP maxima are that large.
void UnitBattleControl::DoDamageAction_AddHuDun(const DA_AddHuDun& action) {
  if (action._convert_rate <= 0) return;
  float amount = static_cast<float>(action._convert_rate) / kFullRateF * static_cast<float>(action._base_value);
  if (amount <= 0) return;
  // The cap is read now and limits this one addition: base 2000 at rate 5000 gives 1000, which a
  // limit of 800 cuts to 800. Capping happens in float, before the conversion to an integer.
  amount = std::min(amount, static_cast<float>(GetHuDunValueLimit()));
  AddHuDun(action._hudun_type, FloatToInt64(amount));
}

void UnitBattleControl::DoDamageAction_ReduceCd(const DA_ReduceCd& action) {
  bool changed = false;
  float share = static_cast<float>(action._reduce_rate) / kFullRateF;
  for (const auto& skill : _unit_state->_skills) {
    if (!skill || skill->_type != eSkillMainType::Anger || skill->_current_cd <= 0) continue;
    // Takes a share of the remaining time, not of the full cool-down, so repeated reductions
    // multiply: at rate 2500, 8 becomes 6 and then 4.5. Skills already at 0 are skipped and do not
    // trigger a button refresh.
    skill->_current_cd -= share * skill->_current_cd;
    changed = true;
  }
  if (changed) RefreshSkillButtonShow();
}

// The conversion leaves at least 1 HP: taking HP to 0 here would leave a unit that is neither alive nor dead.
void UnitBattleControl::DoDamageAction_ConvertHpToHuDun(const DA_ConvertHpToHuDun& action) {
  int64_t hp = _unit_state->_hp;
  int64_t amount = RateOf(hp, action._convert_rate);
  // With 100 HP and rate 10000 the amount drops from 100 to 99. With 1 HP it becomes 0, and the
  // next line leaves the unit untouched.
  amount = std::min(amount, hp - 1);
  if (amount <= 0) return;
  ChargeHp(-amount);
  AddHuDun(action._hudun_type, amount);
}

// ---- states ----

void UnitBattleControl::AddState(const Ref<StateData>& state) {
  if (!state) return;
  // Shield types become shield value and never enter the HUD's state list, so they work without a
  // HUD. Only the value is passed on; duration and use count are not.
  if (StateData::IsHuDunType(state->_type)) {
    AddHuDun(StateData::ConvertHuDunType(state->_type), state->_value);
    return;
  }
  Handle<UnitBattleControl> self(this);
  // The effect hangs on the animated model if there is one, otherwise on the unit's own transform.
  auto attach_point = _battle_model && _battle_model->_anim ? Handle<Transform>(&_battle_model->_anim->GetTransform())
                                                            : Handle<Transform>(&GetTransform());
  // These types return here, so they never reach the stun and root handling below.
  if (StateData::IsWuXingAttach(state->_type)) {
    if (_battle_unit_hud) _battle_unit_hud->AddState(self, state, attach_point);
    return;
  }
  // Without a HUD to hold the state its control effect is skipped too, so a unit is not stunned by
  // a state that nothing keeps track of.
  if (!_battle_unit_hud) return;
  _battle_unit_hud->AddState(self, state, attach_point);
  if (state->_type == eStateType::YunXuan || state->_type == eStateType::DongJie) {
    // The check keeps a second stun or freeze from entering the stunned state again while the unit
    // is already in it.
    if (CurrentState() != eUnitBattleState::YunXuan) _state_manager->ChangeState(*this, eUnitBattleState::YunXuan);
  } else if (state->_type == eStateType::JinZu) {
    // Rooting halts the current walk but leaves the unit's battle state as it is.
    if (_battle_model) _battle_model->StopWalk();
  }
}

void UnitBattleControl::DoAddState(const Ref<DamageInfoBase>& info) {
  if (!info || !info->_add_states) return;
  for (const auto& entry : *info->_add_states) {
    if (!entry) continue;
    // Every entry becomes its own action with its own chance, so one hit may apply some of its
    // states and miss others. All of them share the hit point and direction of the record.
    AddDamageAction_AddState(entry->_chance, entry->_state_type, entry->_use_time, entry->_duration, entry->_value,
                             info->_hit_point, info->_hit_dir);
  }
}

}  // namespace brevink
