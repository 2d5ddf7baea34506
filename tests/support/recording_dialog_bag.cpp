// The recording and quiet stand-ins of the bag and item dialogs.
#include "game/ui/dialogs/bag.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Bag, BREVINK_BAG_DIALOGS)

}  // namespace brevink
