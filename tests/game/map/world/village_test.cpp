#include "game/map/world/village/village_define.hpp"

#include <gtest/gtest.h>

#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/minimap/map_widget.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

TEST(VillageRulesTest, LevelFollowsThePositionAndTalkVariantsKeepOnePrefix) {
  for (auto [z, level] :
       std::vector<std::pair<float, int32_t>>{{-1400, 1}, {0, 51}, {1344, 99}, {1372, 100}, {5000, 100}, {-3000, 1}}) {
    EXPECT_EQ(VillageDefine::LevelOfPositionZ(z), level) << z;
  }
  auto second = [](int32_t) { return 1; };
  EXPECT_EQ(VillageUIManager::ChooseTalkVariant("1000:a|b", second), "1000:b");
  EXPECT_EQ(VillageUIManager::ChooseTalkVariant("1000:a|1001:b", second), "1001:b");
  EXPECT_EQ(VillageUIManager::ChooseTalkVariant("1000:a-1001:b", second), "1000:a-1001:b");
  auto first = [](int32_t) { return 0; };
  EXPECT_EQ(VillageUIManager::ChooseTalkVariant("1000:a|1001:b", first), "1000:a");
}

/// A village with state objects for Normal and Locked, an overlay and one chest in state 0.
class VillageTest : public EngineFixture {
 protected:
  VillageTest() {
    map_test::InstallDialogs();
    auto map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    overlay = engine.CreateObject("village ui")->AddComponent<VillageUIManager>();
    overlay->_village_ui = engine.CreateObject("overlay");
    overlay->_village_ui->SetActive(false);

    village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    village->_uni_id = 3001;
    for (const char* name : {"normal", "locked"}) {
      auto state = engine.CreateObject(name, &village->GetTransform())->AddComponent<VillageState>();
      state->_name = name;
      village->_states.push_back(state);
    }
    chest = engine.CreateObject("chest", &village->_states[0]->GetTransform())->AddComponent<ChestInVillageDefine>();
    chest->_uni_id = 5001;
    village->_states[0]->_sub_assets = {chest};
  }

  Handle<VillageUIManager> overlay;
  Handle<VillageDefine> village;
  Handle<ChestInVillageDefine> chest;
};

TEST_F(VillageTest, TheStateObjectOfTheCurrentStateIsTheOnlyActiveOne) {
  village->SetState(eMapAssetState::Locked, true);
  EXPECT_EQ(village->GetStateName(), "locked");
  EXPECT_FALSE(village->_states[0]->Object().ActiveSelf());
  EXPECT_TRUE(village->_states[1]->Object().ActiveSelf());
  EXPECT_TRUE(village->GetSubAssets().empty());
  village->SetState(eMapAssetState::Normal, true);
  EXPECT_EQ(village->GetSubAssets().size(), 1u);
  EXPECT_EQ(chest->FindBelongVillage(), village);
}

TEST_F(VillageTest, AStateWithoutItsObjectFallsBackToTheFirst) {
  village->CurState(static_cast<eMapAssetState>(-7));
  EXPECT_EQ(village->GetStateName(), "normal");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Village State Out Bound:-7"));
  village->CurState(eMapAssetState::Actived);
  EXPECT_EQ(village->GetStateName(), "normal");
  log.Clear();
  village->_states.resize(1);
  village->CurState(eMapAssetState::Actived);  // one entry serves every state
  EXPECT_EQ(village->GetStateName(), "normal");
}

TEST_F(VillageTest, AnEnemyVillageStaysValidWhileItsChestIsOpen) {
  village->_states.resize(1);
  village->SetState(eMapAssetState::Enemy, true);
  EXPECT_TRUE(village->GetVillageHudValid());
  chest->SetState(eMapAssetState::Disable, true);
  EXPECT_FALSE(village->GetVillageHudValid());
  village->SetState(eMapAssetState::Disable, true);
  EXPECT_FALSE(village->GetVillageHudValid());
}

