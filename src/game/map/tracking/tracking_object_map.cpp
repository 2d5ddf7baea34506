/*
 * Keeps on-screen markers pointing at places in the world. The layer clones a widget from a
 * template for each tracked object and, in LateUpdate, hands every active widget both cameras. The
 * widget projects its target through the game camera, converts the result into its parent's space
 * through the UI camera, and either sits on the target or, off screen, is held to a circle and
 * turned toward it. Main and sub quest markers whose target lies on another map aim at a
 * connecting gate instead; that choice is made in Setup and RefreshTrackTarget, not per frame.
 */
#include "game/map/tracking/tracking_object_map.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/tweener.hpp"

namespace brevink {

namespace {

constexpr float kTinyLength = 0.00001f;

Handle<GridMapManager> Grid() {
  Handle<GlobalMapControl> driver = FindQuietly<GlobalMapControl>();
  return driver ? driver->_grid_map_manager : Handle<GridMapManager>();
}

}  // namespace

// Pulls a point lying outside the circle back along its own direction. With p = (300, 400), a
// radius of 200 and an offset of 20, the length is 500 and the result (132, 176). A point inside
// is returned unchanged, and the offset does not apply to it.
Vector3 TrackingCirclePlace(const Vector3& p, float circle_radius, float radius_offset) {
  const float length = Magnitude(p);
  if (length > circle_radius) return p / length * (circle_radius + radius_offset);
  return p;
}

// Gives the turn about z that carries the up axis onto the direction: (0, 1) gives no turn, (1, 0)
// gives atan2(-1, 0), a quarter turn clockwise. A near-zero direction has no angle, so it yields
// the identity.
Quaternion RotationFromUp(const Vector3& direction) {
  if (Magnitude(direction) <= kTinyLength) return quaternion::Identity;
  return glm::angleAxis(std::atan2(-direction.x, direction.y), Vector3(0, 0, 1));
}

// ---- one widget ----

void TrackingObjectWidget::Setup(int32_t map_asset_id, Handle<Transform> target, eTrackingObjectType type) {
  _map_asset_id = map_asset_id;
  _teleport_to_target_pos_one_shoot = true;
  _target = target;
  _type = static_cast<int32_t>(type);
  // Must come last, as it reads the target and type stored above.
  RefreshTrackTarget();
}

// Decides whether a main or sub quest marker aims at its target or at a gate; other types return
// untouched. The answer depends on the grid's current map and OnUpdate does not work it out again,
// so this has to be called when that map changes.
void TrackingObjectWidget::RefreshTrackTarget() {
  const auto type = static_cast<eTrackingObjectType>(_type);
  if (type != eTrackingObjectType::Quest_Main && type != eTrackingObjectType::Quest_Sub) return;
  Handle<GridMapManager> grid = Grid();
  if (!grid || !_target) return;
  Handle<GridMap> target_map = grid->FindBelongMap(_target->Position());
  if (target_map == grid->_cur_map) {
    _use_indirect_target = false;
    return;
  }
  _use_indirect_target = true;
  Handle<MapAssetDefine> gate = grid->FindNearestConnectionEndPoint(target_map);
  Handle<GridMap> main_map = grid->_maps.empty() ? Handle<GridMap>() : grid->_maps.front();
  // With no connection toward the target's map, the marker leads to the main map, the first in the
  // list, as an intermediate stop. That makes no sense when the main map is itself the target, and
  // it is not tried while the current map id is 0.
  if (!gate && !(target_map == main_map) && grid->GetCurrentMapId() != 0) {
    gate = grid->FindNearestConnectionEndPoint(main_map);
  }
  // A gate's HUD point is preferred over its own transform. Without any gate the indirect target
  // is emptied, so one from an earlier refresh does not linger.
  _indirect_target = !gate              ? Handle<Transform>()
                     : gate->_hud_point ? gate->_hud_point
                                        : Handle<Transform>(&gate->GetTransform());
}

void TrackingObjectWidget::OnUpdate(const Camera& game_camera, const Camera& ui_camera, float circle_radius,
                                    float move_speed) {
  Handle<Transform> target = Target();
  if (!target) return;
  const Vector3 v = game_camera.WorldToViewportPoint(target->Position());
  // A point behind a perspective camera can still project into the 0..1 square, so depth must be
  // positive too; an orthographic camera is exempt from that test.
  const bool on_screen = v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && (v.z > 0 || game_camera.Orthographic());
  if (_visible_part) _visible_part->SetActive(on_screen);
  if (_invisible_part) _invisible_part->SetActive(!on_screen);
  Transform& own = GetTransform();
  Handle<Transform> parent = own.Parent();
  if (!parent) return;
  // The viewport position is shared by both cameras: the game camera produced it, the UI camera
  // turns it into a UI world point, and the parent brings that into the space of the local
  // position set below. Depth is dropped because the marker moves in a plane.
  Vector3 p = parent->InverseTransformPoint(ui_camera.ViewportToWorldPoint(v));
  p.z = 0;
  const auto type = static_cast<eTrackingObjectType>(_type);
  Vector3 place = p;
  Quaternion rotation = quaternion::Identity;
  // Markers of type Quest_Sub_Other are neither held to the circle nor turned; they follow their
  // target past the screen edge.
  if (!on_screen && type != eTrackingObjectType::Quest_Sub_Other) {
    place = TrackingCirclePlace(p, circle_radius, _radius_offset);
    rotation = RotationFromUp(place);
  }
  SetRotation(rotation);
  // Used once after Setup or a shine effect, so the marker appears at its place rather than
  // gliding there from wherever it was.
  if (_teleport_to_target_pos_one_shoot) {
    _teleport_to_target_pos_one_shoot = false;
    own.SetLocalPosition(place);
    return;
  }
  const Vector3 current = own.LocalPosition();
  const float dist = Distance(current, place);
  const float step = move_speed * GetEngine().Time().DeltaTime();
  // Glides at a constant speed: with a speed of 600 and a frame of 1/60 second the step is 10, so
  // a gap of 40 is closed by a quarter. Once the gap is no longer than a step the marker lands
  // exactly, without overshooting. Quest_Sub_Other markers skip the glide.
  if (type != eTrackingObjectType::Quest_Sub_Other && dist > 0 && dist > step) {
    const float share = std::clamp(step / dist, 0.0f, 1.0f);
    own.SetLocalPosition({current.x + (place.x - current.x) * share, current.y + (place.y - current.y) * share, 0});
  } else {
    own.SetLocalPosition(place);
  }
}

void TrackingObjectWidget::SetRotation(const Quaternion& q) {
  for (const Handle<Transform>& part : _rotate_p) {
    if (part) part->SetLocalRotation(q);
  }
}

void TrackingObjectWidget::SetProgress(float progress) {
  for (const Handle<FillWidget>& bar : _progressbar) {
    if (bar) bar->SetFillAmount(progress);
  }
}

void TrackingObjectWidget::SetProgress(int32_t cur, int32_t total) {
  // 3 of 4 fills the bars to 0.75. A negative count or a total of 0 or less shows them empty,
  // which also avoids dividing by zero.
  SetProgress(cur >= 0 && total > 0 ? static_cast<float>(cur) / static_cast<float>(total) : 0.0f);
}

void TrackingObjectWidget::PlayShineEffect() {
  // A hidden layer (a story hides it) has nothing to flash; the widget still jumps to its place once shown.
  if (!Object().ActiveInHierarchy()) {
    _teleport_to_target_pos_one_shoot = true;
    return;
  }
  StartRoutine(PlayShineEffectAsync());
}

Routine TrackingObjectWidget::PlayShineEffectAsync() {
  for (const Handle<GameObject>& shine : _shine_effect) {
    if (!shine) continue;
    for (const Handle<Tweener>& tween : shine->GetComponents<Tweener>()) {
      // Rewound first, so a flash requested while the last one is still running starts over.
      if (tween) tween->ResetToBeginning();
      if (tween) tween->PlayForward();
    }
  }
  _teleport_to_target_pos_one_shoot = true;
  co_await NextFrame();
}

// The asset id, target and type are not registered: Setup supplies them to each copy.
void TrackingObjectWidget::Describe(Type<TrackingObjectWidget>& type) {
  type.Base<Component>()
      .Field("_icon", &TrackingObjectWidget::_icon)
      .Field("_visible_part", &TrackingObjectWidget::_visible_part)
      .Field("_invisible_part", &TrackingObjectWidget::_invisible_part)
      .Field("_radius_offset", &TrackingObjectWidget::_radius_offset)
      .Field("_rotate_p", &TrackingObjectWidget::_rotate_p)
      .Field("_progressbar", &TrackingObjectWidget::_progressbar)
      .Field("_shine_effect", &TrackingObjectWidget::_shine_effect);
}

// ---- the layer ----

void TrackingObjectMap::Start() {
  Handle<GlobalMapControl> driver = FindQuietly<GlobalMapControl>();
  // The game camera is the one on the object that carries the automatic camera size. LateUpdate
  // moves no marker until both cameras are found.
  if (driver && driver->_auto_cam_size) _game_camera = driver->_auto_cam_size->Object().GetComponent<Camera>();
  if (Handle<UIManager> windows = FindQuietly<UIManager>()) _ui_camera = windows->_ui_camera;
}

void TrackingObjectMap::LateUpdate() {
  if (!_widgets_p || !_widgets_p->Object().ActiveInHierarchy() || !_game_camera || !_ui_camera) return;
  for (const Handle<TrackingObjectWidget>& widget : _widgets) {
    if (widget && widget->Object().ActiveSelf())
      widget->OnUpdate(*_game_camera, *_ui_camera, _circle_radius, _move_speed);
  }
}

// A custom template wins over the list. Otherwise the type's numeric value is the index into
// _widgets_objs, so that list must keep the order of the enum; a value outside it gives an empty
// handle.
Handle<GameObject> TrackingObjectMap::FindTemplate(eTrackingObjectType type, Handle<GameObject> custom_template) const {
  if (custom_template) return custom_template;
  const auto index = static_cast<int32_t>(type);
  if (index < 0 || index >= static_cast<int32_t>(_widgets_objs.size())) return {};
  return _widgets_objs[static_cast<std::size_t>(index)];
}

Handle<TrackingObjectWidget> TrackingObjectMap::AddTrackObject(int32_t map_asset_id, Handle<Transform> target,
                                                               eTrackingObjectType type,
                                                               Handle<GameObject> custom_template) {
  Handle<GameObject> prototype = FindTemplate(type, custom_template);
  if (!prototype) return {};
  // Parented to the widget container, which gives OnUpdate the parent space it needs to place the
  // marker.
  Handle<GameObject> copy = GetEngine().Instantiate(*prototype, _widgets_p.Get());
  Handle<TrackingObjectWidget> widget = copy->GetComponent<TrackingObjectWidget>();
  if (!widget) return {};
  widget->Setup(map_asset_id, target, type);
  _widgets.push_back(widget);
  return widget;
}

void TrackingObjectMap::RemoveTrackObject(Handle<TrackingObjectWidget> track_widget) {
  std::erase(_widgets, track_widget);
  if (track_widget) Destroy(track_widget->Object());
}

// Destroys the widgets of the listed types and rebuilds the list from the rest, dropping handles
// that have gone empty. An empty type list destroys nothing.
void TrackingObjectMap::ClearAllTrackObjects(const std::vector<eTrackingObjectType>& types) {
  std::vector<Handle<TrackingObjectWidget>> kept;
  for (const Handle<TrackingObjectWidget>& widget : _widgets) {
    if (!widget) continue;
    const auto type = static_cast<eTrackingObjectType>(widget->TrackType());
    if (std::find(types.begin(), types.end(), type) != types.end()) {
      Destroy(widget->Object());
    } else {
      kept.push_back(widget);
    }
  }
  _widgets = std::move(kept);
}

// Inactive widgets are passed over and keep the aim they had.
void TrackingObjectMap::RefreshTrackTarget() {
  for (const Handle<TrackingObjectWidget>& widget : _widgets) {
    if (widget && widget->Object().ActiveSelf()) widget->RefreshTrackTarget();
  }
}

// Switches the container rather than the single widgets, so their own active states survive;
// LateUpdate stops moving them while it is hidden.
void TrackingObjectMap::ShowOrHide(bool is_show) {
  if (_widgets_p) _widgets_p->Object().SetActive(is_show);
}

void TrackingObjectMap::Describe(Type<TrackingObjectMap>& type) {
  type.Base<Component>()
      .Field("_widgets_p", &TrackingObjectMap::_widgets_p)
      .Field("_widgets_objs", &TrackingObjectMap::_widgets_objs)
      .Field("_circle_radius", &TrackingObjectMap::_circle_radius)
      .Field("_move_speed", &TrackingObjectMap::_move_speed)
      .Field("_game_camera", &TrackingObjectMap::_game_camera)
      .Field("_ui_camera", &TrackingObjectMap::_ui_camera)
      .Method("ShowOrHide", &TrackingObjectMap::ShowOrHide);
}

BREVINK_TYPE(TrackingObjectWidget)
BREVINK_TYPE(TrackingObjectMap)

}  // namespace brevink
