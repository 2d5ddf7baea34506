// The map camera's offset, tilt and size, and the interface component's life: start, reset, and the
// description that scenes and scripts use.
#include <cmath>

#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/behaviours/followers.hpp"
#include "game/core/singleton.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/pinch.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

// Sends the chosen map size, and any change of offset or tilt, to the camera. Offset and tilt go
// straight to _camera_target; size goals go, with a duration, to the AutoCameraSize found through
// GlobalMapControl. Start and OnResetModule both load the saved size before they hand it on. Start
// also subscribes the pinch handlers, which outlast a reset and are removed in OnDestroy.
constexpr float kZoomSeconds = 1;
constexpr float kPanelSlideSeconds = 0.5f;
// Height and setback are equal, so the offset lies on a 45-degree slope, the same angle as the
// default of _orig_cam_rotate.
const Vector3 kDefaultCameraOffset{0, 30, -30};

// Looked up anew at each use; without a map control the empty handle makes callers skip the
// camera, while _map_cam_size keeps its value.
Handle<AutoCameraSize> CameraSize() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map ? map->_auto_cam_size : Handle<AutoCameraSize>();
}

}  // namespace

GlobalMapUIControl::~GlobalMapUIControl() = default;

void GlobalMapUIControl::OnDestroy() {
  // Clearing the list below makes a second call do nothing and lets a later Start subscribe again.
  if (_pinch_subscriptions.empty()) return;
  Pinch& pinch = GetEngine().Service<Pinch>();
  for (int id : _pinch_subscriptions) pinch.Unsubscribe(id);
  _pinch_subscriptions.clear();
}

void GlobalMapUIControl::SetCameraOffset(const Vector3& offset) {
  if (_camera_target) _camera_target->_offset = offset;
}

// This goal includes _size_add, so an earlier addition survives the reset: a chosen size of 20
// with an addition of 5 gives 25.
void GlobalMapUIControl::ResetCameraOffset() {
  if (Handle<AutoCameraSize> size = CameraSize()) size->SetTargetSize(_size_add + _map_cam_size, kZoomSeconds);
  SetCameraOffset(kDefaultCameraOffset);
}

// Replaces the whole local rotation, so any turn about y or z goes back to zero.
void GlobalMapUIControl::SetCameraRotate(float rotate_x) {
  if (_camera_target) _camera_target->GetTransform().SetLocalRotation(Euler(rotate_x, 0, 0));
}

void GlobalMapUIControl::ResetCameraRotate() { SetCameraRotate(_orig_cam_rotate); }

// The addition stays apart from _map_cam_size, so the zoom level and the saved setting do not
// change. The camera is written directly, without a glide, and a new call replaces the former
// addition.
void GlobalMapUIControl::SetCameraSizeAdd(float size) {
  _size_add = size;
  if (_main_cam) _main_cam->SetOrthographicSize(_map_cam_size + size);
}

void GlobalMapUIControl::Start() {
  LoadMapScaleLevel();
  if (Handle<AutoCameraSize> size = CameraSize()) size->SetTargetSize(_map_cam_size, kZoomSeconds);
  // Index 1 needs at least two positions; with fewer, the offset stays as it was.
  if (_cam_scale_pos.size() > 1) SetCameraOffset(_cam_scale_pos[1]);
  // Replaces the described angle with the camera's own tilt for ResetCameraRotate; without a
  // camera the described or default angle stays.
  if (_main_cam) _orig_cam_rotate = EulerAngles(_main_cam->GetTransform().LocalRotation()).x;
  // A second Start must not subscribe again, or each pinch event would be handled twice.
  if (_pinch_subscriptions.empty()) {
    Pinch& pinch = GetEngine().Service<Pinch>();
    // The pinch service holds these callbacks, so they capture a handle and test it on each event
    // instead of relying on a raw this.
    Handle<GlobalMapUIControl> self = HandleTo(this);
    _pinch_subscriptions.push_back(pinch.Subscribe(ePinchStage::Begin, [self](const PinchGesture& gesture) {
      if (self) self->OnPinchBegin(gesture);
    }));
    _pinch_subscriptions.push_back(pinch.Subscribe(ePinchStage::Move, [self](const PinchGesture& gesture) {
      if (self) self->OnPinchMove(gesture);
    }));
    _pinch_subscriptions.push_back(pinch.Subscribe(ePinchStage::End, [self](const PinchGesture& gesture) {
      if (self) self->OnPinchEnd(gesture);
    }));
  }
}

void GlobalMapUIControl::OnResetModule() {
  LoadMapScaleLevel();
  if (Handle<AutoCameraSize> size = CameraSize()) size->SetTargetSize(_map_cam_size, kZoomSeconds);
  if (_cam_scale_pos.size() > 1) SetCameraOffset(_cam_scale_pos[1]);
  ShowOrHideAllHuds(true);
  ShowOrHideTop(true, kPanelSlideSeconds);
  ShowOrHideMapStates(true, kPanelSlideSeconds);
  ShowOrHideBottomButtons(true, kPanelSlideSeconds);
  // Applying the current mode again renews its effects, such as the joystick's callbacks and
  // visibility. It does not touch _allowed_control, so the next call is what lifts an earlier
  // stop.
  SetMoveInputType(_move_input_type);
  StopMoveInput(false);
  // A gesture still under way is now ignored to its end, because only the next OnPinchBegin clears
  // the skip flag. Movement need not wait for that end, since the processing flag is dropped too.
  _skip_process_pinch = true;
  _is_processing_pinch = false;
}

