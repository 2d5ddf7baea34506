/*
 * Registers the functions through which scripts reach the shop and price singletons, create
 * reputation data and ask the static unit queries.
 */
#include "game/player/player_scripts.hpp"

#include <boost/json.hpp>

#include "game/core/singleton.hpp"
#include "game/player/account_data.hpp"
#include "game/player/economic_system.hpp"
#include "game/player/shop_data.hpp"
#include "game/units/unit_control.hpp"
#include "game/units/unit_data.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

void RegisterPlayerScripts(ScriptHost& host) {
  host.Function("ShopManager.Instance", [] { return FindQuietly<ShopManager>(); });
  host.Function("EconomicSystem.Instance", [] { return FindQuietly<EconomicSystem>(); });
  // The reward state may be left out.
  host.Function("ShengWangData.new",
                [](int32_t id, int32_t value, boost::json::value state) {
                  // Any state that is not a number, null included, selects the two-argument
                  // constructor. A number must be a whole one: to_number raises an error for 1.5,
                  // because it can't be held exactly in an int64_t.
                  return state.is_number()
                             ? MakeRef<ShengWangData>(id, value, static_cast<int32_t>(state.to_number<int64_t>()))
                             : MakeRef<ShengWangData>(id, value);
                },
                {"id", "value", "state"});
  // The units' static queries.
  host.Function("UnitData.GetJingJieIndexByLevel",
                [](int32_t level) { return UnitData::GetJingJieIndexByLevel(level); }, {"level"});
  host.Function("UnitControl.CheckLearnBookRequire",
                [](Handle<UnitControl> unit, eItemType gongfa_main_type, int32_t gongfa_id) {
                  // The lambda passes its arguments on in the order of the name list below, so the
                  // two must be changed together.
                  return UnitControl::CheckLearnBookRequire(unit, gongfa_main_type, gongfa_id);
                },
                {"unit", "gongfa_main_type", "gongfa_id"});
}

}  // namespace brevink
