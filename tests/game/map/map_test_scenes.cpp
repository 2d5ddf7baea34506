/*
 * Builds the objects that map tests share: a row of grid maps, clock rules, the scene a roaming
 * enemy needs and the enemies themselves. The builders create objects in the caller's engine and
 * hand back handles to components, so a test goes on by setting fields through them. One order
 * matters between them: MakeRoamingEnemy loads the template "Enemy/Group", which is the file
 * WriteEnemyGroupTemplate writes, so a test writes the template before it makes an enemy.
 */
#include "game/map/map_test_scenes.hpp"

#include <utility>

#include "game/battle/battle_manager.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/grid/grid_map.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "platform/engine/resources.hpp"
#include "support/temp_folder.hpp"

namespace brevink {

Handle<GridMapManager> MakeGridMaps(Engine& engine, int map_count) {
  auto root = engine.CreateObject("Grid");
  root->SetActive(false);
  auto manager = root->AddComponent<GridMapManager>();
  for (int index = 0; index < map_count; ++index) {
    const float offset = 1000.0f * static_cast<float>(index);
    auto map_object = engine.CreateObject("Map" + std::to_string(index), &root->Transform());
    auto map = map_object->AddComponent<GridMap>();
    map->_id = index;
    auto bl = engine.CreateObject("BL", &map_object->Transform());
    bl->Transform().SetPosition({offset, 0, 0});
    auto tr = engine.CreateObject("TR", &map_object->Transform());
    // Map 1, for example, runs from x 1000 to 1199 and z 0 to 199. The next map begins at 2000, so
    // a position never lies in two maps.
    tr->Transform().SetPosition({offset + 199, 0, 199});
    map->_bottom_left_corner = Handle<Transform>(&bl->Transform());
    map->_top_right_corner = Handle<Transform>(&tr->Transform());
    manager->_maps.push_back(map);
  }
  root->SetActive(true);
  return manager;
}

DynamicObjectActionRule ScheduleRule(int32_t begin_hour, int32_t end_hour, eDynamicObjectActionType type,
                                     std::vector<DynamicObjectActionParameter> parameters) {
  DynamicObjectActionRule rule;
  // Only the hours are set; the other fields of both times keep their defaults.
  rule._begin_time._hour = begin_hour;
  rule._end_time._hour = end_hour;
  rule._action_type = type;
  rule._parameters = std::move(parameters);
  return rule;
}

void WriteEnemyGroupTemplate(const TempFolder& folder, const std::string& root) {
  folder.Write(root + "Enemy/Group.json",
               R"({"name": "Group", "components": [{"type": "EnemyGroupDefine", "_name": "wolves"}]})");
}

EnemyMapScene MakeEnemyMapScene(Engine& engine) {
  EnemyMapScene scene;
  scene.map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
  // Set by hand, so that the map counts as initialised without any asset states being loaded.
  scene.map->_map_asset_state_init_done = true;
  engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
  scene.enemies = engine.CreateObject("enemies")->AddComponent<EnemyManager>();
  engine.CreateObject("battle")->AddComponent<BattleManager>();
  return scene;
}

Handle<MapEnemyDefine> MakeRoamingEnemy(Engine& engine, int32_t id, Vector3 position) {
  auto object = engine.CreateObject("enemy " + std::to_string(id));
  object->Transform().SetPosition(position);
  auto enemy = object->AddComponent<MapEnemyDefine>();
  enemy->_uni_id = id;
  enemy->_in_enemy_define_list = {engine.Service<Resources>().LoadTemplate("Enemy/Group")};
  return enemy;
}

}  // namespace brevink
