// How the damage rules read a unit's states: the first state of the type on its HUD, the value truncated
// to 32 bits, 0 when absent or when the unit has no HUD.
#pragma once

#include <cstdint>

#include "game/tables/state_types.hpp"

namespace brevink {

class UnitBattleControl;

namespace unit_reads {
int32_t StateValue(const UnitBattleControl& unit, eStateType type);
int32_t StateUseTime(const UnitBattleControl& unit, eStateType type);
bool HaveState(const UnitBattleControl& unit, eStateType type);
}  // namespace unit_reads

}  // namespace brevink
