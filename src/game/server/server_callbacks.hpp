// The two callbacks that a game-channel request can carry, registered by session id with the reply
// applier: the end of the action with the server's code (0 for success), and the items that the
// reply's bag actions added. Two distinct types, so that an overload never has to guess.
#pragma once

#include <cstdint>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/delegate.hpp"

namespace brevink {

using OnActionOver = Delegate<void(int32_t error_code)>;
// OnGetItemList (the added items) is the dialog contract's, in contract_types.hpp.

}  // namespace brevink
