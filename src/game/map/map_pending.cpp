// Bodies not written yet; each moves to its topic file as it is written.
#include "game/map/areas/map_area_tip_manager.hpp"
#include "game/map/areas/polygonal_map_area_define.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/tracking/tracking_object_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

// ---- MapAssetDefine ----
std::string MapAssetDefine::GetName() const {
  Unfinished("MapAssetDefine.GetName");
  return _name;
}
eQuestState MapAssetDefine::GetQuestStateByUnit(int32_t) {
  Unfinished("MapAssetDefine.GetQuestStateByUnit");
  return eQuestState::None;
}
void MapAssetDefine::RefreshQuestState() { Unfinished("MapAssetDefine.RefreshQuestState"); }

// ---- GlobalMapControl ----
void GlobalMapControl::InitMapAsset() { Unfinished("GlobalMapControl.InitMapAsset"); }
void GlobalMapControl::OnAssetInitDone() { Unfinished("GlobalMapControl.OnAssetInitDone"); }
void GlobalMapControl::OnResetModule() { Unfinished("GlobalMapControl.OnResetModule"); }
void GlobalMapControl::Start() {}
void GlobalMapControl::FixedUpdate() {}
Handle<VillageDefine> GlobalMapControl::FindVillage(int32_t) const { return {}; }
Handle<FuBenDefine> GlobalMapControl::FindFuBen(int32_t) const { return {}; }
Handle<TransportDefine> GlobalMapControl::FindTransport(int32_t) const { return {}; }
Handle<PlantDefine> GlobalMapControl::FindPlant(int32_t) const { return {}; }
Handle<MapEventDefine> GlobalMapControl::FindMapEvent(int32_t) const { return {}; }
Handle<MapEnemyDefine> GlobalMapControl::FindMapEnemy(int32_t) const { return {}; }
Handle<TimeRewardDefine> GlobalMapControl::FindTimeReward(int32_t) const { return {}; }
Handle<TimeRewardDefine> GlobalMapControl::FindTimeRewardByAreaPointId(int32_t) const { return {}; }
Handle<DynamicObjectDefine> GlobalMapControl::FindDynamicObject(int32_t) const { return {}; }
Handle<MapAssetDefine> GlobalMapControl::FindBuilding(int32_t) const { return {}; }
Handle<MapAssetDefine> GlobalMapControl::FindTrackableMapAsset(int32_t) const {
  Unfinished("GlobalMapControl.FindTrackableMapAsset");
  return {};
}
Handle<UnitModelControl> GlobalMapControl::GetMainHero() const {
  return _player_units.empty() ? Handle<UnitModelControl>() : _player_units.front();
}
eMapAssetState GlobalMapControl::GetRecordChestState(int32_t) const { return eMapAssetState::Normal; }
void GlobalMapControl::UpdateInRangeDetectors(const Vector3&) {}
void GlobalMapControl::AddPlayerUnit(const std::vector<Handle<UnitControl>>&) {
  Unfinished("GlobalMapControl.AddPlayerUnit");
}
void GlobalMapControl::ReloadAllUnit() { Unfinished("GlobalMapControl.ReloadAllUnit"); }
std::vector<Handle<UnitControl>> GlobalMapControl::GetActiveZhenXingHeros() const { return {}; }
Vector3 GlobalMapControl::LoadPlayerPosition() const { return _player_orig_position; }
void GlobalMapControl::SavePlayerPosition(int32_t) { Unfinished("GlobalMapControl.SavePlayerPosition"); }
void GlobalMapControl::SetPlayerPosition(const Vector3&, const Vector3&) {
  Unfinished("GlobalMapControl.SetPlayerPosition");
}
void GlobalMapControl::EnterMapPoint(Handle<Transform>, const Vector3&, float, float) {
  Unfinished("GlobalMapControl.EnterMapPoint");
}
void GlobalMapControl::ExitMapPoint(Handle<Transform>, const Vector3&) { Unfinished("GlobalMapControl.ExitMapPoint"); }
void GlobalMapControl::ShowHideMapPlayerUnit(bool, bool) { Unfinished("GlobalMapControl.ShowHideMapPlayerUnit"); }
void GlobalMapControl::MapHeroHitBack() { Unfinished("GlobalMapControl.MapHeroHitBack"); }
void GlobalMapControl::BlockPlayer(const Vector3&, const std::string&) { Unfinished("GlobalMapControl.BlockPlayer"); }
bool GlobalMapControl::IsMainPlayer(const UnitModelControl&) const { return false; }
void GlobalMapControl::UpdatePlayerMovementCounter(Handle<UnitModelControl>) {}
void GlobalMapControl::RecordPlayerPositionLocally(const Vector3&) {}
void GlobalMapControl::GoToTransport(Handle<MapAssetDefine>, const Vector3&) {
  Unfinished("GlobalMapControl.GoToTransport");
}
void GlobalMapControl::OnClickTransport(Handle<TransportDefine>, bool) {
  Unfinished("GlobalMapControl.OnClickTransport");
}
void GlobalMapControl::OnClickTransportToYunHaiZhou(bool, int32_t) {
  Unfinished("GlobalMapControl.OnClickTransportToYunHaiZhou");
}
void GlobalMapControl::OnClickTransportToMengJing(bool) { Unfinished("GlobalMapControl.OnClickTransportToMengJing"); }
void GlobalMapControl::OnClickTransportToHuanQingMiJing() {
  Unfinished("GlobalMapControl.OnClickTransportToHuanQingMiJing");
}
void GlobalMapControl::OnClickTransportToYouMing() { Unfinished("GlobalMapControl.OnClickTransportToYouMing"); }
void GlobalMapControl::QuickTransportTo(Handle<MapAssetDefine>) { Unfinished("GlobalMapControl.QuickTransportTo"); }
std::optional<Vector3> GlobalMapControl::GetQuickTransportTargetPos(Handle<MapAssetDefine>) { return std::nullopt; }
void GlobalMapControl::SetMapAssetState(int32_t, const std::string&, bool) {
  Unfinished("GlobalMapControl.SetMapAssetState");
}
void GlobalMapControl::SetDailyChestUsed(int32_t) { Unfinished("GlobalMapControl.SetDailyChestUsed"); }
void GlobalMapControl::Describe(Type<GlobalMapControl>&) {}

