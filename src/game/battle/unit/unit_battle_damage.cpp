// Taking a hit or a heal: each damage entry goes first to the shield, then to the mana shield, then to
// HP; ChargeHp and ChargeMana are the only writers of HP and MP in battle and carry what losing or
// overfilling them sets off, including the three ways back from 0 HP.
#include <algorithm>
#include <cstdint>

#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/damage_number.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/unit/unit_battle_state.hpp"
#include "game/core/localization_service.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/test_bed.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

namespace {

// Compared with a strict less-than in ChargeMana: 29 of 100 MP counts as low, 31 of 100 does not.
constexpr float kMpLowRatio = 0.3f;
// Also a strict limit: a unit at exactly half its HP or MP does not get the low-value bonus.
constexpr float kHalf = 0.5f;

int64_t Scaled(float scale, int64_t value) { return damage_formulas::ScaleTruncate(scale, value); }

/// The direct scale of `rate` (rate / 10000, 0 when not positive) times value, truncated.
int64_t DirectShare(int32_t rate, int64_t value) { return Scaled(ScaledInteger::GetDirectScale(rate), value); }

/// What a kill gives the living attacker: cooldown, HP and MP.
void RewardKiller(UnitBattleControl& attacker) {
  // The killer's own maximum HP and MP are the bases, so the reward does not depend on how strong
  // the victim was.
  const UnitState& a = attacker.State();
  attacker.AddDamageAction_ReduceCd(a._reduce_cd_after_kill);
  attacker.AddDamageAction_RecoverHp(a._hp_max, a._recover_hp_after_kill_enemy, eDamageInfoTag::DerivedFromDamage);
  attacker.AddDamageAction_RecoverMp(a._mp_max, a._recover_mp_after_kill_enemy, "recover_mp_after_kill_enemy");
}

/// What a hit gives the living attacker: shields from the HP damage, HP and MP, and a JinZhan stack.
void RewardAttackerOnHit(UnitBattleControl& attacker, const DamageInfo& info, int64_t hp_damage) {
  // Each element has its own rate but the same base, the damage that reached HP. A hit fully
  // absorbed by shield or mana therefore passes a base of 0. Rates are not tested here and go on
  // even when they are 0.
  const std::pair<eUnitWuXingType, int32_t> shields[] = {
      {eUnitWuXingType::HunYuan, info._add_hudun_after_damage_convert_rate},
      {eUnitWuXingType::Jin, info._add_jin_hudun_after_damage_convert_rate},
      {eUnitWuXingType::Mu, info._add_mu_hudun_after_damage_convert_rate},
      {eUnitWuXingType::Shui, info._add_shui_hudun_after_damage_convert_rate},
      {eUnitWuXingType::Huo, info._add_huo_hudun_after_damage_convert_rate},
      {eUnitWuXingType::Tu, info._add_tu_hudun_after_damage_convert_rate}};
  for (const auto& [type, rate] : shields) attacker.AddDamageAction_AddHuDun(hp_damage, type, rate);
  const UnitState& a = attacker.State();
  // Share of the attacker's maximum HP, independent of the damage; the second heal below is a
  // share of the damage dealt.
  attacker.AddDamageAction_RecoverHp(a._hp_max, info._recover_hp_on_hit, eDamageInfoTag::DerivedFromDamage);
  attacker.AddDamageAction_RecoverMp(a._mp_max, info._recover_mp_on_hit, "recover_mp_on_hit");
  attacker.AddDamageAction_RecoverHp(hp_damage, info._heal_self_after_damage, eDamageInfoTag::DerivedFromDamage);
  // Works as a switch: a value of 1 or of 5 both add a single use of the state.
  if (info._add_jinzhan_on_hit >= 1) {
    attacker.AddDamageAction_AddState(eStateType::JinZhan, 1, 0, 0, std::nullopt, std::nullopt);
  }
}

}  // namespace

