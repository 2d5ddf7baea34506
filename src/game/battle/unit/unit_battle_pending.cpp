// Bodies that wait for the battle controller, the damage records, the states and the unit HUD.
#include <optional>

#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/hud/damage_number.hpp"
#include "game/battle/projectiles/effect_single_target.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/unit/unit_battle_states.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

using U = UnitBattleControl;
using OptV = std::optional<Vector3>;

// ---- skill targets ----
Vector3 SkillTargetUnit::CurPosition() const { return _unit ? _unit->Position() : Vector3(0.0f); }
// Gives the unit behind a target, or an empty handle when the target is not a SkillTargetUnit or
// its unit handle is empty. Callers can therefore pass either kind of target and need to test only
// the result.
Handle<UnitBattleControl> TargetUnitOf(const Ref<SkillTarget>& target) {
  auto unit = target.As<SkillTargetUnit>();
  return unit && unit->_unit ? unit->_unit : Handle<UnitBattleControl>();
}
void TimeLine::UpdateAoeWarnings() {
  // The guard lets a timeline with no warnings pass through here without effect.
  if (!_aoe_warnings.empty()) Unfinished("AoeWarningEffect.UpdateProgress");
}
void TimeLine::CleanUpAoeWarnings() {
  if (!_aoe_warnings.empty()) Unfinished("destroying AoeWarningEffect objects");
  // Emptying the list makes a repeated clean-up a no-op, since the guard above then fails.
  _aoe_warnings.clear();
}

// ---- actions ----
void AddFireAoeStateAction::Describe(Type<AddFireAoeStateAction>&) {}
void AddFireAoeStateAction::DoAction(TimeLineActionContext&) { Unfinished("AddFireAoeStateAction"); }
void AddStateAction::Describe(Type<AddStateAction>&) {}
void AddStateAction::DoAction(TimeLineActionContext&) { Unfinished("AddStateAction"); }
void FireAoeAction::Describe(Type<FireAoeAction>&) {}
void FireAoeAction::DoAction(TimeLineActionContext&) { Unfinished("FireAoeAction"); }
// Counts the one basic target plus those added by upgrades: 0 added gives 1, 2 added give 3.
int32_t FireAoeAction::GetTargetCount(const SkillData& skill) const {
  return skill._total_upgrade_info._add_target_count + 1;
}
// The context is not read, and the result is 0 for every call.
int32_t FireAoeAction::LaunchAoe(TimeLineActionContext&) { return 0; }
void FireAoeAction::PlayFireEffect(TimeLineActionContext&) {}
void FireBulletAction::Describe(Type<FireBulletAction>&) {}
void FireBulletAction::DoAction(TimeLineActionContext&) { Unfinished("FireBulletAction"); }
// Same rule as for the area action: the upgrade total adds targets to a base of one, so 1 added
// gives 2.
int32_t FireBulletAction::GetTargetCount(const SkillData& skill) const {
  return skill._total_upgrade_info._add_target_count + 1;
}
int32_t FireBulletAction::LaunchBullet(TimeLineActionContext&) { return 0; }
void FireBulletAction::PlayFireEffect(TimeLineActionContext&) {}
// A scale of 1 is the neutral factor: a size multiplied by it stays unchanged. The upgrade info
// has no influence on it.
float FireBulletAction::GetBulletScale(const TotalUpgradeInfo&) { return 1; }
// Zero bounces, whatever upgrades are passed in.
int32_t FireBulletAction::GetBounceTimes(const TotalUpgradeInfo&) { return 0; }
// The fire point is the target point itself; the three transforms and the last number have no
// influence. A target point of (4,0,2) comes back as (4,0,2).
Vector3 FireBulletAction::CalculateFirePointPosition(const Transform&, const Handle<Transform>&,
                                                     const Handle<Transform>&, const Vector3& target_point, float) {
  return target_point;
}
void FireMultiBulletAction::Describe(Type<FireMultiBulletAction>&) {}
void FireMultiBulletAction::DoAction(TimeLineActionContext&) { Unfinished("FireMultiBulletAction"); }
// Here the base is the action's own _bullet_count, and the upgrade read is _add_bullet_count, not
// _add_target_count. 3 bullets plus 2 added give 5. There is no implicit extra one, so a base of 0
// without upgrades gives 0.
int32_t FireMultiBulletAction::GetTargetCount(const SkillData& skill) const {
  return _bullet_count + skill._total_upgrade_info._add_bullet_count;
}
int32_t FireMultiBulletAction::LaunchBullet(TimeLineActionContext&, int32_t, int32_t) { return 0; }
void FireMultiBulletAction::PlayFireEffect(TimeLineActionContext&) {}
void PlayAnimationAction::Describe(Type<PlayAnimationAction>&) {}
void PlayAnimationAction::DoAction(TimeLineActionContext&) { Unfinished("PlayAnimationAction"); }
void PlaySoundAction::Describe(Type<PlaySoundAction>&) {}
void PlaySoundAction::DoAction(TimeLineActionContext&) { Unfinished("PlaySoundAction"); }
void PlayVisualEffectAction::Describe(Type<PlayVisualEffectAction>&) {}
void PlayVisualEffectAction::DoAction(TimeLineActionContext&) { Unfinished("PlayVisualEffectAction"); }
void RemoveStateAction::Describe(Type<RemoveStateAction>&) {}
void RemoveStateAction::DoAction(TimeLineActionContext&) { Unfinished("RemoveStateAction"); }
void SetTimeLineBreakableAction::Describe(Type<SetTimeLineBreakableAction>&) {}
void SetTimeLineBreakableAction::DoAction(TimeLineActionContext&) { Unfinished("SetTimeLineBreakableAction"); }
void TweenActionParameter::Describe(Type<TweenActionParameter>&) {}
// The result is an empty std::any. A std::any_cast to a value type throws on it, so callers should
// test has_value() or use the pointer form of the cast.
std::any TweenActionParameter::ParseValue() const { return {}; }
void StartTweenAction::Describe(Type<StartTweenAction>&) {}
void StartTweenAction::DoAction(TimeLineActionContext&) { Unfinished("StartTweenAction"); }
// Braces value-initialize the result, so callers receive the default TweenArgs whatever the action
// holds.
StartTweenAction::TweenArgs StartTweenAction::GetTweenArgs() const { return {}; }
void TriggerGongFaAttrAction::Describe(Type<TriggerGongFaAttrAction>&) {}
void TriggerGongFaAttrAction::DoAction(TimeLineActionContext&) { Unfinished("TriggerGongFaAttrAction"); }

