// What the hot-update dialogs that draw the bag, the hero sheet, the shop and the quest list reach besides
// the widgets' own descriptions: their widgets by path, a few records' fields, and the requests they send.
#pragma once

namespace brevink {

class ScriptHost;

/// "UI.Find(path, type)", "UI.Instantiate(template, parent, type)", "UI.ClearChildren(path)", "UI.Place",
/// "UI.SetName", "UI.SetActive(path, active)", "UI.IsActive(path)", "UI.SetText(path, text)", "UI.Localize(key)";
/// "FaQi.newWithProperties", "FaQi.SetWearerCache"; "DataControl.FindHeroById",
/// "DataControl.FindWearerOfBagPos", "DataControl.GetHuoBi"; "ShopItemData.GetProduct", "ShopItemData.GetPrice";
/// "CloudSave.UnitChangeEquip", "CloudSave.GetShopInfo".
void RegisterViewScripts(ScriptHost& host);

}  // namespace brevink
