// The recording and quiet stand-ins of the shop dialogs.
#include "game/ui/dialogs/shop.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Shop, BREVINK_SHOP_DIALOGS)

}  // namespace brevink
