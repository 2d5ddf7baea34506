/*
 * Runs one skill effect or bullet from its launch until it is destroyed. Setup stores the target,
 * the source and the damage record. Start then hooks the collider callback and launches the ShowUp
 * routine, which places the effect and ends in one of three ways: a static hit, a beam or flight.
 * In flight, FixedUpdate drives FlyStep, while OnContact handles collisions. Both report hits
 * through DoNotifyHitUnit, which may also spawn a bounce bullet or an explosion, and both end the
 * flight through OnMoveOver. A small timed effect component closes the code.
 */
#include "game/battle/projectiles/effect_single_target.hpp"

#include <cmath>
#include <limits>

#include "game/battle/damage/damage_info.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/behaviours/collider_event.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/quaternion.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

// As the smallest positive float, this makes a "less than" test on a length true only for a length
// of exactly zero.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
constexpr float kOverObjSeconds = 1;
constexpr float kShowFadeSeconds = 0.5f;
const Vector3 kBeamOrigin{32, 50, 0};
constexpr float kBeamLength = 1500;
constexpr float kTurnDoublingPerSecond = 3;  // the turn rate doubles every third of a second

// Searches upwards from the collider's object, so a collider on a child part of a unit still leads
// to that unit.
Handle<UnitBattleControl> UnitOf(Collider& collider) {
  return collider.Object().GetComponentInParent<UnitBattleControl>();
}

// Falls back to the unit's own transform when there is no model or the model has no hit point. The
// result is empty only when there is no unit, so callers test it before use.
Handle<Transform> HitPointOf(const Handle<UnitBattleControl>& unit) {
  if (!unit) return {};
  auto model = unit->GetBattleModel();
  if (model && model->_hit_point) return model->_hit_point;
  return Handle<Transform>(&unit->GetTransform());
}

}  // namespace

// Lists the configurable fields, not the state that Setup fills in, such as _target_unit and
// _delay. _fly_duration and _current_speed are listed here but are also used up or changed in
// flight, so after launch they no longer hold their configured values.
void EffectSingleTarget::Describe(Type<EffectSingleTarget>& type) {
  type.Field("_pos_type", &EffectSingleTarget::_pos_type)
      .Field("_from_weapon", &EffectSingleTarget::_from_weapon)
      .Field("_fly_or_static", &EffectSingleTarget::_fly_or_static)
      .Field("_track_type", &EffectSingleTarget::_track_type)
      .Field("_duration", &EffectSingleTarget::_duration)
      .Field("_fly_duration", &EffectSingleTarget::_fly_duration)
      .Field("_fixed_delay", &EffectSingleTarget::_fixed_delay)
      .Field("_is_follow", &EffectSingleTarget::_is_follow)
      .Field("_reverse_fly", &EffectSingleTarget::_reverse_fly)
      .Field("_over_obj", &EffectSingleTarget::_over_obj)
      .Field("_line", &EffectSingleTarget::_line)
      .Field("_line_additional", &EffectSingleTarget::_line_additional)
      .Field("_show", &EffectSingleTarget::_show)
      .Field("_end", &EffectSingleTarget::_end)
      .Field("_hit_hide", &EffectSingleTarget::_hit_hide)
      .Field("_sound_name", &EffectSingleTarget::_sound_name)
      .Field("_destroy_delay", &EffectSingleTarget::_destroy_delay)
      .Field("_multi_instance", &EffectSingleTarget::_multi_instance)
      .Field("_is_pierce", &EffectSingleTarget::_is_pierce)
      .Field("_current_speed", &EffectSingleTarget::_current_speed)
      .Field("_accelerate_speed", &EffectSingleTarget::_accelerate_speed)
      .Field("_max_speed", &EffectSingleTarget::_max_speed)
      .Field("_rotate_speed", &EffectSingleTarget::_rotate_speed)
      .Field("_fixed_knock_back_dir", &EffectSingleTarget::_fixed_knock_back_dir)
      .Field("_hit_effect", &EffectSingleTarget::_hit_effect)
      .Field("_explode_aoe_obj", &EffectSingleTarget::_explode_aoe_obj)
      .Field("_explode_trigger", &EffectSingleTarget::_explode_trigger)
      .Field("_hit_explode_cd", &EffectSingleTarget::_hit_explode_cd)
      .Field("_disable_hit_damage", &EffectSingleTarget::_disable_hit_damage)
      .Field("_move_over_explode_require_hit", &EffectSingleTarget::_move_over_explode_require_hit)
      .Field("_explode_aoe_inherit_knock_back", &EffectSingleTarget::_explode_aoe_inherit_knock_back)
      .Field("_explode_aoe_damage_scale_factor", &EffectSingleTarget::_explode_aoe_damage_scale_factor)
      .Field("_collider_event", &EffectSingleTarget::_collider_event);
}