// The element shown comes from the first damage entry, even when the number belongs to a later
// one. Without a first entry the type is None.
void UnitBattleControl::ShowDamagePart(const Ref<DamageInfo>& damage_info, int64_t value, const std::string& prefix,
                                       const DamageTotalValue& result) {
  if (damage_info->_skip_damage_show || !IsHeroShowDamageOn()) return;
  auto show = HeroShowDamage(0, damage_info->_hit_point, damage_info->_hit_dir);
  if (!show) return;
  eDamageType type = damage_info->_damage.empty() || !damage_info->_damage.front()
                         ? eDamageType::None
                         : damage_info->_damage.front()->_type;
  show->Setup(eDamageShowType::Damage, value, type, prefix, "", 0, false, result._is_critical, result._is_kezhi,
              result._is_be_kezhi, "");
}

// Each entry is worked out against the shield, then mana, then HP. Shield and mana change inside
// the loop, so later entries see what earlier ones left. HP damage is summed and applied once
// after the loop, and then the follow-up effects run for the survivor or the dead unit.
int64_t UnitBattleControl::TakeDamage(const Ref<DamageInfo>& damage_info) {
  auto& state = *_unit_state;
  std::string p = damage_info->_prefix;
  if (_is_player_side) p += "-";
  int64_t absorbed = 0;
  int64_t hp_damage = 0;
  int32_t crits = 0;
  for (const auto& entry : damage_info->_damage) {
    if (!entry) continue;
    float ratio = 0;
    // Read again for each entry, because the previous entry may have used up the shield.
    if (_cur_hudun_value >= 1) {
      int64_t s = _cur_hudun_value;
      auto r = Damage::CalculateTotalValueVersusHudun(damage_info, entry);
      RecordDebugDamageInfo(r._debug_damage_info);
      int64_t taken = std::min(r._value, s);
      // Share of this entry spent on the shield. With a shield of 300 and a hit worth 1000 against
      // it, 300 is absorbed and the ratio is 0.3, so 0.7 of the entry goes on to the unit. A share
      // is carried over, not the remaining 700, because the damage against the unit is calculated
      // separately.
      ratio = r._value <= s ? 1.0f : static_cast<float>(s) / static_cast<float>(r._value);
      absorbed += taken;
      if (r._is_critical) ++crits;
      SetHuDunValue(s - taken);
      ShowDamagePart(damage_info, taken, LocalizationService::Get("ui_hudun_absorb_prefix") + p, r);
      // A hit that exactly equals the shield ends here too: the shield drops to 0 and neither mana
      // nor HP is touched.
      if (r._value <= s) continue;
    }
    auto r = Damage::CalculateTotalValueVersusUnit(damage_info, entry, 1.0f - ratio);
    RecordDebugDamageInfo(r._debug_damage_info);
    int64_t v = r._value;
    // At least 1 MP is needed, so a unit without mana takes the whole value on HP.
    if (state._lingli_hudun > 0 && state._mp >= 1) {
      // The rate sets the share mana may pay, and the mana left limits it. With a rate of 5000 and
      // damage of 1000 the share is 500; with 200 MP left, 200 is paid and 800 goes on to HP.
      int64_t m = std::min(state._mp, DirectShare(state._lingli_hudun, v));
      if (m >= 1) {
        ShowDamagePart(damage_info, m, LocalizationService::Get("ui_lingli_absorb_prefix") + p, r);
        // Applied at once, so the next entry finds the reduced mana. Going through ChargeMana also
        // sets off the effects for lost MP.
        ChargeMana(-m, "lingli_hudun");
        v -= m;
      }
    }
    if (r._is_critical) ++crits;
    // Nothing is shown or added when mana or truncation has left less than 1.
    if (v >= 1) {
      hp_damage += v;
      ShowDamagePart(damage_info, v, p, r);
    }
  }
  // Must be read before ChargeHp, which can empty the bar or refill it through a revival; the
  // return value needs the HP from before the hit.
  int64_t hp_before = state._hp;
  // One call for the whole hit, so a hit with several entries can use up at most one revival.
  ChargeHp(-hp_damage);
  Handle<UnitBattleControl> attacker = damage_info->_attacker;
  bool attacker_alive = attacker && attacker->_unit_state->_hp >= 1;
  // Tested after ChargeHp, so a unit that was just revived counts as a survivor and gets the
  // states and marks of the hit.
  if (state._hp != 0) {
    DoAddState(damage_info);
    DoAddAttachState(damage_info);
    AddDamageAction_ChanceToRemoveDebuff(damage_info->_chance_to_remove_debuff);
    DoTriggerStateAfterDamage(damage_info, hp_damage);
    DoTriggerStateAfterDamagePassive(damage_info, hp_damage);
    DoTriggerStateOnGetHit();
  } else {
    // The death state is entered before the killer is rewarded.
    _state_manager->ChangeState(*this, eUnitBattleState::Dead);
    if (attacker_alive) RewardKiller(*attacker);
  }
  // Outside the branch above, so a killing blow earns the on-hit rewards as well as the kill
  // reward, and the victim's counter-states can still reach the attacker.
  if (attacker_alive) {
    RewardAttackerOnHit(*attacker, *damage_info, hp_damage);
    DoAddStateToAttackerOnGetHit(attacker, eStateType::ShiMing, state._add_state_shiming_to_attacker_on_get_hit);
    DoAddStateToAttackerOnGetHit(attacker, eStateType::BingLeng, state._add_state_bingleng_to_attacker_on_get_hit);
  }
  DoHealTeammateAfterDamage(damage_info, hp_damage);
  DoRecoverHpMpToTeammateAfterCritical(damage_info, crits);
  DoAddHuiXiangAfterCriticalDamage(damage_info, crits);
  DoRecoverMpAfterCriticalDamage(damage_info, crits);
  _need_refresh_hud_show = true;
  RefreshSkillButtonShow();
  // Reports the full HP damage, including the part beyond the HP that was left, unlike the return
  // value below.
  if (!_is_player_side) BattleLinks::ReportDirectDamage(hp_damage);
  // Overkill is cut off: 500 damage to a unit with 200 HP counts as 200, plus whatever the shield
  // absorbed.
  return absorbed + std::min(hp_damage, hp_before);
}

