// A unit's set-up when it enters a battle: map states, opening shields, standing states, team auras,
// starting mana and health levels.
#include <algorithm>
#include <array>
#include <limits>

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/test_bed.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"

namespace brevink {

using namespace damage_formulas;

namespace {

// Pairs a field of UnitState with the shield type it feeds. The member pointer lets one loop read
// all six amounts; a new opening shield needs a row and a larger array size.
struct OpeningShield {
  int32_t UnitState::* amount;
  eUnitWuXingType type;
};
constexpr std::array<OpeningShield, 6> kOpeningShields{{
    {&UnitState::_hudun_on_battle_begin, eUnitWuXingType::HunYuan},
    {&UnitState::_jin_hudun_on_battle_begin, eUnitWuXingType::Jin},
    {&UnitState::_mu_hudun_on_battle_begin, eUnitWuXingType::Mu},
    {&UnitState::_shui_hudun_on_battle_begin, eUnitWuXingType::Shui},
    {&UnitState::_huo_hudun_on_battle_begin, eUnitWuXingType::Huo},
    {&UnitState::_tu_hudun_on_battle_begin, eUnitWuXingType::Tu},
}};

// Pairs an aura type with the UnitState field that holds its strength, read through the member
// pointer when the unit is set up.
struct TeamAura {
  eAuraType type;
  int32_t UnitState::* value;
};
constexpr std::array<TeamAura, 14> kTeamAuras{{
    {eAuraType::JinDamageEnhance, &UnitState::_jin_damage_enhance_to_all_teammate},
    {eAuraType::MuDamageEnhance, &UnitState::_mu_damage_enhance_to_all_teammate},
    {eAuraType::ShuiDamageEnhance, &UnitState::_shui_damage_enhance_to_all_teammate},
    {eAuraType::HuoDamageEnhance, &UnitState::_huo_damage_enhance_to_all_teammate},
    {eAuraType::TuDamageEnhance, &UnitState::_tu_damage_enhance_to_all_teammate},
    {eAuraType::AttachShui, &UnitState::_attach_shui_to_all_enemy},
    {eAuraType::HealEnhance, &UnitState::_heal_enhance_to_all_teammate},
    {eAuraType::MpRecoverEnhance, &UnitState::_mp_recover_enhance_to_all_teammate},
    {eAuraType::ReduceJueJiCd, &UnitState::_reduce_jueji_cd_to_all_teammate},
    {eAuraType::AddShuiHuDun, &UnitState::_add_shui_hudun_to_all_teammate},
    {eAuraType::RecoverHp, &UnitState::_recover_hp_to_all_teammate},
    {eAuraType::RecoverMp, &UnitState::_recover_mp_to_all_teammate},
    {eAuraType::AddKeZhiDamage, &UnitState::_add_kezhi_damage_to_all_teammate},
    {eAuraType::KeZhiAlwaysEnabled, &UnitState::_kezhi_always_enabled_to_all_teammate},
}};

Ref<StateData> NewState(eStateType type, int64_t value, float duration, int32_t use_times) {
  auto state = MakeRef<StateData>();
  state->_type = type;
  state->_value = value;
  state->_duration = duration;
  state->_use_time = use_times;
  return state;
}

/// Adds a state carried by the unit for the battle, with the type's interval and default uses.
void AddStandingState(UnitBattleControl& unit, eStateType type, int32_t value) {
  // Zero or a negative value means the unit lacks the state, so nothing is added.
  if (value > 0) {
    unit.AddState(NewState(type, value, StateData::GetInterval(type), StateData::GetDefaultUseTimes(type)));
  }
}

}  // namespace

// Amounts of zero or less are ignored, which lets the caller pass every table row unchecked.
// `unit` must not be null.
void BattleManager::AddHuDunOnBattleBegin(Handle<UnitBattleControl> unit, eUnitWuXingType type, int64_t value) {
  if (value > 0) unit->AddHuDun(type, value);
}

void BattleManager::AddAutoRecoverState(eStateType state_type, int32_t value, Handle<UnitBattleControl> unit) {
  if (value <= 0) return;
  float duration = StateData::GetInterval(state_type);
  // A positive override replaces the type's own interval, for health and mana recovery alike. The
  // state has unlimited uses, so it is not used up during the battle.
  if (unit->State()._jiqi_interval_override > 0) duration = unit->State()._jiqi_interval_override;
  unit->AddState(NewState(state_type, value, duration, StateData::infinite_use_time));
}

// Builds the health levels, each from the one before, so the factor compounds. With a maximum of
// 1000, a factor of 0.5 and 3 levels, the values are 1000, 500 and 250 and the new maximum is
// 1750; a unit at 900 had a deficit of 100 and ends at 1650. Call it once per set-up: a second run
// would take the summed maximum as its first level.
void BattleManager::SetupMultiLevelHp(Handle<UnitBattleControl> unit, UnitState& s) {
  // Keeps what a shield took from health: the sum replaces the maximum, the deficit stays.
  const int64_t deficit = std::max<int64_t>(s._hp_max - s._hp, 0);
  s._hp_level_values.clear();
  int64_t h = s._hp_max;
  int64_t sum = 0;
  for (int32_t i = 0; i < s._hp_level_total; ++i) {
    s._hp_level_values.push_back(h);
    // Compared by subtraction, because adding first would already overflow. The sum then stays at
    // the largest 64-bit value and no further levels are built.
    if (h > std::numeric_limits<int64_t>::max() - sum) {
      LogError("HP数值溢出。请检查基础HP与多重HP参数。 " + (unit ? unit->Name() : std::string()));
      sum = std::numeric_limits<int64_t>::max();
      break;
    }
    sum += h;
    // A level of zero or less cannot be fought through, and later levels would be built from it,
    // so the loop ends here.
    if (h <= 0) {
      LogError("HP数值溢出。请检查基础HP与多重HP参数。 " + (unit ? unit->Name() : std::string()));
      break;
    }
    h = FloatToInt64(s._hp_level_factor * static_cast<float>(h));
  }
  // Without levels the loop adds nothing; the old maximum is kept instead of becoming 0.
  if (s._hp_level_total <= 0) sum = s._hp_max;
  s._hp_max = sum;
  // At least 1, so a deficit as large as the sum does not bring the unit in dead.
  s._hp = std::max<int64_t>(sum - deficit, 1);
}

// The order matters. Maximum health is raised first, so that shields cut from health use the
// raised value; the health levels come near the end, when the cost of those shields is known.
void BattleManager::SetupUnitOnBattleBegin(Handle<UnitBattleControl> unit) {
  if (!unit) return;
  UnitState& s = unit->State();
  const bool side = unit->IsPlayerSide();

  // The two map bonuses are added together and applied once, so they do not multiply each other. A
  // bonus also refills health; without one the unit keeps the health it came with.
  const int32_t hp_bonus = battle_links::MapStateSum(eBattleMapStateType::AddHpMax, side) +
                           battle_links::MapStateSum(eBattleMapStateType::MoYan, side);
  if (hp_bonus > 0) {
    s._hp_max = ScaleTruncate(Additive(hp_bonus), s._hp_max);
    s._hp = s._hp_max;
  }
  const int32_t mp_bonus = battle_links::MapStateSum(eBattleMapStateType::AddMpMax, side);
  if (mp_bonus > 0) {
    s._mp_max = ScaleTruncate(Additive(mp_bonus), s._mp_max);
    s._mp = s._mp_max;
  }

  if (Handle<TestBed> bench = TestBed::Instance();
      bench && !side && bench->_add_hudun_to_enemy_value_on_battle_begin > 0) {
    AddHuDunOnBattleBegin(unit, bench->_add_hudun_to_enemy_type_on_battle_begin,
                          bench->_add_hudun_to_enemy_value_on_battle_begin);
  }
  for (const OpeningShield& shield : kOpeningShields) AddHuDunOnBattleBegin(unit, shield.type, s.*shield.amount);

  if (s._tu_hudun_from_hp > 0) {
    // Trades health for a shield of the same size: with 1000 health and a cut of 300, the unit
    // gets a shield of 300 and stays at 700. SetupMultiLevelHp later keeps that gap of 300.
    const int64_t c = ScaleTruncate(Direct(std::min(s._tu_hudun_from_hp, 10000)), s._hp);
    if (c > 0) unit->AddHuDun(eUnitWuXingType::Tu, c);
    s._hp = std::max<int64_t>(s._hp - c, 1);
  }
  // Read after all opening shields are given, so the periodic amount is a share of their total. A
  // unit without a shield gets no such state.
  if (unit->GetHuDunValue() > 0 && s._periodic_tu_hudun > 0) {
    const int64_t v = ScaleTruncate(Direct(s._periodic_tu_hudun), unit->GetHuDunValue());
    if (v > 0) unit->AddState(NewState(eStateType::PeriodicTuHuDun, v, 0, 0));
  }
  if (s._periodic_tu_hudun_from_cur_hp > 0) {
    unit->AddState(NewState(eStateType::PeriodicTuHuDunFromCurHp, s._periodic_tu_hudun_from_cur_hp, 0, 0));
  }

  for (const TeamAura& aura : kTeamAuras) TryAddAuraByValue(unit, aura.type, s.*aura.value);

  // Added directly because its value is 0, which AddStandingState would refuse.
  if (s._shenshi_overburden) unit->AddState(NewState(eStateType::ShenShiOverBurden, 0, 0, 1));
  AddAutoRecoverState(eStateType::HpRecover, s._hp_recover, unit);
  AddAutoRecoverState(eStateType::MpRecover, s._mp_recover, unit);
  AddStandingState(*unit, eStateType::FenTian, s._get_state_fentian_on_battle_begin);
  AddStandingState(*unit, eStateType::RecoverMpOnMpLow, s._recover_mp_on_mp_low);
  AddStandingState(*unit, eStateType::BuXiZhiYan, s._buxi_zhiyan);

  // Sets the starting mana whatever the steps above left: full with the flag, else half, so a
  // maximum of 100 starts at 50.
  s._mp = s._full_mp_on_battle_begin > 0 ? s._mp_max : s._mp_max / 2;
  SetupMultiLevelHp(unit, s);
  unit->BattleBeginSetCd();
  // Asked for last, when health, mana and shields have their final values.
  unit->RequestRefreshHudShow();
}

}  // namespace brevink