// Has to run before ShowUp starts, because that routine reads the delay, the start point and the
// target stored here.
void EffectSingleTarget::Setup(const Handle<Transform>& init_point, const Handle<UnitBattleControl>& target_unit,
                               const Handle<UnitBattleControl>& source_unit, Ref<DamageInfoBase> damage_info,
                               float delay, int32_t bounce_times, Handle<GameObject> bounce_prefab) {
  _target_unit = target_unit;
  // Radius of the sphere that CheckSegmentHit tests around the target; 0.5 stands in when there is
  // no target or it has no capsule.
  _target_radius = target_unit && target_unit->CachedCapsuleCollider() ? target_unit->CapsuleRadius() : 0.5f;
  _source_unit = source_unit;
  // Both sides are stored as plain flags, so OnContact and LaunchExplodeAoe can still use them
  // after the units themselves are gone. A missing unit counts as not on the player side.
  _target_is_player_side = target_unit && target_unit->IsPlayerSide();
  _source_is_player_side = source_unit && source_unit->IsPlayerSide();
  _damage_info = std::move(damage_info);
  _bounce_times = bounce_times;
  _bounce_prefab = std::move(bounce_prefab);
  _init_point = init_point;
  _target = HitPointOf(target_unit);
  // Aimed at the hit point, not the unit's feet: placements above the target start from there.
  if (_target) _target_pos = _target->Position();
  _delay = delay;
  if (_is_follow && _target) GetTransform().SetParent(_target);
}

Vector3 EffectSingleTarget::EffectPosition() const { return GetTransform().Position(); }

void EffectSingleTarget::Start() {
  if (_show) _show->SetActive(false);
  if (_collider_event) {
    // The callback holds a handle and tests it on each contact, so a contact that arrives after
    // this effect is destroyed does nothing.
    Handle<EffectSingleTarget> self(this);
    _collider_event->_trigger_enter_callback = [self](Collider& other) {
      if (self) self->OnContact(other);
    };
  }
  StartRoutine(ShowUp());
}

void EffectSingleTarget::FixedUpdate() { FlyStep(GetEngine().Time().FixedDeltaTime()); }