TEST_F(VillageTest, AHiddenVillageLetsTheHeroPass) {
  village->_states.resize(1);
  village->SetState(eMapAssetState::Invisible, true);
  EXPECT_EQ(village->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_FALSE(overlay->GetCurrentVillage());
}

TEST_F(VillageTest, TouchingAnOpenVillageShowsTheOverlayUntilTheExit) {
  village->SetState(eMapAssetState::Normal, true);
  EXPECT_EQ(village->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_EQ(overlay->GetCurrentVillage(), village);
  EXPECT_TRUE(overlay->_village_ui->ActiveSelf());
  EXPECT_TRUE(chest->_is_in_village);
  ASSERT_EQ(overlay->_sub_assets.size(), 1u);

  overlay->OnClickExitVillage();
  EXPECT_FALSE(overlay->GetCurrentVillage());
  EXPECT_FALSE(overlay->_village_ui->ActiveSelf());
  overlay->OnClickExitVillage();  // nothing shown: nothing happens
}

TEST_F(VillageTest, AHiddenVillageStaysHiddenWhenOneOfItsAssetsChanges) {
  village->_states.resize(1);
  village->_map_hud = AddFilled<GlobalMapEventHud>(*engine.CreateObject("hud"));
  village->SetState(eMapAssetState::Invisible, true);
  ASSERT_TRUE(village->_map_hud->_follow->forceInvisible);
  chest->SetState(eMapAssetState::Disable, true);  // tells its village
  village->NotifyVillageAssetStateChanged(chest, true);
  EXPECT_TRUE(village->_map_hud->_follow->forceInvisible);
  village->SetState(eMapAssetState::Normal, true);
  EXPECT_FALSE(village->_map_hud->_follow->forceInvisible);
}

TEST_F(VillageTest, AResetReturnsEveryStateObjectsAssetsAndTheDailyChests) {
  auto map = GlobalMapControl::Instance();
  map->_map_villages = {village};
  auto locked_chest =
      engine.CreateObject("locked chest", &village->_states[1]->GetTransform())->AddComponent<ChestInVillageDefine>();
  locked_chest->_uni_id = 5002;
  village->_states[1]->_sub_assets = {locked_chest};
  auto daily = engine.CreateObject("daily")->AddComponent<PlantDefine>();
  daily->_uni_id = 60002;
  map->_map_daily_chests = {daily};
  chest->SetState(eMapAssetState::Disable, true);
  locked_chest->SetState(eMapAssetState::Disable, true);
  daily->SetState(eMapAssetState::Disable, true);

  map->OnResetModule();
  EXPECT_EQ(chest->CurState(), eMapAssetState::Normal);
  EXPECT_EQ(locked_chest->CurState(), eMapAssetState::Normal);  // not the state object shown
  EXPECT_EQ(daily->CurState(), eMapAssetState::Normal);
}

TEST_F(VillageTest, TravelToAVillageNeedsItsLargeMapButtonAndAnEnemyVillageMustHaveNothingLeft) {
  auto enemy_state = engine.CreateObject("enemy", &village->GetTransform())->AddComponent<VillageState>();
  village->_states.push_back(enemy_state);  // entry 2: the village in enemy hands
  enemy_state->_sub_assets = {chest};
  EXPECT_FALSE(village->IsTransportAvailable());  // no large-map widget
  auto widget = engine.CreateObject("widget")->AddComponent<MapWidget>();
  village->SetMapWidget(widget, {});
  EXPECT_FALSE(village->IsTransportAvailable());  // a widget without its button part
  widget->_active_part = engine.CreateObject("buttons", &widget->GetTransform());
  village->SetState(eMapAssetState::Normal, true);
  EXPECT_TRUE(village->IsTransportAvailable());

  village->SetState(eMapAssetState::Enemy, true);
  chest->CurState(eMapAssetState::Normal);  // a chest still to open
  EXPECT_FALSE(village->IsTransportAvailable());
  chest->CurState(eMapAssetState::Disable);
  EXPECT_TRUE(village->IsTransportAvailable());
}

TEST_F(VillageTest, AClearedIslandOfTheLargestClassIsNotEntered) {
  village->_island_size = VillageDefine::kIslandSizeNoEntryWhenCleared;
  village->SetState(eMapAssetState::Normal, true);
  EXPECT_EQ(village->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_FALSE(overlay->GetCurrentVillage());
}

}  // namespace
}  // namespace brevink
