// The damage queue: records enter at the back and are applied from the front, once a battle frame.
#include <algorithm>
#include <array>

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/damage/unit_reads.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/test_bed.hpp"
#include "platform/base/number.hpp"

namespace brevink {

using unit_reads::HaveState;
using unit_reads::StateUseTime;
using unit_reads::StateValue;

namespace {

// On RollChance's 1/10000 scale, so however high the dodge, a rolled direct hit keeps at least a
// 10% chance to land.
constexpr int32_t kMaxMissChance = 9000;
constexpr float kDefaultKnockBack = 1.2f;
constexpr int32_t kAttachJinEnhancePerUse = 100;
constexpr int32_t kZhuoShangEnhance = 2000;
constexpr float kRongHuiResistLossPerUse = 0.1f;
constexpr int32_t kStateEnhancePerUse = 1000;

// Pairs a bonus field of the hit with the defender state that unlocks it. DealWithDamage walks the
// table, so another bonus of this kind needs only a row and the array size.
struct TargetStateBonus {
  int32_t DamageInfo::* field;
  eStateType state;
};
constexpr std::array<TargetStateBonus, 6> kTargetStateBonuses{{
    {&DamageInfo::_add_damage_to_liuxue_target, eStateType::LiuXue},
    {&DamageInfo::_add_damage_to_ranshao_target, eStateType::RanShao},
    {&DamageInfo::_add_damage_to_zhongdu_target, eStateType::ZhongDu},
    {&DamageInfo::_add_damage_to_bingleng_target, eStateType::BingLeng},
    {&DamageInfo::_add_damage_to_chaoshi_target, eStateType::ChaoShi},
    {&DamageInfo::_add_damage_to_dongjie_target, eStateType::DongJie},
}};

/// What an element's component meets on the defender.
struct ElementDefence {
  eDamageType type;
  int32_t UnitState::* resist;
  int32_t UnitState::* reduce;
  eStateType resist_state;
  eStateType vulnerable_state;
  eBattleMapStateType map_state;
};
// The member pointers let one loop in ResolveComponent serve the five elements. A component whose
// type has no row leaves that loop unchanged.
constexpr std::array<ElementDefence, 5> kElementDefences{{
    {eDamageType::Jin, &UnitState::_jin_resist, &UnitState::_jin_damage_reduce, eStateType::JinResist,
     eStateType::JinVulnerable, eBattleMapStateType::ReduceJinDamage},
    {eDamageType::Mu, &UnitState::_mu_resist, &UnitState::_mu_damage_reduce, eStateType::MuResist,
     eStateType::MuVulnerable, eBattleMapStateType::ReduceMuDamage},
    {eDamageType::Shui, &UnitState::_shui_resist, &UnitState::_shui_damage_reduce, eStateType::ShuiResist,
     eStateType::ShuiVulnerable, eBattleMapStateType::ReduceShuiDamage},
    {eDamageType::Huo, &UnitState::_huo_resist, &UnitState::_huo_damage_reduce, eStateType::HuoResist,
     eStateType::HuoVulnerable, eBattleMapStateType::ReduceHuoDamage},
    {eDamageType::Tu, &UnitState::_tu_resist, &UnitState::_tu_damage_reduce, eStateType::TuResist,
     eStateType::TuVulnerable, eBattleMapStateType::ReduceTuDamage},
}};

// Indexed by the numeric value of eDamageTypeSecond, so the order here must follow that enum.
constexpr std::array<int32_t UnitState::*, 4> kSecondResists{&UnitState::_fengli_resist, &UnitState::_dunji_resist,
                                                             &UnitState::_chuanci_resist, &UnitState::_wuxing_resist};

bool IsGoneOrDead(const Handle<UnitBattleControl>& unit) { return !unit || unit->IsDead(); }

// The side under attack picks the flag of the other side, and without a TestBed no miss is forced.
bool ForcedMiss(const DamageInfo& info) {
  Handle<TestBed> bench = TestBed::Instance();
  if (!bench) return false;
  return info._defender->IsPlayerSide() ? bench->_enemy_side_attack_force_miss : bench->_player_side_attack_force_miss;
}

// Writes the defender's side of the calculation into one component, in place. Resists and _reduce
// are overwritten, but the gain terms and _reduce_d are added to, so a second pass over the same
// component would count those twice.
void ResolveComponent(Damage& c, const DamageInfo& info, const UnitBattleControl& v, int32_t map_reduce_all,
                      int32_t ronghui) {
  const UnitState& s = v.State();
  // Settled first, because the lookups below compare c._type and this placeholder type matches
  // none of them.
  if (c._type == eDamageType::AlwaysKeZhiTarget) c._type = BattleManager::CalculateAlwaysKeZhiTarget(info, c, v);
  c._reduce_d += map_reduce_all;
  if (c._type == eDamageType::None) {
    c._resist = s._physic_resist;
    c._gain_a -= StateValue(v, eStateType::PhysicResist);
    c._gain_a += StateValue(v, eStateType::PhysicVulnerable);
  }
  for (const ElementDefence& e : kElementDefences) {
    if (e.type != c._type) continue;
    c._resist = s.*e.resist;
    c._reduce = s.*e.reduce;
    c._gain_a -= StateValue(v, e.resist_state);
    c._gain_a += StateValue(v, e.vulnerable_state);
    // JinChen raises both Jin and Huo components: a use time of 3 adds 3 * 1000 = 3000 to _gain_a.
    if (e.type == eDamageType::Jin || e.type == eDamageType::Huo) {
      c._gain_a += kStateEnhancePerUse * StateUseTime(v, eStateType::JinChen);
    }
    if (e.type == eDamageType::Huo) c._gain_a += kStateEnhancePerUse * ronghui;
    if (e.type == eDamageType::Tu) c._gain_a += kStateEnhancePerUse * StateUseTime(v, eStateType::ChaoShi);
    c._reduce_d += battle_links::MapStateSum(e.map_state, v.IsPlayerSide());
  }
  // Must follow the choice of _resist above, and covers the physical one too. With ronghui at 3
  // the factor is 0.7, so a resist of 200 becomes about 140; past 10 the factor turns negative and
  // a positive resist is held at 0.
  if (ronghui > 0) {
    const float kept = 1.0f - kRongHuiResistLossPerUse * static_cast<float>(ronghui);
    c._resist = std::max(0, FloatToInt(kept * static_cast<float>(c._resist)));
  }
  const auto second = static_cast<int32_t>(c._type_second);
  // A second type outside 0 to 3 leaves the second terms alone. The same index is an offset into
  // the state enum, so its four resist states and four vulnerable states must run in the order of
  // kSecondResists: index 2 reads FengLiResist + 2.
  if (second >= 0 && second < static_cast<int32_t>(kSecondResists.size())) {
    c._resist_second = s.*kSecondResists[second];
    c._gain_b -= StateValue(v, static_cast<eStateType>(static_cast<int32_t>(eStateType::FengLiResist) + second));
    c._gain_b += StateValue(v, static_cast<eStateType>(static_cast<int32_t>(eStateType::FengLiVulnerable) + second));
  }
}

}  // namespace

// Null records are dropped here and in AddDamageAction, so DrainDamageQueue gets entries with one
// of the two references set.
void BattleManager::AddDamageInfo(Ref<DamageInfoBase> damage_info) {
  if (damage_info) _damage_infos.push_back({std::move(damage_info), nullptr});
}

void BattleManager::AddDamageAction(Ref<DamageAction> action) {
  if (action) _damage_infos.push_back({nullptr, std::move(action)});
}

void BattleManager::DrainDamageQueue() {
  // Runs until the queue is empty, so records added while one is applied are handled in the same
  // drain, behind those already waiting. A record that kept queuing another would keep this loop
  // going.
  while (!_damage_infos.empty()) {
    // Taken off the queue before it is applied, so changes to the queue made by a handler do not
    // touch the record in hand.
    QueuedBattleRecord record = std::move(_damage_infos.front());
    _damage_infos.pop_front();
    if (Ref<DamageInfo> hit = record._info.As<DamageInfo>()) {
      DealWithDamage(hit);
    } else if (Ref<HealInfo> heal = record._info.As<HealInfo>()) {
      DealWithHeal(heal);
    } else if (record._action) {
      DealWithAction(record._action);
    }
    // Done after each record, not once at the end, so the next hit is resolved against corrected
    // use times.
    CorrectStateUseTimesOfBothSides();
  }
}

void BattleManager::CorrectStateUseTimesOfBothSides() {
  // A walk clears every listed flag, and only adding a state raises one; a unit may also come into a list
  // flagged. Without either since the last walk, none is set and the walk, after every record of a crowd,
  // is skipped.
  const std::uint64_t raised = UnitHudInfoControl::FlagsRaised();
  // Sizes alone would miss one unit leaving as another joins, hence the separate joined flag.
  if (!_unit_joined_since_walk && raised == _flags_raised_at_walk && _hero_list.size() == _heroes_at_walk &&
      _enemy_list.size() == _enemies_at_walk) {
    return;
  }
  CorrectStateUseTimes(_hero_list);
  CorrectStateUseTimes(_enemy_list);
  // Stores the count read before the walk, so a flag raised during it makes the next call walk
  // again.
  _flags_raised_at_walk = raised;
  _heroes_at_walk = _hero_list.size();
  _enemies_at_walk = _enemy_list.size();
  _unit_joined_since_walk = false;
}

// Turns a damaging state into an ordinary queued hit. The tag is Period and not Direct, so
// DealWithDamage skips the miss roll but still applies WuDi and the resists. No attacker is set
// here, so no damage points are credited.
void BattleManager::AddStateDamageInfo(const BattleStateControl& state, Handle<UnitBattleControl> carrier) {
  const StateData& data = *state.GetState();
  auto info = MakeRef<DamageInfo>();
  info->_defender = std::move(carrier);
  info->_tags = {eDamageInfoTag::Period};
  info->_prefix = StateData::GetName(data._type);
  auto damage = MakeRef<Damage>();
  damage->_value = data._value;
  switch (data._type) {
    case eStateType::RanShao:
      damage->_type = eDamageType::Huo;
      damage->_type_second = eDamageTypeSecond::WuXing;
      info->_is_ranshao_damage = true;
      break;
    case eStateType::LiuXue:
      damage->_type = eDamageType::Jin;
      damage->_type_second = eDamageTypeSecond::FengLi;
      info->_is_liuxue_damage = true;
      break;
    case eStateType::ZhongDu:
      damage->_type = eDamageType::Mu;
      damage->_type_second = eDamageTypeSecond::WuXing;
      info->_is_zhongdu_damage = true;
      break;
    default: break;
  }
  info->_original_damage_type = damage->_type;
  info->_damage.push_back(damage);
  AddDamageInfo(info);
}

void BattleManager::AddStateHealInfo(const BattleStateControl& state, Handle<UnitBattleControl> carrier) {
  const StateData& data = *state.GetState();
  auto heal = MakeRef<HealInfo>();
  heal->_defender = std::move(carrier);
  heal->_tags = {eDamageInfoTag::Period};
  heal->_prefix = StateData::GetName(data._type);
  // Other state types still queue a record, but with its value left at the default.
  if (data._type == eStateType::HpRecover || data._type == eStateType::HuiChun) heal->_value = data._value;
  heal->_skip_damage_show = data._type == eStateType::HpRecover;
  AddDamageInfo(heal);
}

// Works in a fixed order: miss, WuDi, bonuses, defender terms, knock-back, damage. An early return
// skips the rest, so a missed hit neither knocks back nor earns damage points. Moving a roll
// changes which random numbers the later ones get.
void BattleManager::DealWithDamage(const Ref<DamageInfo>& damage_info) {
  DamageInfo& info = *damage_info;
  if (IsGoneOrDead(info._defender)) return;
  UnitBattleControl& v = *info._defender;
  const UnitState& s = v.State();
  info._defender_level = s._level;

  if (info.ContainsTag(eDamageInfoTag::Direct)) {
    int32_t miss = info._miss_chance + s._dodge_chance;
    if (s._add_dodge_chance_when_have_state_lingyan > 0 && HaveState(v, eStateType::LingYan)) {
      miss += s._add_dodge_chance_when_have_state_lingyan;
    }
    // The parts are summed before the cap: 6000 + 2500 + 1000 = 9500 becomes 9000.
    miss = std::min(miss, kMaxMissChance);
    // ForcedMiss comes first, so a forced miss uses up no random number.
    if (ForcedMiss(info) || battle_links::RollChance(miss)) {
      v.ShowMiss(info._hit_point, info._hit_dir);
      return;
    }
  }
  if (HaveState(v, eStateType::WuDi)) {
    v.ShowInvalid(info._hit_point, info._hit_dir);
    return;
  }

  // From here on the bonuses are written into the record itself, so a record must be dealt only
  // once.
  if (info._add_damage_to_boss > 0 && v.IsBoss()) info._damage_enhance += info._add_damage_to_boss;
  for (const TargetStateBonus& bonus : kTargetStateBonuses) {
    if (info.*bonus.field > 0 && HaveState(v, bonus.state)) info._damage_enhance += info.*bonus.field;
  }
  // Scales with the number of entries returned: a bonus of 300 with 4 entries adds 1200. Without a
  // HUD controller the count is 0.
  if (info._add_damage_to_debuff_target > 0) {
    Handle<UnitHudInfoControl> hud = v.GetBuffController();
    const auto debuffs = hud ? static_cast<int32_t>(hud->GetTypeState(false).size()) : 0;
    info._damage_enhance += info._add_damage_to_debuff_target * debuffs;
  }
  info._damage_enhance += kAttachJinEnhancePerUse * StateUseTime(v, eStateType::AttachJin);
  if (HaveState(v, eStateType::ZhuoShang)) info._damage_enhance += kZhuoShangEnhance;

  // This sum and ronghui depend on the defender alone, so they are read once and shared by the
  // components.
  const int32_t map_reduce_all =
      battle_links::MapStateSum(eBattleMapStateType::ReduceAllWuXingDamage, v.IsPlayerSide());
  const int32_t ronghui = StateUseTime(v, eStateType::RongHui);
  for (const Ref<Damage>& c : info._damage) {
    if (c) ResolveComponent(*c, info, v, map_reduce_all, ronghui);  // an empty slot is skipped, as TakeDamage does
  }

  // The order saves draws: a failed first roll or an immune target ends the test before the resist
  // roll.
  if (battle_links::RollChance(info._knock_back_chance) && !s._immune_to_knock_back &&
      !battle_links::RollChance(s._resist_to_knock_back)) {
    // A distance of 0 or less is replaced by the default of 1.2.
    v.KnockBack(info._knock_back_dir, info._knock_back_distance <= 0 ? kDefaultKnockBack : info._knock_back_distance);
  }
  // Must come after the components are resolved, since the record is passed on as a whole. The
  // returned amount is what the attacker is credited with.
  const int64_t dealt = v.TakeDamage(damage_info);
  if (info._attacker) info._attacker->AddDamagePoint(dealt);
}

void BattleManager::DealWithHeal(const Ref<HealInfo>& heal_info) {
  if (IsGoneOrDead(heal_info->_defender)) return;
  // The total is worked out when the heal is applied, not when it is queued, and before TakeHeal
  // receives the record.
  heal_info->CalculateTotalValue();
  heal_info->_defender->TakeHeal(heal_info);
}

void BattleManager::DealWithAction(const Ref<DamageAction>& action) {
  // Tested at apply time: a unit alive when the action was queued may have died from an earlier
  // record in the same drain.
  if (IsGoneOrDead(action->_unit)) return;
  action->_unit->TakeAction(action);
}

void BattleManager::CorrectStateUseTimes(const UnitList& units) {
  for (const Handle<UnitBattleControl>& unit : units) {
    if (!unit) continue;
    Handle<UnitHudInfoControl> hud = unit->GetBuffController();
    if (!hud || !hud->IsNeedCorrectStateUseTime()) continue;
    // Cleared before the correction, so a flag raised while correcting stays set for the next
    // walk.
    hud->ClearFlagNeedCorrectStateUseTime();
    hud->CorrectStateUseTime(unit);
  }
}

}  // namespace brevink
