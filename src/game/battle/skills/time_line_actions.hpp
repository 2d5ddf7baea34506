// The kinds of timeline action: launch areas and projectiles, put states on the caster, play an
// animation, a sound or an effect, move the caster with a tween, make the cast breakable, or trigger a
// technique attribute. Three kinds also pick the skill's targets (IMainAction).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/battle/skills/time_line.hpp"
#include "game/tables/state_types.hpp"
#include "game/units/technique_types.hpp"
#include "game/units/unit_types.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"
#include "platform/tween/tween_arguments.hpp"

namespace brevink {

class DistributionConfig;
class GameObject;
class Transform;
struct TotalUpgradeInfo;

class AddFireAoeStateAction final : public TimeLineAction {
 public:
  static void Describe(Type<AddFireAoeStateAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  eStateType _state_type = eStateType::None;
  Handle<GameObject> _aoe_prefab;
};

class AddStateAction final : public TimeLineAction {
 public:
  static void Describe(Type<AddStateAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  eStateType _state_type = eStateType::None;
};

class FireAoeAction final : public TimeLineAction, public IMainAction {
 public:
  static void Describe(Type<FireAoeAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;
  eSkillTarget Target() const override { return _skill_target; }
  int32_t GetTargetCount(const SkillData& skill) const override;
  int32_t LaunchAoe(TimeLineActionContext& ctx);
  void PlayFireEffect(TimeLineActionContext& ctx);

  eEffectPosType _effect_pos = eEffectPosType::GoToTarget;
  Handle<GameObject> _prefab;
  Handle<GameObject> _fire_effect;
  float _extra_fire_interval = 0;
  eSkillTarget _skill_target = eSkillTarget::EnemyFront;
  Vector3 _launch_offset{0.0f};
  bool _show_warning_effect = false;
  bool _fixed_launch_pos = false;
};

class FireBulletAction final : public TimeLineAction, public IMainAction {
 public:
  static void Describe(Type<FireBulletAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;
  eSkillTarget Target() const override { return _skill_target; }
  int32_t GetTargetCount(const SkillData& skill) const override;
  int32_t LaunchBullet(TimeLineActionContext& ctx);
  void PlayFireEffect(TimeLineActionContext& ctx);

  /// (10000 + attack bounds + pierce bounds) / 10000, 0 at or below -10000.
  static float GetBulletScale(const TotalUpgradeInfo& total_upgrade_info);
  /// The bounce upgrade, plus one with the chance of the bounce-chance upgrade.
  static int32_t GetBounceTimes(const TotalUpgradeInfo& total_upgrade_info);
  /// Where a projectile leaves the caster: the fire point when it faces the target within the
  /// threshold, else a point on the line from the centre toward the target.
  static Vector3 CalculateFirePointPosition(const Transform& caster_transform, const Handle<Transform>& fire_point,
                                            const Handle<Transform>& center_point, const Vector3& target_point,
                                            float threshold_angle_in_degree);

  Handle<GameObject> _prefab;
  Handle<GameObject> _fire_effect;
  float _extra_fire_interval = 0;  // seconds
  eSkillTarget _skill_target = eSkillTarget::EnemyFront;
};

class FireMultiBulletAction final : public TimeLineAction, public IMainAction {
 public:
  static void Describe(Type<FireMultiBulletAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;
  eSkillTarget Target() const override { return _skill_target; }
  int32_t GetTargetCount(const SkillData& skill) const override;
  int32_t LaunchBullet(TimeLineActionContext& ctx, int32_t total, int32_t index);
  void PlayFireEffect(TimeLineActionContext& ctx);

  int32_t _bullet_count = 0;
  Handle<GameObject> _bullet_prefab;
  float _fixed_delay = 0;
  float _fixed_delay_add = 0;
  Handle<GameObject> _fire_effect;
  eSkillTarget _skill_target = eSkillTarget::EnemyRandom;
  Ref<DistributionConfig> _distribution_config;
};

class PlayAnimationAction final : public TimeLineAction {
 public:
  static void Describe(Type<PlayAnimationAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  ePlayerAnimState _anim = ePlayerAnimState::Attack;
};

class PlaySoundAction final : public TimeLineAction {
 public:
  static void Describe(Type<PlaySoundAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  std::string _sound_name;
};

class PlayVisualEffectAction final : public TimeLineAction {
 public:
  static void Describe(Type<PlayVisualEffectAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  Handle<GameObject> _effect;
};

class RemoveStateAction final : public TimeLineAction {
 public:
  static void Describe(Type<RemoveStateAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  eStateType _state_type = eStateType::None;
};

class SetTimeLineBreakableAction final : public TimeLineAction {
 public:
  static void Describe(Type<SetTimeLineBreakableAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  bool _can_break = true;
};

/// One named argument of a tween action, kept as authored text.
struct TweenActionParameter {
  static void Describe(Type<TweenActionParameter>& type);
  /// The text as its type's value; raises on an unknown type or a text that does not parse.
  TweenArgument ParseValue() const;

  std::string _name;
  eTweenActionParameterType _type = eTweenActionParameterType::String;
  std::string _value;
};

class StartTweenAction final : public TimeLineAction {
 public:
  static void Describe(Type<StartTweenAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;
  /// "name" and every parameter by its name; raises on a repeated key.
  TweenArguments GetTweenArgs() const;

  std::string _id;
  eTweenActionMethodType _method = eTweenActionMethodType::MoveTo;
  std::vector<TweenActionParameter> _parameters;
};

class TriggerGongFaAttrAction final : public TimeLineAction {
 public:
  static void Describe(Type<TriggerGongFaAttrAction>& type);
  void DoAction(TimeLineActionContext& ctx) override;

  eGongFaAttr _attr = eGongFaAttr::RecoverMpForTeam;
};

}  // namespace brevink
