/*
 * Moves and turns the unit a little each frame towards a stored goal. MoveToTarget, FollowTarget
 * and SlowLookAt mainly record what is wanted; LateUpdate then takes one step through MoveStep,
 * which refreshes the heading, and turns the body through SlowLookAtAction. Units form a chain
 * through _follower and _follow_target: a unit hands its turning points to its follower, which
 * walks them in order before heading for the leader itself. _cur_anim_state is shared with the
 * animation code and also tells a follower whether it is walking or resting. Each walking step
 * puts the unit at height 0.
 */
#include "game/core/behaviours/renderer_main_color_changer.hpp"
#include "game/core/utils.hpp"
#include "game/units/model/model_info.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/physics.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/time.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

constexpr float kRunStopShare = 0.8f;      // a running follower stops this share of its distance away
constexpr float kSpeedBoost = 1.2f;        // the walk is a fifth faster than the base speed
constexpr float kTinyDistance = 0.00001f;  // shorter than this, a direction is zero
constexpr float kReachSlack = 0.001f;
constexpr float kTurnSpeed = 500;
constexpr float kLookAtMinDistance = 0.1f;
constexpr float kTurnDoneDegrees = 1;
constexpr float kFacingDegrees = 5;
constexpr float kDashInterval = 0.2f;
constexpr float kHitBackDistance = 4;
constexpr float kHitBackSeconds = 0.5f;
constexpr float kHitBackColliderDelay = 0.6f;
constexpr float kDirectMoveSeconds = 0.5f;
constexpr float kRunToCheck = 0.1f;
const Vector3 kUp{0, 1, 0};

Vector3 Flat(Vector3 v) {
  v.y = 0;
  return v;
}

Vector3 DirectionOrZero(const Vector3& v) {
  const float length = Magnitude(v);
  return length < kTinyDistance ? Vector3(0.0f) : v / length;
}

Routine DirectMoveRoutine(Handle<UnitModelControl> model, Vector3 target) {
  if (!model) co_return;
  model->SetAnimState(ePlayerAnimState::Run, 0);
  TweenOptions options;
  options.duration = kDirectMoveSeconds;
  Engine::Current().Service<Tweens>().MoveTo(model->Object(), target, options);
  // The wait is as long as the tween, so StopWalk takes the place reached as the new _target_pos.
  // The model is tested again because this routine runs on Utils and may outlive it.
  co_await Seconds(kDirectMoveSeconds);
  if (model) model->StopWalk();
}

}  // namespace

// ---- targets and speed ----

void UnitModelControl::MoveToTarget(float x, float /*y*/, float z) {
  // The spot where this leg starts is a corner of the path; without it the follower would cut
  // straight across.
  if (_follower) _follower->AddPathPoint(GetTransform().Position());
  _target_pos = Vector3(x, 0, z);
  _is_move_to_target = true;
}

void UnitModelControl::MoveTo(const Vector3& dir, float speed_scale) {
  // The direction is used as an offset with its length: (3, 0, 0) sets a target three units away.
  // The scale stays for later walks until StopWalk puts it back to 1.
  _move_speed_joy_scale = speed_scale;
  const Vector3 target = GetTransform().Position() + dir;
  MoveToTarget(target.x, target.y, target.z);
}

void UnitModelControl::StopWalk() {
  _target_pos = GetTransform().Position();
  _is_move_to_target = false;
  SetAnimState(ePlayerAnimState::Idle, 0);
  _move_speed_joy_scale = 1;
  _slow_lookat = false;
  HideMoveSignOfMainPlayer();
}

Routine UnitModelControl::RunTo(Vector3 target) {
  Handle<UnitModelControl> self(this);
  _target_pos = Vector3(target.x, 0, target.z);
  _is_move_to_target = true;
  while (true) {
    // The wait comes before the test because a resting unit is still Idle until LateUpdate has
    // taken a step; tested at once, the routine would end before the run began.
    co_await Seconds(kRunToCheck);
    if (!self || self->_cur_anim_state == ePlayerAnimState::Idle) co_return;
  }
}