// ---- target selection ----
SkillTargetList SkillTargetFinder::FindTargets(const BattleSides&, const Handle<UnitBattleControl>&, const IMainAction*,
                                               const SkillData&, bool) {
  Unfinished("SkillTargetFinder.FindTargets");
  // An empty list is a valid result that callers have to handle; they must not read a first
  // element without a check.
  return {};
}
// This overload selects by side, target kind and number, without a skill or an acting unit. Its
// result is a list of units rather than of SkillTarget entries.
BattleUnitList SkillTargetFinder::FindTargets(const BattleSides&, bool, eSkillTarget, int32_t) {
  Unfinished("SkillTargetFinder.FindTargets by side");
  return {};
}
// No entry is tested or dropped: three units in give the same three out, in the same order,
// including units with no hp left.
BattleUnitList SkillTargetFinder::GetAttackableUnits(const BattleUnitList& enemys) { return enemys; }
// This and the next overload are free functions, not members of SkillTargetFinder, so callers need
// no battle side lists to call them.
SkillTargetList FindBattleTargets(const Handle<UnitBattleControl>&, const IMainAction*, const SkillData&, bool) {
  Unfinished("BattleManager side lists");
  return {};
}
BattleUnitList FindBattleTargets(bool, eSkillTarget, int32_t) {
  Unfinished("BattleManager side lists");
  return {};
}

