// The battle and the world map on one engine: an enemy group as a map asset, and the map's camera
// around a battle.
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/behaviours/auto_camera_size.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/map/points/map_points.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/tables/table_fixture.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/bare_battle.hpp"

namespace brevink {
namespace {

// Needs no battle scene or tables, only an engine on which each test builds its own group.
class EnemyGroupOnTheMapTest : public EngineFixture {};

TEST_F(EnemyGroupOnTheMapTest, TheBelongingVillageIsTwoLevelsUp) {
  Handle<VillageDefine> village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  // The object between village and group: the search goes up exactly two parents.
  Handle<GameObject> state = engine.CreateObject("state", &village->Object().Transform());
  Handle<EnemyGroupDefine> inside =
      engine.CreateObject("inside", &state->Transform())->AddComponent<EnemyGroupDefine>();
  // Directly under the village its parent is the village itself, so two levels up there is nothing
  // and no village is found.
  Handle<EnemyGroupDefine> direct =
      engine.CreateObject("direct", &village->Object().Transform())->AddComponent<EnemyGroupDefine>();
  Handle<EnemyGroupDefine> alone = engine.CreateObject("alone")->AddComponent<EnemyGroupDefine>();
  EXPECT_EQ(inside->FindBelongVillage(), village);
  EXPECT_FALSE(direct->FindBelongVillage());
  EXPECT_FALSE(alone->FindBelongVillage());
}

TEST_F(EnemyGroupOnTheMapTest, ARoamingOwnerGivesTheBattleGroundTheReviveRuleAndTheTouch) {
  Handle<EnemyGroupDefine> group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
  // Without an owner the group does not come back to life by itself, and the player walks on past
  // it.
  EXPECT_FALSE(group->IsAutoAliveMapEnemy());
  EXPECT_EQ(group->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);

  Handle<MapEnemyDefine> roaming = engine.CreateObject("roaming")->AddComponent<MapEnemyDefine>();
  roaming->_island = engine.CreateObject("island")->AddComponent<IslandDefine>();
  // Set before the group gets its owner, because the name is copied into the group at that moment.
  roaming->_island->_battle_ground = "Sea";
  group->SetBelongIsland(roaming);
  EXPECT_EQ(group->GetBelongIsland(), roaming);
  EXPECT_EQ(group->_battle_ground, "Sea");
  EXPECT_TRUE(group->IsAutoAliveMapEnemy());
  // The revive rule is asked of the owner at each call, so changing its spawn type takes effect
  // without setting the owner again.
  roaming->_spawn_type = eEnemySpawnType::RecordState;
  EXPECT_FALSE(group->IsAutoAliveMapEnemy());

  // The owner answers a touch of the group: a locked owner takes it (its lock story), a dead one lets it pass.
  roaming->CurState(eMapAssetState::Locked);
  EXPECT_EQ(group->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  roaming->CurState(eMapAssetState::Disable);
  // The group's own state has not been touched; only the owner's decides the answer.
  EXPECT_EQ(group->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  log.Clear();
}

TEST_F(EnemyGroupOnTheMapTest, TheHudIsMadeOnceFromTheKindsTemplateAndHidesAnInvisibleGroup) {
  MyPlayerPrefs::SetUid(1001);
  Handle<GlobalMapUIControl> ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
  ui->_map_hud_p = Handle<Transform>(&engine.CreateObject("huds")->Transform());
  // Templates stay inactive and carry their follow component, which the copy's _follow is checked
  // for below.
  auto make_template = [&](const char* name) {
    Handle<GameObject> hud = engine.CreateObject(name);
    hud->AddComponent<MapVillageEnemyHud>()->_follow = hud->AddComponent<UIFollowTarget>();
    hud->SetActive(false);
    return hud;
  };
  ui->_map_village_enemy_hud = make_template("village enemy hud");
  ui->_map_point_enemy_hud = make_template("point enemy hud");
  Handle<EnemyGroupDefine> group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
  // The HUD follows this child of the group and not the group's own position.
  group->_hud_point = Handle<Transform>(&engine.CreateObject("hud point", &group->Object().Transform())->Transform());
  // Set before the HUD is made, which must take the invisibility over from the group.
  group->CurState(eMapAssetState::Invisible);
  group->_lv = 7;

  Handle<GlobalMapEventHud> hud = group->SetupHud();
  ASSERT_TRUE(hud);
  EXPECT_EQ(hud->Object().Transform().Parent(), ui->_map_hud_p);
  // A find result of 0 means that the name starts with the template's, which tells which template
  // was copied whatever follows it.
  EXPECT_EQ(hud->Object().Name().find("village enemy hud"), 0u);
  ASSERT_TRUE(hud->_follow);
  EXPECT_EQ(hud->_follow->target, group->_hud_point);
  EXPECT_TRUE(hud->_follow->forceInvisible);
  // A second call hands back the HUD already made; the child count shows that no other copy was
  // left under the parent.
  EXPECT_EQ(group->SetupHud(), hud);
  EXPECT_EQ(ui->_map_hud_p->ChildCount(), 1);

  Handle<EnemyGroupDefine> in_dungeon = engine.CreateObject("dungeon group")->AddComponent<EnemyGroupDefine>();
  // The dungeon flag alone switches to the point template; the group is otherwise set up like the
  // first.
  in_dungeon->_is_fuben = true;
  in_dungeon->_hud_point = group->_hud_point;
  Handle<GlobalMapEventHud> point_hud = in_dungeon->SetupHud();
  ASSERT_TRUE(point_hud);
  EXPECT_EQ(point_hud->Object().Name().find("point enemy hud"), 0u);
  // This group was never made invisible, so its HUD is free to show.
  EXPECT_FALSE(point_hud->_follow->forceInvisible);
  log.Clear();
}

/// A battle beside the world map's camera and the village overlay.
class BattleOnTheMapTest : public TableFixture {
 protected:
  // Builds the battle first, then the map's camera, control and overlay beside it. The camera size
  // is set before the control that refers to it, and again after one frame, once the components
  // have started.
  BattleOnTheMapTest() {
    MyPlayerPrefs::SetUid(1001);
    BareBattle battle = BuildBareBattle(engine, folder);
    manager = battle.manager;
    group = battle.group;

    Handle<GameObject> camera = engine.CreateObject("map camera");
    camera_size = camera->AddComponent<AutoCameraSize>();
    camera_size->_cam = camera->AddComponent<Camera>();
    camera_size->_cam->SetOrthographicSize(10);
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_auto_cam_size = camera_size;
    ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    villages = engine.CreateObject("villages")->AddComponent<VillageUIManager>();
    // Lets the new components start; the sizes set after it would otherwise be overwritten by the
    // saved zoom.
    StepFrames(1);
    // After the map UI's own start, which takes its size from the saved zoom level.
    ui->_map_cam_size = 10;
    camera_size->SetSize(10);
  }

  bool StepUntilState(BattleManager::eState state) {
    return StepUntil([&] { return manager->GetBattleState() == state; }, 200);
  }

  Handle<BattleManager> manager;
  Handle<EnemyGroupDefine> group;
  Handle<AutoCameraSize> camera_size;
  Handle<GlobalMapControl> map;
  Handle<GlobalMapUIControl> ui;
  Handle<VillageUIManager> villages;
};

TEST_F(BattleOnTheMapTest, TheMapCameraClosesInForTheBattleAndComesBackToTheShownVillage) {
  // No callback is needed to run a battle: the tests here follow it by its state.
  manager->StartPresetBattle(0, nullptr, false);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::InBattleLoop)) << log.Errors();
  // The map's size of 10 has closed in to 8 by the time the loop runs.
  EXPECT_NEAR(camera_size->_cam->OrthographicSize(), 8, 0.01f);

  Handle<VillageDefine> village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  village->_camera_size = 6;
  // Set while the battle is running: the size to return to is taken from the village shown at the
  // end, not at the start.
  villages->_cur_village = village;
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle)) << log.Errors();
  // The battle is over before the camera has settled, so the zoom gets half a second more.
  StepSeconds(0.5f);
  EXPECT_NEAR(camera_size->_cam->OrthographicSize(), 6, 0.01f);