void UnitModelControl::DirectMoveTo(const Vector3& target) {
  if (Handle<Utils> utils = Utils::Instance())
    utils->StartRoutine(DirectMoveRoutine(Handle<UnitModelControl>(this), target));
}

void UnitModelControl::EnableStoryMoveSpeed(float speed) {
  _use_story_move_speed = true;
  _story_move_speed = speed;
}

void UnitModelControl::DisableStoryMoveSpeed() {
  _use_story_move_speed = false;
  _story_move_speed = 0;
}

// ---- following ----

void UnitModelControl::FollowTarget(const Handle<UnitModelControl>& leader, float distance) {
  _follow_target = leader;
  if (leader) leader->_follower = Handle<UnitModelControl>(this);
  _follow_distance = distance;
}

void UnitModelControl::ResetFollowRelation() {
  _follow_target = {};
  _follower = {};
}

void UnitModelControl::AddPathPoint(const Vector3& point) {
  // A former leader may still hold this unit as its _follower, since ResetFollowRelation clears
  // only this unit's own links; points it sends are dropped here.
  if (!_follow_target) return;
  Handle<CapsuleCollider> capsule = Object().GetComponent<CapsuleCollider>();
  if (capsule && capsule->Enabled()) return;
  _path_points.push_back(point);
}

// ---- facing ----

void UnitModelControl::SlowLookAt(const Vector3& target, float speed, bool is_direct_turn) {
  if (Distance(target, GetTransform().Position()) < kLookAtMinDistance) return;
  _target_lookat = target;
  _lookat_speed = speed;
  _slow_lookat = true;
  if (is_direct_turn && _sub_look_at) {
    // The body copies the helper's local rotation, so the two must share the same parent frame for
    // the body to face the target.
    _sub_look_at->LookAt(target);
    if (_unit_total) _unit_total->SetLocalRotation(_sub_look_at->LocalRotation());
  }
}

void UnitModelControl::UpdateRotate() {
  if (_slow_lookat) SlowLookAtAction();
}

void UnitModelControl::SlowLookAtAction() {
  if (!_sub_look_at || !_unit_total) return;
  _sub_look_at->LookAt(_target_lookat);
  const float angle = SignedAngle(_sub_look_at->Forward(), _unit_total->Forward(), kUp);
  if (std::abs(angle) < kTurnDoneDegrees) {
    _slow_lookat = false;
    return;
  }
  // At speed 500 and a frame of 0.02 s the step is 10, so a level turn of 90 takes nine frames;
  // the next frame finds the angle under 1 and clears _slow_lookat.
  const float step = _lookat_speed * GetEngine().Time().DeltaTime();
  // The body keeps only the heading of its turn. The turn is worked out before it is set, so that the
  // body's objects are marked moved once a frame rather than twice.
  const Quaternion turned =
      glm::normalize(RotateTowards(_unit_total->LocalRotation(), _sub_look_at->LocalRotation(), step));
  _unit_total->SetLocalEulerAngles(Vector3(0, EulerAngles(turned).y, 0));
}

bool UnitModelControl::IsFaceToTarget(const Vector3& position) {
  const Vector3 forward = _unit_total ? _unit_total->Forward() : GetTransform().Forward();
  // Both directions are flattened, so height does not count: a target on a ledge is faced when its
  // heading is less than 5 degrees off to either side.
  const Vector3 to_target = DirectionOrZero(Flat(position - GetTransform().Position()));
  return std::abs(SignedAngle(to_target, DirectionOrZero(Flat(forward)), kUp)) < kFacingDegrees;
}

bool UnitModelControl::IsFaceToTarget(const Transform& target) { return IsFaceToTarget(target.Position()); }

// ---- other ----

