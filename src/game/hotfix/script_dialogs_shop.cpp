// The shop dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterShopScriptDialogs(ScriptHost& host) { BREVINK_SHOP_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
