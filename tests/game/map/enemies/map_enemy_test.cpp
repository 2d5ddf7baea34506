/*
 * Follows a roaming map enemy from SetupHud, which makes its group from a template, through the
 * player's touch to its death and respawn. OnPlayerMeetMapPoint answers whether the walk goes on,
 * and depends on the enemy's locks, the group's state and type, the bag and a pending server
 * reply. A local enemy is disabled at once, while a recorded one waits for the server. The last
 * test checks on its own how a stored realm level is clamped.
 */
#include "game/core/my_player_prefs.hpp"
#include "game/map/enemies/map_enemy_define.hpp"

#include <gtest/gtest.h>

#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// A roaming enemy whose one template is a plain group, on a map whose states are complete.
class MapEnemyTest : public EngineFixture {
 protected:
  MapEnemyTest() {
    MyPlayerPrefs::SetUid(1);
    // The resource root comes first, because the group template is written to this folder and
    // SetupHud loads it from there.
    engine.Service<Resources>().SetRoot(folder.Path());
    WriteEnemyGroupTemplate(folder, "");
    map_test::InstallDialogs();
    EnemyMapScene scene = MakeEnemyMapScene(engine);
    map = scene.map;
    manager = scene.enemies;
    // Placed away from the origin, so a group or an effect left at the default position would fail
    // the position checks.
    enemy = MakeRoamingEnemy(engine, 8001, {30, 0, 40});
  }

  TempFolder folder;
  Handle<GlobalMapControl> map;
  Handle<EnemyManager> manager;
  Handle<MapEnemyDefine> enemy;
};

TEST_F(MapEnemyTest, SetupHudMakesOneGroupAtTheEnemyWithItsIdAndALevel) {
  enemy->_dynamic_lv = true;
  enemy->SetupHud();
  ASSERT_TRUE(enemy->_in_enemy);
  Handle<EnemyGroupDefine> group = enemy->_in_enemy;
  EXPECT_EQ(group->GetTransform().Parent(), Handle<Transform>(&enemy->GetTransform()));
  EXPECT_EQ(group->GetTransform().Position(), Vector3(30, 0, 40));
  EXPECT_EQ(group->_uni_id, 8001);
  // No heroes: the strongest level is 0; an unset maximum does not cap the level at 0.
  EXPECT_EQ(group->_lv, 1);
  EXPECT_EQ(enemy->GetName(), "wolves");
  // A second setup keeps the existing group and only refreshes it: the same handle later changes
  // to level 7.
  enemy->SetupHud();
  EXPECT_EQ(enemy->_in_enemy, group);

  enemy->_dynamic_lv = false;
  // Equal bounds leave a single possible level, so the result does not depend on chance.
  enemy->_lv_min = 7;
  enemy->_lv_max = 7;
  enemy->SetupHud();
  EXPECT_EQ(group->_lv, 7);
}

TEST_F(MapEnemyTest, AnEmptyTemplateListLeavesTheEnemyWithoutAGroupAndTouchesPass) {
  enemy->_in_enemy_define_list.clear();
  enemy->SetupHud();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "in enemy list is empty:enemy 8001"));
  // Removes the expected error, so that the touch is checked from an empty log.
  log.Clear();
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
}

TEST_F(MapEnemyTest, ALiveKeyLocksTheEnemyAndALockedKeyDoesNot) {
  Handle<MapEnemyDefine> key = MakeRoamingEnemy(engine, 8002, {0, 0, 0});
  Handle<MapEnemyDefine> outer_key = MakeRoamingEnemy(engine, 8003, {0, 0, 0});
  MapEnemyLock lock;
  lock._key = key;
  // The list holds a copy of the lock. Giving lock._key a new value further down therefore changes
  // only what key receives, and enemy stays locked by 8002.
  enemy->_locks = {lock};
  enemy->SetupHud();
  EXPECT_EQ(enemy->CurState(), eMapAssetState::Locked);
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);  // no lock story
  lock._key = outer_key;
  key->_locks = {lock};
  EXPECT_EQ(key->CurState(), eMapAssetState::Locked);
  // Only a key in the Normal state locks. 8003 locks 8002, so 8002 is Locked and no longer holds
  // 8001, which becomes Normal without another SetupHud.
  EXPECT_EQ(enemy->CurState(), eMapAssetState::Normal);
}

