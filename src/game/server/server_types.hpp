// Enumerations of the configuration, the game channel and the account.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Distribution channel of the build.
BREVINK_ENUM(eGameChannel, Ios = 1, Tap = 2)

/// How reply frames are compressed; any other value means none.
BREVINK_ENUM(eCustomMessageCompressionMethod, Deflate = 0, Gzip = 1)

/// How a reply action's records apply to the local copy; belongs to NetworkDataManager.
// clang-format off
BREVINK_ENUM(eOpType,
  Load = 0,     // replace the local collection
  Update = 1,   // add or change entries
  Remove = 2)   // delete entries
// clang-format on

/// Real-name check of the account; the last three are minors by age band.
BREVINK_ENUM(eRealNameIdentityState, Full = 0, None = 1, Limit_0_8 = 2, Limit_8_16 = 3, Limit_16_18 = 4)

}  // namespace brevink
