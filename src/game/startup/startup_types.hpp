// Enumerations of the start-up, resource loading and game reset.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Which hot-update host runs the hot-update assembly; belongs to GameEngine. Any other value means no host.
// clang-format off
BREVINK_ENUM(RuntimeType,
  Interpreter = 0,   // the embedded interpreter
  Reflection = 1)    // the runtime's own assembly loading
// clang-format on

/// Frame-rate cap of the energy-saving setting.
BREVINK_ENUM(eEnergySaveLevel, Off = 0, Fps30 = 1, Fps60 = 2)

/// Why the game is being reset after a network error.
BREVINK_ENUM(eNetworkErrorType, Normal = 0, Token = 1, OtherClientLogin = 2)

/// Kinds of data file that the resource manager reads.
// clang-format off
BREVINK_ENUM(eResourceType,
  ConfigTable = 0,    // a static data table
  HotFixCode = 1,     // the hot-update assembly or its debug symbols
  Localization = 2)
// clang-format on

}  // namespace brevink
