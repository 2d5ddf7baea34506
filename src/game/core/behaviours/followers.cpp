/*
 * Moves objects after a target transform in LateUpdate. FixedFollow jumps to its place each time,
 * while SmoothFollow steps towards it and destroys its whole object on arrival. With no target,
 * both return before touching their transform.
 */
#include "game/core/behaviours/followers.hpp"

#include "game/battle/battle_map_define.hpp"
#include "game/core/singleton.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void FixedFollow::ManualUpdate() {
  if (!_target) return;
  const Vector3 offset = _offset + _offset_add;
  Vector3 focus = _target->Position();
  // Limits the point looked at before the offset is added, so the bounds apply to the focus and
  // not to the camera rig's own position.
  if (_restrict_view_within_map) focus = RestrictToMapView(focus);
  GetTransform().SetPosition(focus + offset);
}

Vector3 FixedFollow::RestrictToMapView(const Vector3& focus) const {
  // Without a current grid map or the map camera the focus stays where it is.
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  // Each link of the chain may be absent; an empty handle is passed down and caught by the one
  // test below.
  Handle<GridMapManager> grids = map ? map->_grid_map_manager : Handle<GridMapManager>();
  Handle<GridMap> grid = grids ? grids->_cur_map : Handle<GridMap>();
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  if (!grid || !ui || !ui->_main_cam) return focus;
  // Angles and orthographic size are read on each call, so the limit follows a change of zoom.
  return BattleFixedFollow::RestrictWithViewBounds(focus, grid->_view_bounds, GetTransform().LocalEulerAngles(),
                                                   ui->_main_cam->OrthographicSize());
}

void FixedFollow::Describe(Type<FixedFollow>& type) {
  type.Field("_target", &FixedFollow::_target)
      .Field("_offset", &FixedFollow::_offset)
      .Field("_offset_add", &FixedFollow::_offset_add)
      .Field("_restrict_view_within_map", &FixedFollow::_restrict_view_within_map)
      .Method("ManualUpdate", &FixedFollow::ManualUpdate);
}
BREVINK_TYPE(FixedFollow)

void SmoothFollow::LateUpdate() {
  if (!_target) return;
  Transform& transform = GetTransform();
  const Vector3 goal = _target->Position();
  // At speed 6 a frame of 0.02 seconds moves 0.12 units. MoveTowards stops at the goal instead of
  // passing it, so the arrival test below can succeed at any speed above zero once the target is
  // within one step.
  const Vector3 position = MoveTowards(transform.Position(), goal, _move_speed * GetEngine().Time().DeltaTime());
  transform.SetPosition(position);
  if (Approximately(position, goal)) Destroy(Object());
}

void SmoothFollow::Describe(Type<SmoothFollow>& type) {
  type.Field("_target", &SmoothFollow::_target).Field("_move_speed", &SmoothFollow::_move_speed);
}
BREVINK_TYPE(SmoothFollow)

}  // namespace brevink