// The enhancement is applied first and the halving afterwards, so RuoLiao also halves the bonus.
// The displayed number is this final amount, even when part of it does not fit under the HP
// maximum.
void UnitBattleControl::TakeHeal(const Ref<HealInfo>& heal_info) {
  const std::string& p = heal_info->_prefix;
  int64_t amount = heal_info->_total_value;
  // Auras of the unit's side and its own bonus are added into one rate and applied once, not
  // multiplied one after the other.
  int32_t f = BattleLinks::SumAuraValue(eAuraType::HealEnhance, _is_player_side) + _unit_state->_hp_recover_enhance;
  if (f > 0) amount = Scaled(ScaledInteger::GetAdditiveScale(f), amount);
  auto receiver = heal_info->_defender;
  if (receiver && receiver->_battle_unit_hud && receiver->_battle_unit_hud->HaveState(eStateType::RuoLiao)) {
    // Integer division: a heal of 101 becomes 50.
    amount /= 2;
  }
  ChargeHp(amount);
  if (!heal_info->_skip_damage_show && IsHeroShowDamageOn()) {
    if (auto show = HeroShowDamage(0, std::nullopt, std::nullopt)) {
      show->Setup(eDamageShowType::Heal, amount, eDamageType::None, p, p, 0, false, false, false, false, "");
    }
  }
  DoAddState(heal_info);
  AddDamageAction_ChanceToRemoveDebuff(heal_info->_chance_to_remove_debuff);
  // Based on the heal's power, not on the amount adjusted above, so neither the heal bonus nor
  // RuoLiao changes the mana given here.
  AddDamageAction_RecoverMp(heal_info->_final_power, heal_info->_recover_mp_rate, "heal_info._recover_mp");
  _need_refresh_hud_show = true;
  RefreshSkillButtonShow();
}