// The visuals stay hidden until the first delay is over and the effect has been placed, so they
// never appear at a stale position. _flying is set only near the end, which keeps FlyStep from
// moving the effect during either delay.
Routine EffectSingleTarget::ShowUp() {
  if (_delay > 0) co_await Seconds(_delay);
  auto& transform = GetTransform();
  switch (_pos_type) {
    case eEffectPosType::FromUpToTarget: transform.SetPosition(_target_pos + Vector3(0, 1, 0)); break;
    case eEffectPosType::FromLeftUpToTarget: transform.SetPosition(_target_pos + Vector3(-1, 1, 0)); break;
    case eEffectPosType::FromRightUpToTarget: transform.SetPosition(_target_pos + Vector3(1, 1, 0)); break;
    default:
      if (_init_point) transform.SetPosition(_init_point->Position());
      break;
  }
  if (!_sound_name.empty()) {
    if (auto sound = SoundManager::CachedInstance()) sound->PlaySound("skill/" + _sound_name);
  }
  if (_show) _show->SetActive(true);
  if (_fixed_delay > 0) co_await Seconds(_fixed_delay);
  // The target may have moved during the delays, so its position is read again. If it has gone,
  // the position from Setup stands.
  if (_target) _target_pos = _target->Position();
  if (!_fly_or_static) {
    if (_pos_type == eEffectPosType::StayInitPoint && _init_point) {
      transform.SetPosition(_init_point->Position());
    } else if (_pos_type == eEffectPosType::GoToTarget && !_is_follow) {
      transform.SetPosition(_target_pos);
    }
    // A collider contact during the delays may already have reported this unit; the check keeps it
    // from being hit twice.
    if (!HasHit(_target_unit)) {
      _hit_units.push_back(_target_unit);
      DoNotifyHitUnit(_target_unit);
    }
    // A _duration of 2 removes the object after 3 seconds and 0 after 1 second. At -1 or below no
    // removal is scheduled here.
    if (_duration > -1) Destroy(Object(), _duration + 1);
    if (_hit_effect)
      GetEngine().Instantiate(*_hit_effect, transform.Parent().Get())->Transform().SetPosition(transform.Position());
    co_return;
  }
  if (_line) {
    // Only point 1 of each line is moved, to a spot 1500 units from the fixed origin on the ray
    // through the target. A target at (32, 50, 10) gives the direction (0, 0, 1) and the end (32,
    // 50, 1500). This branch neither starts flight nor reports a hit itself, so any hits come from
    // collider contacts.
    Vector3 v = Normalized(_target_pos - kBeamOrigin);
    Vector3 end = kBeamOrigin + kBeamLength * v;
    if (_line->PositionCount() > 1) _line->SetPosition(1, end);
    for (const auto& line : _line_additional) {
      if (line && line->PositionCount() > 1) line->SetPosition(1, end);
    }
    if (_duration > -1) Destroy(Object(), _duration + 1);
    co_return;
  }
  // Swaps the two ends, so Point and Direction flights run from the target back to where the
  // effect was placed. It must come before the direction is worked out below.
  if (_reverse_fly) {
    Vector3 start = transform.Position();
    transform.SetPosition(_target_pos);
    _target_pos = start;
  }
  Vector3 to_target = _target_pos - transform.Position();
  // Dropping the height difference before normalizing keeps a Direction flight level.
  if (_track_type == eEffectTrackType::Direction) to_target.y = 0;
  _target_direction = Normalized(to_target);
  _flying = true;
  Vector3 own = transform.Position();
  if (_pos_type == eEffectPosType::GoToTargetBack && _target) {
    // Faces the spot two units to the target's right, the same sideways shift that FlyStep adds to
    // its aim.
    Vector3 r = _target->Right();
    transform.LookAt(Vector3(_target_pos.x + 2 * r.x, own.y + 2 * r.y, _target_pos.z + 2 * r.z));
  } else if (!(_track_type == eEffectTrackType::Transform && _skip_lookat_on_showup)) {
    // Using the effect's own height turns it without tilting it up or down.
    transform.LookAt(Vector3(_target_pos.x, own.y, _target_pos.z));
  }
}

// Exponential growth makes a homing bullet turn ever more sharply, so it does not circle its
// target for long. With a rotate speed of 90, the rate is 180 after a third of a second and 720
// after one second.
float EffectSingleTarget::TurnRate(float rotate_speed, float fly_elapsed_time) {
  return rotate_speed * std::pow(2.0f, kTurnDoublingPerSecond * fly_elapsed_time);
}

