// The static operations of the unit views that scripts call by class name; the views' members reach
// scripts through their descriptions.
#pragma once

namespace brevink {

class ScriptHost;

/// "LingShouDetailShow.CheckCanSellLingShou(lingshou)" with "LingShouDetailShow.GetSellFailReason(lingshou)"
/// for its reason key, "UnitAttrDetail.FormatPercent", "UnitAttrDetail.RefreshHuDunValue",
/// "UnitAttrDetail.RefreshAddStateChance", "LingShouTeXingAttr.GetTitlePrefix" and
/// "UnitInfoBenMingPanel.SetGameObjectActive".
void RegisterUnitViewScripts(ScriptHost& host);

}  // namespace brevink