// ---- MapUnitManager ----
void MapUnitManager::LoadMapUnit() { Unfinished("MapUnitManager.LoadMapUnit"); }
void MapUnitManager::RefreshMapNPC(int32_t, eMapAssetState) { Unfinished("MapUnitManager.RefreshMapNPC"); }
Handle<NpcDefine> MapUnitManager::FindUnit(int32_t) const { return {}; }
Handle<NpcDefine> MapUnitManager::FindUnitByDynamicObjectId(int32_t) const { return {}; }
Handle<NpcDefine> MapUnitManager::FindUnitByQuest(int32_t) const { return {}; }
std::vector<Handle<NpcDefine>> MapUnitManager::GetVillageUnits(int32_t) const { return {}; }
void MapUnitManager::Describe(Type<MapUnitManager>&) {}

// ---- area tips ----
bool MapAreaTipData::ContainsAsset(int32_t) const { return false; }
int32_t MapAreaTipData::CountValidAsset() const { return 0; }
void MapAreaTip::Setup(const Ref<MapAreaTipData>&) { Unfinished("MapAreaTip.Setup"); }
void MapAreaTip::RefreshShow() { Unfinished("MapAreaTip.RefreshShow"); }
void MapAreaTip::Describe(Type<MapAreaTip>&) {}
void MapAreaTipManager::Initialize() { Unfinished("MapAreaTipManager.Initialize"); }
void MapAreaTipManager::RefreshAllTip() { Unfinished("MapAreaTipManager.RefreshAllTip"); }
void MapAreaTipManager::RefreshTip(int32_t) { Unfinished("MapAreaTipManager.RefreshTip"); }
void MapAreaTipManager::Describe(Type<MapAreaTipManager>&) {}
void PolygonalMapAreaDefine::CalculateBounds() { Unfinished("PolygonalMapAreaDefine.CalculateBounds"); }
bool PolygonalMapAreaDefine::IsPointInBounds(const Vector3&) const { return false; }
bool PolygonalMapAreaDefine::IsPointInPolygon(const Vector3&) const { return false; }
void PolygonalMapAreaDefine::Describe(Type<PolygonalMapAreaDefine>&) {}
bool IsPointInPolygonXZ(const std::vector<Vector3>&, const Vector3&) { return false; }

