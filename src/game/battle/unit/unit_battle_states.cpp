/*
 * Runs a unit's behaviour one state at a time. Idle picks a skill and its targets, walks or turns
 * toward the first one, then hands both to a casting state, which plays its own copy of the
 * skill's time line and goes back to Idle. A casting object has to be filled with Setup before
 * ChangeState enters it, since OnEnter reads the skill and time line and OnExit drops them.
 * Player-side units leave Idle, or a breakable basic cast, while the formation drag or the
 * joystick holds them. An update returns right after ChangeState, because by then the exit hook
 * has run and the fields may be empty.
 */
#include "game/battle/unit/unit_battle_states.hpp"

#include "game/battle/hud/battle_skill_button_control.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/skills/time_line_actions.hpp"
#include "game/battle/states/area_of_effect.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/battle_lookup.hpp"
#include "game/battle/zhenxing_control.hpp"
#include "game/core/utils.hpp"
#include "game/ui/joystick_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"

namespace brevink {

namespace {

constexpr float kTurnSpeed = 500;
// OnEnter adds a random -1 to 1 to this height, so a player unit starts 19 to 21 above its slot.
constexpr float kAppearDrop = 20;
constexpr float kPlayerAppearSeconds = 0.8f;
constexpr float kEnemyAppearSeconds = 0.6f;
// A capsule radius of 0.5 gives an effect scale of 2.5.
constexpr float kEnemyAppearScalePerRadius = 5;  // twice the radius, times 2.5
constexpr float kTeleportFadeInSeconds = 0.3f;

using U = UnitBattleControl;

// Enemy units are turned away before any lookup; without a formation control present the answer is
// also false.
bool IsZhenXingControlling(const U& unit) {
  if (!unit.IsPlayerSide()) return false;
  auto zhenxing = PresentInstance<ZhenxingControl>();
  return zhenxing && zhenxing->IsControlling(unit.GetSkillButtonControl());
}

/// Sends a player-side unit to the formation drag or the joystick; true when it went.
bool EnterPlayerControl(U& unit, UnitBattleStateManager& manager) {
  if (!unit.IsPlayerSide()) return false;
  // The drag is tested before the joystick, so it wins when both hold the unit.
  if (IsZhenXingControlling(unit)) {
    manager.ChangeState(unit, eUnitBattleState::GoToZhenXingSlot);
    return true;
  }
  if (U::GoToJoystickDirState::IsControlling(unit)) {
    manager.ChangeState(unit, eUnitBattleState::GoToJoystickDir);
    return true;
  }
  return false;
}

SkillTargetList FindFor(U& unit, const Ref<SkillData>& skill, bool must_within_range) {
  // A missing skill or time line yields an empty list, which callers handle just like having
  // nobody to hit.
  if (!skill || !skill->_timeLine) return {};
  return FindBattleTargets(Handle<U>(&unit), skill->_timeLine->MainAction(), *skill, must_within_range);
}

// Builds the time line for one cast as a clone, because warnings, fixed launch positions and
// damage boosts are added to it during the cast and must not stick to the skill. The mana cost is
// worked out here from the mana held before the charge. A skill without a time line gets an empty
// one, not null.
Ref<TimeLine> CastTimeLine(U& unit, const SkillData& skill) {
  if (!skill._timeLine) return MakeRef<TimeLine>();
  auto time_line = skill._timeLine->Clone();
  time_line->Init(skill, true, skill.GetManaCost(unit.State()._mp));
  return time_line;
}

void EnterAngerCast(U& unit, UnitBattleStateManager& manager, const Ref<SkillData>& skill, SkillTargetList targets) {
  auto& casting = manager.Allocate<U::CastingAngerSkillState>(eUnitBattleState::CastingAngerSkill);
  // Setup must come before ChangeState, whose OnEnter reads what it stored. The object must not be
  // the current state at this point, or its own OnExit would wipe that data again.
  casting.Setup(unit, skill, std::move(targets));
  manager.ChangeState(unit, &casting);
}

/// The skill button is in `Auto` and the next ultimate is ready.
Ref<SkillData> ReadyAutoJueJi(const U& unit) {
  // Returns null for a unit without a button, a button in another command state, or an ultimate
  // still cooling down.
  auto button = unit.GetSkillButtonControl();
  if (!button || button->CommandState() != eBattleCommandState::Auto) return {};
  auto skill = unit.PeekJueJi();
  return skill && skill->_current_cd <= 0 ? skill : Ref<SkillData>();
}

}  // namespace

// ---- Dead ----

void U::DeadState::OnEnter(U& unit, UnitBattleStateManager& /*manager*/) {
  BattleLinks::RemoveUnit(Handle<U>(&unit));
  // Health, mana and shield are cleared ahead of the refresh calls below, so that the HUD and the
  // button pick up the emptied values.
  unit.State()._hp = 0;
  unit.State()._mp = 0;
  unit.SetHuDunValue(0);
  if (auto model = unit.GetBattleModel()) model->ShowBattleDead(true);
  unit.RequestRefreshHudShow();
  unit.RefreshSkillButtonShow();
  if (auto hud = unit.GetBuffController()) {
    hud->RemoveAllState();
    hud->Hide(0.25f);
  }
  // This state has no OnUpdate and so never calls Tick: attack energy and cool-downs stand still
  // from here on.
  unit._destroy_time = 3;
}

// ---- Idle ----

void U::IdleState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  // No skill is excluded, so all of them cool down, and energy keeps building while the unit
  // walks; it can strike as soon as it arrives.
  unit.Tick(delta_time, nullptr);
  if (EnterPlayerControl(unit, manager)) return;
  auto model = unit.GetBattleModel();
  auto idle = [&] {
    if (model) model->SetAnimState(ePlayerAnimState::Idle, 0);
  };
  Ref<SkillData> candidate;
  // A ready ultimate is preferred, but only for a unit whose button is not manual. Units without a
  // button, or with the ultimate cooling down, fall back to the basic skill.
  if (unit.GetSkillButtonControl() && !unit.IsSkillButtonManual()) {
    auto jueji = unit.PeekJueJi();
    if (jueji && jueji->_current_cd <= 0) candidate = jueji;
  }
  if (!candidate) candidate = unit.PeekPuGong();
  // Range is ignored in this search so that a distant target is found too and can be walked to.
  auto targets = FindFor(unit, candidate, false);
  if (targets.empty()) return idle();
  const auto& first = targets.front();
  Vector3 offset = first->CurPosition() - unit.Position();
  Vector3 dir = Normalized(offset);
  bool face_to_target = candidate->_facing_type == eSkillFacingType::FaceToTarget;
  if (face_to_target && model) model->SlowLookAt(unit.Position() + dir, kTurnSpeed, false);
  bool is_anger = candidate->_type == eSkillMainType::Anger;
  // An ultimate passes at any distance because its casting state teleports the unit when the
  // target is out of range.
  if (unit.WithinRange(*candidate, first) || is_anger) {
    if (model && model->IsBusyMoving()) model->StopWalk();
    // A target on the caster's own spot (a cast on itself) counts as faced.
    bool facing = !face_to_target || SqrMagnitude(dir) == 0 || !model || model->IsFaceToTarget(first->CurPosition());
    // SlowLookAt turns the model over several frames; until it faces the target the unit idles and
    // this update tries again.
    if (!facing) return idle();
    if (is_anger && candidate->_current_cd <= 0) {
      EnterAngerCast(unit, manager, candidate, FindFor(unit, candidate, false));
      return;
    }
    // Energy is the basic attack's timer: with an action cool-down of 3 and an attack speed of 1.5
    // per second, the unit is ready after 2 seconds.
    if (candidate->_type == eSkillMainType::Basic && candidate->GetActionCd(&unit) <= unit._atking_energy) {
      auto& casting = manager.Allocate<CastingSkillState>(eUnitBattleState::CastingSkill);
      // Searched again with the range check on, so the cast does not take in targets that only the
      // wider search above found.
      casting.Setup(unit, candidate, FindFor(unit, candidate, true));
      manager.ChangeState(unit, &casting);
      return;
    }
    return idle();
  }
  // JinZu blocks walking only: the turn above and a cast on a target within range still happen.
  if (!unit.HasState(eStateType::JinZu) && model) {
    model->MoveTo(dir, 1);
    model->SetAnimState(ePlayerAnimState::Run, 0);
    return;
  }
  idle();
}

