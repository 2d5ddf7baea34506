// The markers on the minimap and the large map: one per map object with a template, quest markers,
// quest tracking widgets, and the edge arrows of markers whose target lies outside the panel.
#include <cmath>

#include "game/core/localization_service.hpp"
#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"

namespace brevink {

namespace {

// Creates the markers on both maps and keeps them on their targets. MiniMap instantiates marker
// objects under each map's widget layer, holds them by id or, for quest tracking, in a list, and
// passes state changes to their MapWidget. A MapWidget with a target then runs by itself:
// FixedUpdate copies the target's world position to the map, destroys the marker once the target
// is gone, and asks TrackMapEdge where the edge arrow belongs. SetTarget comes first on a new
// marker, since later calls rely on the colours and target it stores.
constexpr float kTinyLength = 0.00001f;
constexpr float kArrowInterval = 0.1f;
const Color kGrey(0.5f, 0.5f, 0.5f, 1);

// An entry whose object is gone and an object without a MapWidget both give an empty handle, so
// callers need a single check.
Handle<MapWidget> WidgetOf(const Handle<GameObject>& object) {
  return object ? object->GetComponent<MapWidget>() : Handle<MapWidget>();
}

float MiniMapScale() {
  Handle<MiniMap> minimap = FindQuietly<MiniMap>();
  return minimap ? minimap->_scale : 10.0f;
}

// World x and z become map x and y, negated and scaled, and the height is dropped: at scale 10,
// (3, 7, 5) lands at (-30, -50, 0).
Vector3 MapPositionOf(const Vector3& world) {
  const float scale = MiniMapScale();
  return {world.x * -scale, world.z * -scale, 0};
}

// Turns the up axis onto the direction about z: (0, 1, 0) gives no turn, (1, 0, 0) gives atan2(-1,
// 0), minus a quarter turn. A direction too short to have a heading gives the identity.
Quaternion RotationOntoUp(const Vector3& direction) {
  if (Magnitude(direction) < kTinyLength) return quaternion::Identity;
  const float angle = std::atan2(-direction.x, direction.y);
  return glm::angleAxis(angle, Vector3(0, 0, 1));
}

}  // namespace

// ---- the minimap's collections ----

void MiniMap::AddMapAsset(Handle<MapAssetDefine> map_asset, Handle<Transform> target) {
  if (!map_asset) return;
  if (!map_asset->_minimap_widget) {
    LogWarning("MiniMap Widget is null!" + map_asset->_name);
    return;
  }
  const Handle<Transform> follow = target ? target : Handle<Transform>(&map_asset->GetTransform());
  // One copy goes on each map under the same _uni_id, which is how the methods taking an id reach
  // both.
  for (const auto& [parent, widgets] : {std::pair{_widget_p, &_widgets}, std::pair{_widget_large_p, &_widgets_large}}) {
    Handle<GameObject> copy = GetEngine().Instantiate(*map_asset->_minimap_widget, parent.Get());
    // The asset's own place is only a start: SetTarget moves the copy to the followed transform,
    // which may be a different one.
    copy->Transform().SetLocalPosition(PositionWorldToMap(map_asset->GetTransform().Position()));
    if (Handle<MapWidget> widget = copy->GetComponent<MapWidget>()) {
      widget->SetTarget(follow);
      widget->SetTitle(map_asset->_name);
    }
    (*widgets)[map_asset->_uni_id] = copy;
  }
}

void MiniMap::RefreshWidget(int32_t id, bool is_valid) {
  for (auto* widgets : {&_widgets, &_widgets_large}) {
    auto found = widgets->find(id);
    if (found == widgets->end()) continue;
    if (Handle<MapWidget> widget = WidgetOf(found->second)) widget->RefreshState(is_valid);
  }
}

void MiniMap::UpdateWidgetState(int32_t key, bool show_or_hide) {
  for (auto* widgets : {&_widgets, &_widgets_large}) {
    auto found = widgets->find(key);
    if (found == widgets->end()) continue;
    if (Handle<MapWidget> widget = WidgetOf(found->second)) {
      // Writes only the "other" reason, so a minimap marker hidden by distance stays hidden until
      // the distance pass lets it back in.
      widget->SetVisible(MapWidget::_visible_reason_other, show_or_hide);
    }
  }
}

// The follow target is read only when a marker is created; later calls for a live marker change
// its quest state alone.
void MiniMap::UpdateQuestWidgetState(int32_t key, eQuestState state, Handle<Transform> follow) {
  for (const auto& [parent, markers] :
       {std::pair{_widget_p, &_quest_widgets}, std::pair{_widget_large_p, &_quest_widgets_large}}) {
    // A new key gets an empty entry here, and the reference lets the new object be written
    // straight into it. An entry whose object is gone also tests false, so its marker is built
    // again.
    Handle<GameObject>& marker = (*markers)[key];
    if (!marker && _quest_widget_obj) {
      marker = GetEngine().Instantiate(*_quest_widget_obj, parent.Get());
      if (Handle<MapWidget> widget = WidgetOf(marker)) widget->SetTarget(follow);
    }
    if (Handle<MapWidget> widget = WidgetOf(marker)) widget->SetQuestState(state);
  }
}

Handle<MapWidget> MiniMap::AddTrackQuestWidget(Handle<Transform> follow_target, int32_t type) {
  if (type < 0 || type >= static_cast<int32_t>(_track_quest_widget_obj.size())) return {};
  const Handle<GameObject>& prototype = _track_quest_widget_obj[static_cast<std::size_t>(type)];
  if (!prototype) return {};
  Handle<GameObject> copy = GetEngine().Instantiate(*prototype, _widget_large_p.Get());
  Handle<MapWidget> widget = copy->GetComponent<MapWidget>();
  if (!widget) return {};
  widget->SetTarget(follow_target);
  // Needs the target set just above, and may move the marker to a gate when that target is on
  // another map.
  widget->RefreshTrackTarget();
  _track_quest_widgets.push_back(widget);
  return widget;
}

void MiniMap::RemoveTrackQuestWidget(Handle<MapWidget> widget) {
  std::erase(_track_quest_widgets, widget);
  if (widget) Destroy(widget->Object());
}

void MiniMap::ClearTrackQuestWidgets() {
  for (const Handle<MapWidget>& widget : _track_quest_widgets) {
    if (widget) Destroy(widget->Object());
  }
  _track_quest_widgets.clear();
}

void MiniMap::RefreshTrackTarget() {
  for (const Handle<MapWidget>& widget : _track_quest_widgets) {
    if (widget) widget->RefreshTrackTarget();
  }
}

Routine MiniMap::RefreshWidgetsByPanelClipRange() {
  co_await EndOfFrame();
  if (!_clip_panel) co_return;
  const auto corners = _clip_panel->WorldCorners();
  const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
  // Corners 0 and 2 are opposite, so the reach is a whole diagonal: a 60 by 80 panel has a half
  // diagonal of 50 and a reach of 100. Markers just outside the panel therefore stay active.
  const float reach = 2 * Distance(corners[0], centre);
  for (auto* widgets : {&_widgets, &_quest_widgets}) {
    for (auto& [key, object] : *widgets) {
      // A map event's widgets destroy themselves with its content; their entries stay.
      Handle<MapWidget> widget = WidgetOf(object);
      if (!widget) continue;
      widget->SetVisible(MapWidget::_visible_reason_by_distance,
                         Distance(widget->GetTransform().Position(), centre) <= reach);
    }
  }
}

// Cuts the line from the rectangle's centre to the icon where it first meets a side, then pulls
// that point inwards by the padding. With corners (0, 0) and (100, 100) and an icon at (250, 150),
// the line meets the top at (150, 100) and the right side at (100, 75); the second is nearer and
// is kept. The icon must lie outside the rectangle, which TrackMapEdge checks before it calls.
Vector3 MiniMap::GetEdgePos(const Vector3& bottom_left, const Vector3& top_right, const Vector3& icon_pos,
                            int32_t padding) {
  const Vector3 c = (bottom_left + top_right) * 0.5f;
  const Vector3 v = icon_pos - c;
  // Starts at twice the corner's distance, beyond every point of the rectangle's border, so a real
  // crossing replaces it.
  Vector3 kept = c + 2.0f * (top_right - c);
  auto keep_nearer = [&](float side, int axis) {
    if (v[axis] == 0) return;
    const float t = (side - c[axis]) / v[axis];
    const Vector3 point = c + v * t;
    if (Distance(point, c) < Distance(kept, c)) kept = point;
  };
  if (icon_pos.y > top_right.y) keep_nearer(top_right.y, 1);
  if (icon_pos.y < bottom_left.y) keep_nearer(bottom_left.y, 1);
  if (icon_pos.x > top_right.x) keep_nearer(top_right.x, 0);
  if (icon_pos.x < bottom_left.x) keep_nearer(bottom_left.x, 0);
  const float length = Magnitude(v);
  // The padding runs along the line to the icon, not at right angles to the side, so the result
  // still points at the icon.
  if (length >= kTinyLength) kept -= v / length * static_cast<float>(padding);
  return kept;
}

// Picks the panel by the widget's parent layer. Both results are cleared first, so whenever the
// answer is false they hold a zero offset and no turn.
bool MiniMap::TrackMapEdge(const Transform& widget, Vector3& position, Quaternion& rotation) const {
  position = Vector3(0.0f);
  rotation = quaternion::Identity;
  if (IsLargeWidget(widget) && _clip_panel_large) {
    return TrackMapEdge(*_clip_panel_large, widget, true, position, rotation);
  }
  if (IsSmallWidget(widget) && _clip_panel) return TrackMapEdge(*_clip_panel, widget, false, position, rotation);
  return false;
}

// The layer is tested first because a widget without a parent would otherwise match a layer that
// is not set.
bool MiniMap::IsLargeWidget(const Transform& widget) const {
  return _widget_large_p && widget.Parent() == _widget_large_p;
}

bool MiniMap::IsSmallWidget(const Transform& widget) const { return _widget_p && widget.Parent() == _widget_p; }

// Answers whether the widget lies outside the panel, with border points counted as inside. The
// test runs in the panel's parent space; position and rotation are then carried through world
// space into the widget's own space.
bool MiniMap::TrackMapEdge(const Panel& clip_panel, const Transform& widget, bool is_large, Vector3& position,
                           Quaternion& rotation) const {
  const Transform& panel = clip_panel.GetTransform();
  const auto corners = clip_panel.LocalCorners();
  // The panel's parent space: its local corners moved by its own local transform.
  auto to_parent = [&panel](const Vector3& local) {
    return panel.LocalPosition() + panel.LocalRotation() * (panel.LocalScale() * local);
  };
  Vector3 bottom_left = to_parent(corners[0]);
  Vector3 top_right = to_parent(corners[2]);
  // Lowering the top before the test also shifts the centre computed below, so the test, the edge
  // point and the heading use the same reduced area.
  if (is_large) top_right.y -= _track_edge_top_padding;
  const Vector3 p = to_parent(panel.InverseTransformPoint(widget.Position()));
  if (p.x <= top_right.x && p.x >= bottom_left.x && p.y >= bottom_left.y && p.y <= top_right.y) return false;
  const Vector3 edge = GetEdgePos(bottom_left, top_right, p, _quest_track_arrow_padding);
  const Vector3 centre = (bottom_left + top_right) * 0.5f;
  Vector3 direction = p - centre;
  direction = Magnitude(direction) < kTinyLength ? Vector3(0.0f) : Normalized(direction);
  Handle<Transform> panel_parent = panel.Parent();
  auto to_world = [&](const Vector3& point) { return panel_parent ? panel_parent->TransformPoint(point) : point; };
  const Vector3 world_edge = to_world(edge);
  // The heading is carried over as the difference of two transformed points, which cancels the
  // translation and leaves rotation and scale.
  const Vector3 world_direction = to_world(edge + direction) - world_edge;
  Handle<Transform> widget_parent = widget.Parent();
  position = widget.InverseTransformPoint(world_edge);
  Vector3 local_direction = widget.InverseTransformPoint(world_edge + world_direction) - position;
  local_direction = Magnitude(local_direction) < kTinyLength ? Vector3(0.0f) : Normalized(local_direction);
  rotation = RotationOntoUp(local_direction);
  (void)widget_parent;
  return true;
}

// ---- one marker ----

void MapWidget::SetTarget(Handle<Transform> target) {
  // Stores the title's present colours, which RefreshState later puts back, so this has to run
  // before an invalid state greys the title.
  if (_title) {
    _title_orig_color = _title->GetColor();
    _title_orig_effect_color = _title->EffectColor();
  }
  SetVisible(_visible_reason_by_distance, true);
  SetVisible(_visible_reason_other, true);
  _target = target;
  // Lets FixedUpdate tell a marker that lost its target, which it destroys, from one that was
  // given none, which it keeps.
  _had_target = static_cast<bool>(target);
  if (target) _transport_point = target->Position();
  PlaceAtTarget();
}

Handle<Transform> MapWidget::GetTarget() const { return _use_indirect_target ? _indirect_target : _target; }

// Starts from the real target even while the marker stands at a gate, so travel leads to the
// actual destination.
Handle<MapAssetDefine> MapWidget::GetTargetMapAsset() const {
  return _target ? MapAssetDefine::FindInParents(*_target) : Handle<MapAssetDefine>();
}

// Does not look at _fix_pos: a fixed marker is still placed here, and only FixedUpdate leaves it
// alone.
void MapWidget::PlaceAtTarget() {
  if (Handle<Transform> target = GetTarget()) GetTransform().SetLocalPosition(MapPositionOf(target->Position()));
}

void MapWidget::SetTitle(const std::string& title) {
  if (_title) _title->SetText(title);
}

void MapWidget::RefreshState(bool is_valid) {
  if (_disactive_part) _disactive_part->SetActive(!is_valid);
  if (_icon) _icon->Object().SetActive(is_valid);
  if (_title) {
    _title->SetColor(is_valid ? _title_orig_color : kGrey);
    _title->SetEffectColor(is_valid ? _title_orig_effect_color : Color(0, 0, 0, 1));
  }
  if (_reward_info) _reward_info->SetActive(is_valid);
  if (_block_range) _block_range->Object().SetActive(is_valid);
}

void MapWidget::SetQuestState(eQuestState state) {
  if (!_quest_state) return;
  Handle<Transform> parent = _quest_state->GetTransform().Parent();
  GameObject& marker = parent ? parent->Object() : _quest_state->Object();
  if (state == eQuestState::None) {
    marker.SetActive(false);
    return;
  }
  marker.SetActive(true);
  if (state == eQuestState::Completed) return;
  // The pictures leave out the value 0, so a state with value 3 takes entry 2. A value below 1
  // becomes a huge unsigned index and fails the bound check.
  const auto index = static_cast<std::size_t>(static_cast<int32_t>(state) - 1);
  if (index < _quest_tip_texs.size()) _quest_state->SetPicture(_quest_tip_texs[index]);
}

// Both reasons must allow the marker, so showing it for one cannot reveal what the other hides.
// The object is switched only when the outcome differs from its own flag.
void MapWidget::SetVisible(int32_t reason_id, bool show_or_hide) {
  if (reason_id == _visible_reason_other) _visible_by_other = show_or_hide;
  if (reason_id == _visible_reason_by_distance) _visible_by_distance = show_or_hide;
  const bool active = _visible_by_other && _visible_by_distance;
  if (Object().ActiveSelf() != active) Object().SetActive(active);
}

void MapWidget::ResetVisible() {
  _visible_by_distance = true;
  _visible_by_other = true;
  Object().SetActive(true);
}

// Looks up the map of _target, not of GetTarget(), which may already be a gate. A target on the
// map with id 0 is shown directly; for another map the marker goes to the gate found between the
// main map and that one, at its _hud_point if it has one. If no grid or map is found, the earlier
// choice stays.
void MapWidget::RefreshTrackTarget() {
  Handle<GlobalMapControl> driver = FindQuietly<GlobalMapControl>();
  Handle<GridMapManager> grid = driver ? driver->_grid_map_manager : Handle<GridMapManager>();
  if (!grid || !_target) return;
  Handle<GridMap> map = grid->FindBelongMap(_target->Position());
  if (!map) return;
  if (map->_id == 0) {
    _use_indirect_target = false;
  } else {
    _use_indirect_target = true;
    Handle<GridMap> main_map = grid->_maps.empty() ? Handle<GridMap>() : grid->_maps.front();
    if (Handle<MapAssetDefine> gate = grid->FindNearestConnectionEndPoint(main_map, map)) {
      _indirect_target = gate->_hud_point ? gate->_hud_point : Handle<Transform>(&gate->GetTransform());
    }
  }
  PlaceAtTarget();
}

void MapWidget::SetCurrentTransport(bool is_cur) {
  const std::size_t square = is_cur ? 2 : 0;
  const std::size_t background = is_cur ? 1 : 0;
  if (_icon && square < _square_texs.size()) _icon->SetPicture(_square_texs[square]);
  if (_title) _title->SetText(LocalizationService::Get(is_cur ? "ui_current" : "ui_move"));
  if (_bg && background < _bg_texs.size()) _bg->SetPicture(_bg_texs[background]);
  if (_title) _title->SetEffectColor(is_cur ? kGrey : Color(0, 0.5f, 0.5f, 1));
  if (_bg_arrow) _bg_arrow->SetColor(is_cur ? kGrey : Color(0, 1, 190.0f / 255, 1));
  if (is_cur) _is_available = false;
}

void MapWidget::SetBlockRange(float range) {
  if (!_block_range) return;
  _block_range->Object().SetActive(true);
  // The range is half the side: 50 gives a square of 100. Doubling after the conversion keeps the
  // side even.
  const int32_t side = 2 * FloatToInt(range);
  _block_range->SetDimensions(side, side);
}

void MapWidget::OnClickActive() {
  if (_active_part) _active_part->SetActive(true);
}

void MapWidget::OnClickDisactive() {
  if (_active_part) _active_part->SetActive(false);
}

void MapWidget::OnClickChuanSong() {
  if (_active_part) _active_part->SetActive(false);
  if (Handle<GlobalMapControl> driver = FindQuietly<GlobalMapControl>()) {
    driver->GoToTransport(GetTargetMapAsset(), _transport_point);
  }
}

void MapWidget::FixedUpdate() {
  if (_had_target && !_target) {
    Destroy(Object());
    return;
  }
  Handle<Transform> target = GetTarget();
  if (_fix_pos || !target) return;
  // Has to come before the arrow update, because TrackMapEdge measures from the position set here.
  GetTransform().SetLocalPosition(MapPositionOf(target->Position()));
  _track_arrow_cd -= GetEngine().Time().DeltaTime();
  if (!_track_arrow || _track_arrow_cd > 0) return;
  // The arrow is worked out once per interval, while the position follows on each step: with steps
  // of 0.02 s that is about every fifth one.
  _track_arrow_cd = kArrowInterval;
  Handle<MiniMap> minimap = FindQuietly<MiniMap>();
  Vector3 position;
  Quaternion rotation;
  if (minimap && minimap->TrackMapEdge(GetTransform(), position, rotation)) {
    _track_arrow->SetActive(true);
    _track_arrow->Transform().SetLocalPosition(position);
    _track_arrow->Transform().SetLocalRotation(rotation);
  } else {
    _track_arrow->SetActive(false);
  }
}

// The strings are fixed names, independent of the C++ identifiers beside them. Running state such
// as _had_target and _indirect_target is not registered.
void MapWidget::Describe(Type<MapWidget>& type) {
  type.Base<Component>()
      .Field("_fix_pos", &MapWidget::_fix_pos)
      .Field("_square_texs", &MapWidget::_square_texs)
      .Field("_icon", &MapWidget::_icon)
      .Field("_target", &MapWidget::_target)
      .Field("_title", &MapWidget::_title)
      .Field("_bg", &MapWidget::_bg)
      .Field("_bg_arrow", &MapWidget::_bg_arrow)
      .Field("_bg_texs", &MapWidget::_bg_texs)
      .Field("_quest_state", &MapWidget::_quest_state)
      .Field("_quest_tip_texs", &MapWidget::_quest_tip_texs)
      .Field("_active_part", &MapWidget::_active_part)
      .Field("_block_range", &MapWidget::_block_range)
      .Field("_disactive_part", &MapWidget::_disactive_part)
      .Field("_reward_info", &MapWidget::_reward_info)
      .Field("_track_arrow", &MapWidget::_track_arrow)
      .Field("_transport_tip", &MapWidget::_transport_tip)
      .Method("OnClickMove", &MapWidget::OnClickMove)
      .Method("OnClickActive", &MapWidget::OnClickActive)
      .Method("OnClickDisactive", &MapWidget::OnClickDisactive)
      .Method("OnClickChuanSong", &MapWidget::OnClickChuanSong);
}

BREVINK_TYPE(MapWidget)

}  // namespace brevink
