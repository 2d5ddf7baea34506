// The random player's disturbances on the real game: a cut of the game channel, the reset to the
// title, and what the game shows while it rightly takes no input.
#pragma once

#include "app/monkey.hpp"

namespace brevink {

class Engine;

Monkey::Hooks GameMonkeyHooks(Engine& engine);

}  // namespace brevink
