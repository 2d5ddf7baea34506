// Touching an obstacle: without its unlock item the block talk plays and the hero walks back; with it the
// removal talk plays, the effects die down and the server is asked to remove the obstacle, whose state
// alone switches the walls off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/quests/talk.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

/// Obstacle 6901: a wall from (0,0,0) to (10,0,0) around a centre at (5,0,5), with one particle system
/// under its effects; its row names item 777 (type 1, level 2) as the key. The hero stands at (2,0,1).
class ObstacleTalkPathsTest : public ProgressionFixture {
 protected:
  ObstacleTalkPathsTest() {
    MyPlayerPrefs::SetUid(31);  // the walk is recorded per user
    WriteTable("MapObstacle.csv",
               "id,name,block_talk,remove_talk,unlock_item\n"
               "6901,Gate,1000:go away,1000:the seal breaks,1^2^777^1\n"
               "6902,Wall,1000:no key opens this,1000:never,\n");
    EXPECT_TRUE(LoadTable<GlobalMapObstacleTable>("MapObstacle.csv"));
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    ui = engine.CreateObject("map ui")->AddComponent<GlobalMapUIControl>();
    talk = engine.CreateObject("talk")->AddComponent<TalkManager>();

    PlaceHero();

    obstacle = engine.CreateObject("obstacle")->AddComponent<MapObstacleDefine>();
    obstacle->_uni_id = 6901;
    auto centre = engine.CreateObject("centre", &obstacle->GetTransform());
    centre->Transform().SetPosition({5, 0, 5});
    obstacle->_area_center = Handle<Transform>(&centre->Transform());
    auto points = engine.CreateObject("points", &obstacle->GetTransform());
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(10, 0, 0)}) {
      engine.CreateObject("p", &points->Transform())->Transform().SetPosition(p);
    }
    obstacle->_points = Handle<Transform>(&points->Transform());
    obstacle->BuildWalls();
    obstacle->_effects = engine.CreateObject("effects", &obstacle->GetTransform());
    sparks = engine.CreateObject("sparks", &obstacle->_effects->Transform())->AddComponent<ParticleSystem>();
    StepFrames(1);  // the obstacle collects its particle systems
    obstacle->SetState(eMapAssetState::Normal, true);
    log.Clear();
  }

  /// The party's one hero at (2,0,1); a map reset destroys it.
  void PlaceHero() {
    auto hero_root = engine.CreateObject("hero");
    hero = hero_root->AddComponent<UnitModelControl>();
    hero->_unit_total = Handle<Transform>(&engine.CreateObject("body", &hero_root->Transform())->Transform());
    hero_root->Transform().SetPosition({2, 0, 1});
    map->_player_units.push_back(hero);
  }

  /// The bag holds `count` of item 777 of type 1, level 2, and none of anything else.
  static void BagHolds(int32_t count) {
    DialogRecorder::Current().SetAnswer("EquipBag", "GetItemCount", [count](const RecordedCall& call) {
      const bool key = call.Argument<eItemType>(0) == static_cast<eItemType>(1) && call.Argument<int32_t>(1) == 2 &&
                       call.Argument<int32_t>(2) == 777;
      return key ? count : 0;
    });
  }

  std::string TalkShown() const {
    if (!talk->IsTalking()) return "(none)";
    std::string text;
    for (const Ref<TalkContent>& line : talk->_cur_session->_talk_contents) text += line->_content;
    return text;
  }

  /// Ends the talk on screen as its last click would.
  void EndTalk() {
    ASSERT_TRUE(talk->IsTalking());
    Delegate<void()> over = talk->_cur_session->_notify_talk_over;
    talk->_cur_session = nullptr;
    ASSERT_TRUE(over);
    over();
  }

  ~ObstacleTalkPathsTest() override {
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }

  Handle<GlobalMapControl> map;
  Handle<GlobalMapUIControl> ui;
  Handle<TalkManager> talk;
  Handle<UnitModelControl> hero;
  Handle<MapObstacleDefine> obstacle;
  Handle<ParticleSystem> sparks;
};

