// Map input: taps on the ground and the joystick move the leader, two fingers zoom, and every touch
// between the leader and a map point passes here before the map object handles it.
#include <algorithm>
#include <cmath>

#include "game/battle/battle_manager.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/singleton.hpp"
#include "game/core/utils.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/flying/feixing_control.hpp"
#include "game/ui/joystick_control.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/application.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/physics.hpp"
#include "platform/engine/pinch.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

namespace {

// Turns pointer, joystick and pinch input into walking and zoom. LateUpdate polls the pointer each
// frame, while the joystick and pinch report through callbacks; taps and joystick moves share the
// gate in IsAllowMoveControl, which a pinch in progress closes. Taps, the joystick and the pinch
// all act on the leader found through GlobalMapControl, and zoom changes meet in _map_cam_size,
// which is saved before the camera is told. Meeting a map point can stop the walk and make a held
// press wait for its release.
constexpr float kTapCooldown = 0.1f;
constexpr float kControlBandPixels = 100;
constexpr const char* kGroundTag = "Ground";
constexpr const char* kScaleLevelKey = "global_map_scale_level";
constexpr float kZoomSeconds = 1;

Handle<UnitModelControl> Leader() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->GetMainHero() : Handle<UnitModelControl>();
}

Handle<AutoCameraSize> CameraSize() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->_auto_cam_size : Handle<AutoCameraSize>();
}

}  // namespace

// ---- the gate ----

bool GlobalMapUIControl::IsMultiTouches() const {
  // Touches are counted only on mobile; elsewhere the pinch flag alone keeps a zoom from moving
  // the leader.
  return GetEngine().App().IsMobile() && GetEngine().Service<Input>().TouchCount() > 1;
}

// A missing window manager counts as no open window, so movement stays allowed.
bool GlobalMapUIControl::IsAllowMoveControl() const {
  if (!_allowed_control || _is_processing_pinch || IsMultiTouches()) return false;
  Handle<UIManager> windows = FindQuietly<UIManager>();
  return !windows || windows->GetActiveWindowCount() <= 0;
}

// ---- taps ----

void GlobalMapUIControl::LateUpdate() {
  // While the gate is shut, neither the cooldown nor the wait for release advances; both resume
  // once it opens.
  if (!IsAllowMoveControl() || _move_input_type != eMoveInputType::ClickMap) return;
  const Input& input = GetEngine().Service<Input>();
  const bool held = input.PointerHeld();
  // A held press keeps moving the target, but only when the cooldown has run out. With frames of
  // 0.03 s it falls from 0.1 to 0.07, 0.04, 0.01 and -0.02, so every fourth frame casts a ray.
  if (!_abort_mapprocess && held && _move_input_cd <= 0 && !input.IsPointerOverWidget() &&
      !_reinit_click_map_requested) {
    const Vector2 pointer = input.PointerPosition();
    // Outside the editor a press at y 80 is ignored, and it does not start the cooldown either.
    const bool in_control_band = pointer.y <= kControlBandPixels && !GetEngine().App().IsEditor();
    if (!in_control_band) {
      _move_input_cd = kTapCooldown;
      if (_main_cam) {
        const Ray ray = _main_cam->ScreenPointToRay(Vector3(pointer, 0));
        // Hits without the ground tag are passed over, so an object above the ground does not
        // swallow the tap. The first tagged hit in the returned order wins.
        for (const RaycastHit& hit : GetEngine().Service<Physics>().RaycastAll(ray)) {
          if (hit.collider && hit.collider->Object().CompareTag(kGroundTag)) {
            SetMoveTarget(hit.point);
            break;
          }
        }
      }
    }
  }
  // Only a release ends the wait that OnPlayerMeetMapPoint asks for.
  if (!held) _reinit_click_map_requested = false;
  if (_move_input_cd > 0) _move_input_cd -= GetEngine().Time().DeltaTime();
}

