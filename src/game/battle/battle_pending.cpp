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

void BattleManager::Start() { Unfinished("BattleManager.Start"); }

void BattleManager::Update() { Unfinished("BattleManager.Update"); }

void BattleManager::StartNormalBattle(Handle<EnemyGroupDefine> enemy, NotifyBattleOver battle_over,
                                      bool allow_retreat) {
  Unfinished("BattleManager.StartNormalBattle");
}

void BattleManager::StartPresetBattle(int32_t preset_enemy_id, NotifyBattleOver battle_over, bool allow_retreat) {
  Unfinished("BattleManager.StartPresetBattle");
}

void BattleManager::StartSuoYaoTaBattle(Handle<EnemyGroupDefine> enemy, int32_t enemy_lv, NotifyBattleOver battle_over,
                                        bool allow_retreat) {
  Unfinished("BattleManager.StartSuoYaoTaBattle");
}

void BattleManager::LeaveBattle(eBattleLoopResult battle_result) { Unfinished("BattleManager.LeaveBattle"); }

void BattleManager::OnResetModule() { Unfinished("BattleManager.OnResetModule"); }

void BattleManager::OnClickRetreat() { Unfinished("BattleManager.OnClickRetreat"); }

void BattleManager::OnClickCloseWinDlg() { Unfinished("BattleManager.OnClickCloseWinDlg"); }

void BattleManager::RemoveUnit(Handle<UnitBattleControl> unit) { Unfinished("BattleManager.RemoveUnit"); }

void BattleManager::StopUnits(const UnitList& units) { Unfinished("BattleManager.StopUnits"); }

void BattleManager::OnBattleUpdate(float delta_time) { Unfinished("BattleManager.OnBattleUpdate"); }

void BattleManager::OnBattleLateUpdate() { Unfinished("BattleManager.OnBattleLateUpdate"); }

void BattleManager::DrainDamageQueue() { Unfinished("BattleManager.DrainDamageQueue"); }

void BattleManager::RefreshUnitHudShow(const UnitList& units) { Unfinished("BattleManager.RefreshUnitHudShow"); }

void BattleManager::RefreshDpsShow() { Unfinished("BattleManager.RefreshDpsShow"); }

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

