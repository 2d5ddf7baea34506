// Whether the world map has received the server's complete asset states; before that, assets keep
// their editor look.
#pragma once

#include "game/map/global_map_control.hpp"
#include "game/map/world/quiet_instance.hpp"

namespace brevink {

inline bool IsMapStateComplete() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map && map->IsMapStateInitDone();
}

}  // namespace brevink