// ---- GlobalMapUIControl ----
GlobalMapUIControl::~GlobalMapUIControl() = default;
void GlobalMapUIControl::StopMoveInput(bool) { Unfinished("GlobalMapUIControl.StopMoveInput"); }
void GlobalMapUIControl::SetMoveInputType(eMoveInputType type) { _move_input_type = type; }
void GlobalMapUIControl::HideMoveSign() { Unfinished("GlobalMapUIControl.HideMoveSign"); }
bool GlobalMapUIControl::IsMoveSignActive() const { return false; }
float GlobalMapUIControl::GetDistanceBetweenMoveSignAndPlayer() const { return 0; }
void GlobalMapUIControl::SetMoveSignPosition(const Vector3&) { Unfinished("GlobalMapUIControl.SetMoveSignPosition"); }
void GlobalMapUIControl::OnClickMapScaleBig() { Unfinished("GlobalMapUIControl.OnClickMapScaleBig"); }
void GlobalMapUIControl::OnClickMapScaleSmall() { Unfinished("GlobalMapUIControl.OnClickMapScaleSmall"); }
void GlobalMapUIControl::SetCameraOffset(const Vector3&) { Unfinished("GlobalMapUIControl.SetCameraOffset"); }
void GlobalMapUIControl::ResetCameraOffset() { Unfinished("GlobalMapUIControl.ResetCameraOffset"); }
void GlobalMapUIControl::SetCameraRotate(float) { Unfinished("GlobalMapUIControl.SetCameraRotate"); }
void GlobalMapUIControl::ResetCameraRotate() { Unfinished("GlobalMapUIControl.ResetCameraRotate"); }
void GlobalMapUIControl::SetCameraSizeAdd(float) { Unfinished("GlobalMapUIControl.SetCameraSizeAdd"); }
Vector3 GlobalMapUIControl::GetCameraTargetByScaleLv(int32_t) const { return Vector3(0.0f); }
int32_t GlobalMapUIControl::OnPlayerMeetMapPoint(Handle<MapAssetDefine>, const Collision*, Handle<Collider>) {
  Unfinished("GlobalMapUIControl.OnPlayerMeetMapPoint");
  return 1;
}
void GlobalMapUIControl::ShowOrHideTop(bool, float) { Unfinished("GlobalMapUIControl.ShowOrHideTop"); }
void GlobalMapUIControl::ShowOrHideMapStates(bool, float) { Unfinished("GlobalMapUIControl.ShowOrHideMapStates"); }
void GlobalMapUIControl::ShowOrHideBottomButtons(bool, float) {
  Unfinished("GlobalMapUIControl.ShowOrHideBottomButtons");
}
void GlobalMapUIControl::ShowOrHideTopButtons(bool, float) {}
void GlobalMapUIControl::ShowOrHideAllHuds(bool) { Unfinished("GlobalMapUIControl.ShowOrHideAllHuds"); }
void GlobalMapUIControl::OnUIButtonMessage(std::string) { Unfinished("GlobalMapUIControl.OnUIButtonMessage"); }
void GlobalMapUIControl::AccountInfo() { Unfinished("GlobalMapUIControl.AccountInfo"); }
void GlobalMapUIControl::UpdateCalendar() { Unfinished("GlobalMapUIControl.UpdateCalendar"); }
void GlobalMapUIControl::SetYunHaiZhouShengWang(int32_t) { Unfinished("GlobalMapUIControl.SetYunHaiZhouShengWang"); }
void GlobalMapUIControl::OnChestOpened(std::vector<Ref<ItemBase>>) { Unfinished("GlobalMapUIControl.OnChestOpened"); }
void GlobalMapUIControl::OnGetMapAssetOver(std::vector<Ref<ItemBase>>) {}
void GlobalMapUIControl::Start() {}
void GlobalMapUIControl::LateUpdate() {}
void GlobalMapUIControl::OnResetModule() { Unfinished("GlobalMapUIControl.OnResetModule"); }
float GlobalMapUIControl::MinCamScaleSize() const { return 1; }
float GlobalMapUIControl::MaxCamScaleSize() const { return 1; }
int32_t GlobalMapUIControl::ScaleLevel() const { return 0; }
void GlobalMapUIControl::Describe(Type<GlobalMapUIControl>&) {}