// ---- projectiles ----
void EffectSingleTarget::Describe(Type<EffectSingleTarget>&) {}
void EffectSingleTarget::Setup(const Handle<Transform>&, const Handle<UnitBattleControl>&,
                               const Handle<UnitBattleControl>&, Ref<DamageInfoBase>, float, int32_t,
                               Handle<GameObject>) {
  Unfinished("EffectSingleTarget.Setup");
}
void EffectSingleTarget::Start() {}
void EffectSingleTarget::FixedUpdate() {}
// The co_return is what makes this body a coroutine; it ends without waiting for anything.
Routine EffectSingleTarget::ShowUp() { co_return; }
void EffectSingleTarget::FlyStep(float) {}
// No segment counts as a hit, whatever the three points are.
bool EffectSingleTarget::CheckSegmentHit(const Vector3&, const Vector3&, const Vector3&) const { return false; }
void EffectSingleTarget::OnContact(Collider&) {}
void EffectSingleTarget::DoNotifyHitUnit(const Handle<UnitBattleControl>&) {}
void EffectSingleTarget::LaunchBounceBullet(const Handle<UnitBattleControl>&, const Handle<UnitBattleControl>&) {}
void EffectSingleTarget::LaunchExplodeAoe() {}
void EffectSingleTarget::OnMoveOver(bool) {}
// The first argument comes back unchanged and the second has no influence: 180 stays 180.
float EffectSingleTarget::TurnRate(float rotate_speed, float) { return rotate_speed; }
// The answer is the same for every unit, so this check does not hold back a repeated hit on one
// target.
bool EffectSingleTarget::HasHit(const Handle<UnitBattleControl>&) const { return false; }
void EffectSingleTarget::SpawnHitEffect(const Handle<UnitBattleControl>&) {}
void SkillEffectControl::Describe(Type<SkillEffectControl>&) {}
void SkillEffectControl::Setup(int32_t, eDamageType, eSkillEffectTarget) {}
void SkillEffectControl::Start() {}

// ---- skill button ----
const std::array<Color, 6> BattleSkillButtonControl::_wuxing_type_colors{};
void BattleSkillButtonControl::Describe(Type<BattleSkillButtonControl>&) {}
void BattleSkillButtonControl::Setup(const Handle<UnitControl>&) { Unfinished("BattleSkillButtonControl.Setup"); }
// IsUnitDeadOrDestroy depends on this handle, so it reports true until a unit has been set here.
void BattleSkillButtonControl::SetUnitBattleControl(const Handle<UnitBattleControl>& unit) { _unit = unit; }
void BattleSkillButtonControl::OnClickCastSkill() {}
void BattleSkillButtonControl::OnClickAutoCast() {}
void BattleSkillButtonControl::OnClickSelectUnit() {}
void BattleSkillButtonControl::RequestCastSkill(bool) {}
void BattleSkillButtonControl::SetSelected(bool is_selected) { _is_selected = is_selected; }
// Only the handle is tested, not the unit's hp: a unit at 0 hp whose handle still holds counts as
// present.
bool BattleSkillButtonControl::IsUnitDeadOrDestroy() const { return !_unit; }
void BattleSkillButtonControl::RefreshDpsShow(float) {}
void BattleSkillButtonControl::RefreshCanCastShow(float, eUnitBattleState, int32_t) {}
int32_t BattleSkillButtonControl::GetSkillTargetCount() const { return 0; }
void BattleSkillButtonControl::RefreshShow() {}
void BattleSkillButtonControl::RefreshSkillShow(const Ref<SkillData>&) {}
void BattleSkillButtonControl::RefreshAutoCastShow() {}
void BattleSkillButtonControl::LateUpdate() {}
// The text is empty for every cooldown value, so callers must accept an empty label.
std::string BattleSkillButtonControl::FormatCdString(float) { return {}; }
std::string BattleSkillButtonControl::GetAutoCastAngerSkillKey(int32_t) { return {}; }
// Every number passed in yields Auto; a state given to SaveAutoCastAngerSkill does not change this
// answer.
eBattleCommandState BattleSkillButtonControl::LoadAutoCastAngerSkill(int32_t) { return eBattleCommandState::Auto; }
void BattleSkillButtonControl::SaveAutoCastAngerSkill(int32_t, eBattleCommandState) {}

