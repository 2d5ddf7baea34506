// The states of the unit battle state machine, nested in UnitBattleControl. A state object holds only
// the data of its current visit: the casting states clear it on exit, the appear states overwrite it on
// entry.
#pragma once

#include <cstdint>

#include "game/battle/skills/skill_target.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/unit/unit_battle_state.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Collider;
struct SkillData;
class TimeLine;

// Has no update and asks for no transition, so a unit stays dead until other code changes its
// state.
class UnitBattleControl::DeadState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::Dead; }
  void OnEnter(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
};

// The hub that the casting, stun, control and appear states return to. It stores nothing: skill
// and targets are chosen anew on each update.
class UnitBattleControl::IdleState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::Idle; }
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
};

// Holds the unit for two conditions, YunXuan and DongJie, and freezes its model meanwhile.
class UnitBattleControl::YunXuanState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::YunXuan; }
  void OnEnter(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
  void OnExit(UnitBattleControl& unit, UnitBattleStateManager& manager) override;

  float _prev_anim_speed = 1;
};

// One basic attack, from paying its cost to the end of its time line. It can be cut short by an
// automatic ultimate or, on the player side, by drag or joystick.
class UnitBattleControl::CastingSkillState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::CastingSkill; }
  // Must be called before each entry with a non-null skill. Without it the state is entered empty
  // and its first update falls back to Idle.
  void Setup(UnitBattleControl& unit, Ref<SkillData> skill, SkillTargetList targets);
  void OnEnter(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
  void OnExit(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
  /// A box or sphere warning marker where the area of `fire_aoe_time` will land.
  void FireAoeWarningEffect(UnitBattleControl& unit, const Handle<Collider>& collider, bool box,
                            const Ref<SkillTarget>& skill_target, float fire_aoe_time, bool fixed_launch_pos);
  // For a cast broken off by the player; call it before the state is changed.
  void RestoreCd(UnitBattleControl& unit);

  Ref<SkillData> _skill;
  SkillTargetList _targets;
  // A clone made for this cast, not the skill's own time line, so changing it does not affect
  // later casts.
  Ref<TimeLine> _time_line;
  // Not cleared on exit; OnEnter overwrites it, and it is meaningful only during a cast.
  float _original_atking_energy = 0;
};

// One ultimate: turn to the target, teleport if it is out of reach, then play the time line.
// Unlike a basic cast it is not broken off by player control in its update.
class UnitBattleControl::CastingAngerSkillState final : public UnitBattleState {
 public:
  // Progress of a preparation step. The facing step goes from Init straight to Finish; only the
  // teleport uses Executing, while its routine runs.
  enum class ActionStep : int32_t { Init = 0, Executing = 1, Finish = 2 };

  eUnitBattleState State() const override { return eUnitBattleState::CastingAngerSkill; }
  void Setup(UnitBattleControl& unit, Ref<SkillData> skill, SkillTargetList targets);
  void OnEnter(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
  void OnExit(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
  // Called by the teleport routine as its last act.
  void OnTeleportComplete();

  SkillTargetList _targets;
  Ref<SkillData> _skill;
  Ref<TimeLine> _time_line;
  // Kept so that an exit during the teleport can stop the routine, which would otherwise go on
  // moving the unit in its next state.
  RoutineHandle _teleport_coroutine;
  ActionStep _teleport_action_step = ActionStep::Init;
  ActionStep _face_action_step = ActionStep::Init;
};

// Follows the formation drag and returns to Idle as soon as the drag lets go of this unit.
class UnitBattleControl::GoToZhenXingSlotState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::GoToZhenXingSlot; }
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
};

// Drops a player unit onto its formation slot, then shows the landing effect and goes to Idle.
class UnitBattleControl::PlayerUnitAppearState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::PlayerUnitAppear; }
  // OnEnter calls this itself with fresh values, so unlike the casting states nothing has to be
  // prepared before entry.
  void Setup(const Vector3& begin_pos, const Vector3& end_pos, float duration, Handle<GameObject> appear_vfx_obj);
  void OnEnter(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
  void OnExit(UnitBattleControl& unit, UnitBattleStateManager& manager) override;

  Vector3 _begin_pos{0.0f};
  Vector3 _end_pos{0.0f};
  float _duration = 0;
  Handle<GameObject> _appear_vfx_obj;
  bool _has_show_appear_vfx = false;
  // Seconds left. It runs on the battle's delta time, separately from the tween that moves the
  // unit.
  float _time = 0;
};

class UnitBattleControl::EnemyUnitAppearState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::EnemyUnitAppear; }
  void OnEnter(UnitBattleControl& unit, UnitBattleStateManager& manager) override;
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
  void OnExit(UnitBattleControl& unit, UnitBattleStateManager& manager) override;

  float _time = 0;
  // Created under the unit's transform on entry and destroyed on exit; empty when the battle has
  // no appear object.
  Handle<GameObject> _vfx;
};

// Walks in the stick's direction until it is released or another button is selected.
class UnitBattleControl::GoToJoystickDirState final : public UnitBattleState {
 public:
  eUnitBattleState State() const override { return eUnitBattleState::GoToJoystickDir; }
  void OnUpdate(UnitBattleControl& unit, UnitBattleStateManager& manager, float delta_time) override;
  /// The battle's selected skill button is this unit's and the joystick is held.
  static bool IsControlling(const UnitBattleControl& unit);
};

}  // namespace brevink
