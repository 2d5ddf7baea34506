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
  // None is the answer for each unit id, since the parameter is not read.
  return eQuestState::None;
}
void MapAssetDefine::RefreshQuestState() { Unfinished("MapAssetDefine.RefreshQuestState"); }

// ---- GlobalMapControl ----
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
// An empty optional stands for no landing place, so a caller must test it before reading the
// position.
std::optional<Vector3> GlobalMapControl::GetQuickTransportTargetPos(Handle<MapAssetDefine>) { return std::nullopt; }

// ---- MapUnitManager ----
void MapUnitManager::LoadMapUnit() { Unfinished("MapUnitManager.LoadMapUnit"); }
void MapUnitManager::RefreshMapNPC(int32_t, eMapAssetState) { Unfinished("MapUnitManager.RefreshMapNPC"); }
// This lookup and the two below read no id and give an empty handle, so a caller must test the
// result before following it.
Handle<NpcDefine> MapUnitManager::FindUnit(int32_t) const { return {}; }
Handle<NpcDefine> MapUnitManager::FindUnitByDynamicObjectId(int32_t) const { return {}; }
Handle<NpcDefine> MapUnitManager::FindUnitByQuest(int32_t) const { return {}; }
// An empty list rather than an empty handle: a loop over it runs zero times and needs no test.
std::vector<Handle<NpcDefine>> MapUnitManager::GetVillageUnits(int32_t) const { return {}; }
void MapUnitManager::Describe(Type<MapUnitManager>&) {}

// ---- area tips ----
bool MapAreaTipData::ContainsAsset(int32_t) const { return false; }
// Zero agrees with ContainsAsset, which answers false for each id. Change one and the other must
// follow, or a tip could count assets that it denies holding.
int32_t MapAreaTipData::CountValidAsset() const { return 0; }
void MapAreaTip::Setup(const Ref<MapAreaTipData>&) { Unfinished("MapAreaTip.Setup"); }
void MapAreaTip::RefreshShow() { Unfinished("MapAreaTip.RefreshShow"); }
void MapAreaTip::Describe(Type<MapAreaTip>&) {}
void MapAreaTipManager::Initialize() { Unfinished("MapAreaTipManager.Initialize"); }
void MapAreaTipManager::RefreshAllTip() { Unfinished("MapAreaTipManager.RefreshAllTip"); }
void MapAreaTipManager::RefreshTip(int32_t) { Unfinished("MapAreaTipManager.RefreshTip"); }
void MapAreaTipManager::Describe(Type<MapAreaTipManager>&) {}
void PolygonalMapAreaDefine::CalculateBounds() { Unfinished("PolygonalMapAreaDefine.CalculateBounds"); }
// Both point tests answer false without reading the bounds, so their result does not depend on
// whether CalculateBounds has run.
bool PolygonalMapAreaDefine::IsPointInBounds(const Vector3&) const { return false; }
bool PolygonalMapAreaDefine::IsPointInPolygon(const Vector3&) const { return false; }
void PolygonalMapAreaDefine::Describe(Type<PolygonalMapAreaDefine>&) {}
bool IsPointInPolygonXZ(const std::vector<Vector3>&, const Vector3&) { return false; }