TEST_F(ObstacleTalkPathsTest, WithoutTheKeyTheBlockTalkPlaysAndTheHeroWalksBackFromTheCentre) {
  struct Case {
    const char* what;
    int32_t id;
    int32_t held;
    const char* talk;
  };
  const Case cases[] = {
      {"the key is not in the bag", 6901, 0, "go away"},
      {"no key opens it", 6902, 5, "no key opens this"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    obstacle->_uni_id = c.id;
    BagHolds(c.held);
    hero->GetTransform().SetPosition({2, 0, 1});
    hero->MoveToTarget(9, 0, 9);
    EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
    EXPECT_EQ(TalkShown(), c.talk);
    EXPECT_TRUE(map->IsBlockingPlayer());
    EXPECT_FALSE(ui->_allowed_control);
    EXPECT_EQ(hero->_target_pos, Vector3(2, 0, 1));  // stopped where it stands

    EndTalk();
    // Towards the centre is (3,0,4)/5; ten units back against it.
    EXPECT_NEAR(hero->_target_pos.x, -4.0f, 1e-4f);
    EXPECT_NEAR(hero->_target_pos.z, -7.0f, 1e-4f);
    StepSeconds(1.1f);
    EXPECT_FALSE(map->IsBlockingPlayer());
    EXPECT_TRUE(ui->_allowed_control);
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(ObstacleTalkPathsTest, TheKeyPlaysTheRemovalTalkThenStopsTheEffectsBeforeAskingTheServer) {
  BagHolds(1);
  hero->MoveToTarget(9, 0, 9);
  EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_EQ(TalkShown(), "the seal breaks");
  EXPECT_FALSE(map->IsBlockingPlayer());
  EXPECT_FALSE(ui->_allowed_control);
  EXPECT_EQ(hero->_target_pos, Vector3(2, 0, 1));
  ASSERT_TRUE(sparks->IsEmitting());

  EndTalk();
  EXPECT_FALSE(sparks->IsEmitting());
  StepSeconds(1.8f);
  EXPECT_FALSE(ui->_allowed_control);  // input stays stopped until the request goes
  EXPECT_TRUE(obstacle->_effects->ActiveSelf());
  EXPECT_TRUE(Sent().empty());
  StepSeconds(0.4f);
  EXPECT_FALSE(obstacle->_effects->ActiveSelf());
  EXPECT_TRUE(ui->_allowed_control);
  EXPECT_EQ(Sent(), std::vector<std::string>{R"(3001 GetMapAsset {"bl":"6901"})"});
  EXPECT_TRUE(obstacle->_points->Object().ActiveSelf());  // the walls hold until the server's state

  obstacle->SetState(eMapAssetState::Disable, false);
  EXPECT_FALSE(obstacle->_points->Object().ActiveSelf());
  EXPECT_FALSE(obstacle->_effects->ActiveSelf());
  obstacle->SetState(eMapAssetState::Normal, false);
  EXPECT_TRUE(obstacle->_points->Object().ActiveSelf());
  EXPECT_TRUE(obstacle->_effects->ActiveSelf());
  EXPECT_TRUE(sparks->IsEmitting());
}

TEST_F(ObstacleTalkPathsTest, AResetDuringTheRemovalWaitEndsItWithoutARequest) {
  for (const bool in_village : {false, true}) {
    SCOPED_TRACE(in_village ? "a sub-asset of a village" : "listed among the obstacles");
    map->_map_obstacles.clear();
    map->_map_villages.clear();
    if (!hero) PlaceHero();
    if (in_village) {
      auto village = engine.CreateObject("village")->AddComponent<VillageDefine>();
      auto state = engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>();
      state->_sub_assets = {obstacle};
      village->_states = {state};
      map->_map_villages.push_back(village);
    } else {
      map->_map_obstacles.push_back(obstacle);
    }
    BagHolds(1);
    ASSERT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
    EndTalk();
    StepSeconds(1.0f);
    map->OnResetModule();
    ui->OnResetModule();
    StepSeconds(3.0f);
    // The next account finds the obstacle as it was placed: effects on, input free, nothing asked for.
    EXPECT_TRUE(obstacle->_effects->ActiveSelf());
    EXPECT_TRUE(sparks->IsEmitting());
    EXPECT_TRUE(obstacle->_points->Object().ActiveSelf());
    EXPECT_TRUE(ui->_allowed_control);
    EXPECT_TRUE(Sent().empty());
  }
}

TEST_F(ObstacleTalkPathsTest, ARefusedRemovalShowsTheStandingWallAgainAndTheKeyCanTryOnceMore) {
  auto applier = engine.CreateObject("applier")->AddComponent<NetworkDataManager>();
  BagHolds(1);
  ASSERT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EndTalk();
  StepSeconds(2.2f);
  ASSERT_FALSE(obstacle->_effects->ActiveSelf());
  ASSERT_EQ(CloudSave::Instance()._sending_queue.size(), 1u);
  // The channel ends a refused request with the server's code, and no state comes.
  applier->InvokeActionOver(CloudSave::Instance()._sending_queue.back()->SessionId(), 5);
  EXPECT_TRUE(obstacle->_effects->ActiveSelf());
  EXPECT_TRUE(sparks->IsEmitting());
  EXPECT_TRUE(obstacle->_points->Object().ActiveSelf());

  EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_EQ(TalkShown(), "the seal breaks");
}

TEST_F(ObstacleTalkPathsTest, WithoutAHeroOnTheMapTheTouchIsIgnored) {
  BagHolds(1);
  map->_player_units.clear();
  EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_FALSE(talk->IsTalking());
  EXPECT_TRUE(ui->_allowed_control);
}

}  // namespace
}  // namespace brevink
