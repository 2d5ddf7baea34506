// The recording and quiet stand-ins of the dialogs of units and what they carry.
#include "game/ui/dialogs/hero.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Hero, BREVINK_HERO_DIALOGS)

}  // namespace brevink
