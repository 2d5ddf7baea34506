// The bag dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterBagScriptDialogs(ScriptHost& host) { BREVINK_BAG_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
