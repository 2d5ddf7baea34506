// Stories on a real world map: a story that plays while the party stands in a village gives the village
// screen and camera back, scripts open villages, set the day clock and find NPCs and villages.
#include "game/story/story_map_links.hpp"

#include <gtest/gtest.h>

#include "game/core/behaviours/followers.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/units/map_unit_manager.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/points/building_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/script/script_core.hpp"
#include "platform/script/script_host.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// A world with one village, wired by setting fields directly instead of loading a map. The tests
// share its handles and add what else they need, such as NPCs, a hall or a clock.
class StoryMapLinksTest : public StoryFixture {
 protected:
  StoryMapLinksTest() {
    // The uid is set through a static call and so outlasts this fixture; the destructor clears it
    // for the tests that follow.
    MyPlayerPrefs::SetUid(7);
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    map->_map_cam_follow = engine.CreateObject("map follow")->AddComponent<FixedFollow>();
    hud = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    hud->_camera_target = engine.CreateObject("camera target")->AddComponent<FixedFollow>();
    overlay = engine.CreateObject("village ui")->AddComponent<VillageUIManager>();
    overlay->_village_ui = engine.CreateObject("overlay");
    // Hidden at the start, so a test that finds the screen shown knows that a call in the test
    // showed it.
    overlay->_village_ui->SetActive(false);
    units = engine.CreateObject("units")->AddComponent<MapUnitManager>();

    village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    village->_uni_id = 3001;
    // The offset, rotation and size are distinctive values that the first test looks for in the
    // shown camera and on the camera target.
    village->_camera_offset = Vector3(1, 20, -12);
    village->_camera_rotate = 30;
    village->_camera_size = 8;
    // The state is listed before SetState below selects Normal, so there is an entry to select.
    village->_states = {engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>()};
    village->SetState(eMapAssetState::Normal, true);
    map->_map_villages = {village};
  }

  ~StoryMapLinksTest() override { MyPlayerPrefs::ClearUid(); }

  Handle<GlobalMapControl> map;
  Handle<GlobalMapUIControl> hud;
  Handle<VillageUIManager> overlay;
  Handle<MapUnitManager> units;
  Handle<VillageDefine> village;
};

TEST_F(StoryMapLinksTest, AStoryInAVillageHidesItsScreenAndGivesScreenAndCameraBack) {
  overlay->ShowVillige(village, true);
  ASSERT_TRUE(overlay->_village_ui->ActiveSelf());
  std::optional<stories::VillageCamera> shown = stories::ShownVillageCamera();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->rotate_x, 30);
  EXPECT_EQ(shown->size, 8);

  // Zeroed after the village was shown, so the village's offset found at the end must have been
  // written again when the story ended.
  hud->_camera_target->_offset = Vector3(0, 0, 0);
  Scripts({{"in_village", "coroutine.yield(nil)"}});
  runner->Play("in_village", nullptr);
  ASSERT_TRUE(runner->IsPlaying());
  // The screen is hidden by Play itself, before any step.
  EXPECT_FALSE(overlay->_village_ui->ActiveSelf());
  StepFrames(5);
  ASSERT_FALSE(runner->IsPlaying());
  EXPECT_TRUE(overlay->_village_ui->ActiveSelf());
  EXPECT_EQ(hud->_camera_target->_offset, Vector3(1, 20, -12));
  // Hiding touches the screen object and not the record of the current village, which is what
  // allows the screen to come back.
  EXPECT_EQ(overlay->_cur_village, village);
}

TEST_F(StoryMapLinksTest, OutsideVillagesNoCameraIsShownAndTheScreenStaysAway) {
  // No village has been shown yet, so the optional is empty; the end of the story then has no
  // screen to bring back.
  EXPECT_FALSE(stories::ShownVillageCamera());
  Scripts({{"outside", ""}});
  runner->Play("outside", nullptr);
  StepFrames(4);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_FALSE(overlay->_village_ui->ActiveSelf());
}

TEST_F(StoryMapLinksTest, AScriptOpensAVillageAndFindsItById) {
  EXPECT_EQ(stories::FindVillageAsset(3001), Handle<MapAssetDefine>(village));
  EXPECT_FALSE(stories::FindVillageAsset(3002));
  stories::OpenVillage(village);
  EXPECT_EQ(overlay->_cur_village, village);
  stories::OpenVillage(nullptr);  // nothing to open: the shown one stays
  EXPECT_EQ(overlay->_cur_village, village);
}

TEST_F(StoryMapLinksTest, AStoryOpensTheVillageOrHallThatStartedIt) {
  Handle<BuildingDefine> hall = engine.CreateObject("hall")->AddComponent<BuildingDefine>();
  // One body serves both kinds of asset. The Lua global "kind", set from outside before the Play
  // calls, picks the branch, and "found" records whether the context handed over an asset.
  Scripts({{"open", R"(
    local asset = self.env:GetTriggerMapAsset()
    found = asset ~= nil and 1 or 0
    if kind == "village" then self.ui:ShowVillage(asset) else self.ui:ShowDaDian(asset) end)"}});
  engine.Service<ScriptHost>().Run("kind = 'village'", "probe");
  // The third argument is the map asset that started the story; the script gets it back through
  // GetTriggerMapAsset.
  runner->Play(MakeRef<StoryContext>("open", nullptr, Handle<MapAssetDefine>(village)));
  StepFrames(3);
  EXPECT_EQ(Global("found"), 1) << log.Errors();
  EXPECT_EQ(overlay->_cur_village, village);

  engine.Service<ScriptHost>().Run("kind = 'hall'", "probe");
  // Emptied so that the list below holds nothing but the hall's dialog call.
  DialogRecorder::Current().Clear();
  runner->Play(MakeRef<StoryContext>("open", nullptr, Handle<MapAssetDefine>(hall)));
  StepFrames(3);
  ASSERT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"DaDianDlg.ShowUp(handle)"});
  // The dialog must receive this very hall, not just some building.
  EXPECT_EQ(DialogRecorder::Current().Calls()[0].Argument<Handle<BuildingDefine>>(0), hall);

  // A story that no map asset started has none to give.
  runner->Play(MakeRef<StoryContext>("open"));
  // "kind" is still "hall" here. "found" was 1 after the earlier runs, so reading 0 also proves
  // that this story ran.
  StepFrames(3);
  EXPECT_EQ(Global("found"), 0);
}

