/*
 * Carries out what a skill's timeline does as its nodes fire: states on the caster, areas,
 * volleys, animation, sound, tweens and MP for the team. The timeline passes each action the
 * cast's context, which supplies the caster, skill, targets and the timeline itself; any of these
 * may be missing, so actions test what they use. For main actions, GetTargetCount tells the target
 * search how many targets to pick, and DoAction later works through the list that came out.
 * Launching methods return how many objects they launched, and the fire effect plays only when
 * that number is above zero.
 */
#include "game/battle/skills/time_line_actions.hpp"

#include <algorithm>
#include <cctype>

#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/projectiles/distribution_config.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/sound_manager.hpp"
#include "game/core/utils.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

/// Where a cast's effects leave the caster: the model's fire point, else the model, else the unit.
Handle<Transform> FireParent(const Handle<UnitBattleControl>& caster) {
  // The caster is used here without a test, so callers check the handle before they ask for the
  // fire point.
  auto model = caster->GetBattleModel();
  if (model && model->_fire_point) return model->_fire_point;
  if (model) return Handle<Transform>(&model->GetTransform());
  return Handle<Transform>(&caster->GetTransform());
}

/// A copy of `effect` under `parent`, at its origin with identity local rotation.
void SpawnAt(const Handle<GameObject>& effect, const Handle<Transform>& parent) {
  if (!effect || !parent) return;
  auto made = Engine::Current().Instantiate(*effect, parent.Get());
  // Position and rotation authored on the effect's root are overwritten; its scale is left alone.
  made->Transform().SetLocalPosition(Vector3(0.0f));
  made->Transform().SetLocalRotation(quaternion::Identity);
}

// Agrees with SkillTargetFinder::GetAttackableUnits: a unit without a HUD counts as attackable.
// Death is not tested here, only a vanished unit or the blocking state.
bool IsAttackable(const Handle<UnitBattleControl>& unit) {
  if (!unit) return false;
  auto hud = unit->GetBuffController();
  return !hud || !hud->HaveState(eStateType::CanNotBeAttack);
}

}  // namespace

// ---- states on the caster ----

void AddFireAoeStateAction::Describe(Type<AddFireAoeStateAction>& type) {
  type.Base<TimeLineAction>()
      .Field("_state_type", &AddFireAoeStateAction::_state_type)
      .Field("_aoe_prefab", &AddFireAoeStateAction::_aoe_prefab);
}

// Builds the whole state by hand, because it has to carry the area prefab and the skill along with
// the usual duration and use count of its type.
void AddFireAoeStateAction::DoAction(TimeLineActionContext& ctx) {
  if (!ctx._caster) return;
  auto state = MakeRef<StateData>();
  state->_type = _state_type;
  state->_duration = StateData::GetInterval(_state_type);
  state->_use_time = StateData::GetDefaultUseTimes(_state_type);
  // Zero means that no upgrade overrides the count. The override applies to LingYan alone; other
  // state types keep their default even when it is set.
  int32_t override_times = ctx._skill ? ctx._skill->_total_upgrade_info._lingyan_default_use_times_override : 0;
  if (_state_type == eStateType::LingYan && override_times > 0) state->_use_time = override_times;
  state->_aoe_prefab = _aoe_prefab;
  state->_skill = ctx._skill;
  ctx._caster->AddState(state);
}

void AddStateAction::Describe(Type<AddStateAction>& type) {
  type.Base<TimeLineAction>().Field("_state_type", &AddStateAction::_state_type);
}

// Hands over just the type through the caster's damage-action call, with no prefab or skill
// attached, unlike AddFireAoeStateAction.
void AddStateAction::DoAction(TimeLineActionContext& ctx) {
  if (ctx._caster) ctx._caster->AddDamageAction_AddState(_state_type, 1, 0, 0, std::nullopt, std::nullopt);
}