void UnitModelControl::HitBack() {
  if (_model_collider) _model_collider->SetEnabled(false);
  // Stopping before the tween keeps MoveStep from pulling against the slide of 4 units. The slide
  // takes 0.5 s and the collider returns at 0.6 s, once it is over.
  StopWalk();
  const Vector3 forward = _unit_total ? _unit_total->Forward() : GetTransform().Forward();
  Handle<UnitModelControl> self(this);
  TweenOptions options;
  options.duration = kHitBackSeconds;
  options.on_complete = [self] {
    if (self) self->OnHitBackOver();
  };
  GetEngine().Service<Tweens>().MoveTo(Object(), GetTransform().Position() - kHitBackDistance * forward, options);
  SetModelColliderEnabled(true, kHitBackColliderDelay, false);
  _no_reaction = 1;
}

void UnitModelControl::OnHitBackOver() {
  // StopWalk had switched walking off for the slide; a unit without a leader stays put until it
  // gets a new target.
  if (_follow_target) _is_move_to_target = true;
}

void UnitModelControl::SyncPositionToParent(const Vector3& pos) {
  Handle<Transform> parent = GetTransform().Parent();
  if (!parent) return;
  parent->SetPosition(pos);
  GetTransform().SetPosition(pos);
}

// ---- engine hooks ----

void UnitModelControl::Start() {
  // _is_move_to_target starts true and _target_pos at the origin, so without this line a newly
  // placed unit would set off for the origin.
  _target_pos = GetTransform().Position();
  HearTouches(_is_interact);
}

void UnitModelControl::LateUpdate() {
  if (_is_interact != _hears_touches) HearTouches(_is_interact);
  // Counts down before the stop test, so _no_reaction runs out on a stopped unit too.
  if (_no_reaction > 0) _no_reaction -= GetEngine().Time().DeltaTime();
  if (_stop_update) return;
  MoveStep();
  if (_slow_lookat) SlowLookAtAction();
}

void UnitModelControl::MoveStep() {
  if (!_is_move_to_target) return;
  Transform& transform = GetTransform();
  const Vector3 p0 = transform.Position();
  Vector3 target = _target_pos;
  bool is_direct = true;
  if (_follow_target) {
    const float d = Distance(p0, _follow_target->GetTransform().Position());
    // Two thresholds keep a follower from flickering between the states: with a distance of 0.45
    // it sets off beyond 0.45 and stops at 0.36. Stored points are dropped, as they would lead it
    // back along the old path.
    if (_cur_anim_state == ePlayerAnimState::Run && d <= kRunStopShare * _follow_distance) {
      _path_points.clear();
      SetAnimState(ePlayerAnimState::Idle, 0);
      return;
    }
    if (_cur_anim_state == ePlayerAnimState::Idle && d <= _follow_distance) {
      _path_points.clear();
      return;
    }
    is_direct = _path_points.empty();
    target = is_direct ? _follow_target->GetTransform().Position() : _path_points.front();
    _target_pos = target;
  }

  const float s = _move_speed_scale * GetMapSpeedScale();
  const Vector3 r = target - p0;
  const float a = Magnitude(r);
  const float dt = GetEngine().Time().DeltaTime();
  // Path points are passed without this stop. _is_move_to_target stays true on arrival, so a
  // follower starts again when its leader moves away.
  if (is_direct && a <= _min_target_gap) {
    _is_busy_moving = false;
    SetAnimState(ePlayerAnimState::Idle, 0);
    HideMoveSignOfMainPlayer();
  } else {
    // A story speed replaces the whole product, boost included. With the factors at 1, a base of
    // 10 gives 12 units a second, or 0.24 in a frame of 0.02 s.
    const float v = _use_story_move_speed
                        ? _story_move_speed
                        : GetBattleBuffSpeedScale() * s * _move_speed * _move_speed_joy_scale * kSpeedBoost;
    const Vector3 u = a <= kTinyDistance ? Vector3(0.0f) : r / a;
    const Vector3 m = v * u * dt;
    const float step = Magnitude(m);
    if (is_direct || step < a - kReachSlack) {
      // A direct step that would pass the target is cut to the distance left: with 1.1 to go and a
      // step of 1.2, the unit moves 1.1.
      transform.SetPosition(p0 + (is_direct && step >= a - kReachSlack ? r : m));
    } else {
      // Reached only while following, since is_direct turns false just when a leader is set and
      // points are stored; that is why _follow_target can be read below. With 0.2 to go and a step
      // of 0.24 the point is dropped, the unit's place is passed to its own follower, and a full
      // step goes from p0 towards the next goal.
      _path_points.erase(_path_points.begin());
      if (_follower) _follower->AddPathPoint(transform.Position());
      const Vector3 next = _path_points.empty() ? _follow_target->GetTransform().Position() : _path_points.front();
      _target_pos = next;
      transform.SetPosition(p0 + v * DirectionOrZero(next - p0) * dt);
    }
    Vector3 moved = transform.Position();
    moved.y = 0;
    transform.SetPosition(moved);
    SlowLookAt(_target_pos, kTurnSpeed, false);
    SetAnimState(ePlayerAnimState::Run, 0);
    _is_busy_moving = true;
    _move_foot_step += Distance(p0, moved);
    if (_move_foot_step >= _move_foot_step_max) _move_foot_step = 0;
    if (_gen_map_dash_cd > 0) {
      _gen_map_dash_cd -= dt;
    } else if (_gen_map_dash) {
      GenerateMapRunDashEffect();
      _gen_map_dash_cd = kDashInterval;
    }
  }
  // The bound is a squared length, so a move shorter than 0.00001 leaves the parent alone.
  if (_sync_position_to_parent && SqrMagnitude(transform.Position() - p0) >= 1e-10f) {
    SyncPositionToParent(transform.Position());
  }
}

