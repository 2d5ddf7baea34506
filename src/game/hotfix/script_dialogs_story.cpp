// The story dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterStoryScriptDialogs(ScriptHost& host) { BREVINK_STORY_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