TEST_F(MapEnemyTest, ARealmLevelKeepsTheKeysOfALockedEnemyAlive) {
  Handle<MapEnemyDefine> key = MakeRoamingEnemy(engine, 8002, {0, 0, 0});
  MapEnemyLock lock;
  lock._key = key;
  enemy->_locks = {lock};
  enemy->SetupHud();
  ASSERT_EQ(enemy->CurState(), eMapAssetState::Locked);
  auto level = MakeRef<HuanQingMiJingLevelDataStatic>();
  level->id = 1;
  level->base_lv = 12;
  // The realm level sets the group to base_lv 12 but must not count the key as beaten, or the
  // enemy would open by itself.
  enemy->SetHuanQingMiJingLevel(level);
  EXPECT_EQ(enemy->_in_enemy->_lv, 12);
  EXPECT_EQ(key->CurState(), eMapAssetState::Normal);
  EXPECT_EQ(enemy->CurState(), eMapAssetState::Locked);
}

TEST_F(MapEnemyTest, TouchesPassWhileTheGroupIsNotNormalOrAKillReplyIsAwaited) {
  enemy->SetupHud();
  // The field is written directly to set the state alone, without whatever SetState would start.
  enemy->_in_enemy->_cur_state = eMapAssetState::Disable;
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  enemy->_in_enemy->_cur_state = eMapAssetState::Normal;
  // The group is Normal again, so only the awaited reply can let this touch pass.
  enemy->_is_wait_kill_enemy_response = true;
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
}

TEST_F(MapEnemyTest, AnAlmostFullBagRefusesTheTouch) {
  map_test::SetBagAlmostFull(true);
  enemy->SetupHud();
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  // The refusal stops the player but leaves the enemy standing, so it can be touched again once
  // there is room in the bag.
  EXPECT_EQ(enemy->CurState(), eMapAssetState::Normal);
}

TEST_F(MapEnemyTest, ADirectKillDisablesALocalEnemyAtOnce) {
  enemy->_direct_kill = true;
  enemy->SetupHud();
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_EQ(enemy->CurState(), eMapAssetState::Disable);
  EXPECT_FALSE(enemy->_is_wait_kill_enemy_response);

  // The same touch on a recorded enemy; only the spawn type differs from the local one above.
  Handle<MapEnemyDefine> recorded = MakeRoamingEnemy(engine, 8004, {0, 0, 0});
  recorded->_spawn_type = eEnemySpawnType::RecordState;
  recorded->_direct_kill = true;
  recorded->SetupHud();
  recorded->OnPlayerMeetMapPoint();
  EXPECT_EQ(recorded->CurState(), eMapAssetState::Normal);  // the server sets it
}

TEST_F(MapEnemyTest, ADirectKillOfARecordedEnemyCountsForTheDungeonInRangeOnlyWhenTheServerAgrees) {
  auto fuben = engine.CreateObject("fuben")->AddComponent<FuBenDefine>();
  fuben->_uni_id = 9001;
  fuben->_enemy_defines = {engine.CreateObject("guard")->AddComponent<ChestDefine>()};  // open while one stands
  // The dungeon is credited through a detector in the map's in-range list, not through any link
  // from the enemy to the dungeon.
  auto detector = engine.CreateObject("detector")->AddComponent<PlayerInRangeDetector>();
  detector->_notify_target = fuben;
  map->_in_range_detectors = {detector};
  enemy->_spawn_type = eEnemySpawnType::RecordState;
  enemy->_direct_kill = true;
  enemy->SetupHud();
  // Empties the queue of requests left from setup, so that the one entry found after the touch is
  // the kill.
  CloudSave::Instance()._sending_queue.clear();

  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  ASSERT_EQ(CloudSave::Instance()._sending_queue.size(), 1u);
  EXPECT_EQ(CloudSave::Instance()._sending_queue[0]->Name(), "KillEnemy");
  EXPECT_EQ(fuben->_kill_count, 0);  // nothing counts before the reply
  // Any result other than 0 stands for a refusal here: 5 leaves the count at 0, and the 0 that
  // follows raises it to 1.
  enemy->OnDirectKillEnemyOver(5);
  EXPECT_EQ(fuben->_kill_count, 0);
  enemy->OnDirectKillEnemyOver(0);
  EXPECT_EQ(fuben->_kill_count, 1);
  EXPECT_FALSE(enemy->_is_wait_kill_enemy_response);
}

