// What a hit sets off besides the HP it removes: states fired on the defender, teammates healed, stacks
// for critical hits, element marks on the target, counter-states on the attacker; the area a LingYan
// state fires; and the unit's running damage total.
#include <algorithm>

#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/utils.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// The full chance in parts of 10000, and the largest chance used in one roll by DoAddAttachState.
constexpr int32_t kFullRate = 10000;
constexpr int32_t kResistAttachChance = 6600;  // a restrained element is resisted 66 % of the time

// An empty handle counts as not alive, so callers need no separate null test.
bool IsAlive(const Handle<UnitBattleControl>& unit) { return unit && unit->State()._hp >= 1; }

// Returns 0 for damage types other than the five elements, which makes the caller skip the mark.
int32_t AttachRate(const DamageInfo& info, eDamageType type) {
  switch (type) {
    case eDamageType::Jin: return info._attach_jin;
    case eDamageType::Mu: return info._attach_mu;
    case eDamageType::Shui: return info._attach_shui;
    case eDamageType::Huo: return info._attach_huo;
    case eDamageType::Tu: return info._attach_tu;
    default: return 0;
  }
}

}  // namespace

// Fires each listed state on the defender as many times as its count says: a count of 3 triggers
// it three times. Needs damage that reached HP, so a hit fully absorbed by shield or mana fires
// nothing here.
void UnitBattleControl::DoTriggerStateAfterDamage(const Ref<DamageInfo>& damage_info, int64_t final_damage) {
  auto defender = damage_info->_defender;
  if (final_damage <= 0 || !defender || !defender->_battle_unit_hud ||
      !damage_info->_trigger_state_after_damage_times) {
    return;
  }
  // A copy: triggering may change the shared map's owner's states, never this walk.
  auto times = *damage_info->_trigger_state_after_damage_times;
  for (const auto& [type, n] : times) {
    // The handle is tested before each trigger, because an earlier one may have removed the unit.
    for (int32_t i = 0; i < n && defender; ++i) defender->_battle_unit_hud->TriggerState(defender, type);
  }
}

// Unlike the method above, this does not look at the damage amount, so a surviving defender
// triggers HpRecover even when its shield took the whole hit.
void UnitBattleControl::DoTriggerStateAfterDamagePassive(const Ref<DamageInfo>& damage_info, int64_t /*final_damage*/) {
  auto defender = damage_info->_defender;
  if (!defender || defender->_unit_state->_trigger_state_hp_recover_on_get_hit <= 0 || !defender->_battle_unit_hud) {
    return;
  }
  defender->_battle_unit_hud->TriggerState(defender, eStateType::HpRecover);
}

// The base is the unit's maximum MP, so the gain is the same for light and heavy hits.
void UnitBattleControl::DoTriggerStateOnGetHit() {
  if (_unit_state->_recover_mp_on_get_hit > 0) {
    AddDamageAction_RecoverMp(_unit_state->_mp_max, _unit_state->_recover_mp_on_get_hit, "recover_mp_on_get_hit");
  }
}

void UnitBattleControl::DoAddStateToAttackerOnGetHit(const Handle<UnitBattleControl>& attacker, eStateType state_type,
                                                     int32_t chance) {
  if (!attacker) return;
  // Use count and duration are the defaults of the state type, with the type's interval as the
  // duration. The chance is passed on unrolled.
  attacker->AddDamageAction_AddState(chance, state_type, StateData::GetDefaultUseTimes(state_type),
                                     StateData::GetInterval(state_type), 0, std::nullopt, std::nullopt);
}

// Heals one teammate of the attacker, picked by the low-HP target rule, for a share of the HP
// damage. Absorbed damage gives no heal.
void UnitBattleControl::DoHealTeammateAfterDamage(const Ref<DamageInfo>& damage_info, int64_t final_damage) {
  if (final_damage <= 0 || damage_info->_heal_teammate_after_damage <= 0 || !damage_info->_defender) return;
  // The side is derived from the defender, so this still works when the attacker's handle is
  // empty.
  bool attacker_side = !damage_info->_defender->_is_player_side;
  auto mates = FindBattleTargets(attacker_side, eSkillTarget::TeammateHPLow, 1);
  if (mates.empty()) return;
  auto heal = MakeRef<HealInfo>();
  heal->_tags = {eDamageInfoTag::Direct};
  heal->_attacker = damage_info->_attacker;
  heal->_defender = mates.front();
  heal->_value = HealInfo::CalculateValue(final_damage, damage_info->_heal_teammate_after_damage,
                                          damage_info->_active_heal_enhance);
  heal->_total_value = heal->_value;
  // Handed to the battle's damage list and not applied here, so the teammate's HP is unchanged
  // when this method returns.
  BattleLinks::AddDamageInfo(heal);
}

// Every critical gives each teammate both HP and MP, measured against that teammate's own maximum.
// Two criticals with three teammates make six HP and six MP recoveries.
void UnitBattleControl::DoRecoverHpMpToTeammateAfterCritical(const Ref<DamageInfo>& damage_info,
                                                             int32_t critical_damage_count) {
  int32_t rate = damage_info->_recover_hp_mp_to_teammate_after_critical;
  if (critical_damage_count <= 0 || rate <= 0 || !damage_info->_defender) return;
  // Looked up once before the loops, so all criticals of a hit benefit the same group.
  auto mates = FindBattleTargets(!damage_info->_defender->_is_player_side, eSkillTarget::TeammateAll, -1);
  for (int32_t i = 0; i < critical_damage_count; ++i) {
    for (const auto& mate : mates) {
      if (!mate) continue;
      mate->AddDamageAction_RecoverHp(mate->_unit_state->_hp_max, rate, eDamageInfoTag::DerivedFromDamage);
      mate->AddDamageAction_RecoverMp(mate->_unit_state->_mp_max, rate, "recover_hp_mp_to_teammate_after_critical");
    }
  }
}