// ---- damage numbers ----
const std::array<Color, 6> DamageShow::_damage_type_colors{};
void DamageShow::Describe(Type<DamageShow>&) {}
void DamageShow::Setup(eDamageShowType, int64_t, eDamageType, const std::string&, const std::string&, float, bool, bool,
                       bool, bool, const std::string&) {
  Unfinished("DamageShow.Setup");
}
void DamageShow::Update() {}
Routine DamageShow::TweenEffectAsync(bool) { co_return; }
// The strings are taken by value, unlike in Setup. A coroutine keeps its value parameters in its
// own frame, while a reference to a caller's temporary could dangle once the coroutine is
// suspended. Keep this when changing the signature.
Routine DamageShow::SetupAsyc(eDamageShowType, int64_t, std::string, std::string, float, bool, bool, bool, bool,
                              std::string) {
  co_return;
}
// Gives a default-constructed look for every combination of type and flags.
DamageNumberLook DamageShow::LookOf(eDamageShowType, bool, bool, bool) { return {}; }
std::string DamageShow::ComposeText(eDamageShowType, int64_t, const std::string&, const std::string&, bool, bool,
                                    bool) {
  // The composed text is empty for every type and amount.
  return {};
}
void DamageShow::Move(float) {}
Routine DamageShow::FadeOut() { co_return; }
void DamageShowPlayer::Describe(Type<DamageShowPlayer>&) {}
void DamageShowPlayer::Setup(eDamageShowType, int64_t, eDamageType, const std::string&, const std::string&, float, bool,
                             bool, bool, bool, const std::string&) {
  Unfinished("DamageShowPlayer.Setup");
}
Routine DamageShowPlayer::TweenEffectAsync(bool) { co_return; }
void DamageShowPlayer::Move(float) {}