// The raw sum is kept beside the clamped one because the excess of a heal is measured from it.
// With the test bench's HP freeze on, nothing happens at all, including revivals and recovery
// effects.
void UnitBattleControl::ChargeHp(int64_t amount) {
  auto bench = TestBed::Instance();
  if (bench && bench->_freeze_hp) return;
  auto& state = *_unit_state;
  int64_t before = state._hp;
  // Saturating: a heal that saturated to the 64-bit maximum must not wrap round to an empty bar.
  int64_t raw = 0;
  if (__builtin_add_overflow(before, amount, &raw)) raw = amount > 0 ? INT64_MAX : INT64_MIN;
  int64_t clamped = std::min(state._hp_max, std::max<int64_t>(raw, 0));
  state._hp = clamped;
  if (amount < 0) {
    // Tried in order until one succeeds, so a unit with several revivals keeps the later ones for
    // the next time it reaches 0.
    if (state._hp == 0 && !DoBuXiZhiYan() && !DoReviveHpWhenZero()) DoDaDaoZaoHua();
    // Measured from the clamped value and not from state._hp, which a revival may just have
    // raised. A unit with 80 HP that takes 200 has lost 80, revived or not.
    int64_t lost = before - clamped;
    if (lost > 0 && state._recover_mp_after_lost_hp > 0) {
      AddDamageAction_RecoverMp(lost, state._recover_mp_after_lost_hp, "recover_mp_after_lost_hp");
    }
  } else if (amount > 0) {
    // With 900 of 1000 HP, a heal of 300 gives a raw 1200, so 200 is the base for the Tu shield.
    // The result is negative when the heal fits.
    int64_t overflow = raw - state._hp_max;
    if (overflow > 0 && state._add_tu_hudun_on_charge_hp_overflow > 0) {
      AddDamageAction_AddHuDun(overflow, eUnitWuXingType::Tu, state._add_tu_hudun_on_charge_hp_overflow);
    }
  }
}

// Gains are enhanced before the log line, so the log shows the amount that is then added. The
// recovery effects use the MP really lost after clamping, not the amount asked for.
void UnitBattleControl::ChargeMana(int64_t amount, const std::string& debug_tag) {
  auto& state = *_unit_state;
  if (amount > 0) {
    // Taken before MP changes, so the low-MP bonus depends on the level before this gain.
    int32_t f = GetMpRecoverEnhance();
    if (f > 0) amount = Scaled(ScaledInteger::GetAdditiveScale(f), amount);
  }
  if (_is_player_side) {
    auto bench = TestBed::Instance();
    if (bench && bench->_log_player_side_charge_mana_value) {
      LogInfo(Format("[{0}] {1} charge mana: {2}", debug_tag, Object().Name(), amount));
    }
  }
  int64_t before = state._mp;
  int64_t raw = 0;
  if (__builtin_add_overflow(before, amount, &raw)) raw = amount > 0 ? INT64_MAX : INT64_MIN;
  state._mp = std::min(state._mp_max, std::max<int64_t>(raw, 0));
  // A charge of -50 on a unit with 20 MP loses 20, and the effects below are based on 20.
  int64_t lost = before - state._mp;
  if (amount < 0 && lost > 0) {
    if (state._recover_hp_after_lost_mp > 0) {
      AddDamageAction_RecoverHp(lost, state._recover_hp_after_lost_mp, eDamageInfoTag::DerivedFromDamage);
    }
    if (state._add_tu_hudun_after_lost_mp > 0) {
      AddDamageAction_AddHuDun(lost, eUnitWuXingType::Tu, state._add_tu_hudun_after_lost_mp);
    }
  }
  // Division in float: a unit without MP has a ratio that is not a number and never counts as low.
  if (Ratio(state._mp, state._mp_max) < kMpLowRatio && _battle_unit_hud &&
      _battle_unit_hud->GetStateUseTime(eStateType::RecoverMpOnMpLow) > 0) {
    // Reached after gains as well as losses: a unit that rises from 10 to 20 of 100 MP is still
    // low and triggers the state.
    _battle_unit_hud->TriggerState(Handle<UnitBattleControl>(this), eStateType::RecoverMpOnMpLow);
  }
  _need_refresh_hud_show = true;
  RefreshSkillButtonShow();
}