TEST_F(MapEnemyTest, AStrongGroupAlwaysStartsABattle) {
  enemy->SetupHud();
  enemy->_in_enemy->_type = eEnemyGroupType::Boss;
  // StopWalk with no kill reply awaited shows that the touch took the path to a battle and not
  // that of a direct kill.
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_EQ(enemy->CurState(), eMapAssetState::Normal);
  EXPECT_FALSE(enemy->_is_wait_kill_enemy_response);
  // The battle starts and refuses at once: this scene has no battle map.
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find battle map for id: 0"));
  log.Clear();
}

TEST_F(MapEnemyTest, ABattleResultArrivingAfterTheGroupIsGonePlacesTheKillEffectAtTheEnemy) {
  folder.Write("Fx/Kill.json", R"({"name": "Kill"})");
  map_test::SetMapKillEnemyEffect(engine.Service<Resources>().LoadTemplate("Fx/Kill"));
  enemy->SetupHud();
  // The frame after this lets the group go, so OnBattleOver meets an empty _in_enemy and has to
  // place the effect by the enemy's own transform. The effect is then the enemy's only child.
  Destroy(enemy->_in_enemy->Object());
  StepFrames(1);
  enemy->OnBattleOver(true);
  ASSERT_EQ(enemy->GetTransform().ChildCount(), 1);
  EXPECT_EQ(enemy->GetTransform().Child(0).Position(), Vector3(30, 0, 40));
  enemy->OnBattleOver(false);
  EXPECT_EQ(enemy->CurState(), eMapAssetState::Normal);
}

TEST_F(MapEnemyTest, AnAutoAliveEnemyRespawnsWithANewGroupTenSecondsAfterItsDeath) {
  enemy->SetupHud();
  Handle<EnemyGroupDefine> first = enemy->_in_enemy;
  manager->AutoAliveMapEnemyKillAnimate(enemy);
  // The repeated call is only logged; it neither restarts the death nor delays the respawn.
  manager->AutoAliveMapEnemyKillAnimate(enemy);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "target is already in killing animation."));
  // 3.7 s covers the 3.5 s of death and dissolve, after which the group is destroyed and not just
  // hidden. The respawn is due 10 s later, at 13.5 s: at 13.3 s there is no group yet, at 13.9 s
  // there is.
  StepSeconds(3.7f, 0.1f);
  EXPECT_FALSE(first);
  EXPECT_FALSE(enemy->_in_enemy);
  StepSeconds(9.6f, 0.1f);
  EXPECT_FALSE(enemy->_in_enemy);
  StepSeconds(0.6f, 0.1f);
  ASSERT_TRUE(enemy->_in_enemy);
  // The new group is a different object but takes the enemy's id again, so lookups by id still
  // work after a respawn.
  EXPECT_EQ(enemy->_in_enemy->_uni_id, 8001);
  EXPECT_FALSE(manager->IsInKillCycle(enemy));
}

}  // namespace
}  // namespace brevink

namespace brevink {
namespace {

TEST(HuanQingMiJingLevelTest, TheStoredLevelNeverPassesTheFirstUnclearedOrTheLast) {
  struct Case {
    int32_t stored, progress, max_level, level;
  };
  // The highest open level is progress + 1, so 9 stored with progress 3 gives 4. With progress 10
  // and five levels the maximum wins, and 9 gives 5. Stored 0 and -4 are raised to 1, except where
  // there are no levels at all: a maximum of 0 gives 0.
  for (Case c : {Case{0, 3, 5, 1}, Case{-4, 0, 5, 1}, Case{9, 3, 10, 4}, Case{3, 10, 5, 3}, Case{9, 10, 5, 5},
                 Case{2, 0, 0, 0}}) {
    EXPECT_EQ(EnemyManager::ClampRealmLevel(c.stored, c.progress, c.max_level), c.level) << c.stored;
  }
}

}  // namespace
}  // namespace brevink
