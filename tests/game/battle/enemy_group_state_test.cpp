// An enemy group's look on the map follows its state once the map's states have all arrived.
#include <gtest/gtest.h>

#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/map/world/village/village_define.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

const Color kNormalColour(0, 1, 0, 1);
const Color kEnemyColour(1, 0, 0, 1);
const Color kBeatenColour(0.2f, 0.2f, 0.2f, 1);

class EnemyGroupStateTest : public EngineFixture {
 protected:
  // Builds the smallest scene a group's state change reaches: the map control that says whether
  // states have arrived, the enemy manager that handles a beaten group, and a group with collider,
  // models and HUD. The map and the manager are disabled, and the tests set the arrival flag by
  // hand.
  EnemyGroupStateTest() {
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->SetEnabled(false);
    enemies = engine.CreateObject("enemies")->AddComponent<EnemyManager>();
    enemies->SetEnabled(false);
    group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
    collider = group->Object().AddComponent<SphereCollider>();
    // The models hang on a child object, so hiding them leaves the group's own object and its
    // collider active.
    group->_show_all = engine.CreateObject("models", &group->Object().Transform());
    hud_object = engine.CreateObject("hud");
    hud = hud_object->AddComponent<MapVillageEnemyHud>();
    hud->_follow = hud_object->AddComponent<UIFollowTarget>();
    hud->_title_bg = engine.CreateObject("title bg", &hud_object->Transform())->AddComponent<TextureWidget>();
    // The four colours all differ, so the title background's colour tells which entry the HUD
    // picked. The tests expect the third for a living group and the fourth for a beaten one.
    hud->_state_colors = {kNormalColour, Color(0.5f, 0.5f, 0.5f, 1), kEnemyColour, kBeatenColour};
    group->_map_hud = hud;
    group->_lv = 23;
    // The boss type matters twice: it sets the HUD's boss mark, and it is what keeps the village's
    // HUD valid in the last test.
    group->_type = eEnemyGroupType::Boss;
    group->_wuxing_types = {eUnitWuXingType::Huo};
    group->_spawn_type = eEnemySpawnType::RecordState;
  }

  Handle<GlobalMapControl> map;
  Handle<EnemyManager> enemies;
  Handle<EnemyGroupDefine> group;
  Handle<SphereCollider> collider;
  Handle<GameObject> hud_object;
  Handle<MapVillageEnemyHud> hud;
};

// Invisible would hide both models and HUD, as the next test shows. Here the arrival flag is still
// unset, so the call must leave both as they were and log no error.
TEST_F(EnemyGroupStateTest, NothingChangesBeforeTheMapsStatesHaveArrived) {
  group->SetState(eMapAssetState::Invisible, true);
  EXPECT_TRUE(group->_show_all->ActiveSelf());
  EXPECT_FALSE(hud->_follow->forceInvisible);
  EXPECT_EQ(log.Errors(), "");
}

TEST_F(EnemyGroupStateTest, TheModelsColliderAndHudFollowTheState) {
  map->_map_asset_state_init_done = true;
  // A living group behind another living one shows locked.
  Handle<EnemyGroupDefine> gate = engine.CreateObject("gate")->AddComponent<EnemyGroupDefine>();
  // The gate keeps its initial state and so counts as living. One living group in this list is
  // enough to lock the group behind it.
  group->_locked_by_others = {gate};
  group->SetState(eMapAssetState::Normal, true);
  EXPECT_TRUE(collider->Enabled());
  EXPECT_TRUE(group->_show_all->ActiveSelf());
  EXPECT_TRUE(hud->_is_locked);
  EXPECT_TRUE(hud->_is_boss);
  EXPECT_FALSE(hud->_follow->forceInvisible);
  EXPECT_EQ(hud->_title_bg->GetColor(), kEnemyColour);  // a living group shows as an enemy, not as Normal

  // Invisible only takes away what the player sees: models and HUD go, while the collider stays
  // enabled. Disable below is the state that switches the collider off.
  group->SetState(eMapAssetState::Invisible, true);
  EXPECT_FALSE(group->_show_all->ActiveSelf());
  EXPECT_TRUE(hud->_follow->forceInvisible);
  EXPECT_TRUE(collider->Enabled());

  // Beaten: no collider, no lock, the HUD hidden, and the enemy manager plays the death (skipped: at once).
  group->SetState(eMapAssetState::Disable, true);
  EXPECT_FALSE(collider->Enabled());
  EXPECT_FALSE(hud->_is_locked);
  EXPECT_TRUE(hud->_follow->forceInvisible);
  EXPECT_EQ(hud->_title_bg->GetColor(), kBeatenColour);
  // No frame is stepped after the call, so the object must already be inactive when SetState
  // returns with the animation skipped.
  EXPECT_FALSE(group->Object().ActiveSelf());
  EXPECT_EQ(log.Errors(), "");
  log.Clear();
}

TEST_F(EnemyGroupStateTest, AGroupInAVillageTellsItsVillageEvenWhenTheVillageIsNotOpen) {
  map->_map_asset_state_init_done = true;
  auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
  auto village_state = engine.CreateObject("enemy", &village->GetTransform())->AddComponent<VillageState>();
  village->_states = {village_state};
  // The link between group and village state is made both ways: the group sits below the state's
  // transform, and the state lists the group among its sub-assets.
  group->Object().Transform().SetParent(&village_state->GetTransform());
  village_state->_sub_assets = {group};
  village->_map_hud = AddFilled<GlobalMapEventHud>(*engine.CreateObject("village hud"));
  Handle<GameObject> open_mark = engine.CreateObject("open mark");
  village->_map_hud->_state_normal_active = {open_mark};
  group->SetState(eMapAssetState::Normal, true);
  village->CurState(eMapAssetState::Enemy);
  // These two checks pin the starting point: the village's HUD is valid, yet the group does not
  // count as being inside an open village. Without them the last check could pass for a group that
  // reports by another path.
  ASSERT_TRUE(village->GetVillageHudValid());  // a living boss keeps it open
  ASSERT_FALSE(group->_is_in_village);         // the village's overlay is not shown

  group->SetState(eMapAssetState::Disable, true);
  EXPECT_FALSE(open_mark->ActiveSelf());
  log.Clear();
}

}  // namespace
}  // namespace brevink
