// The player side of the fuzzers' small game: the managers that the reply actions reach and the record
// layouts that a login announces.
#pragma once

#include "platform/engine/engine.hpp"

namespace brevink::fuzz {

/// Makes the managers in `engine`, steps it once and announces the layouts to the reply applier.
void SetUpPlayers(Engine& engine);

}  // namespace brevink::fuzz
