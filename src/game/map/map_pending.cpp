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
