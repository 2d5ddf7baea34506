// The recording and quiet stand-ins of the dialogs that map objects open.
#include "game/ui/dialogs/map.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Map, BREVINK_MAP_DIALOGS)

}  // namespace brevink
