// The two callbacks that a game-channel request can carry, registered by session id with the
// NetworkDataManager: the items that the reply added to the bag, and the end of the request.
#pragma once

#include <cstdint>

#include "game/ui/dialogs/contract_types.hpp"

namespace brevink {

/// Called once the request is complete: 0 for success, else the server's error code.
using OnActionOver = Delegate<void(int32_t error_code)>;

}  // namespace brevink
