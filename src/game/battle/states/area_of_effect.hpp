// AreaOfEffect: a short-lived volume in the battle that applies its hit or heal once to each unit it
// touches. AoeWarningEffect: the ground marker that shows where an area will land and how soon.
#pragma once

#include <vector>

#include "game/battle/unit/i_damage_effect.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Collider;
class DamageInfoBase;
class GameObject;
class SkillTarget;
class UnitBattleControl;

class AreaOfEffect : public Component, public IDamageEffect {
 public:
  static void Describe(Type<AreaOfEffect>& type);

  void Setup(Handle<UnitBattleControl> caster, Ref<DamageInfoBase> damage_info);
  /// The side comes from the argument: an exploding projectile's caster may be gone.
  void SetupExplode(Handle<UnitBattleControl> caster, bool caster_is_player_side, Ref<DamageInfoBase> damage_info);
  void OnHitUnit(const Handle<UnitBattleControl>& unit);

  Ref<DamageInfoBase> GetDamageInfo() const override { return _damage_info; }
  Vector3 EffectPosition() const override;
  Vector3 FixedKnockBackDir() const override { return _fixed_knock_back_dir; }

  void FixedUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  float _duration = 0;
  Handle<UnitBattleControl> _caster;
  bool _caster_is_player_side = false;
  Ref<DamageInfoBase> _damage_info;
  Vector3 _move_speed{0, 0, 0};
  float _hit_duration = 0;
  std::vector<Handle<UnitBattleControl>> _hit_units;
  Handle<GameObject> _hit_effect;  // template
  bool _hit_duration_end = false;
  Vector3 _fixed_knock_back_dir{0, 0, 0};
};

class AoeWarningEffect : public Component {
 public:
  static void Describe(Type<AoeWarningEffect>& type);

  void Setup(Handle<Collider> collider, Ref<SkillTarget> skill_target, float fire_aoe_time, bool follow_target);
  void UpdateProgress(float cur_time);
  void Update() override;

  Handle<GameObject> _progress_obj;
  float _fire_aoe_time = 0;
  Ref<SkillTarget> _skill_target;
  bool _follow_target = false;
};

}  // namespace brevink
