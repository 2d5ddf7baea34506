// Small scenes that several map tests stand on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/world/clock/dynamic_object_define.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

class EnemyManager;
class GlobalMapControl;
class GridMapManager;
class MapEnemyDefine;
class TempFolder;

/// A grid manager over `map_count` maps of 200 × 200, map i with id i and its corners 1000 × i along x.
/// The maps are set while the manager's object is off, so that the manager wakes with them.
Handle<GridMapManager> MakeGridMaps(Engine& engine, int map_count);

/// A clock rule from `begin_hour` to `end_hour` that does `type` with `parameters`.
DynamicObjectActionRule ScheduleRule(int32_t begin_hour, int32_t end_hour, eDynamicObjectActionType type,
                                     std::vector<DynamicObjectActionParameter> parameters);

/// Writes the one template of the roaming enemies that `MakeRoamingEnemy` makes, a plain group, below
/// `root` (the resources' root within the folder: "" or "content/").
void WriteEnemyGroupTemplate(const TempFolder& folder, const std::string& root);

/// What a touched roaming enemy reaches: the map with its asset states complete, the map UI, the enemy
/// registry and the battle.
struct EnemyMapScene {
  Handle<GlobalMapControl> map;
  Handle<EnemyManager> enemies;
};
EnemyMapScene MakeEnemyMapScene(Engine& engine);

/// Roaming enemy `id` at `position`, whose one template is the plain group.
Handle<MapEnemyDefine> MakeRoamingEnemy(Engine& engine, int32_t id, Vector3 position = {});

}  // namespace brevink