// The sign is placed first because the leader walks to the sign's position, not to the raw hit. A
// hit at (3, 1.5, 7) becomes (3, 0, 7), with or without a sign.
void GlobalMapUIControl::SetMoveTarget(const Vector3& target) {
  SetMoveSignPosition(target);
  if (_move_sign) _move_sign->Object().SetActive(true);
  if (Handle<UnitModelControl> leader = Leader()) {
    const Vector3 sign = _move_sign ? _move_sign->Position() : Vector3(target.x, 0, target.z);
    leader->MoveToTarget(sign.x, sign.y, sign.z);
  }
}

void GlobalMapUIControl::SetMoveSignPosition(const Vector3& position) {
  if (_move_sign) _move_sign->SetPosition(Vector3(position.x, 0, position.z));
}

// Also asks the flying control to stop, so this is more than a visual change.
void GlobalMapUIControl::HideMoveSign() {
  if (_move_sign) _move_sign->Object().SetActive(false);
  if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->RequestStop();
}

bool GlobalMapUIControl::IsMoveSignActive() const { return _move_sign && _move_sign->Object().ActiveSelf(); }

float GlobalMapUIControl::GetDistanceBetweenMoveSignAndPlayer() const {
  Handle<UnitModelControl> leader = Leader();
  // Zero also stands for a missing leader or sign, so check IsMoveSignActive before reading it as
  // arrival.
  if (!leader || !_move_sign) return 0;
  return Distance(leader->GetTransform().Position(), _move_sign->Position());
}

// ---- the joystick ----

void GlobalMapUIControl::OnJoystickNotifyMove(Vector3 dir, float speed_scale) {
  if (IsAllowMoveControl()) SetMoveDir(dir, speed_scale);
}

void GlobalMapUIControl::SetMoveDir(const Vector3& dir, float speed_scale) {
  Handle<UnitModelControl> leader = Leader();
  if (!leader) return;
  // The leader gets a fixed 1; speed_scale goes only to the flying control.
  leader->MoveTo(dir, 1);
  if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->RequestStateByJoystick(speed_scale);
}

void GlobalMapUIControl::OnJoyStickNotifyStop() {
  if (IsAllowMoveControl()) SetStopWalk();
}

void GlobalMapUIControl::SetStopWalk() {
  Handle<UnitModelControl> leader = Leader();
  if (!leader) return;
  leader->StopWalk();
  if (Handle<FeiXingControl> flying = FindQuietly<FeiXingControl>()) flying->RequestStop();
}

// The mode is stored even when no joystick exists, but then no callbacks are installed until a
// later call finds one.
void GlobalMapUIControl::SetMoveInputType(eMoveInputType type) {
  Handle<JoyStickControl> joystick = FindQuietly<JoyStickControl>();
  if (type != eMoveInputType::JoyStick) {
    if (joystick) {
      joystick->SetVisible(false);
      joystick->StopControl(true);
      joystick->ClearMoveNotify();
    }
  } else {
    HideMoveSign();
    if (joystick) {
      Handle<GlobalMapUIControl> self = HandleTo(this);
      joystick->ReplaceStopMoveNotify([self] {
        if (self) self->OnJoyStickNotifyStop();
      });
      joystick->ReplaceMoveNotify([self](const Vector3& dir, float speed_scale) {
        if (self) self->OnJoystickNotifyMove(dir, speed_scale);
      });
      joystick->StopControl(false);
      joystick->SetVisible(true);
    }
  }
  _move_input_type = type;
}

// Unlike a change of mode, a stop leaves the joystick's callbacks in place, so resuming only has
// to show and enable it.
void GlobalMapUIControl::StopMoveInput(bool stop) {
  _allowed_control = !stop;
  Handle<JoyStickControl> joystick = FindQuietly<JoyStickControl>();
  if (stop) {
    if (joystick) {
      joystick->SetVisible(false);
      joystick->StopControl(true);
    }
    if (_move_input_type == eMoveInputType::ClickMap) HideMoveSign();
  } else if (_move_input_type == eMoveInputType::JoyStick && joystick) {
    joystick->SetVisible(true);
    joystick->StopControl(false);
  }
}

// ---- zoom levels ----

float GlobalMapUIControl::MaxCamScaleSize() const { return _cam_scale_size.empty() ? 1 : _cam_scale_size.front(); }

