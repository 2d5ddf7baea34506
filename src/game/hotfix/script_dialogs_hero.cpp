// The hero dialogs implemented by script objects.
#include "game/hotfix/script_dialogs.hpp"

namespace brevink {

void hotfix_detail::RegisterHeroScriptDialogs(ScriptHost& host) { BREVINK_HERO_DIALOGS(BREVINK_SCRIPT_DIALOG_) }

}  // namespace brevink
