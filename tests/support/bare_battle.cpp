/*
 * Builds the smallest scene in which a battle can run: it writes the map file, puts the
 * controllers on one object, and wires the manager by hand to its scenes and its preset list. A
 * hero can then be added straight to the manager's list, without tables or templates.
 */
#include "support/bare_battle.hpp"

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/temp_folder.hpp"

namespace brevink {

namespace {

// The two generator fields name children by their "id", so an id and its field must change
// together. The points lie at z 8 and -8, on opposite sides of the centre.
constexpr const char* kBattleMap = R"({"name": "BattleMap1", "components": [{"type": "BattleMapDefine",
  "_camera_size": 12, "_camera_target_euler": [60, 0, 0], "_view_bounds": [-10, -10, 20, 20],
  "_enemy_gen_p": "enemy_gen", "_player_gen_p": "player_gen"}],
  "children": [{"name": "enemy_gen", "id": "enemy_gen", "position": [0, 0, 8]},
               {"name": "player_gen", "id": "player_gen", "position": [0, 0, -8]}]})";

}  // namespace

BareBattle BuildBareBattle(Engine& engine, const TempFolder& folder) {
  // The file name is the map's number and has to agree with the group's _battle_ground_index of 1
  // below.
  folder.Write("content/BattleMap/1.json", kBattleMap);
  BareBattle battle;
  Handle<GameObject> root = engine.CreateObject("battle");
  battle.manager = root->AddComponent<BattleManager>();
  battle.progress = root->AddComponent<BattleProgressControl>();
  root->AddComponent<EnemyWaveControl>();
  root->AddComponent<BattleMapStateManager>();
  battle.manager->_battle_map_p = Handle<Transform>(&engine.CreateObject("maps")->Transform());
  battle.manager->_battle_scene = engine.CreateObject("battle_scene");
  battle.manager->_map_scene = engine.CreateObject("map_scene");
  // The battle scene starts switched off while the map scene stays on, as before a battle.
  battle.manager->_battle_scene->SetActive(false);
  Handle<EnemyGroupDefineList> presets = root->AddComponent<EnemyGroupDefineList>();
  battle.manager->_preset_enemys = presets;
  battle.group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
  battle.group->_battle_ground_index = 1;
  auto segment = MakeRef<EnemySegmentDefine>();
  // The wave exists but is left without enemies; tests can fill it through battle.group.
  segment->_waves = {MakeRef<EnemyWaveDefine>()};
  battle.group->_enemy_segments = {segment};
  // The list is new, so this first entry gets index 0.
  presets->_list.push_back(battle.group);
  return battle;
}

Handle<UnitBattleControl> JoinIdleHero(Engine& engine, const Handle<BattleManager>& manager) {
  auto hero = engine.CreateObject("hero")->AddComponent<UnitBattleControl>();
  // The state is made here by hand, and it must exist before the health is set through it. Current
  // and maximum health both become 100, so the hero starts unhurt.
  hero->_unit_state = MakeRef<UnitState>();
  hero->_unit_state->_hp = hero->_unit_state->_hp_max = 100;
  hero->_in_global_map = false;
  hero->SetPlayerSide(true);
  hero->SetEnabled(false);
  manager->_hero_list.push_back(hero);
  return hero;
}

}  // namespace brevink
