/*
 * Builds the obstacle's walls from its points and handles the touch that either blocks the hero or
 * starts the removal. The removal runs in steps: the talk ends, the effects stop, a wait passes,
 * input returns and the request goes out. The walls stay up through all of this, and RefreshState
 * takes them down once the state is Disable. The talk handler and the request's reply are bound
 * methods, so the sequence passes through several callbacks rather than one function.
 */
#include "game/map/world/places/map_obstacle_define.hpp"

#include <cmath>
#include <optional>

#include "game/core/singleton.hpp"
#include "game/items/item_base.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/map_links.hpp"
#include "game/map/world/map_requests.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

constexpr float kTooShort = 0.00001f;
constexpr Vector3 kUp{0, 1, 0};

// Points that nearly coincide give a zero vector instead of a division by almost zero; callers
// treat zero as having no direction.
Vector3 NormalisedOrZero(const Vector3& v) {
  const float length = glm::length(v);
  return length <= kTooShort ? Vector3(0.0f) : v / length;
}

}  // namespace

void MapObstacleDefine::Describe(Type<MapObstacleDefine>& type) {
  type.Base<MapAssetDefine>()
      .Field("_area_center", &MapObstacleDefine::_area_center)
      .Field("_points", &MapObstacleDefine::_points)
      .Field("_is_enclosed", &MapObstacleDefine::_is_enclosed)
      .Field("_thickness", &MapObstacleDefine::_thickness)
      .Field("_height", &MapObstacleDefine::_height)
      .Field("_invert_dir", &MapObstacleDefine::_invert_dir)
      .Field("_effects", &MapObstacleDefine::_effects)
      .Field("_stop_duration", &MapObstacleDefine::_stop_duration)
      .Field("_far_hide_objects", &MapObstacleDefine::_far_hide_objects)
      .Method("BuildWalls", &MapObstacleDefine::BuildWalls)
      .Method("CleanWalls", &MapObstacleDefine::CleanWalls)
      .Method("OnRemoveTalkOver", &MapObstacleDefine::OnRemoveTalkOver);
}

int MapObstacleDefine::SegmentCount(int point_count, bool is_enclosed) {
  if (point_count < 2) return 0;
  // A closed ring has one more segment, from the last point back to the first: 4 points give 4
  // walls when enclosed and 3 when open.
  return is_enclosed ? point_count : point_count - 1;
}

Vector3 MapObstacleDefine::WallNormal(const Vector3& from, const Vector3& to, bool invert_dir) {
  // A segment from (0,0,0) to (2,0,0) gives (0,0,-1), or (0,0,1) when inverted. A vertical segment
  // is parallel to up and also gives zero.
  const Vector3 normal = NormalisedOrZero(glm::cross(kUp, NormalisedOrZero(to - from)));
  return invert_dir ? -normal : normal;
}

// Removes every BoxCollider on the points themselves, including any added by hand, and leaves
// their MapPointCollider in place.
void MapObstacleDefine::CleanWalls() {
  if (!_points) return;
  for (int i = 0; i < _points->ChildCount(); ++i) {
    for (const Handle<BoxCollider>& wall : _points->Child(i).Object().GetComponents<BoxCollider>()) {
      if (wall) DestroyImmediate(*wall);
    }
  }
}

void MapObstacleDefine::BuildWalls() {
  const int count = _points ? _points->ChildCount() : 0;
  // This check comes before CleanWalls, so a call with too few points leaves existing walls as
  // they are.
  if (count < 2) {
    LogError("请先添加落脚点，落脚点数量需要大于或者等于2");
    return;
  }
  // The old walls must go first, or each build would add another box to every point.
  CleanWalls();
  for (int i = 0; i < SegmentCount(count, _is_enclosed); ++i) {
    Transform& point = _points->Child(i);
    // The remainder closes the ring: with 4 points, i = 3 pairs the last point with point 0. An
    // open line stops at i = 2 and does not wrap.
    Transform& next = _points->Child((i + 1) % count);
    const Vector3 segment = next.Position() - point.Position();
    const Vector3 direction = NormalisedOrZero(segment);
    // The box is sized along local x, so the point is turned until its x axis follows the segment.
    // This must precede InverseTransformPoint below, which depends on the rotation. Coinciding
    // points keep their rotation.
    if (direction != Vector3(0.0f)) point.SetRotation(FromToRotation(Vector3(1, 0, 0), direction));
    Handle<BoxCollider> wall = point.Object().AddComponent<BoxCollider>();
    const Vector3 midpoint = point.InverseTransformPoint(point.Position() + segment * 0.5f);
    // Raising the centre by half the height puts the foot of the wall at the level of the
    // segment's middle: a height of 20 gives a centre 10 up.
    wall->SetCenter(midpoint + Vector3(0, _height / 2, 0));
    // Each end reaches one thickness past its point, so that neighbouring walls overlap at the
    // corners: a segment of 10 with thickness 1 gives a box 12 long.
    wall->SetSize(Vector3(glm::length(segment) + 2 * _thickness, _height, _thickness));
    if (!point.Object().GetComponent<MapPointCollider>()) point.Object().AddComponent<MapPointCollider>();
  }
}

