/*
 * Drives dungeons, chests, plants and the collecting sweep of the world map directly, by setting
 * their states and calling the handler for a meeting with the hero. The handler's return value
 * tells whether the hero stops or walks on, and the dialogs it opens are recorded as text for
 * comparison. Dungeons take their state from the guards they list, while plants keep a second,
 * extra state that moves on with each accepted meeting. The plant tests build on the shared map
 * set-up and add templates loaded from a temporary folder.
 */
#include <gtest/gtest.h>

#include "game/map/global_map_control.hpp"
#include "game/map/map_test_dialogs.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/chest_define.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/map/world/points/plant_define.hpp"
#include "game/map/world/points/shen_shi_tan_cha_effect.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// A map whose server states are complete, with recording dialogs.
class MapPointsTest : public EngineFixture {
 protected:
  // The resource root is set here, in the base class, so it is in place before the plant fixture's
  // constructor loads its templates.
  MapPointsTest() {
    engine.Service<Resources>().SetRoot(folder.Path());
    map_test::InstallDialogs();
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    // Village chests change their look only while this flag is set, so a test that wants the
    // earlier phase has to switch it off itself.
    map->_map_asset_state_init_done = true;
    engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
  }

  // Sets nothing but the id; guards, child objects and states are left to the test, so a new asset
  // starts with its defaults.
  template <class T>
  Handle<T> Make(int32_t id) {
    auto asset = engine.CreateObject("asset " + std::to_string(id))->AddComponent<T>();
    asset->_uni_id = id;
    return asset;
  }

  TempFolder folder;
  Handle<GlobalMapControl> map;
};

// CurState is worked out from the guards, while CurBaseState is the dungeon's own state. With an
// empty list the first reads Disable though the second is Normal; one guard in the Normal state
// makes both Normal, and disabling that guard brings Disable back. A chest can serve as the guard
// because the list accepts it.
TEST_F(MapPointsTest, ADungeonWithoutLivingGroupsReadsDisabled) {
  auto fuben = Make<FuBenDefine>(9001);
  EXPECT_EQ(fuben->CurState(), eMapAssetState::Disable);
  EXPECT_EQ(fuben->CurBaseState(), eMapAssetState::Normal);
  auto guard = Make<ChestDefine>(5001);
  fuben->_enemy_defines = {guard};
  EXPECT_EQ(fuben->CurState(), eMapAssetState::Normal);
  guard->CurState(eMapAssetState::Disable);
  EXPECT_EQ(fuben->CurState(), eMapAssetState::Disable);
}

// The count goes to 1 while the dungeon is open and stays at 1 for a kill made while it is locked.
// ResetKillCount works in the locked state too and brings it back to 0.
TEST_F(MapPointsTest, KillsCountOnlyWhileTheDungeonIsOpen) {
  auto fuben = Make<FuBenDefine>(9001);
  auto guard = Make<ChestDefine>(5001);
  fuben->_enemy_defines = {guard};
  fuben->_block_xieqi = engine.CreateObject("block");
  fuben->AddKillCount();
  EXPECT_EQ(fuben->_kill_count, 1);
  // Without a row of the dungeon table nothing is needed to unlock: the block hides.
  EXPECT_FALSE(fuben->_block_xieqi->ActiveSelf());
  fuben->SetState(eMapAssetState::Locked, true);
  fuben->AddKillCount();
  EXPECT_EQ(fuben->_kill_count, 1);
  fuben->ResetKillCount();
  EXPECT_EQ(fuben->_kill_count, 0);
}

