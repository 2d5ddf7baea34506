/*
 * Gives scripts named functions that look up the map's managers.
 */
#include "game/map/map_scripts.hpp"

#include <string>

#include "game/core/singleton.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

void RegisterMapScripts(ScriptHost& host) {
  // Each lambda searches when the script calls it, so a manager created or destroyed after
  // registration is noticed; a handle taken here once would fix the answer at registration.
  host.Function("GlobalMapControl.Instance", [] { return FindQuietly<GlobalMapControl>(); });
  host.Function("GlobalMapUIControl.Instance", [] { return FindQuietly<GlobalMapUIControl>(); });
  host.Function("MiniMap.Instance", [] { return FindQuietly<MiniMap>(); });
  host.Function("EnemyManager.Instance", [] { return FindQuietly<EnemyManager>(); });
  host.Function("DynamicObjectManager.Instance", [] { return FindQuietly<DynamicObjectManager>(); });
}

}  // namespace brevink