// The limits are read from the ends of the list, so _cam_scale_size must run from largest to
// smallest. An empty list makes both limits 1.
float GlobalMapUIControl::MinCamScaleSize() const { return _cam_scale_size.empty() ? 1 : _cam_scale_size.back(); }

// With sizes 30, 20 and 10, a size of 25 misses 30 but reaches 20, giving level 1; a size of 5
// gives the last level, 2. An empty list gives -1.
int32_t GlobalMapUIControl::ScaleLevel() const {
  for (std::size_t index = 0; index < _cam_scale_size.size(); ++index) {
    if (_map_cam_size >= _cam_scale_size[index]) return static_cast<int32_t>(index);
  }
  return static_cast<int32_t>(_cam_scale_size.size()) - 1;
}

// Throws std::out_of_range for a level without a position, including the -1 of an empty size list.
Vector3 GlobalMapUIControl::GetCameraTargetByScaleLv(int32_t scale_lv) const {
  return _cam_scale_pos.at(static_cast<std::size_t>(scale_lv));
}

// A higher level has a smaller camera size, which shows less ground and so a bigger map. At the
// last level, or with no sizes, nothing changes or is saved.
void GlobalMapUIControl::OnClickMapScaleBig() {
  const int32_t next = ScaleLevel() + 1;
  if (next < 0 || next >= static_cast<int32_t>(_cam_scale_size.size())) return;
  _map_cam_size = _cam_scale_size[static_cast<std::size_t>(next)];
  SaveMapScaleLevel();
  if (Handle<AutoCameraSize> size = CameraSize()) size->SetTargetSize(_map_cam_size, kZoomSeconds);
}

void GlobalMapUIControl::OnClickMapScaleSmall() {
  const int32_t previous = ScaleLevel() - 1;
  if (previous < 0 || previous >= static_cast<int32_t>(_cam_scale_size.size())) return;
  _map_cam_size = _cam_scale_size[static_cast<std::size_t>(previous)];
  SaveMapScaleLevel();
  if (Handle<AutoCameraSize> size = CameraSize()) size->SetTargetSize(_map_cam_size, kZoomSeconds);
}

void GlobalMapUIControl::LoadMapScaleLevel() {
  // A missing setting reads as 0, which falls back to the default as long as the smallest size is
  // above 0.
  const float saved = MyPlayerPrefs::GlobalInstance().GetFloat(kScaleLevelKey, 0);
  // A damaged setting (NaN passes every range test) falls back like one out of range.
  const bool in_range = std::isfinite(saved) && saved >= MinCamScaleSize() && saved <= MaxCamScaleSize();
  _map_cam_size = in_range ? saved : _default_cam_scale_size;
}

// Stores the size itself, not a level index, so a pinched size between two levels is kept.
void GlobalMapUIControl::SaveMapScaleLevel() {
  MyPlayerPrefs::GlobalInstance().SetFloat(kScaleLevelKey, _map_cam_size);
  MyPlayerPrefs::Save();
}

// ---- pinch ----

float GlobalMapUIControl::CalculateFingerDistance(const Vector2& finger1, const Vector2& finger2) const {
  // The lower bound keeps the ratio in CalculateMapCamSizeByPinch from exploding when fingers
  // nearly touch; it relies on a minimum above zero.
  return std::max(Distance(finger1, finger2), GetEngine().Service<Pinch>().MinimumDistance());
}

float GlobalMapUIControl::CalculateMapCamSizeByPinch(const Vector2& finger1, const Vector2& finger2) const {
  // Scales from the size at the start, so steps do not add up: from size 20, fingers going from
  // 200 to 400 apart give 20 / 2 = 10.
  return _map_cam_size_on_pinch_begin / (CalculateFingerDistance(finger1, finger2) / _finger_distance_on_pinch_begin);
}

