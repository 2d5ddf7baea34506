// The world map's entry points that scripts call by class name: the map's single instances. Everything
// else of the map reaches scripts through the components' own descriptions.
#pragma once

namespace brevink {

class ScriptHost;

/// "GlobalMapControl.Instance", "GlobalMapUIControl.Instance", "MiniMap.Instance", "EnemyManager.Instance"
/// and "DynamicObjectManager.Instance", each none without the manager in the scene.
void RegisterMapScripts(ScriptHost& host);

}  // namespace brevink