// ---- YunXuan ----

void U::YunXuanState::OnEnter(U& unit, UnitBattleStateManager& /*manager*/) {
  if (auto model = unit.GetBattleModel()) {
    model->StopWalk();
    model->SetStopUpdate(true);
  }
}

// Energy and cool-downs go on while the unit is held. It is let go once both YunXuan and DongJie
// are gone, so one ending early does not free it.
void U::YunXuanState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  unit.Tick(delta_time, nullptr);
  if (!unit.HasState(eStateType::YunXuan) && !unit.HasState(eStateType::DongJie)) {
    manager.ChangeState(unit, eUnitBattleState::Idle);
  }
}

void U::YunXuanState::OnExit(U& unit, UnitBattleStateManager& /*manager*/) {
  // Undoes the stop from OnEnter on any way out, not just the return to Idle; otherwise the model
  // would stay frozen in the next state.
  if (auto model = unit.GetBattleModel()) model->SetStopUpdate(false);
}

// ---- CastingSkill ----

void U::CastingSkillState::Setup(U& unit, Ref<SkillData> skill, SkillTargetList targets) {
  _skill = std::move(skill);
  _targets = std::move(targets);
  // The skill is dereferenced here, so it must not be null.
  _time_line = CastTimeLine(unit, *_skill);
}

