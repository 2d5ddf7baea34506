// EffectSingleTarget: one projectile carrying a skill's hit from the caster to a target: a bolt that
// homes in, flies to a point or straight on, a static effect that strikes at once, or a beam. It flies
// in the fixed-rate hook, hands each hit to its hit callback, and may bounce on, pierce, explode into
// an area and leave end effects.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/battle/skill_types.hpp"
#include "game/battle/unit/i_damage_effect.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Collider;
class ColliderEvent;
class DamageInfoBase;
class GameObject;
class LineRenderer;
class Transform;
class UnitBattleControl;

class EffectSingleTarget final : public Component, public IDamageEffect {
 public:
  using HitCallback = std::function<void(IDamageEffect& effect, const Handle<UnitBattleControl>& hit_unit,
                                         const Handle<UnitBattleControl>& source_unit)>;

  static void Describe(Type<EffectSingleTarget>& type);

  void Setup(const Handle<Transform>& init_point, const Handle<UnitBattleControl>& target_unit,
             const Handle<UnitBattleControl>& source_unit, Ref<DamageInfoBase> damage_info, float delay,
             int32_t bounce_times, Handle<GameObject> bounce_prefab);

  // IDamageEffect
  Ref<DamageInfoBase> GetDamageInfo() const override { return _damage_info; }
  Vector3 EffectPosition() const override;
  Vector3 FixedKnockBackDir() const override { return _fixed_knock_back_dir; }
  Handle<UnitBattleControl> GetTarget() const { return _target_unit; }

  void Start() override;
  void FixedUpdate() override;
  Routine ShowUp();
  /// One flight step of `dt` seconds.
  void FlyStep(float dt);
  /// True when the segment passes within `_target_radius` of the target.
  bool CheckSegmentHit(const Vector3& target_pos, const Vector3& segment_start, const Vector3& segment_end) const;
  void OnContact(Collider& other);
  void DoNotifyHitUnit(const Handle<UnitBattleControl>& hit_unit);
  void LaunchBounceBullet(const Handle<UnitBattleControl>& hit_unit, const Handle<UnitBattleControl>& bounce_target);
  void LaunchExplodeAoe();
  void OnMoveOver(bool is_hit);

  /// The homing turn rate: the base rate doubled every third of a second of flight.
  static float TurnRate(float rotate_speed, float fly_elapsed_time);

  eEffectPosType _pos_type = eEffectPosType::GoToTarget;
  bool _from_weapon = false;
  Handle<Transform> _init_point;
  Handle<Transform> _target;
  Vector3 _target_pos{0.0f};
  Vector3 _target_direction{0.0f};
  float _delay = 0;
  bool _fly_or_static = true;
  eEffectTrackType _track_type = eEffectTrackType::Transform;
  float _duration = 0.8f;
  float _fly_duration = 3;
  float _fixed_delay = 0;
  bool _is_follow = false;
  bool _reverse_fly = false;
  Handle<GameObject> _over_obj;
  Handle<LineRenderer> _line;
  std::vector<Handle<LineRenderer>> _line_additional;
  Handle<GameObject> _show;
  Handle<GameObject> _end;
  Handle<GameObject> _hit_hide;
  std::string _sound_name;
  float _destroy_delay = 0.6f;
  bool _flying = false;
  bool _multi_instance = false;
  HitCallback _notifyHitUnit;
  bool _is_pierce = false;
  std::vector<Handle<UnitBattleControl>> _hit_units;
  Handle<UnitBattleControl> _target_unit;
  Handle<UnitBattleControl> _source_unit;
  bool _target_is_player_side = false;
  bool _source_is_player_side = false;
  Ref<DamageInfoBase> _damage_info;
  float _current_speed = 10;
  float _accelerate_speed = 20;
  float _max_speed = 25;
  float _rotate_speed = 180;
  float _fly_elapsed_time = 0;
  int32_t _bounce_times = 0;
  Handle<GameObject> _bounce_prefab;
  float _target_radius = 0.5f;
  Vector3 _fixed_knock_back_dir{0.0f};
  Handle<GameObject> _hit_effect;
  Handle<GameObject> _explode_aoe_obj;
  eBulletExplodeTrigger _explode_trigger = eBulletExplodeTrigger::None;
  float _hit_explode_cd = 0;
  float _cur_hit_explode_cd = 0;
  bool _disable_hit_damage = false;
  bool _move_over_explode_require_hit = false;
  bool _explode_aoe_inherit_knock_back = false;
  float _explode_aoe_damage_scale_factor = 0.5f;
  Handle<ColliderEvent> _collider_event;
  bool _skip_lookat_on_showup = false;

 private:
  bool HasHit(const Handle<UnitBattleControl>& unit) const;
  void SpawnHitEffect(const Handle<UnitBattleControl>& unit);
};

/// A timed effect on a template: its start hook destroys its object after `_duration` seconds.
class SkillEffectControl final : public Component {
 public:
  static void Describe(Type<SkillEffectControl>& type);
  void Setup(int32_t damage, eDamageType damage_type, eSkillEffectTarget target_type);
  void Start() override;

  Vector3 _orig_rotate{0.0f};  // Euler degrees
  int32_t _damage = 10;
  eDamageType _damage_type = eDamageType::None;
  eSkillEffectTarget _target_type = eSkillEffectTarget::Enemy;
  float _duration = 0.5f;
};

}  // namespace brevink
