// What the units, skills and projectiles read of the running battle, as plain functions, so that their
// sources need not include the battle controller's header. Outside a battle (no controller in the
// scene) every query answers empty or zero and every request is dropped.
#pragma once

#include <cstdint>

#include "game/battle/battle_types.hpp"
#include "game/battle/skills/skill_target_finder.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class BattleSkillButtonControl;
class DamageAction;
class DamageInfoBase;
class GameObject;
class IMainAction;
class TimeLineActionContext;
class Transform;
class UnitBattleControl;
struct SkillData;
struct UnitState;

class BattleLinks {
 public:
  static bool InBattle();
  static void AddDamageInfo(Ref<DamageInfoBase> info);
  static void AddDamageAction(Ref<DamageAction> action);
  static int32_t SumAuraValue(eAuraType type, bool is_player_side);
  static BattleSides Sides();
  static void RemoveUnit(const Handle<UnitBattleControl>& unit);
  static int32_t CastingAngerSkillUnitCount();
  static void ChangeCastingAngerSkillUnitCount(int32_t change);
  static Handle<Transform> UnitParent();
  static Handle<Transform> UnitHudParent();
  static Handle<Transform> DamageHudParent();
  static Handle<Transform> DeadUnitParent();
  static Handle<GameObject> UnitAppearObj();
  static Handle<GameObject> AoeWarningTemplate(bool box);
  static Handle<BattleSkillButtonControl> SelectedButton();
  /// The spawn point of the given side on the current battle map.
  static Handle<Transform> SpawnPoint(bool player_side);
  static Vector3 FindZhenXingPosition(const UnitBattleControl& unit, const Vector3& fallback);
  static void ReportDirectDamage(int64_t damage);
  static void ReportAvgDamage(int64_t damage);
  /// The hit record of a cast; `action` is none for the area a state fires.
  static Ref<DamageInfoBase> CreateAttackerDamageInfoBase(TimeLineActionContext& ctx, const IMainAction* action);
  static int64_t CalculateFinalPower(const UnitBattleControl& attacker, const UnitState& attacker_state,
                                     const SkillData& skill, int64_t mana_cost, TimeLineActionContext& ctx);
};

}  // namespace brevink
