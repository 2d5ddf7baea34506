// UnitModelControl: the visible side of one unit on the world map and in battle. It loads the unit's
// model under its mount, puts the flying tool under it, fades, tints and animates the model, shows the
// selection sign and switches the collider; it also walks the unit toward targets or after a leader,
// turns it, and reports its touches of map points (bodies of the movement half in
// unit_model_control_movement.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/units/model/unit_model_fade_changer.hpp"
#include "game/units/unit_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Animator;
class Collider;
struct Collision;
class FaQi;
class MapAssetDefine;
class MeshRenderer;
class ModelInfo;
class ParticleSystemRenderer;
class Renderer;
class RendererMainColorChanger;
class SkinnedMeshRenderer;
class Transform;
class Tween;

class UnitModelControl : public Component {
 public:
  // ---- set-up ----
  /// `faqi` names the weapon and does not change the result; `feixing` is the flying tool.
  void Setup(const std::string& model_info, const Ref<FaQi>& faqi, const Ref<FaQi>& feixing, bool is_interact);
  void InitUnitModel(const std::string& model_info);
  void InitMeshRenderer();
  void SetupFadeChangerByBinder();
  static std::shared_ptr<UnitModelFadeChanger> SetupFadeChangerForRenderer(Renderer& renderer);
  template <class R>
  static std::vector<std::shared_ptr<UnitModelFadeChanger>> SetupFadeChangersForRenderers(
      const std::vector<Handle<R>>& renderers) {
    std::vector<std::shared_ptr<UnitModelFadeChanger>> faders;
    for (const Handle<R>& renderer : renderers) {
      if (renderer) faders.push_back(SetupFadeChangerForRenderer(*renderer));
    }
    return faders;
  }

  // ---- animation and colour ----
  void SetAnimState(ePlayerAnimState state, float delay);
  void InterruptAnimStateToIdle();
  void SetGrayedByAngerSkill(bool gray);
  void LaterRecoverColor();
  void ShowBattleDead(bool is_dead);
  void MapShine(float duration);
  void TestShine() { MapShine(8); }
  RendererMainColorChanger& GetColorChanger(Renderer& renderer);

  // ---- visibility ----
  void ShowOrHide(bool is_show, float fade_duration, std::function<void()> on_complete_callback);
  bool IsShowOrHide() const { return _is_show_or_hide; }
  void ShowOrHideParticles(bool is_show);
  void OnShowOrHideValueUpdate(float alpha);
  void OnShowOrHideValueComplete(bool is_show);
  void ShowOrHideSelectedSign(bool visible);

  // ---- collider and other ----
  void SetModelColliderEnabled(bool enabled, float delay, bool tween_collider_radius);
  void OnUpdateCapsuleColliderRadius(float radius);
  void SetStopUpdate(bool stop_update);
  void SetToMainPlayer(bool main_player);
  Handle<Transform> GetHudPoint();
  bool IsInteractive() const { return _is_interact; }
  void SetIsInteractive(bool is_interact);

  // ---- movement ----
  void MoveToTarget(float x, float y, float z);
  void MoveTo(const Vector3& dir, float speed_scale);
  void StopWalk();
  Routine RunTo(Vector3 target);
  void DirectMoveTo(const Vector3& target);
  void EnableStoryMoveSpeed(float speed);
  void DisableStoryMoveSpeed();
  float GetBattleBuffSpeedScale();
  float GetMapBuffSpeed() const { return 1; }
  bool IsBusyMoving() const { return _is_busy_moving && _is_move_to_target; }
  void FollowTarget(const Handle<UnitModelControl>& leader, float distance);
  void SetFollower(const Handle<UnitModelControl>& follower) { _follower = follower; }
  void ResetFollowRelation();
  void AddPathPoint(const Vector3& point);
  void SlowLookAt(const Vector3& target, float speed, bool is_direct_turn);
  void UpdateRotate();
  bool IsFaceToTarget(const Vector3& position);
  bool IsFaceToTarget(const Transform& target);
  void HitBack();
  void OnHitBackOver();
  void SetNoReaction(float duration) { _no_reaction = duration; }
  void SyncPositionToParent(const Vector3& pos);
  void GenerateMapRunDashEffect();
  void GenerateFootStep() {}
  bool ShouldIgnoreMeetMapPointEvent();
  static Handle<MapAssetDefine> FindParentMapAsset(Transform& transform);