void RemoveStateAction::Describe(Type<RemoveStateAction>& type) {
  type.Base<TimeLineAction>().Field("_state_type", &RemoveStateAction::_state_type);
}

void RemoveStateAction::DoAction(TimeLineActionContext& ctx) {
  if (!ctx._caster) return;
  if (auto hud = ctx._caster->GetBuffController()) hud->RemoveStateByType(_state_type);
}

// ---- areas ----

void FireAoeAction::Describe(Type<FireAoeAction>& type) {
  type.Base<TimeLineAction>()
      .Field("_effect_pos", &FireAoeAction::_effect_pos)
      .Field("_prefab", &FireAoeAction::_prefab)
      .Field("_fire_effect", &FireAoeAction::_fire_effect)
      .Field("_extra_fire_interval", &FireAoeAction::_extra_fire_interval)
      .Field("_skill_target", &FireAoeAction::_skill_target)
      .Field("_launch_offset", &FireAoeAction::_launch_offset)
      .Field("_show_warning_effect", &FireAoeAction::_show_warning_effect)
      .Field("_fixed_launch_pos", &FireAoeAction::_fixed_launch_pos);
}

// One target without upgrades; `_add_target_count` of 2 gives three. Rules such as EnemyAll or
// Self do not ask for this number, so the upgrade has no effect on them.
int32_t FireAoeAction::GetTargetCount(const SkillData& skill) const {
  return skill._total_upgrade_info._add_target_count + 1;
}

void FireAoeAction::DoAction(TimeLineActionContext& ctx) {
  // One effect per action, however many areas were launched.
  if (LaunchAoe(ctx) > 0) PlayFireEffect(ctx);
}

// Tries to launch one area per target and returns how many were set up. Targets are skipped one by
// one, so a vanished unit does not stop the areas meant for the others.
int32_t FireAoeAction::LaunchAoe(TimeLineActionContext& ctx) {
  if (!ctx._caster || !ctx._skill || !_prefab) return 0;
  auto time_line = ctx.TimeLineRef();
  float scale = FireBulletAction::GetBulletScale(ctx._skill->_total_upgrade_info);
  int32_t launched = 0;
  for (size_t i = 0; i < ctx._targets.size(); ++i) {
    const auto& target = ctx._targets[i];
    if (!target) continue;
    // Recorded points are matched by place in the target list, so the index must count skipped
    // targets too. With three targets and two recorded points, the third falls back to its current
    // position.
    auto index = static_cast<int32_t>(i);
    // A cast that recorded no point for this target aims at where the target stands now.
    bool recorded = _fixed_launch_pos && time_line && index < time_line->GetAoeFixedLaunchPosCount();
    // `_fixed_launch_pos` takes precedence: when it is set, `_effect_pos` is ignored both here and
    // in the placement below.
    bool at_target_now = _fixed_launch_pos ? !recorded : _effect_pos == eEffectPosType::GoToTarget;
    // An area aimed at a unit that is gone or may no longer be attacked is not launched, as for projectiles.
    auto target_unit = target.As<SkillTargetUnit>();
    // An area that starts at a recorded point or at the caster's fire point does not need its
    // target any more and is launched even if the unit is gone. The test stands before the
    // instantiation so that a skipped target creates no object.
    if (at_target_now && target_unit && !IsAttackable(target_unit->_unit)) continue;
    auto made = Utils::Instance()->QuickInstantiate(_prefab, BattleLinks::UnitParent());
    if (!made) continue;
    auto& transform = made->Transform();
    if (_fixed_launch_pos) {
      transform.SetPosition(recorded ? time_line->GetAoeFixedLaunchPosAt(index) : target->CurPosition());
    } else if (_effect_pos == eEffectPosType::StayInitPoint) {
      transform.SetPosition(FireParent(ctx._caster)->Position());
    } else if (_effect_pos == eEffectPosType::GoToTarget) {
      transform.SetPosition(target->CurPosition());
    }
    auto area = made->GetComponent<AreaOfEffect>();
    if (!area) continue;
    // Multiplies the prefab's own scale instead of replacing it, so authored proportions survive.
    // Placement and scale are both done before Setup, which therefore starts from the final
    // transform.
    transform.SetLocalScale(transform.LocalScale() * scale);
    area->Setup(ctx._caster, BattleLinks::CreateAttackerDamageInfoBase(ctx, this));
    ++launched;
  }
  return launched;
}

