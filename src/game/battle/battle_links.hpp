// What the battle reads of other subsystems that may be absent from a scene (a test bench, a benchmark):
// looked up quietly, with a neutral answer when missing.
#pragma once

#include <cstdint>

#include "game/battle/battle_types.hpp"
#include "game/progression/talisman_types.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {
class GlobalThings;
}

namespace brevink::battle_links {

/// The shared art holder; empty when the content has none.
Handle<GlobalThings> Things();

/// The player's treasure value of that type (a whole percentage), 0 without the manager or the treasure.
int32_t ShenBaoValue(eShenBaoType type);
/// The summed battle map state for one side, 0 without the manager.
int32_t MapStateSum(eBattleMapStateType type, bool is_player_side);
/// The player's stamina, 0 without player data.
int32_t Stamina();
/// The map notice that a stamina reward fell back for want of stamina.
void ShowEmptyStaminaNotice();
/// A uniform number in [0, 1] from the engine's random source.
float Random01();
/// A chance in 1/10000; a chance that cannot succeed draws no number, so the random sequence is the game's.
bool RollChance(int32_t chance);
/// A uniform number in [min, max] from the engine's random source.
float RandomRange(float min, float max);

}  // namespace brevink::battle_links