void UnitModelControl::Describe(Type<UnitModelControl>& type) {
  using U = UnitModelControl;
  // The strings stand apart from the members, so renaming a member does not rename its entry.
  // Walking state such as _target_pos and _path_points is not registered.
  type.Field("_move_speed", &U::_move_speed)
      .Field("_move_speed_scale", &U::_move_speed_scale)
      .Field("_move_speed_joy_scale", &U::_move_speed_joy_scale)
      .Field("_min_target_gap", &U::_min_target_gap)
      .Field("_unit_total", &U::_unit_total)
      .Field("_anim", &U::_anim)
      .Field("_model_collider", &U::_model_collider)
      .Field("_sub_look_at", &U::_sub_look_at)
      .Field("_rotate_speed", &U::_rotate_speed)
      .Field("_follow_distance", &U::_follow_distance)
      .Field("_move_foot_step_max", &U::_move_foot_step_max)
      .Field("_no_reaction", &U::_no_reaction)
      .Field("_hud_point", &U::_hud_point)
      .Field("_gen_map_dash", &U::_gen_map_dash)
      .Field("_feixing_p", &U::_feixing_p)
      .Field("_fire_point", &U::_fire_point)
      .Field("_hit_point", &U::_hit_point)
      .Field("_center_point", &U::_center_point)
      .Field("_shadow", &U::_shadow)
      .Field("_selected_sign", &U::_selected_sign)
      .Field("_unit_model_p", &U::_unit_model_p)
      .Field("_is_interact", &U::_is_interact)
      .Field("_sync_position_to_parent", &U::_sync_position_to_parent)
      .Field("_lookat_speed", &U::_lookat_speed)
      .Method("TestShine", &U::TestShine)
      .Method("StopWalk", &U::StopWalk)
      .Method("HitBack", &U::HitBack)
      .Method("OnHitBackOver", &U::OnHitBackOver)
      .Method("InterruptAnimStateToIdle", &U::InterruptAnimStateToIdle)
      .Method("LaterRecoverColor", &U::LaterRecoverColor);
}
BREVINK_TYPE(UnitModelControl)

}  // namespace brevink
