// The craft dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterCraftScriptDialogs(ScriptHost& host) { BREVINK_CRAFT_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