// Advances the flight by one fixed step. Direction and Point flights get their hits from OnContact
// and end here with no hit, while Transform flights detect the hit on their main target here.
void EffectSingleTarget::FlyStep(float dt) {
  // Counts down before the _flying test, so the explosion cooldown also runs for effects that do
  // not fly.
  if (_cur_hit_explode_cd >= 0) _cur_hit_explode_cd -= dt;
  if (!_flying) return;
  auto& transform = GetTransform();
  _fly_elapsed_time += dt;
  float step = _current_speed * dt;
  switch (_track_type) {
    case eEffectTrackType::Direction:
      _fly_duration -= dt;
      if (_fly_duration > 0) {
        transform.SetPosition(transform.Position() + _target_direction * step);
      } else {
        OnMoveOver(false);
      }
      return;
    case eEffectTrackType::Point: {
      Vector3 position = transform.Position();
      // Snaps to the end once the rest fits in one step, so the bullet cannot overshoot.
      if (Distance(position, _target_pos) <= step) {
        transform.SetPosition(_target_pos);
        OnMoveOver(false);
      } else {
        transform.SetPosition(MoveTowards(position, _target_pos, step));
      }
      return;
    }
    case eEffectTrackType::Transform: {
      // The target vanished in flight: the receiver is still notified once, but the move ends as a
      // miss.
      if (!_target) {
        DoNotifyHitUnit(_target_unit);
        OnMoveOver(false);
        return;
      }
      Vector3 aim = _target->Position();
      if (_pos_type == eEffectPosType::GoToTargetBack) aim += 2.0f * _target->Right();
      Vector3 start = transform.Position();
      float dist = Distance(aim, start);
      Vector3 dir = Normalized(aim - start);
      Vector3 forward = transform.Forward();
      // A zero vector has no angle. If the bullet sits exactly on its aim, dir is zero, the
      // heading is left alone below and the segment test then reports the hit.
      float angle = (SqrMagnitude(forward) == 0 || SqrMagnitude(dir) == 0) ? 0.0f : Angle(forward, dir);
      float turn = TurnRate(_rotate_speed, _fly_elapsed_time);
      // Snaps to the target direction when the remaining turn would take under a hundredth of a
      // second. Otherwise it turns by a share of the angle: at a rate of 720, a step of 0.02
      // covers 14.4, which is 0.16 of an angle of 90. The cap at 1 stops it from turning too far.
      if (angle / turn < 0.01f) {
        forward = dir;
      } else {
        forward = Normalized(Slerp(forward, dir, std::min(turn * dt / angle, 1.0f)));
      }
      if (SqrMagnitude(forward) > 0) transform.SetForward(forward);
      if (_current_speed < _max_speed) _current_speed += _accelerate_speed * dt;
      Vector3 end = start + forward * _current_speed * dt;
      if (CheckSegmentHit(aim, start, end)) {
        transform.SetPosition(end);
        DoNotifyHitUnit(_target_unit);
        OnMoveOver(true);
      } else if (dist <= Distance(end, start)) {
        transform.SetPosition(_target_pos);
        DoNotifyHitUnit(_target_unit);
        OnMoveOver(true);
      } else {
        transform.SetPosition(end);
      }
      return;
    }
  }
}

// Tests the whole path of a step, not just its ends, so a fast bullet cannot jump over its target.
// From (0, 0, 0) to (4, 0, 0) with the target at (1, 0.3, 0) and radius 0.5, both ends are too far
// away, but k is 4 / 16 = 0.25 and the nearest point (1, 0, 0) is 0.3 away, so it hits.
bool EffectSingleTarget::CheckSegmentHit(const Vector3& target_pos, const Vector3& segment_start,
                                         const Vector3& segment_end) const {
  float r = _target_radius;
  if (Distance(target_pos, segment_start) <= r || Distance(target_pos, segment_end) <= r) return true;
  Vector3 segment = segment_end - segment_start;
  float length_sq = SqrMagnitude(segment);
  // A step of no length would divide by zero below; its end points have already been tested.
  if (std::sqrt(length_sq) < kSmallest) return false;
  float k = Dot(target_pos - segment_start, segment) / length_sq;
  if (k < 0 || k > 1) return false;
  return Distance(segment_start + segment * k, target_pos) <= r;
}

bool EffectSingleTarget::HasHit(const Handle<UnitBattleControl>& unit) const {
  for (const auto& hit : _hit_units) {
    if (hit == unit) return true;
  }
  return false;
}

void EffectSingleTarget::SpawnHitEffect(const Handle<UnitBattleControl>& unit) {
  if (!_hit_effect) return;
  auto& transform = GetTransform();
  auto made = GetEngine().Instantiate(*_hit_effect, transform.Parent().Get());
  made->Transform().SetPosition(transform.Position());
  auto model = unit ? unit->GetBattleModel() : Handle<UnitModelControl>();
  if (model && model->_hit_point) made->Transform().SetPosition(model->_hit_point->Position());
}

