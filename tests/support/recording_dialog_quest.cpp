// The recording and quiet stand-ins of the dialogs of quests and progress.
#include "game/ui/dialogs/quest.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Quest, BREVINK_QUEST_DIALOGS)

}  // namespace brevink
