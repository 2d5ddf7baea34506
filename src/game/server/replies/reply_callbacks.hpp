// The two callbacks that a game-channel request can carry; the game channel declares them.
#pragma once

#include "game/server/server_callbacks.hpp"