void FireAoeAction::PlayFireEffect(TimeLineActionContext& ctx) {
  if (ctx._caster) SpawnAt(_fire_effect, FireParent(ctx._caster));
}

// ---- single and volley projectiles (launching in projectiles/projectile_launch.cpp) ----

void FireBulletAction::Describe(Type<FireBulletAction>& type) {
  type.Base<TimeLineAction>()
      .Field("_prefab", &FireBulletAction::_prefab)
      .Field("_fire_effect", &FireBulletAction::_fire_effect)
      .Field("_extra_fire_interval", &FireBulletAction::_extra_fire_interval)
      .Field("_skill_target", &FireBulletAction::_skill_target);
}

int32_t FireBulletAction::GetTargetCount(const SkillData& skill) const {
  return skill._total_upgrade_info._add_target_count + 1;
}

void FireBulletAction::DoAction(TimeLineActionContext& ctx) {
  if (LaunchBullet(ctx) > 0) PlayFireEffect(ctx);
}

float FireBulletAction::GetBulletScale(const TotalUpgradeInfo& total_upgrade_info) {
  // Both bonuses are in 1/10000 and are added, not multiplied: 2000 and 1500 give a scale of 1.35.
  int32_t sum = total_upgrade_info._add_attack_bounds + total_upgrade_info._add_pierce_bounds;
  // Reductions of 100 % or more stop at zero; a negative scale would mirror the object.
  if (sum <= -10000) return 0;
  return static_cast<float>(10000 + sum) / 10000.0f;
}

int32_t FireBulletAction::GetBounceTimes(const TotalUpgradeInfo& total_upgrade_info) {
  int32_t times = total_upgrade_info._add_bounce_times;
  // The roll adds at most one bounce. Unlike the extra-fire chance in TimeLine::Init, it is not
  // split into sure repeats and a remainder.
  if (Utils::GetRandomizeResult(total_upgrade_info._chance_to_add_bounce_times)) ++times;
  return times;
}

void FireMultiBulletAction::Describe(Type<FireMultiBulletAction>& type) {
  type.Base<TimeLineAction>()
      .Field("_bullet_count", &FireMultiBulletAction::_bullet_count)
      .Field("_bullet_prefab", &FireMultiBulletAction::_bullet_prefab)
      .Field("_fixed_delay", &FireMultiBulletAction::_fixed_delay)
      .Field("_fixed_delay_add", &FireMultiBulletAction::_fixed_delay_add)
      .Field("_fire_effect", &FireMultiBulletAction::_fire_effect)
      .Field("_skill_target", &FireMultiBulletAction::_skill_target)
      .Field("_distribution_config", &FireMultiBulletAction::_distribution_config);
}

int32_t FireMultiBulletAction::GetTargetCount(const SkillData& skill) const {
  // Serves as both the number of targets to look for and the number of launches. With three
  // bullets and an upgrade of 2, the search is asked for five targets, and DoAction makes five
  // launch calls even if only two were found.
  return _bullet_count + skill._total_upgrade_info._add_bullet_count;
}

void FireMultiBulletAction::DoAction(TimeLineActionContext& ctx) {
  if (!ctx._skill) return;
  int32_t total = GetTargetCount(*ctx._skill);
  // An empty target list (a basic cast whose targets left its range) launches nothing.
  if (total <= 0 || ctx._targets.empty()) return;
  int32_t launched = 0;
  // Each call gets the volley's size and its own place in it, counted from 0. Results are summed
  // so that a volley with some failed launches still plays its one fire effect.
  for (int32_t i = 0; i < total; ++i) launched += LaunchBullet(ctx, total, i);
  if (launched > 0) PlayFireEffect(ctx);
}