TEST_F(MapPointsTest, ATouchOpensTheDialogOfTheDungeonsKind) {
  auto fuben = Make<FuBenDefine>(9001);
  // One guard in the Normal state keeps the dungeon from reading as disabled, so the first two
  // touches open their dialogs on an open dungeon.
  fuben->_enemy_defines = {Make<ChestDefine>(5001)};
  EXPECT_EQ(fuben->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  fuben->_fb_type = eFuBenType::SuoYaoTa;
  fuben->OnPlayerMeetMapPoint();
  fuben->_fb_type = eFuBenType::YouMingXuanFu;
  fuben->_enemy_defines.clear();  // disabled: a realm of the dead opens its dialog all the same
  fuben->OnPlayerMeetMapPoint();
  // The recorder gathers calls in order, so one comparison covers all three touches and also shows
  // that no touch opened a second dialog.
  EXPECT_EQ(map_test::DialogCalls(), (std::vector<std::string>{"FuBenDlg.ShowUp(handle, false)", "SuoYaoTaDlg.ShowUp()",
                                                               "YouMingXuanFuDlg.ShowUp(handle)"}));
}

// InitId moves a small id into its village's hundred: 5 in village 1 becomes 105. An id that
// already lies there, such as 150, is left alone.
TEST_F(MapPointsTest, AVillageChestTakesItsIdFromTheVillageAndItsLookFromItsState) {
  auto chest = Make<ChestInVillageDefine>(5);
  chest->InitId(1);
  EXPECT_EQ(chest->_uni_id, 105);
  chest->_uni_id = 150;
  chest->InitId(1);
  EXPECT_EQ(chest->_uni_id, 150);

  chest->_normal_show = engine.CreateObject("closed");
  chest->_opened_show = engine.CreateObject("opened");
  chest->_show_all = engine.CreateObject("all");
  EXPECT_FALSE(chest->IsLocked());
  chest->SetState(eMapAssetState::Locked, true);
  EXPECT_EQ(chest->CurState(), eMapAssetState::Normal);  // no guards: never locked
  chest->SetState(eMapAssetState::Disable, true);
  EXPECT_TRUE(chest->_opened_show->ActiveSelf());
  EXPECT_FALSE(chest->_normal_show->ActiveSelf());
  // Invisible hides the root of the chest and also puts the look beneath it back to closed,
  // undoing the opened look that Disable had just set.
  chest->SetState(eMapAssetState::Invisible, true);
  EXPECT_FALSE(chest->_show_all->ActiveSelf());
  EXPECT_TRUE(chest->_normal_show->ActiveSelf());
}

TEST_F(MapPointsTest, BeforeTheServerStatesAVillageChestKeepsItsLook) {
  map->_map_asset_state_init_done = false;
  auto chest = Make<ChestInVillageDefine>(5001);
  chest->_opened_show = engine.CreateObject("opened");
  // Hidden by hand first, because Disable is the state that shows this object; if the look did
  // change, the assertion would notice.
  chest->_opened_show->SetActive(false);
  chest->SetState(eMapAssetState::Disable, true);
  EXPECT_FALSE(chest->_opened_show->ActiveSelf());
}

TEST_F(MapPointsTest, AMapChestStopsTheHeroOnlyOnAnAlmostFullBag) {
  auto chest = Make<ChestDefine>(5002);
  EXPECT_EQ(chest->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  map_test::SetBagAlmostFull(true);
  EXPECT_EQ(chest->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  // Only the latest call is compared, so whatever the first meeting may have recorded does not
  // matter here.
  EXPECT_EQ(map_test::DialogCalls().back(), "EquipBag.ShowUp()");
}

class PlantTest : public MapPointsTest {
 protected:
  // The order matters. The template files must exist before they are loaded, and RefreshState
  // creates the content object, so the collectable's parent and template can be filled in only
  // after it. The closing SetState then runs with both in place and grows the collectable.
  PlantTest() {
    folder.Write("Plant/Look.json", R"({"name": "Look", "components": [{"type": "PlantDefineContent"}],
      "children": [{"name": "hang"}]})");
    folder.Write("Plant/Fruit.json", R"({"name": "Fruit"})");
    plant = Make<PlantDefine>(60001);
    plant->_content_obj = engine.Service<Resources>().LoadTemplate("Plant/Look");
    // With 1 and 3 a walking hero can take the plant through both steps, from inactive to active
    // and from active to collecting. The sweep test changes the second value to 2, which walking
    // does not satisfy.
    plant->_from_inactive_to_active_condition = 1;
    plant->_from_active_to_collecting_condition = 3;
    plant->RefreshState(true);
    content = plant->_content;
    content->_collectable_p = Handle<Transform>(&content->GetTransform().Child(0));
    content->_collectable_obj = engine.Service<Resources>().LoadTemplate("Plant/Fruit");
    plant->SetState(eMapAssetState::Normal, true);
  }

  Handle<PlantDefine> plant;
  Handle<PlantDefineContent> content;
};

TEST_F(PlantTest, AnInactivePlantNeedsOneMeetToWakeAndAnotherToCollect) {
  ASSERT_TRUE(content->_collectable);
  EXPECT_EQ(plant->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_EQ(plant->CurExtraState(), eMapPlantExtraState::Active);
  // The flag is set only after the plant has woken, and the next meeting, which starts the
  // collecting, stops the hero. The third meeting lets the hero go on although the flag is still
  // set, so the stop belongs to the start of collecting.
  content->_block_player = true;
  EXPECT_EQ(plant->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_EQ(plant->CurExtraState(), eMapPlantExtraState::Collecting);
  // Collecting ignores further meets; a server state change starts it over.
  EXPECT_EQ(plant->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  plant->SetState(eMapAssetState::Normal, true);
  EXPECT_EQ(plant->CurExtraState(), eMapPlantExtraState::Inactive);
}

TEST_F(PlantTest, AFullBagOnlyWarnsAndADisabledPlantLosesItsCollectable) {
  // SetState copies the original extra state into the current one, so this takes effect with the
  // call below. The plant then starts active and a single meeting is enough to collect it, even
  // with an almost full bag.
  plant->_original_extra_state = eMapPlantExtraState::Active;
  plant->SetState(eMapAssetState::Normal, true);
  map_test::SetBagAlmostFull(true);
  plant->OnPlayerMeetMapPoint();
  EXPECT_EQ(plant->CurExtraState(), eMapPlantExtraState::Collecting);
  plant->SetState(eMapAssetState::Disable, true);
  EXPECT_FALSE(content->_collectable);
}

// The walking hero leaves the plant active, then the sweep takes the same plant to collecting, so
// the two routes judge the second condition differently.
TEST_F(PlantTest, TheSweepCollectsAPlantThatWalkingCannotAndRecordsItOnce) {
  plant->_original_extra_state = eMapPlantExtraState::Active;
  plant->_from_active_to_collecting_condition = 2;
  plant->SetState(eMapAssetState::Normal, true);
  EXPECT_EQ(plant->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_EQ(plant->CurExtraState(), eMapPlantExtraState::Active);

  auto sweep = engine.CreateObject("sweep")->AddComponent<ShenShiTanChaEffect>();
  sweep->Setup(20, engine.CreateObject("hero")->AddComponent<UnitModelControl>());
  plant->OnShenShiMeetMapPoint(sweep);
  // The repeated meeting and the direct record below name a plant that is already listed; the
  // sweep has to keep its id once, giving a list with just 60001.
  plant->OnShenShiMeetMapPoint(sweep);
  sweep->RecordMapLingQi(60001);
  EXPECT_EQ(plant->CurExtraState(), eMapPlantExtraState::Collecting);
  EXPECT_EQ(sweep->GetMapLingQiIds(), std::vector<int32_t>{60001});
}

// The collider's radius grows with time: after 0.5 s it lies strictly between 0.01 and the full
// 20, and by 1.1 s the sweep has finished. It then calls its completion callback once and destroys
// its own object.
TEST_F(PlantTest, TheSweepGrowsToItsRadiusThenReportsAndGoes) {
  auto object = engine.CreateObject("sweep");
  auto sweep = object->AddComponent<ShenShiTanChaEffect>();
  sweep->_detect_collider = object->AddComponent<SphereCollider>();
  sweep->_visual_effect = engine.CreateObject("ball", &object->Transform());
  int completed = 0;
  sweep->_on_complete =
      ShenShiTanChaEffect::OnComplete::Keyed([&completed](Handle<ShenShiTanChaEffect>) { ++completed; });
  // No hero is passed, so growing, reporting and cleaning up all have to work with an empty
  // handle.
  sweep->Setup(20, {});
  StepSeconds(0.5f);
  EXPECT_GT(sweep->_detect_collider->Radius(), 0.01f);
  EXPECT_LT(sweep->_detect_collider->Radius(), 20);
  StepSeconds(0.6f);
  EXPECT_EQ(completed, 1);
  // A handle tests false once its object is destroyed; holding one here does not keep the sweep
  // alive.
  EXPECT_FALSE(object);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "shen shi tan chan complete."));
}

}  // namespace
}  // namespace brevink
