// What the hot-update side reaches of the battle beyond the manager's own described fields and
// operations: the manager itself, and the map states that an enemy group brings into its battle.
#pragma once

namespace brevink {

class ScriptHost;

/// "BattleManager.Instance()" (none without a battle manager in the scene) and
/// "BattleManager.CollectBattleMapStateFromEnemy(enemy)", which answers the collected states as a list.
void RegisterBattleScripts(ScriptHost& host);

}  // namespace brevink