void U::CastingSkillState::OnEnter(U& unit, UnitBattleStateManager& /*manager*/) {
  if (!_skill || !_time_line) return;  // entered without Setup: its update goes back to Idle
  // A lucky roll skips the charge alone; the time line keeps the cost it was given in Init, so
  // effects based on that cost still apply.
  if (Utils::GetRandomizeResult(unit.State()._pugong_chance_to_have_no_lingli_guanzhu_cost)) {
    LogInfo("触发了不消耗灵力，但灵力灌注依然生效的效果。");
  } else {
    unit.ChargeMana(-_time_line->GetManaCost(), "CastingSkill");
  }
  unit.MoveToNextPuGong();
  unit.RefreshSkillButtonShow();
  // Saved before the reset so that RestoreCd can hand it back if the player breaks off the cast.
  _original_atking_energy = unit._atking_energy;
  unit._atking_energy = 0;
  if (auto model = unit.GetBattleModel()) model->StopWalk();
  // Only enemy casts prepare warnings and fixed launch points here, one per target, using the
  // first area action in the time line.
  if (!unit.IsPlayerSide()) {
    if (const auto* node = _time_line->FindFirstActionNode<FireAoeAction>()) {
      auto action = node->_action.As<FireAoeAction>();
      for (const auto& target : _targets) {
        if (action->_show_warning_effect && action->_prefab) {
          // A box collider takes precedence over a sphere; a prefab with neither shows no marker,
          // and the cast goes on regardless.
          if (auto box = action->_prefab->GetComponentInChildren<BoxCollider>(true)) {
            FireAoeWarningEffect(unit, box, true, target, node->_time, action->_fixed_launch_pos);
          } else if (auto sphere = action->_prefab->GetComponentInChildren<SphereCollider>(true)) {
            FireAoeWarningEffect(unit, sphere, false, target, node->_time, action->_fixed_launch_pos);
          }
        }
        // Stores where the target stands now, so the area can launch at that spot even if the
        // target walks away before the node's time.
        if (action->_fixed_launch_pos) _time_line->AddAoeFixedLaunchPos(target->CurPosition());
      }
    }
  }
  // Comes before the first time line update, so boosts from the unit's states are in place when
  // the actions run.
  unit.OnPreCastSkill(*_time_line, _skill, eSkillMainType::Basic);
}

void U::CastingSkillState::FireAoeWarningEffect(U& /*unit*/, const Handle<Collider>& collider, bool box,
                                                const Ref<SkillTarget>& skill_target, float fire_aoe_time,
                                                bool fixed_launch_pos) {
  auto warning_template = BattleLinks::AoeWarningTemplate(box);
  // Without a template or its component only the marker is skipped.
  if (!warning_template) return;
  auto made = Utils::Instance()->QuickInstantiate(warning_template, BattleLinks::UnitParent());
  auto warning = made ? made->GetComponent<AoeWarningEffect>() : Handle<AoeWarningEffect>();
  if (!warning) return;
  warning->Setup(collider, skill_target, fire_aoe_time, !fixed_launch_pos);
  // The time line keeps the marker so that OnExit can remove it through CleanUpAoeWarnings, also
  // when the cast is cut short.
  _time_line->AddAoeWarning(warning);
}