// ---- presentation ----

void PlayAnimationAction::Describe(Type<PlayAnimationAction>& type) {
  type.Base<TimeLineAction>().Field("_anim", &PlayAnimationAction::_anim);
}

void PlayAnimationAction::DoAction(TimeLineActionContext& ctx) {
  if (!ctx._caster) return;
  // The model is fetched at each use and may be absent, in which case the cast goes on without the
  // animation.
  if (auto model = ctx._caster->GetBattleModel()) model->SetAnimState(_anim, 0);
}

void PlaySoundAction::Describe(Type<PlaySoundAction>& type) {
  type.Base<TimeLineAction>().Field("_sound_name", &PlaySoundAction::_sound_name);
}

void PlaySoundAction::DoAction(TimeLineActionContext& /*ctx*/) {
  // The context is not needed, so the sound plays even when the caster is gone; without a sound
  // manager the action does nothing.
  if (auto sound = SoundManager::CachedInstance()) sound->PlaySound(_sound_name);
}

void PlayVisualEffectAction::Describe(Type<PlayVisualEffectAction>& type) {
  type.Base<TimeLineAction>().Field("_effect", &PlayVisualEffectAction::_effect);
}

void PlayVisualEffectAction::DoAction(TimeLineActionContext& ctx) {
  if (ctx._caster) SpawnAt(_effect, FireParent(ctx._caster));
}

void SetTimeLineBreakableAction::Describe(Type<SetTimeLineBreakableAction>& type) {
  type.Base<TimeLineAction>().Field("_can_break", &SetTimeLineBreakableAction::_can_break);
}

void SetTimeLineBreakableAction::DoAction(TimeLineActionContext& ctx) {
  // Changes the running cast's timeline, not the asset. Init starts each cast as breakable, and a
  // value set here holds until another such action fires: false at 0.2 and true at 0.8 make
  // CanBreak false in between.
  if (auto time_line = ctx.TimeLineRef()) time_line->_can_break = _can_break;
}

// ---- tweens ----

void TweenActionParameter::Describe(Type<TweenActionParameter>& type) {
  type.Field("_name", &TweenActionParameter::_name)
      .Field("_type", &TweenActionParameter::_type)
      .Field("_value", &TweenActionParameter::_value);
}

// Turns the authored text into a value of the type named by `_type`. Text that is no boolean
// throws, and StartTweenAction::DoAction catches the error.
TweenArgument TweenActionParameter::ParseValue() const {
  switch (_type) {
    case eTweenActionParameterType::Bool: {
      std::string lower = _value;
      // The parameter is `unsigned char` because std::tolower is undefined for negative values,
      // which a plain char may hold for non-ASCII text.
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      if (lower == "true") return true;
      if (lower == "false") return false;
      throw FormatError("not a boolean: \"" + _value + "\"");
    }
    case eTweenActionParameterType::Float: return ParseFloat(_value);
    case eTweenActionParameterType::String: return _value;
    case eTweenActionParameterType::Vector3: return TableParserUtils::ParseVector3(_value, ',');
  }
  // Reached only when `_type` holds a number outside the listed values.
  throw ArgumentError("_type is out of range: " + std::to_string(static_cast<int32_t>(_type)));
}

void StartTweenAction::Describe(Type<StartTweenAction>& type) {
  type.Base<TimeLineAction>()
      .Field("_id", &StartTweenAction::_id)
      .Field("_method", &StartTweenAction::_method)
      .Field("_parameters", &StartTweenAction::_parameters);
}

