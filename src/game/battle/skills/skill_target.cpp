/*
 * Looks a target's unit up anew at each call and tests the handle first, since a target can
 * outlive its unit.
 */
#include "game/battle/skills/skill_target.hpp"

#include "game/battle/unit/unit_battle_control.hpp"

namespace brevink {

Vector3 SkillTargetUnit::CurPosition() const { return _unit ? _unit->Position() : Vector3(0.0f); }

Handle<UnitBattleControl> TargetUnitOf(const Ref<SkillTarget>& target) {
  auto unit = target.As<SkillTargetUnit>();
  return unit && unit->_unit ? unit->_unit : Handle<UnitBattleControl>();
}

}  // namespace brevink
