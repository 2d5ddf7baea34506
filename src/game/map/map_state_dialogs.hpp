// The dialogs of the hot-update side that hear of the server's map-asset states. Apart from the
// driver, so that the dialog contract's headers stay out of the files that see the battle's records.
#pragma once

#include <cstdint>

#include "game/map/map_types.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class PlantDefine;

namespace map_state_dialogs {

/// The daily assets, the review switch, the practice hall's chests, the shop's rest and the activities.
void TellSpecialDialogs(int32_t asset_key, eMapAssetState state);
void RefreshFuBenShow();
void RefreshMiJingShow(Handle<PlantDefine> updated_plant);

}  // namespace map_state_dialogs

}  // namespace brevink
