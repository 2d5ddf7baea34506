// What the hot-update side reaches of the quests beyond the described records: the quest manager
// and its static tracking-slot rule.
#pragma once

namespace brevink {

class ScriptHost;

/// "QuestDataManager.Instance()" (none without the manager in the scene) and
/// "QuestDataManager.GetTrackingIndexByQuestIsMain(is_main)".
void RegisterQuestScripts(ScriptHost& host);

}  // namespace brevink