void U::CastingSkillState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  unit.Tick(delta_time, _skill);
  // Catches an entry without Setup as well as a skill whose own time line is missing or has no
  // nodes.
  if (!_skill || !_time_line || !_skill->_timeLine || _skill->_timeLine->Nodes().empty()) {
    manager.ChangeState(unit, eUnitBattleState::Idle);
    return;
  }
  // An automatic ultimate cuts in on the basic cast without asking CanBreak and without restoring
  // the energy; with no target the basic cast simply continues.
  if (auto jueji = ReadyAutoJueJi(unit)) {
    auto targets = FindFor(unit, jueji, false);
    if (!targets.empty()) {
      EnterAngerCast(unit, manager, jueji, std::move(targets));
      return;
    }
  }
  // Player control may interrupt only a basic skill, and only while the time line allows a break.
  if (_time_line->CanBreak() && unit.IsPlayerSide() && _skill->_type == eSkillMainType::Basic) {
    bool zhenxing = IsZhenXingControlling(unit);
    if (zhenxing || GoToJoystickDirState::IsControlling(unit)) {
      RestoreCd(unit);
      manager.ChangeState(unit, zhenxing ? eUnitBattleState::GoToZhenXingSlot : eUnitBattleState::GoToJoystickDir);
      return;
    }
  }
  // Local references keep both objects alive: an action may change the unit's state, and OnExit
  // then clears the members in the middle of this call.
  auto time_line = _time_line;
  auto skill = _skill;
  time_line->OnUpdate(time_line, delta_time, Handle<U>(&unit), skill, _targets);
  // If an action already moved the unit to another state, the completion rewards are skipped and
  // that state is left alone.
  if (manager.Current() != this || !time_line->IsEnd()) return;
  unit.OnCastSkillCompletely(skill, eSkillMainType::Basic);
  // Checked again because the completion hook can affect the unit too; a state entered there must
  // not be overwritten with Idle.
  if (manager.Current() == this) manager.ChangeState(unit, eUnitBattleState::Idle);
}

void U::CastingSkillState::OnExit(U& /*unit*/, UnitBattleStateManager& /*manager*/) {
  _skill = nullptr;
  _targets.clear();
  if (_time_line) {
    _time_line->CleanUpAoeWarnings();
    _time_line->ClearUpAoeFixedLaunchPos();
  }
  _time_line = nullptr;
}

void U::CastingSkillState::RestoreCd(U& unit) {
  // Replaces whatever energy built up during the cast with the amount held before it, so the
  // broken-off attack can be started again at once.
  unit._atking_energy = _original_atking_energy;
  unit.RefreshSkillButtonShow();
}

// ---- CastingAngerSkill ----

void U::CastingAngerSkillState::Setup(U& unit, Ref<SkillData> skill, SkillTargetList targets) {
  _skill = std::move(skill);
  _targets = std::move(targets);
  _time_line = CastTimeLine(unit, *_skill);
}

void U::CastingAngerSkillState::OnEnter(U& unit, UnitBattleStateManager& /*manager*/) {
  if (!_skill || !_time_line) return;  // entered without Setup: its update goes back to Idle
  if (auto model = unit.GetBattleModel()) model->StopWalk();
  unit.ChargeMana(-_time_line->GetManaCost(), "CastingAngerSkill");
  unit.MoveToNextJueJi();
  // The cool-down is set at the start of the cast, but OnUpdate passes this skill to Tick as the
  // excluded one, so it begins to run down only after the state is left.
  _skill->_current_cd = _skill->GetCalculatedCastCd(unit.State()._reduce_jueji_cd, unit.IsPlayerSide());
  unit._atking_energy = 0;
  auto* main_action = _time_line->MainAction();
  // A skill that keeps its facing, or whose main action targets the caster, has nothing to turn
  // to, so the turning step is marked done in advance.
  if (_skill->_facing_type == eSkillFacingType::KeepCurrent ||
      (main_action != nullptr && main_action->Target() == eSkillTarget::Self)) {
    _face_action_step = ActionStep::Finish;
  }
  unit.OnPreCastSkill(*_time_line, _skill, eSkillMainType::Anger);
}

