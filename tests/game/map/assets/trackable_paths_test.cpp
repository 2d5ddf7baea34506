// What a quest marker or tracker points at for an id: the asset itself, or the village that holds it.
#include <gtest/gtest.h>

#include <string>

#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/places/transport_define.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// A map with a unit manager and an enemy manager but no assets. Each test builds the assets it
// needs and enters them in the map's lists by hand.
class TrackablePathsTest : public EngineFixture {
 protected:
  TrackablePathsTest() {
    map_test::InstallDialogs();
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    engine.CreateObject("enemies")->AddComponent<EnemyManager>();
    units = engine.CreateObject("units")->AddComponent<MapUnitManager>();
  }

  template <class T>
  Handle<T> Make(int32_t id, Transform* parent = nullptr) {
    // The id is set only after the component has been added, and the asset is not registered
    // anywhere. The caller must put it in the right list, or a lookup by id will not find it.
    auto asset = engine.CreateObject("asset " + std::to_string(id), parent)->AddComponent<T>();
    asset->_uni_id = id;
    return asset;
  }

  Handle<GlobalMapControl> map;
  Handle<MapUnitManager> units;
};

TEST_F(TrackablePathsTest, EachKindPointsAtItselfOrAtTheVillageThatHoldsIt) {
  auto village = Make<VillageDefine>(3001);
  auto state = engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>();
  village->_states = {state};
  map->_map_villages.push_back(village);
  auto building = Make<BuildingDefine>(2001, &state->GetTransform());
  auto fuben_group = Make<EnemyGroupDefine>(40001, &state->GetTransform());
  fuben_group->_is_fuben = true;
  // The building and the dungeon group are found through the village's state, not through a list
  // of the map, so ids 2001 and 40001 both resolve to village 3001.
  state->_sub_assets = {building, fuben_group};
  village->SetState(eMapAssetState::Normal, true);

  auto npc_in_village = Make<NpcDefine>(1001);
  // An npc is tied to its village by id alone; this one is not a child of the village object and
  // still resolves to it.
  npc_in_village->_belong_village = 3001;
  auto npc_elsewhere = Make<NpcDefine>(1002);
  // The npc exists, but its village does not, so the result is empty and does not fall back to the
  // npc.
  npc_elsewhere->_belong_village = 3999;  // a village the map does not have
  auto npc_outside = Make<NpcDefine>(1003);
  for (const Handle<NpcDefine>& npc : {npc_in_village, npc_elsewhere, npc_outside})
    units->_all_units.Add(npc->_uni_id, npc);

  auto visiting = Make<DynamicObjectDefine>(3501);
  // A dynamic object counts as held while _cur_village_id names a village: 3501 gives village
  // 3001, and 3502, where the field is left alone, gives itself.
  visiting->_cur_village_id = 3001;
  auto roaming_walker = Make<DynamicObjectDefine>(3502);
  map->_map_dynamic_objects = {visiting, roaming_walker};
  auto transport = Make<TransportDefine>(4501);
  map->_map_transports.push_back(transport);
  auto event = Make<MapEventDefine>(6801);
  map->_map_events.push_back(event);
  auto reward = Make<TimeRewardDefine>(6701);
  map->_map_timerewards.push_back(reward);
  auto fuben = Make<FuBenDefine>(9001);
  map->_map_fubens.push_back(fuben);
  auto enemy = Make<MapEnemyDefine>(8001);
  map->_map_enemys.push_back(enemy);

  // The empty results have two causes: 1002 belongs to an unknown village, while 8002 and 2002
  // were never made, although their neighbours 8001 and 2001 were.
  const std::pair<int32_t, Handle<MapAssetDefine>> cases[] = {
      {3001, village},     {2001, village}, {40001, village},       {1001, village},   {1002, {}},
      {1003, npc_outside}, {3501, village}, {3502, roaming_walker}, {4501, transport}, {6801, event},
      {6701, reward},      {9001, fuben},   {8001, enemy},          {8002, {}},        {2002, {}},
  };
  // Appending the id names the failing case, since the handles alone would not tell which one it
  // was.
  for (const auto& [id, expected] : cases) EXPECT_EQ(map->FindTrackableMapAsset(id), expected) << id;

  // An unsupported kind gives an empty handle and an info line with the kind and the id, not an
  // error.
  EXPECT_FALSE(map->FindTrackableMapAsset(6001));  // a mine is never tracked
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "unsupported trackable map asset type: Mine, map_asset_id: 6001"));
}

}  // namespace
}  // namespace brevink