// ---- minimap ----
std::optional<float> MaskByteToAlpha(uint8_t) { return std::nullopt; }
void MiniMap::LoadMiniMap(const std::string&) { Unfinished("MiniMap.LoadMiniMap"); }
void MiniMap::ShowOrHide(bool, int32_t) { Unfinished("MiniMap.ShowOrHide"); }
Vector3 MiniMap::PositionWorldToMap(const Vector3& world_pos) const {
  // World x and z become map x and y, both negated, and the height is dropped: with a _scale of 2,
  // (10, 7, -4) lands on (-20, 8, 0).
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
// An empty string names no file, so a caller must test for it before using it as a path.
std::string MiniMap::GetMaskFilePath() const { return {}; }
void MiniMap::AddMapAsset(Handle<MapAssetDefine>, Handle<Transform>) { Unfinished("MiniMap.AddMapAsset"); }
void MiniMap::RefreshWidget(int32_t, bool) { Unfinished("MiniMap.RefreshWidget"); }
void MiniMap::UpdateWidgetState(int32_t, bool) { Unfinished("MiniMap.UpdateWidgetState"); }
void MiniMap::UpdateQuestWidgetState(int32_t, eQuestState, Handle<Transform>) {
  Unfinished("MiniMap.UpdateQuestWidgetState");
}
Handle<MapWidget> MiniMap::AddTrackQuestWidget(Handle<Transform>, int32_t) {
  Unfinished("MiniMap.AddTrackQuestWidget");
  // The empty handle means that no marker was made; RemoveTrackQuestWidget takes it without any
  // effect.
  return {};
}
void MiniMap::RemoveTrackQuestWidget(Handle<MapWidget>) {}
void MiniMap::ClearTrackQuestWidgets() {}
void MiniMap::RefreshTrackTarget() {}
bool MiniMap::TrackMapEdge(const Transform&, Vector3& position, Quaternion& rotation) const {
  // Both outputs are written before the false return, so the caller's position and rotation hold
  // defined values, the origin and no turn, even when the result is ignored.
  position = Vector3(0.0f);
  rotation = quaternion::Identity;
  return false;
}
Vector3 MiniMap::GetEdgePos(const Vector3&, const Vector3&, const Vector3&, int32_t) { return Vector3(0.0f); }
void MiniMap::Start() {}
void MiniMap::FixedUpdate() {}
void MiniMap::Describe(Type<MiniMap>&) {}
void MapWidget::SetTarget(Handle<Transform>) { Unfinished("MapWidget.SetTarget"); }
// The flag alone chooses: with _use_indirect_target set, an empty _indirect_target is returned as
// it is, with no falling back to _target. Switch the flag on only once the indirect target is set.
Handle<Transform> MapWidget::GetTarget() const { return _use_indirect_target ? _indirect_target : _target; }
// The handle is empty even when GetTarget gives a target, so having a target does not imply having
// a map asset.
Handle<MapAssetDefine> MapWidget::GetTargetMapAsset() const { return {}; }
void MapWidget::SetTitle(const std::string&) {}
void MapWidget::RefreshState(bool) {}
void MapWidget::SetQuestState(eQuestState) {}
// The reason and the flag are not read, so _visible_by_distance and _visible_by_other keep their
// values.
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

// ---- tracking ----
Vector3 TrackingCirclePlace(const Vector3& p, float, float) { return p; }
// Identity is no turn, whatever up vector is passed, a zero vector included, as nothing is
// normalised or divided.
Quaternion RotationFromUp(const Vector3&) { return quaternion::Identity; }
void TrackingObjectWidget::Setup(int32_t, Handle<Transform>, eTrackingObjectType) {
  Unfinished("TrackingObjectWidget.Setup");
}
void TrackingObjectWidget::RefreshTrackTarget() {}
void TrackingObjectWidget::OnUpdate(const Camera&, const Camera&, float, float) {}
void TrackingObjectWidget::SetProgress(float) {}
// A call with two integers picks this overload and a call with one number the one above; a single
// integer converts to the float.
void TrackingObjectWidget::SetProgress(int32_t, int32_t) {}
void TrackingObjectWidget::PlayShineEffect() {}
// co_return makes this a coroutine; with an empty body the function would run off its end without
// the Routine it promises. The body itself finishes without waiting.
Routine TrackingObjectWidget::PlayShineEffectAsync() { co_return; }
void TrackingObjectWidget::SetRotation(const Quaternion&) {}
void TrackingObjectWidget::Describe(Type<TrackingObjectWidget>&) {}
Handle<TrackingObjectWidget> TrackingObjectMap::AddTrackObject(int32_t, Handle<Transform>, eTrackingObjectType,
                                                               Handle<GameObject>) {
  Unfinished("TrackingObjectMap.AddTrackObject");
  // A caller gets an empty handle and must test it before setting progress or rotation through it.
  return {};
}
// Any handle may be passed, the empty one from AddTrackObject included, because the argument is
// not read.
void TrackingObjectMap::RemoveTrackObject(Handle<TrackingObjectWidget>) {}
void TrackingObjectMap::ClearAllTrackObjects(const std::vector<eTrackingObjectType>&) {}
void TrackingObjectMap::RefreshTrackTarget() {}
void TrackingObjectMap::ShowOrHide(bool) { Unfinished("TrackingObjectMap.ShowOrHide"); }
void TrackingObjectMap::Start() {}
void TrackingObjectMap::LateUpdate() {}
// The type object is left as it was given: no base, field or method is registered here.
void TrackingObjectMap::Describe(Type<TrackingObjectMap>&) {}

}  // namespace brevink
