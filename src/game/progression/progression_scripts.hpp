// What the hot-update side's achievement and talisman dialogs reach from scripts beyond the managers'
// own descriptions: the rows of the achievement list, made from a row template under a parent of the
// scene, the bag's request to use an item, and the timed-reward manager ("TimeRewardManager.Instance()",
// none without it in the scene).
#pragma once

namespace brevink {

class ScriptHost;

void RegisterProgressionScripts(ScriptHost& host);

}  // namespace brevink