// ---- the unit ----
int64_t U::TakeDamage(const Ref<DamageInfo>&) {
  Unfinished("UnitBattleControl.TakeDamage");
  // The amount reported is 0, and the unit's hp is not changed here.
  return 0;
}
void U::TakeHeal(const Ref<HealInfo>&) { Unfinished("UnitBattleControl.TakeHeal"); }
void U::ChargeHp(int64_t) { Unfinished("UnitBattleControl.ChargeHp"); }
void U::ChargeMana(int64_t, const std::string&) { Unfinished("UnitBattleControl.ChargeMana"); }
// With 0 as the enhancement, adding it to a recovery amount leaves that amount as it is.
int32_t U::GetMpRecoverEnhance() const { return 0; }
// This and the two methods after it answer false without changing the unit.
bool U::DoBuXiZhiYan() { return false; }
bool U::DoReviveHpWhenZero() { return false; }
bool U::DoDaDaoZaoHua() { return false; }
void U::RecordDebugDamageInfo(const Ref<DebugDamageInfo>&) {}
void U::DoTriggerStateAfterDamage(const Ref<DamageInfo>&, int64_t) {}
void U::DoTriggerStateAfterDamagePassive(const Ref<DamageInfo>&, int64_t) {}
void U::DoTriggerStateOnGetHit() {}
void U::DoAddStateToAttackerOnGetHit(const Handle<UnitBattleControl>&, eStateType, int32_t) {}
void U::DoHealTeammateAfterDamage(const Ref<DamageInfo>&, int64_t) {}
void U::DoRecoverHpMpToTeammateAfterCritical(const Ref<DamageInfo>&, int32_t) {}
void U::DoAddHuiXiangAfterCriticalDamage(const Ref<DamageInfo>&, int32_t) {}
void U::DoRecoverMpAfterCriticalDamage(const Ref<DamageInfo>&, int32_t) {}
void U::DoAddAttachState(const Ref<DamageInfo>&) {}
void U::DoAddAttachState(const Ref<DamageInfo>&, const Damage&) {}
void U::FireAoeOnTriggerState(const Ref<StateData>&) { Unfinished("UnitBattleControl.FireAoeOnTriggerState"); }
void U::AddDamageAction_RemoveState(eStateType) { Unfinished("BattleManager.AddDamageAction"); }
void U::AddDamageAction_AddState(eStateType, int32_t, float, int64_t, OptV, OptV) {
  Unfinished("BattleManager.AddDamageAction");
}
// The overloads differ in their leading argument: this one takes an int32_t before the state type,
// the other starts with the state type. Check which one a call picks when changing argument types.
void U::AddDamageAction_AddState(int32_t, eStateType, int32_t, float, int64_t, OptV, OptV) {
  Unfinished("BattleManager.AddDamageAction");
}
void U::AddDamageAction_ReduceHpPercent(float) { Unfinished("BattleManager.AddDamageAction"); }
void U::AddDamageAction_ChanceToRemoveDebuff(int32_t) { Unfinished("BattleManager.AddDamageAction"); }
void U::AddDamageAction_RecoverMp(int64_t, int32_t, const std::string&) { Unfinished("BattleManager.AddDamageAction"); }
void U::AddDamageAction_AddHuDun(int64_t, eUnitWuXingType, int32_t) { Unfinished("BattleManager.AddDamageAction"); }
void U::AddDamageAction_ReduceCd(int32_t) { Unfinished("BattleManager.AddDamageAction"); }
void U::AddDamageAction_ConvertHpToHuDun(eUnitWuXingType, int32_t) { Unfinished("BattleManager.AddDamageAction"); }
void U::AddDamageAction_RecoverHp(int64_t, int32_t, eDamageInfoTag) { Unfinished("BattleManager.AddDamageInfo"); }
void U::TakeAction(const Ref<DamageAction>&) { Unfinished("UnitBattleControl.TakeAction"); }
void U::DoDamageAction_RemoveState(const DA_RemoveState&) {}
void U::DoDamageAction_AddState(const DA_AddState&) {}
void U::DoDamageAction_ReduceHpPercent(const DA_ReduceHpPercent&) {}
void U::DoDamageAction_ChanceToRemoveDebuff(const DA_ChanceToRemoveDebuff&) {}
void U::DoDamageAction_RecoverMp(const DA_RecoverMp&) {}
void U::DoDamageAction_AddHuDun(const DA_AddHuDun&) {}
void U::DoDamageAction_ReduceCd(const DA_ReduceCd&) {}
void U::DoDamageAction_ConvertHpToHuDun(const DA_ConvertHpToHuDun&) {}
void U::AddState(const Ref<StateData>&) { Unfinished("UnitBattleControl.AddState"); }
void U::DoAddState(const Ref<DamageInfoBase>&) {}
// The target and the callback are taken by value, so the coroutine owns them for as long as it
// lives. It ends at once, without moving the unit or calling the callback, so a caller cannot rely
// on the callback having run.
Routine U::TeleportToSkillTargetAsync(Ref<SkillTarget>, float, std::function<void()>, eSkillTeleportStyle) {
  co_return;
}
// The landing point is exactly the target position; the second position and the distance have no
// influence on it.
Vector3 U::TeleportLandingPoint(const Vector3& target_pos, const Vector3&, float) { return target_pos; }
void U::AddHuDun(eUnitWuXingType, int64_t) { Unfinished("UnitBattleControl.AddHuDun"); }
void U::SetHuDunValue(int64_t value) { _cur_hudun_value = value; }
void U::SetHuDunType(eUnitWuXingType type) { _cur_hudun_type = type; }
int64_t U::GetHuDunValueLimit() const { return 0; }
void U::HandleEffectHitUnit(IDamageEffect&, const Handle<UnitBattleControl>&, const Handle<UnitBattleControl>&) {
  Unfinished("UnitBattleControl.HandleEffectHitUnit");
}
void U::KnockBack(Vector3, float) { Unfinished("UnitBattleControl.KnockBack"); }
bool U::IsHeroShowDamageOn() { return false; }
Handle<DamageShow> U::HeroShowDamage(float, OptV, OptV) { return {}; }
void U::ShowMiss(OptV, OptV) {}
void U::ShowInvalid(OptV, OptV) {}
void U::ShowImmune(eStateType, float, OptV, OptV) {}
void U::ShowGeneralTip(const std::string&, float, OptV, OptV) {}
void U::ShowResistAttach(int32_t, OptV, OptV) {}
void U::ShowDamagePart(const Ref<DamageInfo>&, int64_t, const std::string&, const DamageTotalValue&) {}
void U::ShowTip(const std::string&, OptV, OptV) {}
}  // namespace brevink
