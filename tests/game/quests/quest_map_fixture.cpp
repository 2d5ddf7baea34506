/*
 * Sets up a small world map by hand, in place of loading a scene. Each object gets its id and is
 * entered in the list or registry of its manager, because the quest code finds map objects through
 * those.
 */
#include "game/quests/quest_map_fixture.hpp"

#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"

namespace brevink {

QuestMapFixture::QuestMapFixture() {
  // Quest 31 has the boss group 8005 as its goal and names village 3001 as the object to track.
  Tables("31,1,Boss,,,,1,8005,,,,1,1,,,3001,,3001,,,0\n", "1,31,Hunt\n");
  map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
  // Marks the map's asset states as ready, since no real loading takes place here.
  map->_map_asset_state_init_done = true;
  engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
  overlay = engine.CreateObject("village ui")->AddComponent<VillageUIManager>();
  overlay->_village_ui = engine.CreateObject("overlay");
  overlay->_village_ui->SetActive(false);
  enemies = engine.CreateObject("enemies")->AddComponent<EnemyManager>();
  units = engine.CreateObject("units")->AddComponent<MapUnitManager>();

  village = Add<VillageDefine>(3001);
  auto state = engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>();
  village->_states = {state};
  // The state object has to be in the list before the village is switched to a state.
  village->SetState(eMapAssetState::Normal, true);
  map->_map_villages = {village};
  // Its place below the state object is what ties the boss to the village; nothing else here links
  // the two.
  boss = engine.CreateObject("boss", &state->GetTransform())->AddComponent<EnemyGroupDefine>();
  boss->_uni_id = 8005;
  enemies->RegisterBossEnemy(boss);

  event = Add<MapEventDefine>(6801);
  map->_map_events = {event};
  reward = Add<TimeRewardDefine>(6701);
  map->_map_timerewards = {reward};
  walker = Add<DynamicObjectDefine>(3501);
  loner = Add<DynamicObjectDefine>(3502);
  map->_map_dynamic_objects = {walker, loner};
  npc = Add<NpcDefine>(1001);
  // Through this binding 3501 leads to the NPC, while 3502 has none and stands for itself.
  npc->_belong_dynamic_obj = 3501;
  units->_all_units.Set(1001, npc);
}

}  // namespace brevink