// ---- grid ----
void GridMap::ObjVisitor::Reset(const Grids&, const std::vector<Vector2Int>&) {}
void GridMap::ObjVisitor::ProcessAsInvisible(Grids&, std::vector<Vector2Int>&) {}
void GridMap::ObjVisitor::ProcessAsVisible(Grids&, const std::vector<Vector2Int>&, const Vector3&, float) {}
void GridMap::Initialize() { Unfinished("GridMap.Initialize"); }
void GridMap::AddObject(Handle<GameObject>) { Unfinished("GridMap.AddObject"); }
void GridMap::UpdateVisibility(const Vector3&, bool) {}
void GridMap::UpdateBelongingGrid() {}
void GridMap::UpdateAssetMover(float, bool) {}
void GridMap::ResetAllGrids(bool) {}
void GridMap::SetVisibilityForGrid(const Vector2Int&, bool) {}
bool GridMap::IsOutOfGrids(const Vector2Int&) const { return true; }
Vector2Int GridMap::ConvertPositionToGridCoord(const Vector3&) const { return {0, 0}; }
Vector3 GridMap::ConvertGridCoordToPosition(const Vector2Int&) const { return Vector3(0.0f); }
GridMap::ObjectUnit GridMap::CreateObjectUnit(Handle<GameObject>) { return {}; }
bool GridMap::IsInMap(const Transform&) const { return false; }
bool GridMap::IsInMap(const Vector3&) const { return false; }
bool GridMap::TryGetLastPlayerPosition(Vector3& pos) const {
  pos = Vector3(0.0f);
  return false;
}
void GridMap::ForgetLastPlayerPosition() {}
void GridMap::Describe(Type<GridMap>&) {}
void GridMapConnectionEndPoint::Describe(Type<GridMapConnectionEndPoint>&) {}
void GridMapConnectionPath::Describe(Type<GridMapConnectionPath>&) {}
void GridMapManager::UpdateVisibility(const Vector3&) {}
void GridMapManager::AddObject(Handle<GameObject>) { Unfinished("GridMapManager.AddObject"); }
void GridMapManager::ResetAllMaps(bool) { Unfinished("GridMapManager.ResetAllMaps"); }
Handle<GridMap> GridMapManager::FindBelongMap(const Vector3&) const { return {}; }
int32_t GridMapManager::GetCurrentMapId() const { return -1; }
Handle<MapAssetDefine> GridMapManager::FindNearestConnectionEndPoint(Handle<GridMap>) const { return {}; }
Handle<MapAssetDefine> GridMapManager::FindNearestConnectionEndPoint(Handle<GridMap>, Handle<GridMap>) const {
  return {};
}
void GridMapManager::InitializeMaps() {}
void GridMapManager::Describe(Type<GridMapManager>&) {}
void MapMultiWidget::InitSubWidget() {}
void MapMultiWidget::Describe(Type<MapMultiWidget>&) {}

