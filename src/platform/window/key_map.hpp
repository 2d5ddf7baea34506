// The keys of the keyboard that the game reads, from SDL's key codes.
#pragma once

#include <cstdint>

#include "platform/engine/input.hpp"

namespace brevink {

/// The game's key for an SDL key code; None for a key that the game does not read.
eKeyCode KeyFromSdl(std::int32_t sdl_key);

}  // namespace brevink