  // With no village shown the map's own size comes back.
  villages->_cur_village = {};
  // A second battle on the same scene, now ending with no village, so the size goes back to the
  // map's own 10 and not to the earlier 6.
  manager->StartPresetBattle(0, nullptr, false);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle)) << log.Errors();
  StepSeconds(0.5f);
  EXPECT_NEAR(camera_size->_cam->OrthographicSize(), 10, 0.01f);
  log.Clear();
}

TEST_F(BattleOnTheMapTest, ASegmentsRewardChestOpensOnTheBattleField) {
  Handle<NetworkDataManager> applier = engine.CreateObject("applier")->AddComponent<NetworkDataManager>();
  Handle<GameObject> chest_template = engine.CreateObject("chest");
  Handle<ChestObj> chest_model = chest_template->AddComponent<ChestObj>();
  // A child of the template, so that each copy gets a sparkle of its own and opening one leaves
  // the others alone.
  chest_model->_ps = engine.CreateObject("sparkle", &chest_template->Transform());
  manager->_chest_reward_obj = chest_template;
  // The chest's copy is placed under this parent, which is where the search below looks for it.
  manager->_unit_p = Handle<Transform>(&engine.CreateObject("units")->Transform());
  // Ending the first segment now earns a chest; the reward's own definition keeps its defaults.
  group->_enemy_segments[0]->_reward_type = eEnemySegmentRewardType::Chest;
  group->_enemy_segments[0]->_reward = MakeRef<EnemySegmentRewardDefine>();
  manager->StartPresetBattle(0, nullptr, false);
  // The heroes join once the battle has cleared the field and set up its segments.
  Handle<BattleProgressControl> progress = BattleProgressControl::Instance();
  // Waits for the segments and not for the loop: a hero joining earlier would be cleared away, and
  // one joining later would find the battle lost.
  ASSERT_TRUE(StepUntil([&] { return !progress->_segments.empty(); }, 50));
  JoinIdleHero(engine, manager);

  // The copy on the field opens (its sparkle goes out); the template stays as it is.
  auto field_chest_opened = [&] {
    // The server answers the chest's reward request.
    for (const Ref<CloudSave::Message>& message : CloudSave::Instance()._sending_queue) {
      // Every queued message is answered, whatever it is, so that no other request can hold the
      // battle up.
      applier->InvokeActionOver(message->SessionId(), 0);
    }
    // Cleared after the answers, so that the next poll does not answer the same message twice.
    CloudSave::Instance()._sending_queue.clear();
    Transform& units = *manager->_unit_p;
    for (int index = 0; index < units.ChildCount(); ++index) {
      // Heroes can stand under the same parent; they have no chest component and are passed over.
      Handle<ChestObj> chest = units.Child(index).Object().GetComponent<ChestObj>();
      if (chest && chest->_ps && !chest->_ps->ActiveSelf()) return true;
    }
    return false;
  };
  // Polled while the battle runs, because the chest has to be caught open on the field.
  EXPECT_TRUE(StepUntil(field_chest_opened, 300)) << log.Errors();
  // The template's sparkle is still lit, which shows that the chest opened was a copy.
  EXPECT_TRUE(chest_model->_ps->ActiveSelf());
  log.Clear();
}

}  // namespace
}  // namespace brevink
