// The recording and quiet stand-ins of the crafting dialogs.
#include "game/ui/dialogs/craft.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Craft, BREVINK_CRAFT_DIALOGS)

}  // namespace brevink
