// The recording and quiet stand-ins of the dialogs that stories open.
#include "game/ui/dialogs/story.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Story, BREVINK_STORY_DIALOGS)

}  // namespace brevink
