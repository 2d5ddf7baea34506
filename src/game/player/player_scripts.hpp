// What the hot-update shop dialog reaches of the player's copy of the server's shops and prices.
#pragma once

namespace brevink {

class ScriptHost;

/// "ShopManager.Instance()" and "EconomicSystem.Instance()", each none without it in the scene.
void RegisterPlayerScripts(ScriptHost& host);

}  // namespace brevink
