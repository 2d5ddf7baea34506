// Bodies still to be written; each says what it is and returns a neutral value.
#include <type_traits>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/states/aura_data.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/texture.hpp"

#pragma clang diagnostic ignored "-Wunused-parameter"

namespace brevink {

void BattleManager::InitializeCheckBoxOnce() { Unfinished("BattleManager.InitializeCheckBoxOnce"); }

void BattleManager::LoadSpeedUp() { Unfinished("BattleManager.LoadSpeedUp"); }

void BattleManager::SaveSpeedUp() { Unfinished("BattleManager.SaveSpeedUp"); }

void BattleManager::ApplySpeedUp() { Unfinished("BattleManager.ApplySpeedUp"); }

void BattleManager::ApplySpeed(float time_scale) { Unfinished("BattleManager.ApplySpeed"); }

void BattleManager::CorrectSpeedUp() { Unfinished("BattleManager.CorrectSpeedUp"); }

void BattleManager::OnClickCheckBoxSpeedUp(Handle<CheckBox> sender) {
  Unfinished("BattleManager.OnClickCheckBoxSpeedUp");
}

void BattleManager::OnBattleSkillButtonChoosed(Handle<BattleSkillButtonControl> sender) {
  Unfinished("BattleManager.OnBattleSkillButtonChoosed");
}

void BattleManager::OnBattleSkillButtonChoosedInternal(Handle<BattleSkillButtonControl> sender) {
  Unfinished("BattleManager.OnBattleSkillButtonChoosedInternal");
}

void BattleManager::OnSelectedBattleSkillButtonChanged() {
  Unfinished("BattleManager.OnSelectedBattleSkillButtonChanged");
}

void BattleManager::FixBattleSkillButtonHeight() { Unfinished("BattleManager.FixBattleSkillButtonHeight"); }

void BattleManager::ShowBattleSlow(Handle<UnitBattleControl> last_enemy) { Unfinished("BattleManager.ShowBattleSlow"); }

void BattleManager::SetupBattleMap(int32_t map_id, const std::string& ground_name) {
  Unfinished("BattleManager.SetupBattleMap");
}

Vector3 BattleManager::FindZhenXingPosition(const UnitBattleControl& unit) const {
  Unfinished("BattleManager.FindZhenXingPosition");
  return {};
}

Vector3 BattleManager::FindZhenXingPositionOffset(const UnitBattleControl& unit) const {
  Unfinished("BattleManager.FindZhenXingPositionOffset");
  return {};
}

Routine BattleManager::ShowBattleSlowAsync() {
  Unfinished("BattleManager.ShowBattleSlowAsync");
  co_return;
}

void BattleManager::SwitchToMap() { Unfinished("BattleManager.SwitchToMap"); }

void BattleMapDefine::SetGround(const std::string& battle_ground_name) { Unfinished("BattleMapDefine.SetGround"); }

float BattleMapDefine::GetFitCameraSize() const {
  Unfinished("BattleMapDefine.GetFitCameraSize");
  return {};
}

float BattleMapDefine::FitCameraSize(float camera_size, float bounds_width, float screen_aspect) {
  Unfinished("BattleMapDefine.FitCameraSize");
  return {};
}

void BattleFixedFollow::Update() { Unfinished("BattleFixedFollow.Update"); }

void BattleFixedFollow::UpdateToMapCenter() { Unfinished("BattleFixedFollow.UpdateToMapCenter"); }

Vector3 BattleFixedFollow::RestrictWithViewBounds(Vector3 player_center, const Rect& view_bounds,
                                                  Vector3 camera_target_euler, float camera_size, float screen_aspect) {
  Unfinished("BattleFixedFollow.RestrictWithViewBounds");
  return {};
}

Vector3 BattleFixedFollow::RestrictWithViewBounds(Vector3 player_center, const Rect& view_bounds,
                                                  Vector3 camera_target_euler, float camera_size) {
  Unfinished("BattleFixedFollow.RestrictWithViewBounds");
  return {};
}

Vector3 BattleFixedFollow::RestrictWithViewBounds(Vector3 player_center, const BattleMapDefine& cur_map,
                                                  float camera_size) {
  Unfinished("BattleFixedFollow.RestrictWithViewBounds");
  return {};
}

Vector3 BattleFixedFollow::CalculateCenter(const std::vector<Handle<UnitBattleControl>>& hero_list,
                                           bool is_whole_zhenxing,
                                           const Handle<BattleSkillButtonControl>& cur_selected_button) {
  Unfinished("BattleFixedFollow.CalculateCenter");
  return {};
}

void EnemyGroupDefine::Start() { Unfinished("EnemyGroupDefine.Start"); }

ePlayerMeetMapPointPostProcess EnemyGroupDefine::OnPlayerMeetMapPoint() {
  Unfinished("EnemyGroupDefine.OnPlayerMeetMapPoint");
  return {};
}

void EnemyGroupDefine::SetState(eMapAssetState state, bool skip_animation) { Unfinished("EnemyGroupDefine.SetState"); }

void EnemyGroupDefine::RefreshState(bool skip_animation) { Unfinished("EnemyGroupDefine.RefreshState"); }

Handle<Component> EnemyGroupDefine::SetupHud() {
  Unfinished("EnemyGroupDefine.SetupHud");
  return {};
}

void EnemyGroupDefine::OnHudClicked() { Unfinished("EnemyGroupDefine.OnHudClicked"); }

void EnemyGroupDefine::Setup() { Unfinished("EnemyGroupDefine.Setup"); }

void EnemyGroupDefine::SetBelongIsland(Handle<MapEnemyDefine> island) {
  Unfinished("EnemyGroupDefine.SetBelongIsland");
}

bool EnemyGroupDefine::IsAutoAliveMapEnemy() const {
  Unfinished("EnemyGroupDefine.IsAutoAliveMapEnemy");
  return {};
}

Handle<VillageDefine> EnemyGroupDefine::FindBelongVillage() const {
  Unfinished("EnemyGroupDefine.FindBelongVillage");
  return {};
}

void ZhenxingControl::LateUpdate() { Unfinished("ZhenxingControl.LateUpdate"); }

void ZhenxingControl::Setup(Ref<ZhenFaData> zhenfa_data) { Unfinished("ZhenxingControl.Setup"); }

void ZhenxingControl::SetSignPosition(Vector3 pos) { Unfinished("ZhenxingControl.SetSignPosition"); }

Vector3 ZhenxingControl::GetSignPosition() const {
  Unfinished("ZhenxingControl.GetSignPosition");
  return {};
}

void ZhenxingControl::HideSign() { Unfinished("ZhenxingControl.HideSign"); }

void ZhenxingControl::RefreshShowSignStyle() { Unfinished("ZhenxingControl.RefreshShowSignStyle"); }

void ZhenxingControl::RefreshShowSignStyle(bool is_whole_or_single) {
  Unfinished("ZhenxingControl.RefreshShowSignStyle");
}

bool ZhenxingControl::IsControlling(const Handle<BattleSkillButtonControl>& unit_button) const {
  Unfinished("ZhenxingControl.IsControlling");
  return {};
}

Vector3 ZhenxingControl::FindTargetPositionOffset(const UnitBattleControl& unit) const {
  Unfinished("ZhenxingControl.FindTargetPositionOffset");
  return {};
}

void ZhenxingControl::ShowSignForSeconds(float seconds, Vector3 target_pos) {
  Unfinished("ZhenxingControl.ShowSignForSeconds");
}

void ZhenxingControl::ShowSign(Vector2 screen_point) { Unfinished("ZhenxingControl.ShowSign"); }

bool ZhenxingControl::IsSignAnimating() const {
  Unfinished("ZhenxingControl.IsSignAnimating");
  return {};
}

Routine ZhenxingControl::ShowSignForSecondsAsync(float seconds, Vector3 target_pos) {
  Unfinished("ZhenxingControl.ShowSignForSecondsAsync");
  co_return;
}

void AreaOfEffect::Setup(Handle<UnitBattleControl> caster, Ref<DamageInfoBase> damage_info) {
  Unfinished("AreaOfEffect.Setup");
}

void AreaOfEffect::SetupExplode(Handle<UnitBattleControl> caster, bool caster_is_player_side,
                                Ref<DamageInfoBase> damage_info) {
  Unfinished("AreaOfEffect.SetupExplode");
}

void AreaOfEffect::OnHitUnit(const Handle<UnitBattleControl>& unit) { Unfinished("AreaOfEffect.OnHitUnit"); }

void AreaOfEffect::FixedUpdate() { Unfinished("AreaOfEffect.FixedUpdate"); }

void AreaOfEffect::OnTriggerEnter(Collider& other) { Unfinished("AreaOfEffect.OnTriggerEnter"); }

void AoeWarningEffect::Setup(Handle<Collider> collider, Ref<SkillTarget> skill_target, float fire_aoe_time,
                             bool follow_target) {
  Unfinished("AoeWarningEffect.Setup");
}

void AoeWarningEffect::UpdateProgress(float cur_time) { Unfinished("AoeWarningEffect.UpdateProgress"); }

void AoeWarningEffect::Update() { Unfinished("AoeWarningEffect.Update"); }

void UnitHudInfoControl::Setup(Handle<Transform> follow_obj, const std::string& name, eHudType type) {
  Unfinished("UnitHudInfoControl.Setup");
}

void UnitHudInfoControl::SetHudType(eHudType type) { Unfinished("UnitHudInfoControl.SetHudType"); }

void UnitHudInfoControl::Show(float duration) { Unfinished("UnitHudInfoControl.Show"); }

void UnitHudInfoControl::Hide(float duration) { Unfinished("UnitHudInfoControl.Hide"); }

void UnitHudInfoControl::SetBoss() { Unfinished("UnitHudInfoControl.SetBoss"); }

void UnitHudInfoControl::SetNameColor(Color color) { Unfinished("UnitHudInfoControl.SetNameColor"); }

void UnitHudInfoControl::SetLv(int32_t lv, float exp_progress) { Unfinished("UnitHudInfoControl.SetLv"); }

void UnitHudInfoControl::SetActionProgress(float percent) { Unfinished("UnitHudInfoControl.SetActionProgress"); }

void UnitHudInfoControl::ShowTip(const std::string& tip) { Unfinished("UnitHudInfoControl.ShowTip"); }

void UnitHudInfoControl::SetHPMPProgress(int64_t hp, int64_t hp_max, int64_t mp, int64_t mp_max, float anger,
                                         eUnitWuXingType hudun_type, int64_t hudun_value, int64_t hudun_max,
                                         int32_t hp_level_index, int32_t hp_level_total, float hp_level_progress) {
  Unfinished("UnitHudInfoControl.SetHPMPProgress");
}

void UnitHudInfoControl::ChangeExp(int64_t got_exp, int32_t pre_lv, float pre_exp_percent, int32_t cur_lv,
                                   float cur_exp_percent, float delay) {
  Unfinished("UnitHudInfoControl.ChangeExp");
}

Routine UnitHudInfoControl::ChangeExpAsync(int64_t got_exp, int32_t pre_lv, float pre_exp_percent, int32_t cur_lv,
                                           float cur_exp_percent, float delay) {
  Unfinished("UnitHudInfoControl.ChangeExpAsync");
  co_return;
}

void UnitHudInfoControl::FadeTo(float alpha, float duration) { Unfinished("UnitHudInfoControl.FadeTo"); }

void ReadyBattleUnitShowItem::Setup(Ref<Texture> icon, const std::string& title, const std::string& level) {
  Unfinished("ReadyBattleUnitShowItem.Setup");
}

Vector3 AreaOfEffect::EffectPosition() const {
  Unfinished("AreaOfEffect.EffectPosition");
  return {};
}

}  // namespace brevink
