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
  return Vector3(0.0f);
}
void TransportDefine::OnTransportOpened(std::vector<Ref<ItemBase>> /*items*/) {
  Unfinished("TransportDefine.OnTransportOpened");
}
Routine TransportDefine::WaitTransportOpenAsyc() {
  Unfinished("TransportDefine.WaitTransportOpenAsyc");
  co_return;
}
void TransportDefine::ShowTrackingWidget() { Unfinished("TransportDefine.ShowTrackingWidget"); }
void TransportDefine::HideTrackingWidget() { Unfinished("TransportDefine.HideTrackingWidget"); }
bool TransportDefine::TravelBySpecialId() {
  Unfinished("TransportDefine.TravelBySpecialId");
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
  return Vector3(0.0f);
}
void MapObstacleDefine::OnRemoveTalkOver() { Unfinished("MapObstacleDefine.OnRemoveTalkOver"); }
void MapObstacleDefine::PlayEffects() { Unfinished("MapObstacleDefine.PlayEffects"); }
void MapObstacleDefine::StopEffects() { Unfinished("MapObstacleDefine.StopEffects"); }
Vector3 MapObstacleDefine::WallNormal(const Vector3& /*from*/, const Vector3& /*to*/, bool /*invert_dir*/) {
  Unfinished("MapObstacleDefine.WallNormal");
  return Vector3(0.0f);
}
int MapObstacleDefine::SegmentCount(int /*point_count*/, bool /*is_enclosed*/) {
  Unfinished("MapObstacleDefine.SegmentCount");
  return 0;
}
Routine MapObstacleDefine::OnRemoveTalkOverAsync() {
  Unfinished("MapObstacleDefine.OnRemoveTalkOverAsync");
  co_return;
}
void MapObstacleDefine::Describe(Type<MapObstacleDefine>& type) { type.Base<MapAssetDefine>(); }
eMapAssetState BuildingDefine::CurState() const {
  Unfinished("BuildingDefine.CurState");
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
void NpcDefine::RefreshQuestState() { Unfinished("NpcDefine.RefreshQuestState"); }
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

BREVINK_TYPE(brevink::TransportObjDefine)
BREVINK_TYPE(brevink::TransportDefine)
BREVINK_TYPE(brevink::MapObstacleDefine)
BREVINK_TYPE(brevink::BuildingDefine)
BREVINK_TYPE(brevink::NpcDefine)
BREVINK_TYPE(brevink::MapEventDefine)
BREVINK_TYPE(brevink::TimeRewardDefine)
