#include "game/player/player_scripts.hpp"

#include "game/map/world/quiet_instance.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/shop_data.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

void RegisterPlayerScripts(ScriptHost& host) {
  host.Function("ShopManager.Instance", [] { return FindQuietly<ShopManager>(); });
  host.Function("EconomicSystem.Instance", [] { return FindQuietly<EconomicSystem>(); });
}

}  // namespace brevink
