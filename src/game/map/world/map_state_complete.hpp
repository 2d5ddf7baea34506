// Whether the world map has received the server's complete asset states; before that, assets keep
// their editor look.
#pragma once

#include "game/core/singleton.hpp"
#include "game/map/global_map_control.hpp"

namespace brevink {

inline bool IsMapStateComplete() {
  Handle<GlobalMapControl> map = FindQuietly<GlobalMapControl>();
  return map && map->IsMapStateInitDone();
}

}  // namespace brevink