  // ---- engine hooks ----
  void Start() override;
  void LateUpdate() override;

  // ---- touches, heard through the model's UnitModelTouches ----
  void MeetByCollision(const Collision& collision);
  void MeetByTrigger(Collider& other);

  static void Describe(Type<UnitModelControl>& type);

  float _move_speed = 10;
  float _move_speed_scale = 1;
  float _move_speed_joy_scale = 1;
  float _min_target_gap = 1;
  Handle<Transform> _unit_total;
  Handle<Animator> _anim;
  std::vector<Handle<SkinnedMeshRenderer>> _mesh_renderer;
  std::vector<std::shared_ptr<UnitModelFadeChanger>> _mesh_renderer_fader;
  std::vector<std::pair<Handle<Renderer>, std::shared_ptr<RendererMainColorChanger>>> _renderer_color_changer;
  bool _is_show_or_hide = true;
  Handle<Collider> _model_collider;
  ePlayerAnimState _cur_anim_state = ePlayerAnimState::Idle;
  Handle<Transform> _sub_look_at;
  Vector3 _target_pos{0.0f};
  bool _is_move_to_target = true;
  float _rotate_speed = 100;
  Handle<UnitModelControl> _follow_target;
  float _follow_distance = 0.25f;
  bool _main_player = false;
  bool _stop_update = false;
  bool _gen_foot_step = true;
  float _move_foot_step = 0;
  float _move_foot_step_max = 0.15f;
  bool _foot_left_or_right = true;
  float _no_reaction = 1;
  // Beside the other flags that every frame reads, so that a crowd's frame reaches one line of each model.
  bool _slow_lookat = false;
  bool _is_interact = false;
  bool _hears_touches = false;  // its object carries the UnitModelTouches that tells it of touches
  Handle<Transform> _hud_point;
  bool _gen_map_dash = false;
  float _gen_map_dash_cd = 0;
  bool _is_showed_dead = false;
  bool _is_grayed_by_anger_skill = false;
  Handle<Transform> _feixing_p;
  std::vector<Handle<MeshRenderer>> _feixing_mesh_renderer;
  std::vector<std::shared_ptr<UnitModelFadeChanger>> _feixing_mesh_renderer_fader;
  Handle<Transform> _fire_point;
  Handle<Transform> _hit_point;
  Handle<Transform> _center_point;
  Handle<Transform> _shadow;
  Handle<MeshRenderer> _shadow_mesh_renderer;
  std::shared_ptr<UnitModelFadeChanger> _shadow_mesh_renderer_fader;
  Handle<Transform> _selected_sign;
  Handle<MeshRenderer> _selected_sign_renderer;
  std::shared_ptr<UnitModelFadeChanger> _selected_sign_fader;
  std::vector<Handle<ParticleSystemRenderer>> _particle_system_renderers;
  Handle<Transform> _unit_model_p;
  Handle<ModelInfo> _unit_model_info;
  bool _run_play_idle = false;
  bool _use_story_move_speed = false;
  float _story_move_speed = 0;
  std::function<void()> _on_show_or_hide_complete;
  bool _sync_position_to_parent = false;
  bool _is_busy_moving = false;
  Vector3 _target_lookat{0.0f};
  float _lookat_speed = 500;
  Vector3 _pre_gen_foot_pos{0.0f};
  Handle<UnitModelControl> _follower;
  std::vector<Vector3> _path_points;

 private:
  /// The world map's speed factors outside a battle: the test bench's speed switch and the flying tool.
  float GetMapSpeedScale();
  /// Hides the world map's move sign when this model is the map's main player.
  void HideMoveSignOfMainPlayer();
  /// Tells the world map of a touched map point; stops walking when it says so.
  void MeetMapPoint(Transform& marker_transform, const Collision* collision, const Handle<Collider>& collider);
  /// Keeps the listener for touches on the object exactly while the model is interactive. The flag is a
  /// field that templates and scripts may set, so the model also looks again once a frame.
  void HearTouches(bool hear);
  void SetRenderersColor(const Color& color);
  void MoveStep();
  void SlowLookAtAction();
  Routine DelayedColliderRoutine(float delay, bool enabled, bool tween_collider_radius);

  Handle<Tween> _show_or_hide_tween;
};

}  // namespace brevink
