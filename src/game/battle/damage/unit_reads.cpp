/*
 * Reads a unit's states through its HUD control, which may be missing, so each function checks the
 * handle before using it.
 */
#include "game/battle/damage/unit_reads.hpp"

#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "platform/base/number.hpp"

namespace brevink::unit_reads {

int32_t StateValue(const UnitBattleControl& unit, eStateType type) {
  Handle<UnitHudInfoControl> hud = unit.GetBuffController();
  // A result of 0 can also mean a present state whose value truncates to 0; HaveState tells the
  // two apart.
  return hud ? FloatToInt(hud->GetStateValue(type)) : 0;
}

int32_t StateUseTime(const UnitBattleControl& unit, eStateType type) {
  Handle<UnitHudInfoControl> hud = unit.GetBuffController();
  return hud ? hud->GetStateUseTime(type) : 0;
}

bool HaveState(const UnitBattleControl& unit, eStateType type) {
  Handle<UnitHudInfoControl> hud = unit.GetBuffController();
  return hud && hud->HaveState(type);
}

}  // namespace brevink::unit_reads
