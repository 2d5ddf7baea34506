/*
 * Turns the distance between a scene point and a given position into a sea tint or a camera size,
 * and turns in-range and out-of-range reports into enter and exit notices. The sea and camera
 * points share one scheme: full effect up to the inner radius, a linear fade through RangeBlend,
 * and no effect beyond the outer radius. The detectors keep their last result and notify their
 * target only when it changes. The island water runs two looping tweens, started after an optional
 * delay.
 */
#include "game/map/points/map_points.hpp"

#include <algorithm>

#include "game/core/singleton.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

constexpr float kWaterCycleSeconds = 4;
constexpr float kWaterShrunkScale = 0.08f;

float DistanceTo(const Component& point, const Vector3& pos) { return Distance(point.GetTransform().Position(), pos); }

Color DefaultSeaColor() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->_sea_default_color : Color();
}

}  // namespace

// With radii 10 and 30, a distance of 15 gives 1 - 5 / 20 = 0.75. The gap between the radii is the
// divisor, so they must differ. The callers here return early up to the inner radius and beyond
// the outer one, so they get this far only when the outer radius is larger.
float RangeBlend(float distance, float range_min, float range_max) {
  return std::clamp(1.0f - (distance - range_min) / (range_max - range_min), 0.0f, 1.0f);
}

// ---- sea colour ----

Color SeaColorPoint::GetColor(const Vector3& pos) const {
  const Color fallback = DefaultSeaColor();
  if (!IsActiveAndEnabled()) return fallback;
  const float d = DistanceTo(*this, pos);
  if (d <= _range_min) return _dest_color;
  if (d > _range_max) return fallback;
  const float t = RangeBlend(d, _range_min, _range_max);
  // Each channel moves from the default toward the point's colour by t: with t = 0.75, a red of
  // 0.2 heading for 0.6 becomes 0.5. At the outer radius t is 0, so the tint meets the default
  // without a jump.
  return Color(fallback.r + (_dest_color.r - fallback.r) * t, fallback.g + (_dest_color.g - fallback.g) * t,
               fallback.b + (_dest_color.b - fallback.b) * t, fallback.a + (_dest_color.a - fallback.a) * t);
}

// The comparison is strict, so a point left at the default block range of 0 blocks nowhere.
bool SeaColorPoint::IsBlockPlayer(const Vector3& pos) const { return DistanceTo(*this, pos) < _range_block; }

void SeaColorPoint::Describe(Type<SeaColorPoint>& type) {
  type.Base<Component>()
      .Field("_dest_color", &SeaColorPoint::_dest_color)
      .Field("_range_min", &SeaColorPoint::_range_min)
      .Field("_range_block", &SeaColorPoint::_range_block)
      .Field("_range_max", &SeaColorPoint::_range_max);
}

// ---- camera offset ----

float CameraOffsetPoint::GetSize(const Vector3& pos) const {
  const float d = DistanceTo(*this, pos);
  if (d <= _range_min) return _dest_size;
  if (d > _range_max) return 0;
  return _dest_size * RangeBlend(d, _range_min, _range_max);
}

// Strict at the outer radius, where GetSize has faded to 0 as well, so the two agree at the edge.
bool CameraOffsetPoint::IsInRange(const Vector3& pos) const { return DistanceTo(*this, pos) < _range_max; }

void CameraOffsetPoint::Describe(Type<CameraOffsetPoint>& type) {
  type.Base<Component>()
      .Field("_dest_size", &CameraOffsetPoint::_dest_size)
      .Field("_range_min", &CameraOffsetPoint::_range_min)
      .Field("_range_max", &CameraOffsetPoint::_range_max);
}

// ---- range detectors ----

void PlayerInRangeDetector::OnPlayerInRange(const Vector3& player_pos) {
  _last_player_pos = player_pos;
  const bool was_in = _is_player_in_range == 1;
  // Stored before the notice goes out, so a target that reads the state from its callback already
  // finds the new value.
  _is_player_in_range = 1;
  if (!was_in && _notify_target) _notify_target->OnPlayerEnterDetectorRange(player_pos, HandleTo(this));
}

void PlayerInRangeDetector::OnPlayerOutRange(const Vector3& player_pos) {
  _last_player_pos = player_pos;
  const bool was_out = _is_player_in_range == 0;
  _is_player_in_range = 0;
  if (!was_out && _notify_target) _notify_target->OnPlayerExitDetectorRange(player_pos, HandleTo(this));
}

// With -1 neither the "was in" nor the "was out" test holds, so the next report notifies the
// target whichever way it goes. At the default of 0, by contrast, a first out-of-range report is
// silent.
void PlayerInRangeDetector::ResetResults() {
  _is_player_in_range = -1;
  _last_player_pos = Vector3(0.0f);
}

void PlayerInRangeDetector::Describe(Type<PlayerInRangeDetector>& type) {
  type.Base<Component>()
      .Field("_range", &PlayerInRangeDetector::_range)
      .Field("_notify_target", &PlayerInRangeDetector::_notify_target)
      .Field("_is_player_in_range", &PlayerInRangeDetector::_is_player_in_range)
      .Field("_last_player_pos", &PlayerInRangeDetector::_last_player_pos);
}

// ---- islands ----

void IslandDefine::Describe(Type<IslandDefine>& type) {
  type.Base<Component>()
      .Field("_hud_point", &IslandDefine::_hud_point)
      .Field("_exit_point", &IslandDefine::_exit_point)
      .Field("_camera_offset", &IslandDefine::_camera_offset)
      .Field("_camera_rotate", &IslandDefine::_camera_rotate)
      .Field("_camera_size", &IslandDefine::_camera_size)
      .Field("_slots", &IslandDefine::_slots)
      .Field("_island_size", &IslandDefine::_island_size)
      .Field("_battle_ground_index", &IslandDefine::_battle_ground_index)
      .Field("_battle_ground", &IslandDefine::_battle_ground);
}

void IslandWater::Start() { StartRoutine(Show()); }

Routine IslandWater::Show() {
  if (_delay > 0) co_await Seconds(_delay);
  Tweens& tweens = GetEngine().Service<Tweens>();
  TweenOptions options = TweenOptions::Over(kWaterCycleSeconds, eEase::InOutSine);
  options.loop = eTweenLoop::Restart;
  Handle<Renderer> renderer = Object().GetComponent<Renderer>();
  if (renderer) {
    // The tween uses these accessors after Show has returned, so they capture the handle by value
    // and test it on each call in case the renderer is gone.
    TweenAccess<Color> color{[renderer] { return renderer ? renderer->GetMaterial()->Color() : Color(); },
                             [renderer](const Color& value) {
                               if (renderer) renderer->GetMaterial()->SetColor(value);
                             }};
    tweens.AlphaTo(Object(), {color}, 0, options);
  }
  // The x and z scales shrink to 0.08 while y keeps its current value. The options are those of
  // the fade, so both run for 4 seconds and then restart from the beginning.
  const Vector3 scale = GetTransform().LocalScale();
  tweens.ScaleTo(Object(), Vector3(kWaterShrunkScale, scale.y, kWaterShrunkScale), options);
}

void IslandWater::Describe(Type<IslandWater>& type) { type.Base<Component>().Field("_delay", &IslandWater::_delay); }

BREVINK_TYPE(SeaColorPoint)
BREVINK_TYPE(CameraOffsetPoint)
BREVINK_TYPE(PlayerInRangeDetector)
BREVINK_TYPE(IslandDefine)
BREVINK_TYPE(IslandWater)

}  // namespace brevink
