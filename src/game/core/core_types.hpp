// Enumerations of the core services.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Which given names a random nickname may draw from.
BREVINK_ENUM(eNickNameSexType, NoRequirement = 0, Male = 1, Female = 2)

}  // namespace brevink
