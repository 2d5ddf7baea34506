/*
 * Binds static helpers of the unit views to script names of the form Class.Method. Each lambda
 * keeps no state and forwards its arguments, and the list after it names its parameters in the
 * same order. The names exist for a host only once RegisterUnitViewScripts has run on it.
 */
#include "game/ui/units/unit_view_scripts.hpp"

#include <string>

#include "game/ui/units/benming_panel.hpp"
#include "game/ui/units/lingshou_views.hpp"
#include "game/ui/units/unit_attr_views.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

void RegisterUnitViewScripts(ScriptHost& host) {
  // A script has no out parameter: the reason key comes from a second call.
  host.Function("LingShouDetailShow.CheckCanSellLingShou",
                [](Ref<LingShouData> lingshou) {
                  // Filled by the check but dropped here; only the verdict goes back to the
                  // script.
                  std::string reason;
                  return LingShouDetailShow::CheckCanSellLingShou(lingshou, reason);
                },
                {"lingshou"});
  host.Function("LingShouDetailShow.GetSellFailReason",
                [](Ref<LingShouData> lingshou) {
                  // Runs the same check again and drops the verdict instead. If the check writes
                  // no reason, the script receives an empty string.
                  std::string reason;
                  LingShouDetailShow::CheckCanSellLingShou(lingshou, reason);
                  return reason;
                },
                {"lingshou"});
  host.Function("UnitAttrDetail.FormatPercent",
                [](float base_percent, int32_t value, bool show_plus_sign) {
                  return UnitAttrDetail::FormatPercent(base_percent, value, show_plus_sign);
                },
                {"base_percent", "value", "show_plus_sign"});
  host.Function("LingShouTeXingAttr.GetTitlePrefix",
                [](eLingShouAttr attr) { return LingShouTeXingAttr::GetTitlePrefix(attr); }, {"attr"});
  // The script hands over the label to refresh and gets nothing back, unlike FormatPercent, which
  // returns its result to the caller.
  host.Function("UnitAttrDetail.RefreshHuDunValue",
                [](Handle<Label> label, int32_t value) { UnitAttrDetail::RefreshHuDunValue(label, value); },
                {"label", "value"});
  host.Function("UnitAttrDetail.RefreshAddStateChance",
                [](Handle<Label> label, int32_t chance) { UnitAttrDetail::RefreshAddStateChance(label, chance); },
                {"label", "chance"});
  // The target object comes in as an argument, so a script can call this without holding a panel.
  host.Function("UnitInfoBenMingPanel.SetGameObjectActive",
                [](Handle<GameObject> obj, bool active) { UnitInfoBenMingPanel::SetGameObjectActive(obj, active); },
                {"obj", "active"});
}

}  // namespace brevink