float UnitBattleControl::Ratio(int64_t value, int64_t max) {
  // Both sides are converted before dividing; integer division would give 0 for each partly filled
  // bar.
  return static_cast<float>(value) / static_cast<float>(max);
}

// The HP and MP conditions are independent and add up. With a base of 1000 and bonuses of 500
// each, a unit below half in both gets 2000 before auras.
int32_t UnitBattleControl::GetMpRecoverEnhance() const {
  const auto& state = *_unit_state;
  int32_t f = state._mp_recover_enhance;
  if (state._mp_recover_enhance_when_hp_low_50 > 0 && Ratio(state._hp, state._hp_max) < kHalf) {
    f += state._mp_recover_enhance_when_hp_low_50;
  }
  if (state._mp_recover_enhance_when_mp_low_50 > 0 && Ratio(state._mp, state._mp_max) < kHalf) {
    f += state._mp_recover_enhance_when_mp_low_50;
  }
  return f + BattleLinks::SumAuraValue(eAuraType::MpRecoverEnhance, _is_player_side);
}

// Depends on the state's remaining uses, not on _max_revive_count. The state's value is a rate in
// parts of 10000: 2500 with 5000 maximum HP restores 1250.
bool UnitBattleControl::DoBuXiZhiYan() {
  if (!_battle_unit_hud || _battle_unit_hud->GetStateUseTime(eStateType::BuXiZhiYan) < 1) return false;
  auto& state = *_unit_state;
  int32_t v = FloatToInt(_battle_unit_hud->GetStateValue(eStateType::BuXiZhiYan));
  // At least 1 HP, so a small rate truncated to 0 cannot leave the unit at 0 after this method has
  // reported success; at most the maximum.
  state._hp = std::min(std::max<int64_t>(1, DirectShare(v, state._hp_max)), state._hp_max);
  _battle_unit_hud->ReduceStateUseTime(eStateType::BuXiZhiYan, 0);
  ShowGeneralTip(LocalizationService::Get("battle_tip_bu_xi_zhi_yan"), 0, std::nullopt, std::nullopt);
  return true;
}

// Restores a share of maximum HP, at least 1, as long as the counter is below the limit.
bool UnitBattleControl::DoReviveHpWhenZero() {
  auto& state = *_unit_state;
  if (state._revive_hp_when_zero <= 0 || _revive_hp_when_zero_count >= _max_revive_count) return false;
  ++_revive_hp_when_zero_count;
  state._hp = std::min(std::max<int64_t>(1, DirectShare(state._revive_hp_when_zero, state._hp_max)), state._hp_max);
  ShowGeneralTip(LocalizationService::Get("battle_tip_nie_pan_jue"), 0, std::nullopt, std::nullopt);
  return true;
}

// Refills both bars completely. MP is written directly, so the gain is not enhanced and does not
// run the low-MP check in ChargeMana.
bool UnitBattleControl::DoDaDaoZaoHua() {
  auto& state = *_unit_state;
  if (state._da_dao_zao_hua_revive <= 0 || _da_dao_zao_hua_revive_count >= _max_revive_count) return false;
  ++_da_dao_zao_hua_revive_count;
  state._hp = state._hp_max;
  state._mp = state._mp_max;
  ShowGeneralTip(LocalizationService::Get("battle_tip_da_dao_zao_hua"), 0, std::nullopt, std::nullopt);
  return true;
}

void UnitBattleControl::RecordDebugDamageInfo(const Ref<DebugDamageInfo>& info) {
  auto bench = TestBed::Instance();
  if (!info || !bench || !bench->_debug_damage_calculation || !GetEngine().App().IsEditor()) return;
  // The oldest record is dropped before the new one is added, so the list never grows past the
  // limit through this method.
  if (static_cast<int32_t>(_recent_take_damages.size()) >= _max_recent_take_damage) {
    _recent_take_damages.erase(_recent_take_damages.begin());
  }
  _recent_take_damages.push_back(info);
}

}  // namespace brevink
