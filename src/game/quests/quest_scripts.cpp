/*
 * Registers captureless lambdas on the script host, so the quest manager is looked up afresh at
 * each script call and no handle is kept here.
 */
#include "game/quests/quest_scripts.hpp"

#include "game/core/singleton.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

void RegisterQuestScripts(ScriptHost& host) {
  host.Function("QuestDataManager.Instance", [] { return FindQuietly<QuestDataManager>(); });
  host.Function("QuestDataManager.GetTrackingIndexByQuestIsMain",
                [](bool is_main) { return QuestDataManager::GetTrackingIndexByQuestIsMain(is_main); }, {"is_main"});
}

}  // namespace brevink
