#include "game/battle/battle_scripts.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/core/singleton.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

void RegisterBattleScripts(ScriptHost& host) {
  host.Function("BattleManager.Instance", [] { return FindQuietly<BattleManager>(); });
  // Scripts get the list back instead of filling one they pass, which would cross as a copy.
  host.Function("BattleManager.CollectBattleMapStateFromEnemy",
                [](Handle<EnemyGroupDefine> enemy) {
                  BattleMapStateList states;
                  BattleManager::CollectBattleMapStateFromEnemy(enemy, states);
                  return states;
                },
                {"enemy"});
}

}  // namespace brevink