// ---- minimap ----
std::optional<float> MaskByteToAlpha(uint8_t) { return std::nullopt; }
void MiniMap::LoadMiniMap(const std::string&) { Unfinished("MiniMap.LoadMiniMap"); }
void MiniMap::ShowOrHide(bool, int32_t) { Unfinished("MiniMap.ShowOrHide"); }
Vector3 MiniMap::PositionWorldToMap(const Vector3& world_pos) const {
  return Vector3(world_pos.x * -_scale, world_pos.z * -_scale, 0);
}
void MiniMap::LightMapMask(const Vector3&, float) { Unfinished("MiniMap.LightMapMask"); }
void MiniMap::SaveMaskInfo() { Unfinished("MiniMap.SaveMaskInfo"); }
void MiniMap::ClearMaskInfo() { Unfinished("MiniMap.ClearMaskInfo"); }
void MiniMap::ResetMapSaveCD() {}
void MiniMap::OnClickOpenLargeMap() { Unfinished("MiniMap.OnClickOpenLargeMap"); }
void MiniMap::OnClickCloseLargeMap() { Unfinished("MiniMap.OnClickCloseLargeMap"); }
void MiniMap::OnClickScaleBigMap() {}
void MiniMap::OnClickScaleSmallMap() {}
void MiniMap::SetAreaMaskState(int32_t, bool, float) { Unfinished("MiniMap.SetAreaMaskState"); }
void MiniMap::OnClickMapShengWang() { Unfinished("MiniMap.OnClickMapShengWang"); }
void MiniMap::OnClickGoToMengJing() { Unfinished("MiniMap.OnClickGoToMengJing"); }
void MiniMap::OnClickExitMengJing() { Unfinished("MiniMap.OnClickExitMengJing"); }
void MiniMap::OnClickExitHuanQingMiJing() { Unfinished("MiniMap.OnClickExitHuanQingMiJing"); }
void MiniMap::OnClickExitYouMing() { Unfinished("MiniMap.OnClickExitYouMing"); }
void MiniMap::OnResetModule() { Unfinished("MiniMap.OnResetModule"); }
std::string MiniMap::GetMaskFilePath() const { return {}; }
void MiniMap::AddMapAsset(Handle<MapAssetDefine>, Handle<Transform>) { Unfinished("MiniMap.AddMapAsset"); }
void MiniMap::RefreshWidget(int32_t, bool) { Unfinished("MiniMap.RefreshWidget"); }
void MiniMap::UpdateWidgetState(int32_t, bool) { Unfinished("MiniMap.UpdateWidgetState"); }
void MiniMap::UpdateQuestWidgetState(int32_t, eQuestState, Handle<Transform>) {
  Unfinished("MiniMap.UpdateQuestWidgetState");
}
Handle<MapWidget> MiniMap::AddTrackQuestWidget(Handle<Transform>, int32_t) {
  Unfinished("MiniMap.AddTrackQuestWidget");
  return {};
}
void MiniMap::RemoveTrackQuestWidget(Handle<MapWidget>) {}
void MiniMap::ClearTrackQuestWidgets() {}
void MiniMap::RefreshTrackTarget() {}
bool MiniMap::TrackMapEdge(const Transform&, Vector3& position, Quaternion& rotation) const {
  position = Vector3(0.0f);
  rotation = quaternion::Identity;
  return false;
}
Vector3 MiniMap::GetEdgePos(const Vector3&, const Vector3&, const Vector3&, int32_t) { return Vector3(0.0f); }
void MiniMap::Start() {}
void MiniMap::FixedUpdate() {}
void MiniMap::Describe(Type<MiniMap>&) {}
void MapWidget::SetTarget(Handle<Transform>) { Unfinished("MapWidget.SetTarget"); }
Handle<Transform> MapWidget::GetTarget() const { return _use_indirect_target ? _indirect_target : _target; }
Handle<MapAssetDefine> MapWidget::GetTargetMapAsset() const { return {}; }
void MapWidget::SetTitle(const std::string&) {}
void MapWidget::RefreshState(bool) {}
void MapWidget::SetQuestState(eQuestState) {}
void MapWidget::SetVisible(int32_t, bool) {}
void MapWidget::ResetVisible() {}
void MapWidget::RefreshTrackTarget() {}
void MapWidget::SetCurrentTransport(bool) {}
void MapWidget::SetBlockRange(float) {}
void MapWidget::OnClickActive() {}
void MapWidget::OnClickDisactive() {}
void MapWidget::OnClickChuanSong() { Unfinished("MapWidget.OnClickChuanSong"); }
void MapWidget::FixedUpdate() {}
void MapWidget::Describe(Type<MapWidget>&) {}