// Works through three steps in order: face the first target, teleport if needed, then play the
// time line. An unfinished step returns early and holds back the later ones; without targets the
// first two are passed over.
void U::CastingAngerSkillState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  unit.Tick(delta_time, _skill);
  if (!_skill || !_time_line) {
    manager.ChangeState(unit, eUnitBattleState::Idle);
    return;
  }
  auto model = unit.GetBattleModel();
  const Ref<SkillTarget> first = _targets.empty() ? Ref<SkillTarget>() : _targets.front();
  if (_face_action_step != ActionStep::Finish && first) {
    Vector3 p = first->CurPosition();
    if (model && !model->IsFaceToTarget(p)) {
      model->SlowLookAt(p, kTurnSpeed, false);
      // While still turning, a unit out of range also closes in on foot.
      if (!unit.WithinRange(*_skill, first)) model->MoveToTarget(p.x, p.y, p.z);
      return;
    }
    _face_action_step = ActionStep::Finish;
  }
  if (_teleport_action_step == ActionStep::Executing) return;
  if (_teleport_action_step == ActionStep::Init) {
    // A target within range needs no teleport unless the skill forces one.
    if (first && (!unit.WithinRange(*_skill, first) || _skill->_force_teleport)) {
      Handle<U> self(&unit);
      auto on_complete = [self] {
        // The routine may outlive the unit, so the callback goes through a handle and gives up
        // when it is empty. The state is then looked up in the manager, which returns the cached
        // object.
        if (!self) return;
        auto* state = self->GetStateManager().AllocateState(eUnitBattleState::CastingAngerSkill);
        static_cast<CastingAngerSkillState*>(state)->OnTeleportComplete();
      };
      // Set before the start, because a routine finishing inside StartRoutine sets Finish, and a
      // later assignment would overwrite that and leave the unit waiting forever.
      _teleport_action_step = ActionStep::Executing;
      _teleport_coroutine = unit.StartRoutine(
          unit.TeleportToSkillTargetAsync(first, _skill->_range, on_complete, _skill->_teleport_style));
      // A routine that ended at once has already marked the step finished.
      if (_teleport_action_step == ActionStep::Executing) return;
    } else {
      _teleport_action_step = ActionStep::Finish;
    }
  }
  auto time_line = _time_line;
  auto skill = _skill;
  time_line->OnUpdate(time_line, delta_time, Handle<U>(&unit), skill, _targets);
  if (manager.Current() != this || !time_line->IsEnd()) return;
  unit.OnCastSkillCompletely(skill, eSkillMainType::Anger);
  if (manager.Current() == this) manager.ChangeState(unit, eUnitBattleState::Idle);
}

void U::CastingAngerSkillState::OnTeleportComplete() {
  _teleport_coroutine = RoutineHandle();
  // Lets the next update go past the Executing check and start the time line.
  _teleport_action_step = ActionStep::Finish;
}

void U::CastingAngerSkillState::OnExit(U& unit, UnitBattleStateManager& /*manager*/) {
  _targets.clear();
  _skill = nullptr;
  if (_time_line) _time_line->CleanUpAoeWarnings();
  _time_line = nullptr;
  // The object is reused, so both steps go back to Init; a leftover Finish would make the next
  // ultimate skip its turn or teleport.
  _face_action_step = ActionStep::Init;
  if (_teleport_coroutine.Running()) {
    // A stopped routine does not reach its callback, so the cleanup it would have led to is done
    // here.
    unit.StopRoutine(_teleport_coroutine);
    // The unit may be mid-fade: bring it back so that it never stays invisible.
    if (auto model = unit.GetBattleModel()) model->ShowOrHide(true, kTeleportFadeInSeconds, nullptr);
  }
  _teleport_coroutine = RoutineHandle();
  _teleport_action_step = ActionStep::Init;
}

// ---- player control ----

void U::GoToZhenXingSlotState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  unit.Tick(delta_time, nullptr);
  auto model = unit.GetBattleModel();
  if (!IsZhenXingControlling(unit)) {
    if (model) model->StopWalk();
    manager.ChangeState(unit, eUnitBattleState::Idle);
    return;
  }
  auto zhenxing = PresentInstance<ZhenxingControl>();
  Vector3 offset = zhenxing->FindTargetPositionOffset(unit);
  float d = Magnitude(offset);
  // Inside the minimum gap the unit stands still instead of jittering around its slot. The speed
  // scale is the distance capped at 1: 3 away gives 1, 0.4 away gives 0.4, so it slows down on
  // arrival.
  if (model && d > model->_min_target_gap) model->MoveTo(offset, std::min(d, 1.0f));
}