// Scenes and scripts reach the members by these strings, so renaming a member must not change its
// string unless they change too. The chosen size and the pinch state are left out because they are
// set at run time.
void GlobalMapUIControl::Describe(Type<GlobalMapUIControl>& type) {
  type.Base<Component>()
      .Field("_top_ui", &GlobalMapUIControl::_top_ui)
      .Field("_bottom_buttons", &GlobalMapUIControl::_bottom_buttons)
      .Field("_main_cam", &GlobalMapUIControl::_main_cam)
      .Field("_move_sign", &GlobalMapUIControl::_move_sign)
      .Field("_map_states_ui", &GlobalMapUIControl::_map_states_ui)
      .Field("_top_buttons_ui", &GlobalMapUIControl::_top_buttons_ui)
      .Field("_camera_target", &GlobalMapUIControl::_camera_target)
      .Field("_map_point_hud", &GlobalMapUIControl::_map_point_hud)
      .Field("_map_point_plant_hud", &GlobalMapUIControl::_map_point_plant_hud)
      .Field("_map_point_npc_hud", &GlobalMapUIControl::_map_point_npc_hud)
      .Field("_map_point_enemy_hud", &GlobalMapUIControl::_map_point_enemy_hud)
      .Field("_map_point_building_hud", &GlobalMapUIControl::_map_point_building_hud)
      .Field("_map_village_enemy_hud", &GlobalMapUIControl::_map_village_enemy_hud)
      .Field("_map_point_chest_hud", &GlobalMapUIControl::_map_point_chest_hud)
      .Field("_building_shouhuo_icon", &GlobalMapUIControl::_building_shouhuo_icon)
      .Field("_map_hud_p", &GlobalMapUIControl::_map_hud_p)
      .Field("_account_name", &GlobalMapUIControl::_account_name)
      .Field("_account_id", &GlobalMapUIControl::_account_id)
      .Field("_date_value", &GlobalMapUIControl::_date_value)
      .Field("_date_fill_month", &GlobalMapUIControl::_date_fill_month)
      .Field("_orig_cam_rotate", &GlobalMapUIControl::_orig_cam_rotate)
      .Field("_move_input_type", &GlobalMapUIControl::_move_input_type)
      .Field("_cam_scale_pos", &GlobalMapUIControl::_cam_scale_pos)
      .Field("_cam_scale_size", &GlobalMapUIControl::_cam_scale_size)
      .Field("_default_cam_scale_size", &GlobalMapUIControl::_default_cam_scale_size)
      .Field("_shengwang_lv", &GlobalMapUIControl::_shengwang_lv)
      .Field("_shengwang_progress", &GlobalMapUIControl::_shengwang_progress)
      .Method("SetMoveInputType", &GlobalMapUIControl::SetMoveInputType)
      .Method("GetCurrentMoveInputType", &GlobalMapUIControl::GetCurrentMoveInputType)
      .Method("StopMoveInput", &GlobalMapUIControl::StopMoveInput)
      .Method("OnClickMapScaleBig", &GlobalMapUIControl::OnClickMapScaleBig)
      .Method("OnClickMapScaleSmall", &GlobalMapUIControl::OnClickMapScaleSmall)
      .Method("OnUIButtonMessage", &GlobalMapUIControl::OnUIButtonMessage)
      .Method("AccountInfo", &GlobalMapUIControl::AccountInfo)
      .Method("UpdateCalendar", &GlobalMapUIControl::UpdateCalendar)
      .Method("SetYunHaiZhouShengWang", &GlobalMapUIControl::SetYunHaiZhouShengWang)
      .Method("ShowOrHideTop", &GlobalMapUIControl::ShowOrHideTop)
      .Method("ShowOrHideMapStates", &GlobalMapUIControl::ShowOrHideMapStates)
      .Method("ShowOrHideBottomButtons", &GlobalMapUIControl::ShowOrHideBottomButtons)
      .Method("ShowOrHideTopButtons", &GlobalMapUIControl::ShowOrHideTopButtons)
      .Method("ShowOrHideAllHuds", &GlobalMapUIControl::ShowOrHideAllHuds)
      .Method("SetCameraOffset", &GlobalMapUIControl::SetCameraOffset)
      .Method("ResetCameraOffset", &GlobalMapUIControl::ResetCameraOffset)
      .Method("SetCameraRotate", &GlobalMapUIControl::SetCameraRotate)
      .Method("ResetCameraRotate", &GlobalMapUIControl::ResetCameraRotate);
}

BREVINK_TYPE(GlobalMapUIControl)

}  // namespace brevink