// ---- HUDs ----
void GlobalMapEventHud::Setup(Handle<Transform>, const std::string&, eMapAssetState, OnMapEventHudClicked, Ref<Texture>,
                              int32_t) {
  Unfinished("GlobalMapEventHud.Setup");
}
void GlobalMapEventHud::SetHudState(eMapAssetState, bool) {}
void GlobalMapEventHud::SetQuestState(eQuestState) {}
void GlobalMapEventHud::SetLv(int32_t) {}
void GlobalMapEventHud::SetLvColor(const Color&) {}
void GlobalMapEventHud::SetExpandShow(bool is_expand, bool) { _is_expand_show = is_expand; }
void GlobalMapEventHud::SetForceInvisible(bool) {}
void GlobalMapEventHud::SetHudName(const std::string&) {}
void GlobalMapEventHud::OnClicked() {
  if (_onclicked_func) _onclicked_func();
}
void GlobalMapEventHud::Describe(Type<GlobalMapEventHud>&) {}
void MapVillageChestHud::SetHudState(eMapAssetState state, bool skip_animation) {
  GlobalMapEventHud::SetHudState(state, skip_animation);
}
void MapVillageChestHud::SetLocked(bool is_locked) { _is_locked = is_locked; }
void MapVillageChestHud::Describe(Type<MapVillageChestHud>&) {}
void MapVillageEnemyHud::SetLevel(int32_t) {}
void MapVillageEnemyHud::SetWuXingType(const std::vector<eUnitWuXingType>&) {}
void MapVillageEnemyHud::Describe(Type<MapVillageEnemyHud>&) {}
Vector3 FollowGlide(const Vector3&, const Vector3& target, float) { return target; }
void UIFollowTarget::SetForceInvisible(bool force_invisible) { forceInvisible = force_invisible; }
void UIFollowTarget::DoDisable(bool) {}
void UIFollowTarget::Awake() {}
void UIFollowTarget::Start() {}
void UIFollowTarget::LateUpdate() {}
void UIFollowTarget::Describe(Type<UIFollowTarget>&) {}

// ---- tracking ----
Vector3 TrackingCirclePlace(const Vector3& p, float, float) { return p; }
Quaternion RotationFromUp(const Vector3&) { return quaternion::Identity; }
void TrackingObjectWidget::Setup(int32_t, Handle<Transform>, eTrackingObjectType) {
  Unfinished("TrackingObjectWidget.Setup");
}
void TrackingObjectWidget::RefreshTrackTarget() {}
void TrackingObjectWidget::OnUpdate(const Camera&, const Camera&, float, float) {}
void TrackingObjectWidget::SetProgress(float) {}
void TrackingObjectWidget::SetProgress(int32_t, int32_t) {}
void TrackingObjectWidget::PlayShineEffect() {}
Routine TrackingObjectWidget::PlayShineEffectAsync() { co_return; }
void TrackingObjectWidget::SetRotation(const Quaternion&) {}
void TrackingObjectWidget::Describe(Type<TrackingObjectWidget>&) {}
Handle<TrackingObjectWidget> TrackingObjectMap::AddTrackObject(int32_t, Handle<Transform>, eTrackingObjectType,
                                                               Handle<GameObject>) {
  Unfinished("TrackingObjectMap.AddTrackObject");
  return {};
}
void TrackingObjectMap::RemoveTrackObject(Handle<TrackingObjectWidget>) {}
void TrackingObjectMap::ClearAllTrackObjects(const std::vector<eTrackingObjectType>&) {}
void TrackingObjectMap::RefreshTrackTarget() {}
void TrackingObjectMap::ShowOrHide(bool) { Unfinished("TrackingObjectMap.ShowOrHide"); }
void TrackingObjectMap::Start() {}
void TrackingObjectMap::LateUpdate() {}
void TrackingObjectMap::Describe(Type<TrackingObjectMap>&) {}

}  // namespace brevink