void EffectSingleTarget::OnContact(Collider& other) {
  auto unit = UnitOf(other);
  // Only living units on the target's side count, so the bullet passes through the others.
  if (!unit || unit->IsPlayerSide() != _target_is_player_side || unit->IsDead()) return;
  if (_is_pierce) {
    // A homing bullet's main target is left to FlyStep, which reports it on arrival; reporting it
    // here too would hit it twice. Other units are hit once each.
    if ((_track_type != eEffectTrackType::Transform || unit != _target_unit) && !HasHit(unit)) {
      _hit_units.push_back(unit);
      DoNotifyHitUnit(unit);
    }
  } else if (_track_type == eEffectTrackType::Point || _track_type == eEffectTrackType::Direction) {
    // Without piercing only the first contact counts, and it ends the flight.
    if (_hit_units.empty()) {
      _hit_units.push_back(unit);
      DoNotifyHitUnit(unit);
      OnMoveOver(true);
    }
  }
  SpawnHitEffect(unit);
}

// Bounces and explosions still happen when hit damage is disabled, since only the callback depends
// on that flag.
void EffectSingleTarget::DoNotifyHitUnit(const Handle<UnitBattleControl>& hit_unit) {
  if (!_disable_hit_damage && _notifyHitUnit) _notifyHitUnit(*this, hit_unit, _source_unit);
  if (_bounce_times > 0 && hit_unit) {
    auto mates = FindBattleTargets(hit_unit->IsPlayerSide(), eSkillTarget::TeammateAll, -1);
    // The unit just hit is removed, so a bounce goes to a different unit. With no one else left,
    // no bounce is used up.
    std::erase(mates, hit_unit);
    if (!mates.empty()) {
      // Lowered before the launch because the new bullet receives the remaining count: 2 gives a
      // bullet with 1, whose own hit gives one with 0, and the chain stops.
      --_bounce_times;
      auto index = GetEngine().Random().Range(0, static_cast<int32_t>(mates.size()));
      LaunchBounceBullet(hit_unit, mates[static_cast<size_t>(index)]);
    }
  }
  // The cooldown limits how often a piercing bullet explodes; with a cooldown of 0 each hit can
  // set off an explosion.
  if (_explode_aoe_obj && _explode_trigger == eBulletExplodeTrigger::OnHit && _cur_hit_explode_cd <= 0) {
    _cur_hit_explode_cd = _hit_explode_cd;
    LaunchExplodeAoe();
  }
}

void EffectSingleTarget::LaunchBounceBullet(const Handle<UnitBattleControl>& /*hit_unit*/,
                                            const Handle<UnitBattleControl>& bounce_target) {
  if (!_bounce_prefab || !bounce_target) return;
  auto made = Utils::Instance()->QuickInstantiate(_bounce_prefab, BattleLinks::UnitParent());
  auto bullet = made ? made->GetComponent<EffectSingleTarget>() : Handle<EffectSingleTarget>();
  if (!bullet) return;
  // The bullet is its own start point, so the default placement in ShowUp leaves it where it is
  // put below.
  bullet->Setup(Handle<Transform>(&bullet->GetTransform()), bounce_target, _source_unit, _damage_info, 0, _bounce_times,
                _bounce_prefab);
  auto& transform = bullet->GetTransform();
  transform.SetPosition(GetTransform().Position());
  if (auto hit_point = HitPointOf(bounce_target)) transform.LookAt(hit_point->Position());
  Vector3 euler = transform.LocalEulerAngles();
  // Clears the roll and, if this effect flies by Direction, the pitch as well, to match its level
  // flight.
  transform.SetLocalEulerAngles(Vector3(_track_type == eEffectTrackType::Direction ? 0.0f : euler.x, euler.y, 0));
  // Passes the receiver on, so hits along the whole bounce chain reach the same callback.
  bullet->_notifyHitUnit = _notifyHitUnit;
}