void BattleManager::NotifyRefreshSkillButtonShow(const UnitList& units) {
  Unfinished("BattleManager.NotifyRefreshSkillButtonShow");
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

bool BattleManager::SpawnEnemyWave(const Ref<EnemyWaveDefine>& enemy_wave) {
  Unfinished("BattleManager.SpawnEnemyWave");
  return {};
}

void BattleManager::AddDamageInfo(Ref<DamageInfoBase> damage_info) { Unfinished("BattleManager.AddDamageInfo"); }

void BattleManager::AddDamageAction(Ref<DamageAction> action) { Unfinished("BattleManager.AddDamageAction"); }

void BattleManager::AddStateDamageInfo(const BattleStateControl& state, Handle<UnitBattleControl> carrier) {
  Unfinished("BattleManager.AddStateDamageInfo");
}

void BattleManager::AddStateHealInfo(const BattleStateControl& state, Handle<UnitBattleControl> carrier) {
  Unfinished("BattleManager.AddStateHealInfo");
}

void BattleManager::DealWithDamage(const Ref<DamageInfo>& damage_info) { Unfinished("BattleManager.DealWithDamage"); }

void BattleManager::DealWithHeal(const Ref<HealInfo>& heal_info) { Unfinished("BattleManager.DealWithHeal"); }

void BattleManager::DealWithAction(const Ref<DamageAction>& action) { Unfinished("BattleManager.DealWithAction"); }

void BattleManager::CorrectStateUseTimes(const UnitList& units) { Unfinished("BattleManager.CorrectStateUseTimes"); }

void BattleManager::AddAura(Ref<AuraData> aura) { Unfinished("BattleManager.AddAura"); }

void BattleManager::TryAddAuraByValue(Handle<UnitBattleControl> unit, eAuraType type, int32_t value) {
  Unfinished("BattleManager.TryAddAuraByValue");
}

int32_t BattleManager::SumAuraValue(eAuraType aura_type, bool is_player_side) const {
  Unfinished("BattleManager.SumAuraValue");
  return {};
}

std::vector<Ref<AuraData>>& BattleManager::GetAuraListByAlignment(bool is_player_side) {
  Unfinished("BattleManager.GetAuraListByAlignment");
  static std::remove_cvref_t<std::vector<Ref<AuraData>>&> neutral;
  return neutral;
}

void BattleManager::RemoveAuraBySource(const Handle<UnitBattleControl>& unit) {
  Unfinished("BattleManager.RemoveAuraBySource");
}

void BattleManager::OnAuraUpdate(float delta_time, std::vector<Ref<AuraData>>& auras) {
  Unfinished("BattleManager.OnAuraUpdate");
}

void BattleManager::OnAuraUpdate(float delta_time) { Unfinished("BattleManager.OnAuraUpdate"); }

void BattleManager::CollectBattleMapStateFromMap(BattleMapStateList& states) {
  Unfinished("BattleManager.CollectBattleMapStateFromMap");
}

void BattleManager::CollectBattleMapStateFromFuLu(BattleMapStateList& states) {
  Unfinished("BattleManager.CollectBattleMapStateFromFuLu");
}

void BattleManager::CollectBattleMapStateFromEnemy(Handle<EnemyGroupDefine> enemy, BattleMapStateList& states) {
  Unfinished("BattleManager.CollectBattleMapStateFromEnemy");
}

void BattleManager::CollectBattleMapState(BattleMapStateList& states,
                                          const std::vector<BattleMapStateDataSource>& sources) {
  Unfinished("BattleManager.CollectBattleMapState");
}

void BattleManager::FixBattleMapStateDuration(BattleMapStateList& states) {
  Unfinished("BattleManager.FixBattleMapStateDuration");
}

void BattleManager::SetupUnitOnBattleBegin(Handle<UnitBattleControl> unit) {
  Unfinished("BattleManager.SetupUnitOnBattleBegin");
}

void BattleManager::AddAutoRecoverState(eStateType state_type, int32_t value, Handle<UnitBattleControl> unit) {
  Unfinished("BattleManager.AddAutoRecoverState");
}

void BattleManager::SetupMultiLevelHp(Handle<UnitBattleControl> unit, UnitState& unit_state) {
  Unfinished("BattleManager.SetupMultiLevelHp");
}

void BattleManager::AddHuDunOnBattleBegin(Handle<UnitBattleControl> unit, eUnitWuXingType type, int64_t value) {
  Unfinished("BattleManager.AddHuDunOnBattleBegin");
}

bool BattleManager::StartBattlePreCheck() {
  Unfinished("BattleManager.StartBattlePreCheck");
  return {};
}

void BattleManager::StartBattle(Handle<EnemyGroupDefine> enemy) { Unfinished("BattleManager.StartBattle"); }

void BattleManager::FailStart(const std::string& reason) { Unfinished("BattleManager.FailStart"); }

Routine BattleManager::StartBattleAsync() {
  Unfinished("BattleManager.StartBattleAsync");
  co_return;
}

Routine BattleManager::LeaveBattleAsync(eBattleLoopResult battle_result) {
  Unfinished("BattleManager.LeaveBattleAsync");
  co_return;
}

Routine BattleManager::LeaveBattleUI() {
  Unfinished("BattleManager.LeaveBattleUI");
  co_return;
}

Routine BattleManager::SpawnEnemyAsync(Ref<EnemyWaveDefine> wave, Ref<EnemyDefine> enemy, float delay) {
  Unfinished("BattleManager.SpawnEnemyAsync");
  co_return;
}

Routine BattleManager::ShowBattleSlowAsync() {
  Unfinished("BattleManager.ShowBattleSlowAsync");
  co_return;
}

void BattleManager::SubmitBestDamageAchievements() { Unfinished("BattleManager.SubmitBestDamageAchievements"); }

void BattleManager::SetupHeroes() { Unfinished("BattleManager.SetupHeroes"); }

void BattleManager::RestoreInput() { Unfinished("BattleManager.RestoreInput"); }

void BattleManager::SwitchToMap() { Unfinished("BattleManager.SwitchToMap"); }

void BattleManager::PulseAura(AuraData& aura) { Unfinished("BattleManager.PulseAura"); }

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

void BattleProgressControl::Start() { Unfinished("BattleProgressControl.Start"); }

void BattleProgressControl::Init(Handle<EnemyGroupDefine> enemy_group) { Unfinished("BattleProgressControl.Init"); }

void BattleProgressControl::Stop() { Unfinished("BattleProgressControl.Stop"); }

eBattleLoopResult BattleProgressControl::OnBattleLoopUpdate(float delta_time) {
  Unfinished("BattleProgressControl.OnBattleLoopUpdate");
  return {};
}

void BattleProgressControl::OnUpdateBattleTimeout(float delta_time) {
  Unfinished("BattleProgressControl.OnUpdateBattleTimeout");
}

eBattleLoopResult BattleProgressControl::CheckBattleEnd() const {
  Unfinished("BattleProgressControl.CheckBattleEnd");
  return {};
}

float BattleProgressControl::GetElapsedSeconds() const {
  Unfinished("BattleProgressControl.GetElapsedSeconds");
  return {};
}

void BattleProgressControl::RefreshProgressShow() { Unfinished("BattleProgressControl.RefreshProgressShow"); }

Routine BattleProgressControl::MainAsync(Cancellation cancellation) {
  Unfinished("BattleProgressControl.MainAsync");
  co_return;
}

Routine BattleProgressControl::ExecuteSegmentAsync(Cancellation cancellation, Ref<EnemySegmentDefine> segment) {
  Unfinished("BattleProgressControl.ExecuteSegmentAsync");
  co_return;
}

Routine BattleProgressControl::ExecuteEnemyWaves(Cancellation cancellation, std::vector<Ref<EnemyWaveDefine>> waves,
                                                 bool disable_progress) {
  Unfinished("BattleProgressControl.ExecuteEnemyWaves");
  co_return;
}

Routine BattleProgressControl::ExecuteRewardChestAsync(Cancellation cancellation,
                                                       Ref<EnemySegmentRewardDefine> reward) {
  Unfinished("BattleProgressControl.ExecuteRewardChestAsync");
  co_return;
}

Routine BattleProgressControl::ExecuteRewardBossAsync(Cancellation cancellation, Ref<EnemySegmentRewardDefine> reward) {
  Unfinished("BattleProgressControl.ExecuteRewardBossAsync");
  co_return;
}

Routine BattleProgressControl::GetMapAssetAsync(Cancellation cancellation, int32_t reward_id) {
  Unfinished("BattleProgressControl.GetMapAssetAsync");
  co_return;
}

Handle<GameObject> EnemyDefine::GetEnemyObj() {
  Unfinished("EnemyDefine.GetEnemyObj");
  return {};
}

Ref<EnemyDefine> EnemyDefine::Clone() const {
  Unfinished("EnemyDefine.Clone");
  return {};
}

Handle<GameObject> RandomEnemys::GetRandomEnemy() const {
  Unfinished("RandomEnemys.GetRandomEnemy");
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

void EnemyGroupDefine::SetLevel(int32_t target_lv) { Unfinished("EnemyGroupDefine.SetLevel"); }

void EnemyGroupDefine::SetLevel(EnemyWaveDefine& wave, int32_t target_lv) { Unfinished("EnemyGroupDefine.SetLevel"); }

void EnemyGroupDefine::SetLv(int32_t lv) { Unfinished("EnemyGroupDefine.SetLv"); }

void EnemyGroupDefine::SetFuBenLevel(Ref<FuBenDataStatic> level) { Unfinished("EnemyGroupDefine.SetFuBenLevel"); }

int32_t EnemyGroupDefine::GetMaxLevel() const {
  Unfinished("EnemyGroupDefine.GetMaxLevel");
  return {};
}

int32_t EnemyGroupDefine::GetMaxLevel(const EnemyWaveDefine& wave) {
  Unfinished("EnemyGroupDefine.GetMaxLevel");
  return {};
}

std::vector<int32_t> EnemyGroupDefine::GetUniqueEnemyIds() {
  Unfinished("EnemyGroupDefine.GetUniqueEnemyIds");
  return {};
}

int32_t EnemyGroupDefine::GetRewardID() const {
  Unfinished("EnemyGroupDefine.GetRewardID");
  return {};
}

Color EnemyGroupDefine::GetTintColor() const {
  Unfinished("EnemyGroupDefine.GetTintColor");
  return {};
}

void EnemyGroupDefine::SetExtraBattleMapStates(std::vector<BattleMapStateDataSource> states) {
  Unfinished("EnemyGroupDefine.SetExtraBattleMapStates");
}

void EnemyGroupDefine::SetBelongIsland(Handle<MapEnemyDefine> island) {
  Unfinished("EnemyGroupDefine.SetBelongIsland");
}

bool EnemyGroupDefine::IsAutoAliveMapEnemy() const {
  Unfinished("EnemyGroupDefine.IsAutoAliveMapEnemy");
  return {};
}

void EnemyGroupDefine::SetAutoGetAlive(bool auto_get_alive) { Unfinished("EnemyGroupDefine.SetAutoGetAlive"); }

Handle<VillageDefine> EnemyGroupDefine::FindBelongVillage() const {
  Unfinished("EnemyGroupDefine.FindBelongVillage");
  return {};
}

bool EnemyGroupDefine::IsLocked() const {
  Unfinished("EnemyGroupDefine.IsLocked");
  return {};
}

void EnemyGroupDefine::SetColliderEnabled(bool enabled) { Unfinished("EnemyGroupDefine.SetColliderEnabled"); }

void EnemyGroupDefine::TestSetAnimDead() { Unfinished("EnemyGroupDefine.TestSetAnimDead"); }

void EnemyGroupDefine::ContextMenu_UpgradeFromWavesToSegments() {
  Unfinished("EnemyGroupDefine.ContextMenu_UpgradeFromWavesToSegments");
}

std::vector<Ref<EnemyWaveDefine>> EnemyGroupDefine::AllWaves(bool with_loose_waves) const {
  Unfinished("EnemyGroupDefine.AllWaves");
  return {};
}

void EnemyWaveControl::InitWaves(std::vector<Ref<EnemyWaveDefine>> waves, bool flag) {
  Unfinished("EnemyWaveControl.InitWaves");
}

void EnemyWaveControl::InitWaves(const EnemyGroupDefine& enemy_group, bool flag) {
  Unfinished("EnemyWaveControl.InitWaves");
}

bool EnemyWaveControl::SpawnEnemyWave(int32_t wave_index) {
  Unfinished("EnemyWaveControl.SpawnEnemyWave");
  return {};
}

void EnemyWaveControl::OnUpdate(float delta_time) { Unfinished("EnemyWaveControl.OnUpdate"); }

void EnemyWaveControl::RefreshCountdownInt() { Unfinished("EnemyWaveControl.RefreshCountdownInt"); }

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

float AuraData::GetIntervalByType(eAuraType type) {
  Unfinished("AuraData.GetIntervalByType");
  return {};
}

void BattleMapStateControl::Setup(Ref<BattleMapStateData> data) { Unfinished("BattleMapStateControl.Setup"); }

bool BattleMapStateControl::IsInfiniteDuration() const {
  Unfinished("BattleMapStateControl.IsInfiniteDuration");
  return {};
}

void BattleMapStateControl::RefreshShow() { Unfinished("BattleMapStateControl.RefreshShow"); }

void BattleMapStateControl::Show(float duration, float delay) { Unfinished("BattleMapStateControl.Show"); }

void BattleMapStateControl::Hide(float duration) { Unfinished("BattleMapStateControl.Hide"); }

bool BattleMapStateControl::OnBattleUpdate(float delta_time) {
  Unfinished("BattleMapStateControl.OnBattleUpdate");
  return {};
}

void BattleMapStateManager::Setup(const BattleMapStateList& initial_states) {
  Unfinished("BattleMapStateManager.Setup");
}

void BattleMapStateManager::OnBattleUpdate(float delta_time) { Unfinished("BattleMapStateManager.OnBattleUpdate"); }

int32_t BattleMapStateManager::SumPropertyValue(eBattleMapStateType type, bool is_player_side) const {
  Unfinished("BattleMapStateManager.SumPropertyValue");
  return {};
}

Vector3 BattleMapStateManager::GetPositionByIndex(int32_t index) {
  Unfinished("BattleMapStateManager.GetPositionByIndex");
  return {};
}

void BattleMapStateManager::Reposition() { Unfinished("BattleMapStateManager.Reposition"); }

void BattleStateControl::Setup(Handle<UnitBattleControl> unit, Ref<StateData> state,
                               Handle<Transform> effect_attach_point) {
  Unfinished("BattleStateControl.Setup");
}

void BattleStateControl::RefreshValue() { Unfinished("BattleStateControl.RefreshValue"); }

bool BattleStateControl::PassTime(float delta_time, const Handle<UnitBattleControl>& unit) {
  Unfinished("BattleStateControl.PassTime");
  return {};
}

bool BattleStateControl::TriggerState(const Handle<UnitBattleControl>& unit) {
  Unfinished("BattleStateControl.TriggerState");
  return {};
}

bool BattleStateControl::ReduceUseTime(float delay) {
  Unfinished("BattleStateControl.ReduceUseTime");
  return {};
}

void BattleStateControl::DestroyState() { Unfinished("BattleStateControl.DestroyState"); }

void BattleStateControl::AutoChargeState(const Handle<UnitBattleControl>& unit) {
  Unfinished("BattleStateControl.AutoChargeState");
}

void BattleStateControl::OnChargeState(const Handle<UnitBattleControl>& unit) {
  Unfinished("BattleStateControl.OnChargeState");
}

void BattleStateControl::ApplyTriggerEffect(const Handle<UnitBattleControl>& unit) {
  Unfinished("BattleStateControl.ApplyTriggerEffect");
}

void BattleStateControl::RefreshFill() { Unfinished("BattleStateControl.RefreshFill"); }

void BattleStateEffectControl::DestroyEffect() { Unfinished("BattleStateEffectControl.DestroyEffect"); }

void BattleStateEffectControl::DoDestroyGameObject() { Unfinished("BattleStateEffectControl.DoDestroyGameObject"); }

void BattleStateEffectControl::DoStopParticleSystems() { Unfinished("BattleStateEffectControl.DoStopParticleSystems"); }

int32_t StateData::GetMaxUseTimes(const UnitBattleControl& unit, eStateType type) {
  Unfinished("StateData.GetMaxUseTimes");
  return {};
}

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

bool UnitHudInfoControl::AddState(Handle<UnitBattleControl> unit, Ref<StateData> state,
                                  Handle<Transform> effect_attach_point) {
  Unfinished("UnitHudInfoControl.AddState");
  return {};
}

void UnitHudInfoControl::BattleUpdate(float delta_time, const Handle<UnitBattleControl>& unit) {
  Unfinished("UnitHudInfoControl.BattleUpdate");
}

void UnitHudInfoControl::TriggerState(const Handle<UnitBattleControl>& unit, eStateType state_type) {
  Unfinished("UnitHudInfoControl.TriggerState");
}

void UnitHudInfoControl::ReduceStateUseTime(eStateType type, float delay) {
  Unfinished("UnitHudInfoControl.ReduceStateUseTime");
}

void UnitHudInfoControl::CorrectStateUseTime(const Handle<UnitBattleControl>& unit) {
  Unfinished("UnitHudInfoControl.CorrectStateUseTime");
}

bool UnitHudInfoControl::HaveState(eStateType type) const {
  Unfinished("UnitHudInfoControl.HaveState");
  return {};
}

float UnitHudInfoControl::GetStateValue(eStateType type) const {
  Unfinished("UnitHudInfoControl.GetStateValue");
  return {};
}

int32_t UnitHudInfoControl::GetStateUseTime(eStateType type) const {
  Unfinished("UnitHudInfoControl.GetStateUseTime");
  return {};
}

std::vector<Ref<StateData>> UnitHudInfoControl::GetTypeState(bool buff_or_debuff) const {
  Unfinished("UnitHudInfoControl.GetTypeState");
  return {};
}

int32_t UnitHudInfoControl::GetShowStateIconCount() const {
  Unfinished("UnitHudInfoControl.GetShowStateIconCount");
  return {};
}

void UnitHudInfoControl::RemoveState(const Ref<StateData>& state) { Unfinished("UnitHudInfoControl.RemoveState"); }

void UnitHudInfoControl::RemoveStateByType(eStateType type) { Unfinished("UnitHudInfoControl.RemoveStateByType"); }

void UnitHudInfoControl::RemoveAllState() { Unfinished("UnitHudInfoControl.RemoveAllState"); }

void UnitHudInfoControl::RemoveStates(const std::vector<Handle<BattleStateControl>>& states) {
  Unfinished("UnitHudInfoControl.RemoveStates");
}

void UnitHudInfoControl::RefreshStatePosition(float delay) { Unfinished("UnitHudInfoControl.RefreshStatePosition"); }

void UnitHudInfoControl::TriggerOverMaxUseTimes(const Handle<UnitBattleControl>& unit, StateData& state,
                                                int32_t max_use_times) {
  Unfinished("UnitHudInfoControl.TriggerOverMaxUseTimes");
}

Routine UnitHudInfoControl::ChangeExpAsync(int64_t got_exp, int32_t pre_lv, float pre_exp_percent, int32_t cur_lv,
                                           float cur_exp_percent, float delay) {
  Unfinished("UnitHudInfoControl.ChangeExpAsync");
  co_return;
}

Routine UnitHudInfoControl::RefreshStatePositionAsync(float delay) {
  Unfinished("UnitHudInfoControl.RefreshStatePositionAsync");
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
