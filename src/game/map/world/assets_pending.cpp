// Bodies of the map-asset kinds not yet written.
#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

// An empty body adds no base and no fields to the description. The same holds for the three
// DynamicObject value types below, while the component and asset types name a base.
void MapEnemyLock::Describe(Type<MapEnemyLock>& /*type*/) {}
void DynamicObjectTime::Describe(Type<DynamicObjectTime>& /*type*/) {}
void DynamicObjectActionParameter::Describe(Type<DynamicObjectActionParameter>& /*type*/) {}
// Value is nested in the class, so the return type has to be written with its full scope. The
// braces give a value-initialized Value.
DynamicObjectActionParameter::Value DynamicObjectActionParameter::ParseValue() const {
  // The text spells out class and method by hand, here and in the bodies below, so a rename has to
  // be made in both places.
  Unfinished("DynamicObjectActionParameter.ParseValue");
  return {};
}
void DynamicObjectActionRule::Describe(Type<DynamicObjectActionRule>& /*type*/) {}
// The time is not read, so the answer is false for any t.
bool DynamicObjectActionRule::Matches(float /*t*/) const {
  Unfinished("DynamicObjectActionRule.Matches");
  return false;
}
eMapAssetState MapEnemyDefine::CurState() const {
  Unfinished("MapEnemyDefine.CurState");
  // The qualified name calls the base version directly. A plain CurState() would call this same
  // function again and never end.
  return MapAssetDefine::CurState();
}
// Overload of the getter above, told apart by its parameter. Both pass the same text to
// Unfinished, so that text alone doesn't tell which one ran.
void MapEnemyDefine::CurState(eMapAssetState /*state*/) { Unfinished("MapEnemyDefine.CurState"); }
ePlayerMeetMapPointPostProcess MapEnemyDefine::OnPlayerMeetMapPoint() {
  Unfinished("MapEnemyDefine.OnPlayerMeetMapPoint");
  // Each OnPlayerMeetMapPoint in these classes answers ContinueWalk, as does AfterKill, so a
  // caller gets the same answer whatever kind of point was met.
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
// Neither argument is stored. CurState takes its answer from MapAssetDefine, so it doesn't reflect
// the state passed here.
void MapEnemyDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("MapEnemyDefine.SetState");
}
void MapEnemyDefine::RefreshState(bool /*skip_animation*/) { Unfinished("MapEnemyDefine.RefreshState"); }
Handle<GlobalMapEventHud> MapEnemyDefine::SetupHud() {
  Unfinished("MapEnemyDefine.SetupHud");
  // An empty handle. Callers have to test the result of SetupHud before using it, for this class
  // and for the others below.
  return {};
}
bool MapEnemyDefine::IsLockByOthers() const {
  Unfinished("MapEnemyDefine.IsLockByOthers");
  // False reads as not locked by others, so a caller that tests this goes on as for a free enemy.
  return false;
}
void MapEnemyDefine::SetHuanQingMiJingLevel(const Ref<HuanQingMiJingLevelDataStatic>& /*level_data_static*/) {
  Unfinished("MapEnemyDefine.SetHuanQingMiJingLevel");
}
void MapEnemyDefine::OnBattleOver(bool /*win_or_loss*/) { Unfinished("MapEnemyDefine.OnBattleOver"); }
// The error code is not read, so success and failure take the same path, as in the TuMoLing
// variant below.
void MapEnemyDefine::OnDirectKillEnemyOver(int32_t /*error_code*/) {
  Unfinished("MapEnemyDefine.OnDirectKillEnemyOver");
}
void MapEnemyDefine::OnTuMoLingKillEnemyOver(int32_t /*error_code*/) {
  Unfinished("MapEnemyDefine.OnTuMoLingKillEnemyOver");
}
// The listener handle is a by-value parameter that ends with the call; no list of listeners is
// kept.
void MapEnemyDefine::AddStateChangeListener(Handle<MapEnemyDefine> /*listener*/) {
  Unfinished("MapEnemyDefine.AddStateChangeListener");
}
Ref<Texture> MapEnemyDefine::GetIcon() const {
  Unfinished("MapEnemyDefine.GetIcon");
  // An empty Ref, so code that draws the icon has to test it first.
  return {};
}
std::string MapEnemyDefine::GetName() const {
  Unfinished("MapEnemyDefine.GetName");
  // For std::string the braces give an empty string, which can be used without a test, unlike the
  // empty Ref from GetIcon.
  return {};
}
std::string MapEnemyDefine::GetIslandBattleGround() const {
  Unfinished("MapEnemyDefine.GetIslandBattleGround");
  return {};
}
void MapEnemyDefine::NotifyKillCount() { Unfinished("MapEnemyDefine.NotifyKillCount"); }
void MapEnemyDefine::CreateInEnemy() { Unfinished("MapEnemyDefine.CreateInEnemy"); }
void MapEnemyDefine::RollLevel() { Unfinished("MapEnemyDefine.RollLevel"); }
void MapEnemyDefine::PlaceKillEffect() { Unfinished("MapEnemyDefine.PlaceKillEffect"); }
void MapEnemyDefine::KillByTuMoLing() { Unfinished("MapEnemyDefine.KillByTuMoLing"); }
ePlayerMeetMapPointPostProcess MapEnemyDefine::AfterKill() {
  Unfinished("MapEnemyDefine.AfterKill");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
// Names MapAssetDefine as the base and adds no field or method of its own.
void MapEnemyDefine::Describe(Type<MapEnemyDefine>& type) { type.Base<MapAssetDefine>(); }
ePlayerMeetMapPointPostProcess DynamicObjectDefine::OnPlayerMeetMapPoint() {
  Unfinished("DynamicObjectDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void DynamicObjectDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("DynamicObjectDefine.SetState");
}
void DynamicObjectDefine::RefreshState(bool /*skip_animation*/) { Unfinished("DynamicObjectDefine.RefreshState"); }
Handle<GlobalMapEventHud> DynamicObjectDefine::SetupHud() {
  Unfinished("DynamicObjectDefine.SetupHud");
  return {};
}
void DynamicObjectDefine::RefreshQuestState() { Unfinished("DynamicObjectDefine.RefreshQuestState"); }
void DynamicObjectDefine::SetStateByReset(eMapAssetState /*state*/) {
  Unfinished("DynamicObjectDefine.SetStateByReset");
}
Handle<UnitModelControl> DynamicObjectDefine::GetModel() const {
  Unfinished("DynamicObjectDefine.GetModel");
  // Empty model handle, to be tested before its transform is read.
  return {};
}
void DynamicObjectDefine::Describe(Type<DynamicObjectDefine>& type) { type.Base<MapAssetDefine>(); }
ePlayerMeetMapPointPostProcess VillageDefine::OnPlayerMeetMapPoint() {
  Unfinished("VillageDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void VillageDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("VillageDefine.SetState");
}
void VillageDefine::RefreshState(bool /*skip_animation*/) { Unfinished("VillageDefine.RefreshState"); }
Handle<GlobalMapEventHud> VillageDefine::SetupHud() {
  Unfinished("VillageDefine.SetupHud");
  return {};
}
void VillageDefine::Setup() { Unfinished("VillageDefine.Setup"); }
void VillageDefine::SetupIsland() { Unfinished("VillageDefine.SetupIsland"); }
Handle<VillageState> VillageDefine::GetCurState() const {
  Unfinished("VillageDefine.GetCurState");
  // Empty state handle. Code that goes from a village to its VillageState has to test for it.
  return {};
}
std::vector<Handle<MapAssetDefine>> VillageDefine::GetSubAssets() const {
  Unfinished("VillageDefine.GetSubAssets");
  // An empty list, so a loop over the sub-assets simply runs zero times.
  return {};
}
std::string VillageDefine::GetStateName() const {
  Unfinished("VillageDefine.GetStateName");
  return {};
}
std::vector<Ref<TalkContent>> VillageDefine::GetStateTalk() const {
  Unfinished("VillageDefine.GetStateTalk");
  // No talk entries. Code that takes the first one has to check the size before it does so.
  return {};
}
bool VillageDefine::GetVillageHudValid() const {
  Unfinished("VillageDefine.GetVillageHudValid");
  return false;
}
void VillageDefine::NotifyVillageAssetStateChanged(Handle<MapAssetDefine> /*sender*/, bool /*skip_animation*/) {
  Unfinished("VillageDefine.NotifyVillageAssetStateChanged");
}
// The flag is not read, so the answer is false both for all enemies and for normal ones only.
// Callers see a village that still has living enemies.
bool VillageDefine::IsAllEnemyDead(bool /*only_normal*/) const {
  Unfinished("VillageDefine.IsAllEnemyDead");
  return false;
}
bool VillageDefine::IsTransportAvailable() const {
  Unfinished("VillageDefine.IsTransportAvailable");
  return false;
}
void VillageDefine::SetMapWidget(Handle<MapWidget> /*large_map_widget*/, Handle<MapWidget> /*small_map_widget*/) {
  Unfinished("VillageDefine.SetMapWidget");
}
// Maps any height to level 0: z 12.5 and z -3 give the same result.
int32_t VillageDefine::LevelOfPositionZ(float /*z*/) {
  Unfinished("VillageDefine.LevelOfPositionZ");
  return 0;
}
void VillageDefine::EnterStep() { Unfinished("VillageDefine.EnterStep"); }
void VillageDefine::Describe(Type<VillageDefine>& type) { type.Base<MapAssetDefine>(); }
void VillageState::InitAllSubAsset() { Unfinished("VillageState.InitAllSubAsset"); }
// The base is Component rather than MapAssetDefine, so a village state is described as a plain
// component and not as a map asset of its own.
void VillageState::Describe(Type<VillageState>& type) { type.Base<Component>(); }
eMapAssetState FuBenDefine::CurState() const {
  Unfinished("FuBenDefine.CurState");
  // Goes to the base by its qualified name for the same reason as in MapEnemyDefine: the
  // unqualified call would recurse.
  return MapAssetDefine::CurState();
}
// Neither the player position nor the detector is read, so the outcome doesn't depend on which
// detector fired. The exit handler below is the same.
void FuBenDefine::OnPlayerEnterDetectorRange(const Vector3& /*player_pos*/,
                                             Handle<PlayerInRangeDetector> /*detector*/) {
  Unfinished("FuBenDefine.OnPlayerEnterDetectorRange");
}
void FuBenDefine::OnPlayerExitDetectorRange(const Vector3& /*player_pos*/, Handle<PlayerInRangeDetector> /*detector*/) {
  Unfinished("FuBenDefine.OnPlayerExitDetectorRange");
}
void FuBenDefine::Start() { Unfinished("FuBenDefine.Start"); }
ePlayerMeetMapPointPostProcess FuBenDefine::OnPlayerMeetMapPoint() {
  Unfinished("FuBenDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void FuBenDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) { Unfinished("FuBenDefine.SetState"); }
void FuBenDefine::RefreshState(bool /*skip_animation*/) { Unfinished("FuBenDefine.RefreshState"); }
Handle<GlobalMapEventHud> FuBenDefine::SetupHud() {
  Unfinished("FuBenDefine.SetupHud");
  return {};
}
int32_t FuBenDefine::GetKillCountToUnlock() const {
  Unfinished("FuBenDefine.GetKillCountToUnlock");
  // Zero as a threshold is already met by a count of zero.
  return 0;
}
// Keeps no count, so calling it leaves GetKillCountToUnlock at 0.
void FuBenDefine::AddKillCount() { Unfinished("FuBenDefine.AddKillCount"); }
void FuBenDefine::ShowTrackWidget() { Unfinished("FuBenDefine.ShowTrackWidget"); }
void FuBenDefine::HideTrackWidget() { Unfinished("FuBenDefine.HideTrackWidget"); }
void FuBenDefine::RefreshProgress() { Unfinished("FuBenDefine.RefreshProgress"); }
void FuBenDefine::PlayStory(const std::string& /*story_id*/) { Unfinished("FuBenDefine.PlayStory"); }
void FuBenDefine::Describe(Type<FuBenDefine>& type) { type.Base<MapAssetDefine>(); }
// Described as a Component, while the TransportDefine that follows is a MapAssetDefine.
void TransportObjDefine::Describe(Type<TransportObjDefine>& type) { type.Base<Component>(); }
void TransportDefine::OnPlayerEnterDetectorRange(const Vector3& /*player_pos*/,
                                                 Handle<PlayerInRangeDetector> /*detector*/) {
  Unfinished("TransportDefine.OnPlayerEnterDetectorRange");
}
void TransportDefine::OnPlayerExitDetectorRange(const Vector3& /*player_pos*/,
                                                Handle<PlayerInRangeDetector> /*detector*/) {
  Unfinished("TransportDefine.OnPlayerExitDetectorRange");
}
ePlayerMeetMapPointPostProcess TransportDefine::OnPlayerMeetMapPoint() {
  Unfinished("TransportDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void TransportDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("TransportDefine.SetState");
}
void TransportDefine::RefreshState(bool /*skip_animation*/) { Unfinished("TransportDefine.RefreshState"); }
Handle<GlobalMapEventHud> TransportDefine::SetupHud() {
  Unfinished("TransportDefine.SetupHud");
  return {};
}
Vector3 TransportDefine::GetExitPosition() const {
  Unfinished("TransportDefine.GetExitPosition");
  // The zero vector is an ordinary position, not a mark for no exit, so a caller can't tell the
  // two apart from the result.
  return Vector3(0.0f);
}
// The list is taken by value, so this function owns its copy of the references and releases them
// on return.
void TransportDefine::OnTransportOpened(std::vector<Ref<ItemBase>> /*items*/) {
  Unfinished("TransportDefine.OnTransportOpened");
}
Routine TransportDefine::WaitTransportOpenAsyc() {
  Unfinished("TransportDefine.WaitTransportOpenAsyc");
  // The co_return makes this body a coroutine. Without it the function would be an ordinary one
  // that ends without returning its Routine, which is undefined behavior.
  co_return;
}
void TransportDefine::ShowTrackingWidget() { Unfinished("TransportDefine.ShowTrackingWidget"); }
void TransportDefine::HideTrackingWidget() { Unfinished("TransportDefine.HideTrackingWidget"); }
bool TransportDefine::TravelBySpecialId() {
  Unfinished("TransportDefine.TravelBySpecialId");
  // False tells the caller that no travel took place.
  return false;
}
void TransportDefine::Describe(Type<TransportDefine>& type) { type.Base<MapAssetDefine>(); }
void MapObstacleDefine::Start() { Unfinished("MapObstacleDefine.Start"); }
ePlayerMeetMapPointPostProcess MapObstacleDefine::OnPlayerMeetMapPoint() {
  Unfinished("MapObstacleDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void MapObstacleDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("MapObstacleDefine.SetState");
}
void MapObstacleDefine::RefreshState(bool /*skip_animation*/) { Unfinished("MapObstacleDefine.RefreshState"); }
void MapObstacleDefine::BuildWalls() { Unfinished("MapObstacleDefine.BuildWalls"); }
void MapObstacleDefine::CleanWalls() { Unfinished("MapObstacleDefine.CleanWalls"); }
Vector3 MapObstacleDefine::GetBlockDir() const {
  Unfinished("MapObstacleDefine.GetBlockDir");
  // A zero vector has no direction. Code that normalizes it would divide by a length of 0, so it
  // has to check the length first.
  return Vector3(0.0f);
}
void MapObstacleDefine::OnRemoveTalkOver() { Unfinished("MapObstacleDefine.OnRemoveTalkOver"); }
void MapObstacleDefine::PlayEffects() { Unfinished("MapObstacleDefine.PlayEffects"); }
void MapObstacleDefine::StopEffects() { Unfinished("MapObstacleDefine.StopEffects"); }
// The arguments are not read, so inverting the direction changes nothing: the result is the zero
// vector either way.
Vector3 MapObstacleDefine::WallNormal(const Vector3& /*from*/, const Vector3& /*to*/, bool /*invert_dir*/) {
  Unfinished("MapObstacleDefine.WallNormal");
  return Vector3(0.0f);
}
// Gives 0 for any input: 4 points, enclosed or not, yield no segments, and a loop over the
// segments doesn't run.
int MapObstacleDefine::SegmentCount(int /*point_count*/, bool /*is_enclosed*/) {
  Unfinished("MapObstacleDefine.SegmentCount");
  return 0;
}
Routine MapObstacleDefine::OnRemoveTalkOverAsync() {
  Unfinished("MapObstacleDefine.OnRemoveTalkOverAsync");
  // Needed for the same reason as in WaitTransportOpenAsyc: it is what makes the body a coroutine.
  co_return;
}
void MapObstacleDefine::Describe(Type<MapObstacleDefine>& type) { type.Base<MapAssetDefine>(); }
void ChestObj::Open(bool /*skip_animation*/) { Unfinished("ChestObj.Open"); }
void ChestObj::Close(bool /*skip_animation*/) { Unfinished("ChestObj.Close"); }
// The chest object is described as a Component, apart from the ChestDefine map asset below.
void ChestObj::Describe(Type<ChestObj>& type) { type.Base<Component>(); }
ePlayerMeetMapPointPostProcess ChestDefine::OnPlayerMeetMapPoint() {
  Unfinished("ChestDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
Handle<GlobalMapEventHud> ChestDefine::SetupHud() {
  Unfinished("ChestDefine.SetupHud");
  return {};
}
void ChestDefine::Describe(Type<ChestDefine>& type) { type.Base<MapAssetDefine>(); }
void ChestInVillageDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("ChestInVillageDefine.SetState");
}
void ChestInVillageDefine::RefreshState(bool /*skip_animation*/) { Unfinished("ChestInVillageDefine.RefreshState"); }
Handle<GlobalMapEventHud> ChestInVillageDefine::SetupHud() {
  Unfinished("ChestInVillageDefine.SetupHud");
  return {};
}
void ChestInVillageDefine::OnHudClicked() { Unfinished("ChestInVillageDefine.OnHudClicked"); }
// The village id is not kept, and FindBelongVillage below gives an empty handle whatever id was
// passed.
void ChestInVillageDefine::InitId(int32_t /*village_id*/) { Unfinished("ChestInVillageDefine.InitId"); }
void ChestInVillageDefine::SetInVillage(bool /*is_in_village*/) { Unfinished("ChestInVillageDefine.SetInVillage"); }
bool ChestInVillageDefine::IsLocked() const {
  Unfinished("ChestInVillageDefine.IsLocked");
  // False means open to use, so a caller that tests only this treats the chest as unlocked.
  return false;
}
Handle<VillageDefine> ChestInVillageDefine::FindBelongVillage() const {
  Unfinished("ChestInVillageDefine.FindBelongVillage");
  return {};
}
// Names MapAssetDefine as base, as ChestDefine does, so the type description draws no link between
// the two chest kinds.
void ChestInVillageDefine::Describe(Type<ChestInVillageDefine>& type) { type.Base<MapAssetDefine>(); }
// The plant comes in by reference, so the caller must already hold a live PlantDefine; an empty
// handle can't be passed on.
void PlantDefineContent::RefreshState(PlantDefine& /*define*/, bool /*skip_animation*/) {
  Unfinished("PlantDefineContent.RefreshState");
}
void PlantDefineContent::Collect(Handle<Transform> /*follow_target*/) { Unfinished("PlantDefineContent.Collect"); }
void PlantDefineContent::Describe(Type<PlantDefineContent>& type) { type.Base<Component>(); }
ePlayerMeetMapPointPostProcess PlantDefine::OnPlayerMeetMapPoint() {
  Unfinished("PlantDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void PlantDefine::OnShenShiMeetMapPoint(Handle<ShenShiTanChaEffect> /*effect*/) {
  Unfinished("PlantDefine.OnShenShiMeetMapPoint");
}
void PlantDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) { Unfinished("PlantDefine.SetState"); }
void PlantDefine::RefreshState(bool /*skip_animation*/) { Unfinished("PlantDefine.RefreshState"); }
Handle<GlobalMapEventHud> PlantDefine::SetupHud() {
  Unfinished("PlantDefine.SetupHud");
  return {};
}
void PlantDefine::OnHudClicked() { Unfinished("PlantDefine.OnHudClicked"); }
eMapPlantExtraState PlantDefine::CurExtraState() const {
  Unfinished("PlantDefine.CurExtraState");
  // Answers with the original extra state, so a value given to SetCurExtraState below doesn't show
  // up here.
  return _original_extra_state;
}
void PlantDefine::SetCurExtraState(eMapPlantExtraState /*state*/) { Unfinished("PlantDefine.SetCurExtraState"); }
bool PlantDefine::HandleMeetMapPointEvent(eMapPlantStateTransitCondition /*sender*/,
                                          Handle<ShenShiTanChaEffect> /*effect*/) {
  Unfinished("PlantDefine.HandleMeetMapPointEvent");
  // False reports the event as not handled, whichever condition sent it.
  return false;
}
void PlantDefine::Collect() { Unfinished("PlantDefine.Collect"); }
// Neither the set nor the sender is read, so no combination of them is accepted.
bool PlantDefine::ConditionAccepts(int32_t /*condition_set*/, eMapPlantStateTransitCondition /*sender*/) {
  Unfinished("PlantDefine.ConditionAccepts");
  return false;
}
void PlantDefine::Describe(Type<PlantDefine>& type) { type.Base<MapAssetDefine>(); }
void MineDefine::OnHudClicked() { Unfinished("MineDefine.OnHudClicked"); }
void MineDefine::Describe(Type<MineDefine>& type) { type.Base<MapAssetDefine>(); }
eMapAssetState BuildingDefine::CurState() const {
  Unfinished("BuildingDefine.CurState");
  // The base state is used here too, again through the qualified name so that the call doesn't
  // come back to this override.
  return MapAssetDefine::CurState();
}
void BuildingDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("BuildingDefine.SetState");
}
Handle<GlobalMapEventHud> BuildingDefine::SetupHud() {
  Unfinished("BuildingDefine.SetupHud");
  return {};
}
void BuildingDefine::OnHudClicked() { Unfinished("BuildingDefine.OnHudClicked"); }
void BuildingDefine::Setup() { Unfinished("BuildingDefine.Setup"); }
Handle<VillageDefine> BuildingDefine::FindBelongVillage() const {
  Unfinished("BuildingDefine.FindBelongVillage");
  // Empty handle, so a caller has to allow for a building without a village.
  return {};
}
void BuildingDefine::HandleClickByType(eMapBuildingType /*type*/) { Unfinished("BuildingDefine.HandleClickByType"); }
void BuildingDefine::HandleClickByStory(const std::string& /*story_id*/) {
  Unfinished("BuildingDefine.HandleClickByStory");
}
void BuildingDefine::Describe(Type<BuildingDefine>& type) { type.Base<MapAssetDefine>(); }
ePlayerMeetMapPointPostProcess NpcDefine::OnPlayerMeetMapPoint() {
  Unfinished("NpcDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
Handle<GlobalMapEventHud> NpcDefine::SetupHud() {
  Unfinished("NpcDefine.SetupHud");
  return {};
}
// RefreshMapNPC calls this on both of its paths: after SetState for a known NPC, and after Setup
// and registration for a new one.
void NpcDefine::RefreshQuestState() { Unfinished("NpcDefine.RefreshQuestState"); }
// MapUnitManager calls this once for each NPC it creates, with a row it has already checked for
// null, and before the NPC can be found by id.
void NpcDefine::Setup(const Ref<UnitDataStatic>& /*unit_static*/) { Unfinished("NpcDefine.Setup"); }
void NpcDefine::ShowInVillage(Handle<UnitHead> /*unit_head*/) { Unfinished("NpcDefine.ShowInVillage"); }
void NpcDefine::Describe(Type<NpcDefine>& type) { type.Base<MapAssetDefine>(); }
ePlayerMeetMapPointPostProcess MapEventDefine::OnPlayerMeetMapPoint() {
  Unfinished("MapEventDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void MapEventDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("MapEventDefine.SetState");
}
void MapEventDefine::RefreshState(bool /*skip_animation*/) { Unfinished("MapEventDefine.RefreshState"); }
Handle<GlobalMapEventHud> MapEventDefine::SetupHud() {
  Unfinished("MapEventDefine.SetupHud");
  return {};
}
void MapEventDefine::Setup() { Unfinished("MapEventDefine.Setup"); }
Handle<Component> MapEventDefine::GetStoryAsset() const {
  Unfinished("MapEventDefine.GetStoryAsset");
  // An empty Component handle; code that casts it to a more specific type has to test it first.
  return {};
}
void MapEventDefine::Describe(Type<MapEventDefine>& type) { type.Base<MapAssetDefine>(); }
ePlayerMeetMapPointPostProcess TimeRewardDefine::OnPlayerMeetMapPoint() {
  Unfinished("TimeRewardDefine.OnPlayerMeetMapPoint");
  return ePlayerMeetMapPointPostProcess::ContinueWalk;
}
void TimeRewardDefine::SetState(eMapAssetState /*state*/, bool /*skip_animation*/) {
  Unfinished("TimeRewardDefine.SetState");
}
void TimeRewardDefine::RefreshState(bool /*skip_animation*/) { Unfinished("TimeRewardDefine.RefreshState"); }
Handle<GlobalMapEventHud> TimeRewardDefine::SetupHud() {
  Unfinished("TimeRewardDefine.SetupHud");
  return {};
}
void TimeRewardDefine::Describe(Type<TimeRewardDefine>& type) { type.Base<MapAssetDefine>(); }

}  // namespace brevink

// These lines stand outside the namespace, so each name is written in full, unlike the entry for
// MapUnitManager, which sits inside it. Each type with a Describe above has one line here, and a
// type added above needs its own.
BREVINK_TYPE(brevink::MapEnemyLock)
BREVINK_TYPE(brevink::MapEnemyDefine)
BREVINK_TYPE(brevink::DynamicObjectTime)
BREVINK_TYPE(brevink::DynamicObjectActionParameter)
BREVINK_TYPE(brevink::DynamicObjectActionRule)
BREVINK_TYPE(brevink::DynamicObjectDefine)
BREVINK_TYPE(brevink::VillageDefine)
BREVINK_TYPE(brevink::VillageState)
BREVINK_TYPE(brevink::FuBenDefine)
BREVINK_TYPE(brevink::TransportObjDefine)
BREVINK_TYPE(brevink::TransportDefine)
BREVINK_TYPE(brevink::MapObstacleDefine)
BREVINK_TYPE(brevink::ChestObj)
BREVINK_TYPE(brevink::ChestDefine)
BREVINK_TYPE(brevink::ChestInVillageDefine)
BREVINK_TYPE(brevink::PlantDefineContent)
BREVINK_TYPE(brevink::PlantDefine)
BREVINK_TYPE(brevink::MineDefine)
BREVINK_TYPE(brevink::BuildingDefine)
BREVINK_TYPE(brevink::NpcDefine)
BREVINK_TYPE(brevink::MapEventDefine)
BREVINK_TYPE(brevink::TimeRewardDefine)
