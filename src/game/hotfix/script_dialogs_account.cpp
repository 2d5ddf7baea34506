// The account dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterAccountScriptDialogs(ScriptHost& host) { BREVINK_ACCOUNT_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
