// The recording and quiet stand-ins of the account, start-up and mail dialogs.
#include "game/ui/dialogs/account.hpp"
#include "support/dialog_stand_ins.hpp"

namespace brevink {

BREVINK_STAND_IN_DIALOGS(Account, BREVINK_ACCOUNT_DIALOGS)

}  // namespace brevink