Vector3 MapObstacleDefine::GetBlockDir() const {
  Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>();
  const int count = _points ? _points->ChildCount() : 0;
  // Gives the reference below something to bind to when the UI is absent.
  const std::optional<Collision> no_collision;
  const std::optional<Collision>& meet = ui ? ui->_cur_meet_collision : no_collision;
  if (meet && !meet->contacts.empty() && meet->collider) {
    const Transform& touched = meet->collider->GetTransform();
    for (int i = 0; i < count; ++i) {
      const Transform& point = _points->Child(i);
      // The touched wall is found by identity: its collider sits on the very point that begins the
      // segment.
      if (&point != &touched) continue;
      const Vector3 n = WallNormal(point.Position(), _points->Child((i + 1) % count).Position(), _invert_dir);
      const Vector3 v = NormalisedOrZero(meet->contacts.front().point - point.Position());
      // The normal alone does not tell the sides apart, so the first contact's side of the wall
      // line decides its sign.
      return glm::dot(n, v) >= 0 ? -n : n;
    }
  }
  // Without a usable contact on one of the points, the direction runs from the hero to the area's
  // centre, flattened to the ground.
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  Handle<UnitModelControl> hero = map ? map->GetMainHero() : Handle<UnitModelControl>();
  if (!hero || !_area_center) return Vector3(0, 0, 1);
  Vector3 to_center = _area_center->Position() - hero->GetTransform().Position();
  to_center.y = 0;
  // A hero standing on the centre has no direction, and normalising a zero vector would give
  // invalid numbers; a fixed direction is used instead.
  if (glm::dot(to_center, to_center) < 1e-10f) return Vector3(0, 0, 1);
  return glm::normalize(to_center);
}

ePlayerMeetMapPointPostProcess MapObstacleDefine::OnPlayerMeetMapPoint() {
  constexpr auto kPasses = ePlayerMeetMapPointPostProcess::ContinueWalk;
  Ref<MapObstacleDataStatic> row = GlobalMapObstacleTable::Instance().SeekData(_uni_id);
  // Missing table data lets the party through rather than shutting it in behind a wall that no
  // item could open.
  if (!row) {
    LogError(Format("can not find MapObstacleDataStatic data for id: {0}", _uni_id));
    return kPasses;
  }
  Ref<ItemBase> unlock = row->UnlockItem();
  // A row without an unlock item counts as not having it, so such an obstacle blocks every touch.
  const bool has_item =
      unlock && map_links::BagItemCount(static_cast<int32_t>(unlock->_type), unlock->_level, unlock->_uni_id) >= 1;
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  Handle<UnitModelControl> hero = map ? map->GetMainHero() : Handle<UnitModelControl>();
  if (!hero) return kPasses;
  if (has_item) {
    hero->StopWalk();
    // Input stays off through the talk and the wait after it; OnRemoveTalkOverAsync turns it on
    // again.
    if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) ui->StopMoveInput(true);
    map_links::ShowTalk(row->remove_talk,
                        Delegate<void()>::Bind(Handle<MapObstacleDefine>(this), &MapObstacleDefine::OnRemoveTalkOver));
    return ePlayerMeetMapPointPostProcess::StopWalk;
  }
  // The map is known to exist here, since the hero came from it.
  map->BlockPlayer(GetBlockDir(), row->block_talk);
  return ePlayerMeetMapPointPostProcess::StopWalk;
}

// The handle is kept so that CancelRemoval can stop the routine during its wait.
void MapObstacleDefine::OnRemoveTalkOver() { _removal = StartRoutine(OnRemoveTalkOverAsync()); }

void MapObstacleDefine::CancelRemoval() {
  if (_removal) StopRoutine(_removal);
  _removal = {};
}

Routine MapObstacleDefine::OnRemoveTalkOverAsync() {
  // Emission stops first and the object is switched off after the wait, so that the particles can
  // fade instead of vanishing at once.
  StopEffects();
  co_await Seconds(_stop_duration);
  if (_effects) _effects->SetActive(false);
  if (Handle<GlobalMapUIControl> ui = FindQuietly<GlobalMapUIControl>()) ui->StopMoveInput(false);
  map_requests::GetMapAsset(
      _uni_id, nullptr,
      map_requests::OnErrorCode::Bind(Handle<MapObstacleDefine>(this), &MapObstacleDefine::OnRemovalRequestOver));
}

void MapObstacleDefine::OnRemovalRequestOver(int32_t error_code) {
  // On success nothing is done here. On a refusal the state is still the old one, so a refresh
  // switches the effects on and plays them again.
  if (error_code != 0) RefreshState(true);
}

void MapObstacleDefine::PlayEffects() {
  for (const Handle<ParticleSystem>& system : _particle_systems) {
    if (system) system->Play(true);
  }
}

void MapObstacleDefine::StopEffects() {
  for (const Handle<ParticleSystem>& system : _particle_systems) {
    if (system) system->Stop(true);
  }
}

void MapObstacleDefine::Start() {
  // Until this has run the list is empty, and PlayEffects and StopEffects do nothing.
  if (_effects) _particle_systems = _effects->GetComponentsInChildren<ParticleSystem>(true);
}

void MapObstacleDefine::SetState(eMapAssetState state, bool skip_animation) {
  MapAssetDefine::SetState(state, skip_animation);
  RefreshState(skip_animation);
}

void MapObstacleDefine::RefreshState(bool skip_animation) {
  MapAssetDefine::RefreshState(skip_animation);
  const eMapAssetState state = CurState();
  if (state == eMapAssetState::Normal) {
    // The walls are colliders on the children of this object, so switching it on or off raises or
    // drops all of them together.
    if (_points) _points->Object().SetActive(true);
    // The object is activated before PlayEffects, so that the particle systems are played on an
    // active object.
    if (_effects) _effects->SetActive(true);
    PlayEffects();
  } else if (state == eMapAssetState::Disable) {
    if (_points) _points->Object().SetActive(false);
    if (_effects) _effects->SetActive(false);
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::MapObstacleDefine)