// Adds one use for each critical; the value in damage_info is a switch and not a count. A dead or
// missing attacker gets nothing.
void UnitBattleControl::DoAddHuiXiangAfterCriticalDamage(const Ref<DamageInfo>& damage_info,
                                                         int32_t critical_damage_count) {
  auto attacker = damage_info->_attacker;
  if (!IsAlive(attacker) || damage_info->_add_huixiang_after_critical_damage <= 0) return;
  for (int32_t i = 0; i < critical_damage_count; ++i) {
    attacker->AddDamageAction_AddState(eStateType::HuiXiang, 1, 0, 0, std::nullopt, std::nullopt);
  }
}

void UnitBattleControl::DoRecoverMpAfterCriticalDamage(const Ref<DamageInfo>& damage_info,
                                                       int32_t critical_damage_count) {
  auto attacker = damage_info->_attacker;
  if (!IsAlive(attacker)) return;
  // Read from the attacker's current attributes, not from damage_info, so a change made after the
  // hit was launched counts.
  int32_t rate = attacker->_unit_state->_recover_mp_after_critical_damage;
  if (rate <= 0) return;
  for (int32_t i = 0; i < critical_damage_count; ++i) {
    attacker->AddDamageAction_RecoverMp(attacker->_unit_state->_mp_max, rate, "recover_mp_after_critical_damage");
  }
}

void UnitBattleControl::DoAddAttachState(const Ref<DamageInfo>& damage_info) {
  for (const auto& entry : damage_info->_damage) {
    if (entry) DoAddAttachState(damage_info, *entry);
  }
}

// Marks the defender with the element of one damage entry. The attach rate may exceed 10000 and is
// then split into several rolls, so one entry can add more than one mark.
void UnitBattleControl::DoAddAttachState(const Ref<DamageInfo>& damage_info, const Damage& damage) {
  auto defender = damage_info->_defender;
  if (!defender) return;
  int32_t a = AttachRate(*damage_info, damage._type);
  if (a <= 0) return;
  auto w = static_cast<eUnitWuXingType>(defender->_unit_state->_body_wuxing);
  // A body of the same element as the damage is never marked.
  if (damage._type == Utils::GetDamageTypeFromWuXing(w)) return;
  eStateType state = Utils::GetAttachStateTypeFromDamageType(damage._type);
  bool restrained = GlobalWuXingXiangKeTable::Instance().IsBeKeZhi(damage._type, w);
  while (a > 0) {
    // A rate of 25000 is rolled as 10000, 10000 and 5000. At least 1 is subtracted each time, so
    // the loop ends.
    int32_t c = std::min(a, kFullRate);
    if (Utils::GetRandomizeResult(c)) {
      // The resistance is rolled apart for each mark that succeeded, so some marks of an entry can
      // be resisted while others stick. A resisted one shows a tip in place of the state.
      if (restrained && Utils::GetRandomizeResult(kResistAttachChance)) {
        defender->ShowResistAttach(static_cast<int32_t>(damage._type), damage_info->_hit_point, damage_info->_hit_dir);
      } else {
        // The chance was already rolled above, so the full rate is passed to avoid weighing it a
        // second time.
        defender->AddDamageAction_AddState(kFullRate, state, 1, 0, 0, std::nullopt, std::nullopt);
      }
    }
    a -= c;
  }
}

// Runs the state's skill as a cast without a target unit, aimed at a position. The two cast hooks
// enclose the creation of the area, and the closing one runs even when there is no prefab or the
// area could not be created.
void UnitBattleControl::FireAoeOnTriggerState(const Ref<StateData>& state) {
  if (_unit_state->_hp <= 0 || !state || !state->_skill) return;
  auto skill = state->_skill;
  // The skill's timeline is cloned so that Init and the cast hook work on this cast's own copy and
  // not on the one stored in the skill. A skill without a timeline gets an empty one, because the
  // context and the hook need an object.
  auto time_line = skill->_timeLine ? skill->_timeLine->Clone() : MakeRef<TimeLine>();
  time_line->Init(*skill, true, skill->GetManaCost(_unit_state->_mp));
  // Falls back to the unit's own position when the model or its fire point is missing.
  Vector3 position = _battle_model && _battle_model->_fire_point ? _battle_model->_fire_point->Position() : Position();
  auto ctx = MakeRef<TimeLineActionContext>();
  ctx->Setup(time_line, Handle<UnitBattleControl>(this), skill, {MakeRef<SkillTargetPosition>(position)});
  OnPreCastSkill(*time_line, skill, skill->_type);
  if (state->_aoe_prefab) {
    auto made = Utils::Instance()->QuickInstantiate(state->_aoe_prefab, BattleLinks::UnitParent());
    if (made) {
      made->Transform().SetPosition(position);
      if (auto area = made->GetComponent<AreaOfEffect>()) {
        // The damage data is built from the context, so the context must be set up before this
        // point.
        area->Setup(Handle<UnitBattleControl>(this), BattleLinks::CreateAttackerDamageInfoBase(*ctx, nullptr));
      }
    }
  }
  OnCastSkillCompletely(skill, skill->_type);
}

}  // namespace brevink
