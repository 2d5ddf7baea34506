// Enumerations of shops and formations.
#pragma once

#include <cstdint>

#include "platform/base/enum.hpp"

namespace brevink {

/// Whether a price is for the whole stock; items from the server are always Total.
BREVINK_ENUM(eShopItemPriceType, Total = 0, Single = 1)

/// Bonus of a formation slot.
BREVINK_ENUM(eZhenFaSlotEnhance, None = 0, AddDamage = 1, AddHPMax = 2)

}  // namespace brevink
