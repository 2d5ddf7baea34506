// A small game for the fuzzers whose input reaches the player data: the managers that the reply
// actions reach, as the game scene holds them, recording dialogs, the stand-in item parser, the
// character templates that a unit record needs and the record layouts that a login announces.
#pragma once

#include "platform/engine/engine.hpp"

namespace brevink::fuzz {

constexpr float kGameFrameSeconds = 1.0f / 30.0f;

/// Sets the small game up in `engine`, which runs it, and steps it until it is ready.
void SetUpGame(Engine& engine);

}  // namespace brevink::fuzz
