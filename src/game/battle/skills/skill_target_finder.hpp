// Target selection: turns the targeting rule of a skill's main action into a list of targets (enemy or
// friendly units, or a point of the battle field), and lists the living units of one side for effects
// that spread to teammates. The rules work on the battle's two side lists, which a caller passes in;
// the free functions at the end read them from the running battle.
#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/skill_types.hpp"
#include "game/battle/skills/skill_target.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class IMainAction;
struct SkillData;
class Transform;
class UnitBattleControl;

using BattleUnitList = std::vector<Handle<UnitBattleControl>>;

/// The battle's side lists and field anchors, as the searches see them.
struct BattleSides {
  BattleUnitList* heroes = nullptr;
  BattleUnitList* enemies = nullptr;
  Handle<Transform> anchor_bottom_center;
  Handle<Transform> anchor_top_center;
};

class SkillTargetFinder {
 public:
  /// The targets of `action`'s rule for `unit`. No action gives no targets. `TeammateHPLow` reorders the
  /// caster's own side list in place, and that order lasts.
  static SkillTargetList FindTargets(const BattleSides& sides, const Handle<UnitBattleControl>& unit,
                                     const IMainAction* action, const SkillData& skill, bool must_within_range);
  /// How many targets FindTargets would give without the range check, found without ordering the foes
  /// where the order cannot change the number.
  static int32_t CountTargets(const BattleSides& sides, const Handle<UnitBattleControl>& unit,
                              const IMainAction* action, const SkillData& skill);
  /// The living units of one side by `TeammateAll` or `TeammateHPLow`; other rules log and give none.
  static BattleUnitList FindTargets(const BattleSides& sides, bool finder_is_hero_or_enemy, eSkillTarget target,
                                    int32_t target_count);
  /// The units in order without those whose HUD holds `CanNotBeAttack`.
  static BattleUnitList GetAttackableUnits(const BattleUnitList& enemys);
};

/// The same searches on the running battle's lists.
SkillTargetList FindBattleTargets(const Handle<UnitBattleControl>& unit, const IMainAction* action,
                                  const SkillData& skill, bool must_within_range);
BattleUnitList FindBattleTargets(bool finder_is_hero_or_enemy, eSkillTarget target, int32_t target_count);
int32_t CountBattleTargets(const Handle<UnitBattleControl>& unit, const IMainAction* action, const SkillData& skill);

}  // namespace brevink