bool U::GoToJoystickDirState::IsControlling(const U& unit) {
  auto button = unit.GetSkillButtonControl();
  if (!button || BattleLinks::SelectedButton() != button) return false;
  auto joystick = PresentInstance<JoyStickControl>();
  return joystick && joystick->_joystick_pressed;
}

void U::GoToJoystickDirState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  unit.Tick(delta_time, nullptr);
  auto model = unit.GetBattleModel();
  if (IsControlling(unit)) {
    auto joystick = PresentInstance<JoyStickControl>();
    // The stick's y axis becomes z, since units move on the ground plane.
    if (model) model->MoveTo(Vector3(joystick->_move_dir.x, 0, joystick->_move_dir.y), joystick->_speed_scale);
    return;
  }
  if (model) model->StopWalk();
  manager.ChangeState(unit, eUnitBattleState::Idle);
}

// ---- appearing ----

void U::PlayerUnitAppearState::Setup(const Vector3& begin_pos, const Vector3& end_pos, float duration,
                                     Handle<GameObject> appear_vfx_obj) {
  _begin_pos = begin_pos;
  _end_pos = end_pos;
  _duration = duration;
  _appear_vfx_obj = std::move(appear_vfx_obj);
}

void U::PlayerUnitAppearState::OnEnter(U& unit, UnitBattleStateManager& /*manager*/) {
  Vector3 p = BattleLinks::FindZhenXingPosition(unit, unit.Position());
  float r = unit.GetEngine().Random().Range(-1.0f, 1.0f);
  // For a slot at (2, 0, 3) and r = 0.5 the unit starts at (2, 20.5, 3) and lands at (2, 0, 3).
  Setup(p + Vector3(0, kAppearDrop + r, 0), Vector3(p.x, 0, p.z), kPlayerAppearSeconds, BattleLinks::UnitAppearObj());
  if (auto model = unit.GetBattleModel()) model->StopWalk();
  // The unit has to be at the start point before the tween is created, as the tween is given only
  // its end point.
  unit.GetTransform().SetPosition(_begin_pos);
  unit.GetEngine().Service<Tweens>().MoveTo(unit.Object(), _end_pos, TweenOptions::Over(_duration, eEase::InExpo));
  _has_show_appear_vfx = false;
  _time = _duration;
}

void U::PlayerUnitAppearState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  // Tick is not called while appearing, so energy and cool-downs do not advance yet.
  _time -= delta_time;
  if (_time > 0) return;
  if (!_has_show_appear_vfx && _appear_vfx_obj) {
    _has_show_appear_vfx = true;
    auto made = unit.GetEngine().Instantiate(*_appear_vfx_obj, BattleLinks::UnitParent().Get());
    made->Transform().SetPosition(unit.Position());
  }
  manager.ChangeState(unit, eUnitBattleState::Idle);
}

void U::PlayerUnitAppearState::OnExit(U& unit, UnitBattleStateManager& /*manager*/) {
  // A tween still running would keep pulling the unit to its slot against the movement of the next
  // state.
  unit.GetEngine().Service<Tweens>().Stop(unit.Object());
}

void U::EnemyUnitAppearState::OnEnter(U& unit, UnitBattleStateManager& /*manager*/) {
  // Set ahead of the early return below, so an enemy without an appear effect still waits the full
  // 0.6 seconds.
  _time = kEnemyAppearSeconds;
  if (auto model = unit.GetBattleModel()) model->StopWalk();
  auto appear = BattleLinks::UnitAppearObj();
  if (!appear) return;
  _vfx = unit.GetEngine().Instantiate(*appear, &unit.GetTransform());
  _vfx->Transform().SetPosition(unit.GetTransform().LocalPosition());
  if (unit.CachedCapsuleCollider()) {
    _vfx->Transform().SetLocalScale(Vector3(kEnemyAppearScalePerRadius * unit.CapsuleRadius()));
  }
}

void U::EnemyUnitAppearState::OnUpdate(U& unit, UnitBattleStateManager& manager, float delta_time) {
  _time -= delta_time;
  if (_time <= 0) manager.ChangeState(unit, eUnitBattleState::Idle);
}

void U::EnemyUnitAppearState::OnExit(U& /*unit*/, UnitBattleStateManager& /*manager*/) {
  // The effect belongs to this visit; clearing the handle keeps a later exit from destroying it
  // twice.
  if (_vfx) Destroy(*_vfx);
  _vfx = nullptr;
}

}  // namespace brevink
