// GlobalMapUIControl: the world map's interface component. One half turns taps on the ground, the
// joystick and pinches into the leader's movement and the camera's zoom, shows the move sign, owns the
// camera's offset, tilt and size, and receives every touch between the leader and a map point
// (global_map_ui_control_input.cpp, _camera.cpp). The other half slides the screen panels, switches
// the HUD layer, routes the main-screen buttons and fills the account, calendar and reputation
// widgets (global_map_ui_control_panels.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/map/map_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Camera;
class Collider;
class FillWidget;
class FixedFollow;
class GameObject;
class ItemBase;
class Label;
class MapAssetDefine;
class ShenShiTanChaEffect;
class Transform;
struct PinchGesture;

class GlobalMapUIControl : public Singleton<GlobalMapUIControl> {
 public:
  GlobalMapUIControl() = default;
  ~GlobalMapUIControl() override;

  // ---- movement input ----
  void StopMoveInput(bool stop);
  void SetMoveInputType(eMoveInputType type);
  eMoveInputType GetCurrentMoveInputType() const { return _move_input_type; }
  void HideMoveSign();
  bool IsMoveSignActive() const;
  float GetDistanceBetweenMoveSignAndPlayer() const;
  void SetMoveSignPosition(const Vector3& position);

  // ---- zoom and camera ----
  float GetCameraSize() const { return _map_cam_size; }
  void OnClickMapScaleBig();
  void OnClickMapScaleSmall();
  void SetCameraOffset(const Vector3& offset);
  void ResetCameraOffset();
  void SetCameraRotate(float rotate_x);
  void ResetCameraRotate();
  void SetCameraSizeAdd(float size);
  Vector3 GetCameraTargetByScaleLv(int32_t scale_lv) const;
  Vector3 GetCameraTargetByScaleLv() const { return GetCameraTargetByScaleLv(ScaleLevel()); }

  // ---- map points ----
  /// 0 when handled: the leader's walk then stops.
  int32_t OnPlayerMeetMapPoint(Handle<MapAssetDefine> map_event, const Collision* collision, Handle<Collider> collider);

  // ---- panels ----
  void ShowOrHideTop(bool show_or_hide, float duration);
  void ShowOrHideMapStates(bool show_or_hide, float duration);
  void ShowOrHideBottomButtons(bool visible, float duration);
  void ShowOrHideTopButtons(bool show_or_hide, float duration);
  void ShowOrHideAllHuds(bool visible);
  bool IsTopUiActive() const { return _is_top_ui_show_or_hide; }
  bool IsTopButtonsUiActive() const { return _is_top_buttons_ui_show_or_hide; }
  bool IsMapStatesUiActive() const { return _is_map_states_ui_show_or_hide; }
  bool IsBottomButtonsActive() const { return _is_bottom_buttons_show_or_hide; }
  void OnUIButtonMessage(std::string function_name);
  void AccountInfo();
  void UpdateCalendar();
  void SetYunHaiZhouShengWang(int32_t value);
  void OnChestOpened(std::vector<Ref<ItemBase>> items);
  void OnGetMapAssetOver(std::vector<Ref<ItemBase>> items);

  // ---- lifecycle ----
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnResetModule();

  static void Describe(Type<GlobalMapUIControl>& type);

  Handle<GameObject> _top_ui;
  bool _have_save_top_ui_y = false;
  bool _is_top_ui_show_or_hide = true;
  float _original_top_ui_y = 0;
  Handle<GameObject> _bottom_buttons;
  bool _have_save_bottom_buttons_y = false;
  bool _is_bottom_buttons_show_or_hide = true;
  float _original_bottom_buttons_y = 0;
  Handle<Camera> _main_cam;
  Handle<Transform> _move_sign;
  float _move_input_cd = 0;
  Handle<Transform> _map_states_ui;
  bool _is_map_states_ui_show_or_hide = true;
  Handle<Transform> _top_buttons_ui;
  bool _is_top_buttons_ui_show_or_hide = true;
  bool _allowed_control = true;
  bool _abort_mapprocess = false;
  Handle<FixedFollow> _camera_target;
  float _map_cam_size = 1;
  Handle<GameObject> _map_point_hud;
  Handle<GameObject> _map_point_plant_hud;
  Handle<GameObject> _map_point_npc_hud;
  Handle<GameObject> _map_point_enemy_hud;
  Handle<GameObject> _map_point_building_hud;
  Handle<GameObject> _map_village_enemy_hud;
  Handle<GameObject> _map_point_chest_hud;
  Handle<GameObject> _building_shouhuo_icon;
  Handle<Transform> _map_hud_p;
  Handle<Label> _account_name;
  Handle<Label> _account_id;
  Handle<Label> _date_value;
  Handle<FillWidget> _date_fill_month;
  int64_t _last_year = 0;
  int64_t _last_month = 0;
  float _orig_cam_rotate = 45;
  eMoveInputType _move_input_type = eMoveInputType::ClickMap;
  std::vector<Vector3> _cam_scale_pos;
  std::vector<float> _cam_scale_size;
  float _default_cam_scale_size = 0;
  float _size_add = 0;
  Handle<Label> _shengwang_lv;
  Handle<FillWidget> _shengwang_progress;
  bool _reinit_click_map_requested = false;
  std::optional<Collision> _cur_meet_collision;
  Handle<Collider> _cur_meet_collider;
  float _finger_distance_on_pinch_begin = 0;
  float _map_cam_size_on_pinch_begin = 0;
  bool _skip_process_pinch = false;
  bool _is_processing_pinch = false;
  /// The calendar was written at least once (a new account's first month must show).
  bool _calendar_shown = false;

  float MinCamScaleSize() const;
  float MaxCamScaleSize() const;
  /// The first level whose size the chosen size reaches; the last level when none.
  int32_t ScaleLevel() const;

 private:
  bool IsAllowMoveControl() const;
  bool IsMultiTouches() const;
  void SetMoveTarget(const Vector3& target);
  void OnJoystickNotifyMove(Vector3 dir, float speed_scale);
  void SetMoveDir(const Vector3& dir, float speed_scale);
  void OnJoyStickNotifyStop();
  void SetStopWalk();
  void LoadMapScaleLevel();
  void SaveMapScaleLevel();
  void OnPinchBegin(const PinchGesture& gesture);
  void OnPinchMove(const PinchGesture& gesture);
  void OnPinchEnd(const PinchGesture& gesture);
  bool CheckSkipProcessPinch();
  float CalculateFingerDistance(const Vector2& finger1, const Vector2& finger2) const;
  float CalculateMapCamSizeByPinch(const Vector2& finger1, const Vector2& finger2) const;
  void OnPinchMapScale(float target_cam_size, bool is_end);
  void OnClickShenShiBtn();
  void OnShenShiTanChaOver(Handle<ShenShiTanChaEffect> effect);
  void SaveOriginalTopY();
  void SaveOriginalBottomY();

  std::vector<int> _pinch_subscriptions;
};

}  // namespace brevink
