// The map's bosses, gathered from its villages, and the realm boss whose kill claims the next level.
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class RealmBossPathsTest : public EngineFixture {
 protected:
  RealmBossPathsTest() {
    map_test::InstallDialogs();
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    engine.CreateObject("battle")->AddComponent<BattleManager>();
    manager = engine.CreateObject("enemies")->AddComponent<EnemyManager>();
  }

  // A village at depth z whose child holds a group with that id, or no group when the id is 0.
  Handle<EnemyGroupDefine> Village(int32_t group_id, bool const_id, float z) {
    auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    village->GetTransform().SetPosition({0, 0, z});
    map->_map_villages.push_back(village);
    if (group_id == 0) return {};
    auto holder = engine.CreateObject("guards", &village->GetTransform());
    auto group = holder->AddComponent<EnemyGroupDefine>();
    group->_uni_id = group_id;
    group->_const_id = const_id;
    return group;
  }

  Handle<GlobalMapControl> map;
  Handle<EnemyManager> manager;
};

TEST_F(RealmBossPathsTest, OnlyFixedRoamingEnemyGroupsOfVillagesBecomeBossesAndTheNearestLivingOneIsFound) {
  auto far = Village(8101, true, 30);
  auto near = Village(30500, true, 10);
  auto loose = Village(8102, false, 0);  // its id is not fixed
  auto guard = Village(6200, true, 0);   // not a roaming enemy's id
  Village(0, true, 0);                   // no group at all
  auto tie = Village(8103, true, 10);    // as near as the second, later in the list
  manager->RegisterBossEnemy(loose);     // left over from before: the gathering starts afresh
  manager->InitAllBoss();

  EXPECT_EQ(manager->_boss_enemys, (std::vector{far, near, tie}));
  EXPECT_FALSE(manager->IsBoss(loose));
  EXPECT_FALSE(manager->IsBoss(guard));
  EXPECT_EQ(manager->FindMapBoss(30500), near);
  EXPECT_FALSE(manager->FindMapBoss(8102));
  EXPECT_EQ(manager->FindMinZAliveBoss(), near);
  near->_cur_state = eMapAssetState::Disable;
  EXPECT_EQ(manager->FindMinZAliveBoss(), tie);
  tie->_cur_state = eMapAssetState::Disable;
  far->_cur_state = eMapAssetState::Disable;
  EXPECT_FALSE(manager->FindMinZAliveBoss());
}

TEST_F(RealmBossPathsTest, TheRealmBossClaimsTheLevelOnlyAtTheFirstLevelNotYetCleared) {
  auto achievements = engine.CreateObject("achievements")->AddComponent<AchievementManager>();
  achievements->_achievements = {MakeRef<AchievementData>(EnemyManager::kHuanQingMiJingAchievement, 4, 0, 0)};
  CloudSave& cloud = CloudSave::Instance();
  auto claims = [&] {
    std::vector<std::string> bodies;
    for (const auto& message : cloud._sending_queue) bodies.push_back(boost::json::serialize(message->_body));
    return bodies;
  };
  cloud._sending_queue.clear();
  for (int32_t level : {3, 4, 6}) {  // cleared before, cleared, beyond
    manager->_huanqing_mijing_enemys._cur_level = level;
    manager->OnHuanQingMiJingBossKilled();
  }
  EXPECT_TRUE(claims().empty());
  manager->_huanqing_mijing_enemys._cur_level = 5;
  manager->OnHuanQingMiJingBossKilled();
  EXPECT_EQ(claims(), std::vector<std::string>{R"({"c":)" + std::to_string(EnemyManager::kHuanQingMiJingAchievement) +
                                               R"(,"v":5})"});
}

}  // namespace
}  // namespace brevink