TweenArguments StartTweenAction::GetTweenArgs() const {
  TweenArguments args;
  // `name` is taken first, so an authored parameter called "name" counts as a repeat and throws,
  // just as two parameters with the same name do.
  args.Add("name", _id);
  for (const auto& parameter : _parameters) {
    if (args.Has(parameter._name)) throw ArgumentError("repeated tween argument \"" + parameter._name + "\"");
    args.Add(parameter._name, parameter.ParseValue());
  }
  return args;
}

void StartTweenAction::DoAction(TimeLineActionContext& ctx) {
  if (!ctx._caster) return;
  TweenArguments args;
  // Only the building of the arguments is guarded; an error thrown by the tween service itself
  // would pass through to the timeline.
  try {
    args = GetTweenArgs();
  } catch (const Error& error) {
    // An authoring error stops this tween only, never the cast.
    LogError(std::string("StartTweenAction ") + _id + ": " + error.what());
    return;
  }
  auto& tweens = Engine::Current().Service<Tweens>();
  // Any other method starts no tween and logs nothing.
  if (_method == eTweenActionMethodType::MoveBy) {
    tweens.MoveBy(ctx._caster->Object(), args);
  } else if (_method == eTweenActionMethodType::MoveTo) {
    tweens.MoveTo(ctx._caster->Object(), args);
  }
}

// ---- technique attributes ----

void TriggerGongFaAttrAction::Describe(Type<TriggerGongFaAttrAction>& type) {
  type.Base<TimeLineAction>().Field("_attr", &TriggerGongFaAttrAction::_attr);
}

void TriggerGongFaAttrAction::DoAction(TimeLineActionContext& ctx) {
  // Checked before the caster and skill, so a wrongly authored attribute is logged even when the
  // cast could not have used it.
  if (_attr != eGongFaAttr::RecoverMpForTeam) {
    LogError(Format("unsupported GongFaAttr: {0}. please check this TriggerGongFaAttrAction.", EnumName(_attr)));
    return;
  }
  if (!ctx._caster || !ctx._skill) return;
  int32_t rate = ctx._skill->SumAttrValue(eGongFaAttr::RecoverMpForTeam);
  // Without an unlocked entry the sum is zero, and the power calculation is skipped along with the
  // recovery.
  if (rate <= 0) return;
  auto time_line = ctx.TimeLineRef();
  // The MP paid was stored in the timeline by Init; if the timeline is gone, the power is worked
  // out as for a free cast.
  int64_t mana_cost = time_line ? time_line->GetManaCost() : 0;
  // Worked out once before the loop, so every teammate recovers from the same power and rate.
  int64_t power = BattleLinks::CalculateFinalPower(*ctx._caster, ctx._caster->State(), *ctx._skill, mana_cost, ctx);
  // TeammateAll ignores the count, hence the -1. The list is a copy holding the living units of
  // the caster's side, the caster included, so changes to the side list during the loop do not
  // disturb it.
  for (const auto& mate : FindBattleTargets(ctx._caster->IsPlayerSide(), eSkillTarget::TeammateAll, -1)) {
    if (mate) mate->AddDamageAction_RecoverMp(power, rate, "GongFaAttr.RecoverMpForTeam");
  }
}

BREVINK_TYPE(AddFireAoeStateAction)
BREVINK_TYPE(AddStateAction)
BREVINK_TYPE(FireAoeAction)
BREVINK_TYPE(FireBulletAction)
BREVINK_TYPE(FireMultiBulletAction)
BREVINK_TYPE(PlayAnimationAction)
BREVINK_TYPE(PlaySoundAction)
BREVINK_TYPE(PlayVisualEffectAction)
BREVINK_TYPE(RemoveStateAction)
BREVINK_TYPE(SetTimeLineBreakableAction)
BREVINK_TYPE(StartTweenAction)
BREVINK_TYPE(TweenActionParameter)
BREVINK_TYPE(TriggerGongFaAttrAction)

}  // namespace brevink