void EffectSingleTarget::LaunchExplodeAoe() {
  auto made = Utils::Instance()->QuickInstantiate(_explode_aoe_obj, BattleLinks::UnitParent());
  auto area = made ? made->GetComponent<AreaOfEffect>() : Handle<AreaOfEffect>();
  if (!area) return;
  Ref<DamageInfoBase> record = _damage_info;
  bool scaled = _explode_aoe_damage_scale_factor != 1.0f;
  // The record is shared with bounce bullets, so it is cloned before being changed; editing it in
  // place would alter their damage too.
  if (record && (!_explode_aoe_inherit_knock_back || scaled)) {
    record = record->Clone();
    if (!_explode_aoe_inherit_knock_back) record->_knock_back_chance = 0;
    if (scaled) record->_damage_scale_factor = _explode_aoe_damage_scale_factor;
  }
  area->SetupExplode(_source_unit, _source_is_player_side, record);
  made->Transform().SetPosition(GetTransform().Position());
}

// Ends the flight. A piercing bullet gets the end visuals and hit effect even without a final hit,
// but _hit_hide is destroyed only on a real one.
void EffectSingleTarget::OnMoveOver(bool is_hit) {
  _flying = false;
  auto& transform = GetTransform();
  if ((is_hit || _is_pierce) && _end) {
    _end->SetActive(true);
    if (_track_type == eEffectTrackType::Direction) {
      _end->Transform().SetPosition(transform.Position());
    } else if (_track_type == eEffectTrackType::Point) {
      _end->Transform().SetPosition(_target_pos);
    } else if (_target) {
      _end->Transform().SetPosition(_target->Position());
    }
  }
  if (is_hit || _is_pierce) {
    if (_hit_effect) {
      GetEngine().Instantiate(*_hit_effect, transform.Parent().Get())->Transform().SetPosition(transform.Position());
    }
    if (is_hit && _hit_hide) Destroy(*_hit_hide);
  }
  if (_show) {
    for (const auto& particles : _show->GetComponentsInChildren<ParticleSystem>(true)) {
      if (particles) particles->Stop(true);
    }
    auto meshes = _show->GetComponentsInChildren<MeshRenderer>(true);
    if (!meshes.empty()) {
      GetEngine().Service<Tweens>().Value(
          *_show, 1.0f, 0.0f,
          [meshes](float alpha) {
            for (const auto& mesh : meshes) {
              if (mesh) mesh->SetColorAlpha(alpha);
            }
          },
          TweenOptions::Over(kShowFadeSeconds, eEase::Linear));
    }
  }
  Destroy(Object(), _destroy_delay);
  if (_over_obj) {
    // Created under the bullet's parent rather than the bullet, so it outlives the bullet and has
    // its own one second of life.
    auto made = GetEngine().Instantiate(*_over_obj, transform.Parent().Get());
    made->Transform().SetPosition(transform.Position());
    Destroy(*made, kOverObjSeconds);
  }
  // Here piercing does not stand in for a hit: when a hit is required, a bullet that runs out of
  // time or loses its target does not explode.
  if (_explode_aoe_obj && _explode_trigger == eBulletExplodeTrigger::OnMoveOver &&
      (!_move_over_explode_require_hit || is_hit)) {
    LaunchExplodeAoe();
  }
}

void SkillEffectControl::Describe(Type<SkillEffectControl>& type) {
  type.Field("_orig_rotate", &SkillEffectControl::_orig_rotate)
      .Field("_damage", &SkillEffectControl::_damage)
      .Field("_damage_type", &SkillEffectControl::_damage_type)
      .Field("_target_type", &SkillEffectControl::_target_type)
      .Field("_duration", &SkillEffectControl::_duration);
}

void SkillEffectControl::Setup(int32_t damage, eDamageType damage_type, eSkillEffectTarget target_type) {
  _damage = damage;
  _damage_type = damage_type;
  _target_type = target_type;
  GetTransform().SetLocalEulerAngles(_orig_rotate);
}

// The lifetime counts from Start, not from Setup.
void SkillEffectControl::Start() { Destroy(Object(), _duration); }

BREVINK_TYPE(EffectSingleTarget)
BREVINK_TYPE(SkillEffectControl)

}  // namespace brevink
