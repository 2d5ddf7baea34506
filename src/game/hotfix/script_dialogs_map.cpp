// The map dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterMapScriptDialogs(ScriptHost& host) { BREVINK_MAP_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
