// The quest dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterQuestScriptDialogs(ScriptHost& host) { BREVINK_QUEST_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
