// The two callbacks that a game-channel request can carry, registered by session id with the reply
// applier: the end of the action with the server's code (0 for success), and the items that the
// reply's bag actions added. Two distinct types, so that an overload never has to guess.
#pragma once

#include <cstdint>

#include "game/server/replies/reply_callbacks.hpp"
#include "game/ui/dialogs/contract_types.hpp"

// OnActionOver is declared with the reply applier (reply_callbacks.hpp), OnGetItemList with the
// dialog contract (contract_types.hpp).