// The result latches: once a condition fails, the rest of the gesture is skipped even if the
// condition clears. A missing battle manager also counts as a reason to skip.
bool GlobalMapUIControl::CheckSkipProcessPinch() {
  Handle<BattleManager> battle = FindQuietly<BattleManager>();
  if (_skip_process_pinch || !_allowed_control || GetEngine().Service<Input>().IsPointerOverWidget() || !battle ||
      battle->GetBattleState() != BattleManager::eState::OutOfBattle) {
    _skip_process_pinch = true;
  }
  return _skip_process_pinch;
}

void GlobalMapUIControl::OnPinchBegin(const PinchGesture& gesture) {
  // Must come before the check, which would otherwise return the last gesture's latched answer.
  _skip_process_pinch = false;
  if (CheckSkipProcessPinch()) {
    _is_processing_pinch = false;
    return;
  }
  _is_processing_pinch = true;
  // Called directly because the flag just set shuts the gate, so OnJoyStickNotifyStop would do
  // nothing.
  SetStopWalk();
  _finger_distance_on_pinch_begin = CalculateFingerDistance(gesture.finger1, gesture.finger2);
  _map_cam_size_on_pinch_begin = _map_cam_size;
}

void GlobalMapUIControl::OnPinchMove(const PinchGesture& gesture) {
  if (CheckSkipProcessPinch()) {
    _is_processing_pinch = false;
    return;
  }
  OnPinchMapScale(CalculateMapCamSizeByPinch(gesture.finger1, gesture.finger2), false);
}

void GlobalMapUIControl::OnPinchEnd(const PinchGesture& gesture) {
  // Cleared before the check so that movement reopens even when the gesture is skipped.
  _is_processing_pinch = false;
  if (!CheckSkipProcessPinch()) OnPinchMapScale(CalculateMapCamSizeByPinch(gesture.finger1, gesture.finger2), true);
}

void GlobalMapUIControl::OnPinchMapScale(float target_cam_size, bool is_end) {
  const float lowest = MinCamScaleSize();
  const float highest = MaxCamScaleSize();
  // Within limits of 10 and 30, a target of 6 becomes 10 and one of 40 becomes 30.
  float size = target_cam_size < lowest ? lowest : target_cam_size;
  if (size > highest) size = highest;
  if (size == _map_cam_size) return;
  _map_cam_size = size;
  SaveMapScaleLevel();
  Handle<AutoCameraSize> camera_size = CameraSize();
  if (!camera_size) return;
  // During the gesture the camera follows each new size; at the end it is given a timed goal
  // instead.
  if (is_end) {
    camera_size->DisableFollow();
    camera_size->SetTargetSize(size, kZoomSeconds);
  } else {
    camera_size->EnableFollow(size);
  }
}

// ---- map points ----

int32_t GlobalMapUIControl::OnPlayerMeetMapPoint(Handle<MapAssetDefine> map_event, const Collision* collision,
                                                 Handle<Collider> collider) {
  // The collision is copied because the caller's pointer may be null and the field outlives this
  // call.
  _cur_meet_collision = collision ? std::optional<Collision>(*collision) : std::nullopt;
  _cur_meet_collider = collider;
  if (!map_event) {
    if (Handle<Utils> utils = FindQuietly<Utils>()) utils->ShowTip("not valid mapevent!");
    return 1;
  }
  const eMapAssetType kind = map_event->MapAssetType();
  const bool records_position =
      kind == eMapAssetType::Village || kind == eMapAssetType::MenPai || kind == eMapAssetType::FuBen;
  // The position is saved before the map object reacts to the meeting.
  if (records_position && map_event->CurState() != eMapAssetState::Invisible) {
    if (Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>()) map->SavePlayerPosition(map_event->_uni_id);
  }
  const ePlayerMeetMapPointPostProcess result = map_event->OnPlayerMeetMapPoint();
  // Any other result goes back to the caller as its number, without resetting input.
  if (result != ePlayerMeetMapPointPostProcess::StopWalk) return static_cast<int32_t>(result);
  if (Handle<JoyStickControl> joystick = FindQuietly<JoyStickControl>()) joystick->RequestReinit();
  // Without this, a finger still held down would set a new target within moments and undo the
  // stop.
  _reinit_click_map_requested = true;
  return 0;
}

}  // namespace brevink
