// The unit's frame: the ultimate pause, its state, attack energy and cool-downs, and the hooks around a
// cast.
#include <algorithm>

#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/unit/unit_battle_states.hpp"
#include "game/core/scaled_integer.hpp"
#include "game/core/test_bed.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/units/model/unit_model_control.hpp"

namespace brevink {

namespace {

constexpr float kZhenDangSpeed = 0.7f;
constexpr float kOverBurdenSpeed = 0.5f;
// Multiplied by the stack count before scaling: two stacks make -600.
constexpr int32_t kAttachMuSlowPerStack = -300;
constexpr int32_t kAttachTuSlowPerStack = -500;
constexpr int32_t kHuiXiangPerStack = 1000;  // 10 % more damage for the next ultimate
// Rates count in ten-thousandths, so this one means the whole amount.
constexpr int32_t kFullRate = 10000;

}  // namespace

// Freezes this unit while some unit casts an ultimate, and returns true for a frame to be skipped.
// Units casting an ultimate themselves are exempt, so several can run at once. Without a test bed
// instance the pause is off.
bool UnitBattleControl::UpdateJueJiPause() {
  auto bench = TestBed::Instance();
  bool pause = bench && bench->_enable_jueji_pause && BattleLinks::CastingAngerSkillUnitCount() > 0 &&
               CurrentState() != eUnitBattleState::CastingAngerSkill;
  if (pause) {
    if (_battle_model) _battle_model->SetStopUpdate(true);
    // Remembers that the pause froze the model, so the thaw below runs once and does not lift a
    // stop set for another reason.
    _frozen_by_jueji_pause = true;
    return true;
  }
  if (_frozen_by_jueji_pause) {
    _frozen_by_jueji_pause = false;
    // A stunned unit stays frozen until its stun ends.
    if (_battle_model && CurrentState() != eUnitBattleState::YunXuan) _battle_model->SetStopUpdate(false);
  }
  return false;
}

void UnitBattleControl::BattleUpdate(float delta_time) {
  // A paused unit skips everything: state, energy, cool-downs and HUD.
  if (UpdateJueJiPause()) return;
  _state_manager->Update(*this, delta_time);
  if (_battle_unit_hud) _battle_unit_hud->BattleUpdate(delta_time, Handle<UnitBattleControl>(this));
}

// An attack speed value of 150 adds 1.5 energy per second. There is no upper limit here; starting
// a cast resets the energy to zero.
void UnitBattleControl::UpdateAtkingEnergy(float delta_time) { _atking_energy += GetAttackSpeed() * delta_time; }

void UnitBattleControl::UpdateSkillCd(float delta_time, const Ref<SkillData>& exclude_skill) {
  for (const auto& skill : _unit_state->_skills) {
    // The excluded skill is the one being cast. A cool-down may end slightly below zero, which is
    // why readiness is tested with <= 0.
    if (!skill || skill == exclude_skill || skill->_current_cd <= 0) continue;
    skill->_current_cd -= delta_time;
    RefreshSkillButtonShow();
  }
}

void UnitBattleControl::Tick(float delta_time, const Ref<SkillData>& exclude_skill) {
  UpdateAtkingEnergy(delta_time);
  UpdateSkillCd(delta_time, exclude_skill);
}

// Slowing states multiply rather than add: a value of 200 gives 2.0, ZhenDang makes it 1.4, and
// ShenShiOverBurden on top of that 0.7.
float UnitBattleControl::GetAttackSpeed() const {
  float speed = static_cast<float>(_unit_state->_attack_speed) / 100.0f;
  if (_battle_unit_hud) {
    if (_battle_unit_hud->HaveState(eStateType::ZhenDang)) speed *= kZhenDangSpeed;
    if (_battle_unit_hud->HaveState(eStateType::ShenShiOverBurden)) speed *= kOverBurdenSpeed;
    if (int32_t n = _battle_unit_hud->GetStateUseTime(eStateType::AttachMu); n > 0) {
      speed *= ScaledInteger::GetAdditiveScale(kAttachMuSlowPerStack * n);
    }
    if (int32_t m = _battle_unit_hud->GetStateUseTime(eStateType::AttachTu); m > 0) {
      speed *= ScaledInteger::GetAdditiveScale(kAttachTuSlowPerStack * m);
    }
  }
  if (_is_player_side) {
    auto bench = TestBed::Instance();
    if (bench && bench->_use_attack_speed_multi) speed *= bench->_attack_speed_multi;
  }
  return speed;
}

// Turns stacked states into boosts on this cast's time line, so it has to run before the time
// line's first update. Without a HUD, which holds the states, nothing is added.
void UnitBattleControl::OnPreCastSkill(TimeLine& skill_timeline, const Ref<SkillData>& /*skill*/,
                                       eSkillMainType skill_type) {
  if (!_battle_unit_hud) return;
  auto& hud = *_battle_unit_hud;
  int32_t h = hud.GetStateUseTime(eStateType::HuiXiang);
  if (skill_type == eSkillMainType::Anger && h > 0) {
    // Three stacks add 3000, or 30 % damage; the stacks are then used up, so they count for one
    // ultimate.
    skill_timeline.AddDamageEnhance2(h * kHuiXiangPerStack);
    hud.RemoveStateByType(eStateType::HuiXiang);
  }
  int32_t l = hud.GetStateUseTime(eStateType::LingYan);
  // Applies to basic skills and ultimates alike, and the LingYan stacks are kept.
  if (l > 0 && _unit_state->_chi_yan_zhi_xin > 0) skill_timeline.AddDamageEnhance2(l * _unit_state->_chi_yan_zhi_xin);
  int32_t j = hud.GetStateUseTime(eStateType::JinZhan);
  if (j > 0 && skill_type == eSkillMainType::Anger) {
    // The stacks are spent only when the table row is found, so a missing row does not cost them.
    if (auto row = GlobalFaQiPropertyTable::Instance().SeekData(eFaQiPropertyType::Epic_JinZhanQiang)) {
      skill_timeline.SetAddAllWuXingDamageFaHui(j * row->base_value);
      hud.RemoveStateByType(eStateType::JinZhan);
    }
  }
}

// Runs only for casts played to their end; the casting states skip it when the cast was cut short.
void UnitBattleControl::OnCastSkillCompletely(const Ref<SkillData>& skill, eSkillMainType skill_type) {
  if (skill_type == eSkillMainType::Basic) {
    if (_unit_state->_add_hp_after_attack > 0) {
      AddDamageAction_RecoverHp(_unit_state->_add_hp_after_attack, kFullRate, eDamageInfoTag::DerivedFromDamage);
    }
    if (_unit_state->_add_mp_after_attack > 0) {
      AddDamageAction_RecoverMp(_unit_state->_add_mp_after_attack, kFullRate, "add_mp_after_attack");
    }
  }
  if (!skill) return;
  int32_t r = skill->SumAttrValue(eGongFaAttr::GongFa_RecoverHP);
  // The summed attribute serves as the rate: 500 on a maximum health of 2000 restores 100.
  if (r > 0) AddDamageAction_RecoverHp(_unit_state->_hp_max, r, eDamageInfoTag::DerivedFromDamage);
}

void UnitBattleControl::OnRequestCastJueJi(const Handle<BattleSkillButtonControl>& /*sender*/, bool /*by_auto_cast*/) {
  auto state = CurrentState();
  // Other states refuse the request. An ultimate in progress must be among them, because Setup
  // would overwrite its data and the exit would then clear the new cast.
  if (state != eUnitBattleState::Idle && state != eUnitBattleState::CastingSkill) return;
  auto skill = PeekJueJi();
  if (!skill || skill->_current_cd > 0 || !skill->_timeLine) return;
  auto targets = FindBattleTargets(Handle<UnitBattleControl>(this), skill->_timeLine->MainAction(), *skill, false);
  // Without a target nothing is spent: mana and cool-down are touched only when the state is
  // entered.
  if (targets.empty()) return;
  auto& casting = _state_manager->Allocate<CastingAngerSkillState>(eUnitBattleState::CastingAngerSkill);
  casting.Setup(*this, skill, std::move(targets));
  _state_manager->ChangeState(*this, &casting);
}

void UnitBattleControl::EnterEnemyUnitAppearState() {
  _state_manager->ChangeState(*this, eUnitBattleState::EnemyUnitAppear);
}

void UnitBattleControl::EnterPlayerUnitAppearState() {
  _state_manager->ChangeState(*this, eUnitBattleState::PlayerUnitAppear);
}

}  // namespace brevink