TEST_F(StoryMapLinksTest, AScriptSetsTheDayClock) {
  // The day clock is not part of the fixture, so it has to exist before the script sets it.
  auto clock = engine.CreateObject("clock")->AddComponent<DynamicObjectManager>();
  Scripts({{"dawn", "self.data:SetClock(6, 30, 15)"}});
  runner->Play("dawn", nullptr);
  StepFrames(3);
  // 6:30:15 is 21600 + 1800 + 15 = 23415 seconds.
  EXPECT_FLOAT_EQ(clock->GetClockInSeconds(), 6 * 3600 + 30 * 60 + 15);
}

TEST_F(StoryMapLinksTest, AnNpcIsFoundWithTheModelItHas) {
  auto npc = engine.CreateObject("npc")->AddComponent<NpcDefine>();
  npc->_uni_id = 1001;
  units->_all_units.Set(1001, npc);
  Handle<UnitModelControl> model;
  // The result says whether the NPC exists, and the model comes back separately through the second
  // argument. A true result therefore does not promise a model, and callers must check the handle
  // too.
  EXPECT_TRUE(stories::FindNpcModel(1001, model));
  EXPECT_FALSE(model);  // found, without a model
  npc->_unit_model = engine.CreateObject("model")->AddComponent<UnitModelControl>();
  EXPECT_TRUE(stories::FindNpcModel(1001, model));
  EXPECT_EQ(model, npc->_unit_model);
  EXPECT_FALSE(stories::FindNpcModel(1002, model));
}

TEST_F(StoryMapLinksTest, AStoryMovesNpcsAndItsEndPutsBackWhatWasNotSaved) {
  // Index 0 is NPC 1001, whose move is saved, and index 1 is NPC 1002, whose move is not.
  std::vector<Handle<UnitModelControl>> models;
  for (int32_t id : {1001, 1002}) {
    auto npc = engine.CreateObject("npc")->AddComponent<NpcDefine>();
    npc->_uni_id = id;
    units->_all_units.Set(id, npc);
    auto model_object = engine.CreateObject("model", &npc->GetTransform());
    npc->_unit_model = model_object->AddComponent<UnitModelControl>();
    npc->_unit_model->_model_collider = model_object->AddComponent<BoxCollider>();
    // Both start at the same local position, so what differs at the end comes from the save flag
    // alone.
    npc->_unit_model->GetTransform().SetLocalPosition({1, 0, 1});
    models.push_back(npc->_unit_model);
  }
  // The second GetNpc(1001) sees the flag set through the first, so both calls share one state.
  // Asking for 3 after setting 1 must fail: 3 is the bits 1 and 2, and a partial match is not
  // enough. Only 1001 gets a flag; 1002 is moved without one.
  Scripts({{"npcs", R"(
    local stage = self.stage
    local kept = stage:GetNpc(1001)
    kept:SetSaveFlags(1)
    shared = stage:GetNpc(1001):HaveSetSaveFlag(1) and 1 or 0
    both = kept:HaveSetSaveFlag(3) and 1 or 0
    kept:SetPosition(5, 0, 5)
    local back = stage:GetNpc(1002)
    back:SetPosition(7, 0, 7)
    self.camera:SetFollowTarget(back)
    coroutine.yield(Wait.Seconds(1)))"}});
  runner->Play("npcs", nullptr);
  StepFrames(2);
  EXPECT_EQ(Global("shared"), 1);
  EXPECT_EQ(Global("both"), 0);
  // An NPC taken onto the stage loses its collider while the story runs.
  EXPECT_FALSE(models[0]->_model_collider->Enabled());
  EXPECT_EQ(runner->_camera_follow->_target, Handle<Transform>(&models[1]->GetTransform()));
  // Passes the script's 1 s wait, so the story ends by itself and its clean-up runs.
  StepSeconds(1.5f);
  ASSERT_FALSE(runner->IsPlaying());
  // The saved NPC stays at (5, 0, 5), while the other returns from (7, 0, 7) to (1, 0, 1). The
  // colliders come back for both, since the flag used here keeps the position alone.
  EXPECT_EQ(models[0]->GetTransform().LocalPosition(), Vector3(5, 0, 5));
  EXPECT_EQ(models[1]->GetTransform().LocalPosition(), Vector3(1, 0, 1));
  EXPECT_TRUE(models[0]->_model_collider->Enabled());
  EXPECT_TRUE(models[1]->_model_collider->Enabled());
}

}  // namespace
}  // namespace brevink
