// The battle's state as the unit model and the unit component read it, kept in a source of its own: the battle
// manager's header cannot yet be included beside the item model's enumerations (both define the battle map states'
// target).
#pragma once

namespace brevink {
class Transform;
}  // namespace brevink

namespace brevink::unit_model_links {

/// No battle is running: true as well when the scene has no battle manager.
bool IsOutOfBattle();
/// The battle is in its loop.
bool IsInBattleLoop();
/// The battle's parent of unit objects; raises when there is no battle manager.
Transform* BattleUnitParent();

}  // namespace brevink::unit_model_links
