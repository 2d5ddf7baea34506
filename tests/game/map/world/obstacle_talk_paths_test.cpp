// Touching an obstacle: without its unlock item the block talk plays and the hero walks back; with it the
// removal talk plays, the effects die down and the server is asked to remove the obstacle, whose state
// alone switches the walls off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/map/world/obstacle_talk_fixture.hpp"
#include "game/map/world/places/map_obstacle_define.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/quests/talk.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

using ObstacleTalkPathsTest = ObstacleTalkFixture;

// Both cases end alike for different reasons: for 6901 the key is missing, while 6902 has no key
// at all, so even five of the item do not help. The hero is stopped, listens, and is then walked
// away from the obstacle's centre.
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
    // Changing the id makes the same obstacle use another table row, so one scene serves both
    // cases.
    obstacle->_uni_id = c.id;
    BagHolds(c.held);
    // Puts the hero back, since the case before sent it walking. The order to go to (9,0,9) gives
    // the touch a walk to break off.
    hero->GetTransform().SetPosition({2, 0, 1});
    hero->MoveToTarget(9, 0, 9);
    EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
    EXPECT_EQ(TalkShown(), c.talk);
    EXPECT_TRUE(map->IsBlockingPlayer());
    EXPECT_FALSE(ui->_allowed_control);
    EXPECT_EQ(hero->_target_pos, Vector3(2, 0, 1));  // stopped where it stands

    // Ending the talk starts the retreat. From (2,0,1), ten units against (0.6,0,0.8) means x = 2
    // - 6 = -4 and z = 1 - 8 = -7.
    EndTalk();
    // Towards the centre is (3,0,4)/5; ten units back against it.
    EXPECT_NEAR(hero->_target_pos.x, -4.0f, 1e-4f);
    EXPECT_NEAR(hero->_target_pos.z, -7.0f, 1e-4f);
    // The hero counts as blocked and input stays off during the retreat; both have to be released
    // by now, or the player could not move again.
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
  // With the key there is no retreat, so the hero is not marked as blocked; only input is held
  // back.
  EXPECT_FALSE(map->IsBlockingPlayer());
  EXPECT_FALSE(ui->_allowed_control);
  EXPECT_EQ(hero->_target_pos, Vector3(2, 0, 1));
  ASSERT_TRUE(sparks->IsEmitting());

  EndTalk();
  // Emission ends at once, but the effects object stays active for about two more seconds, so
  // particles already in the air can die down. The steps below look at it on both sides of that
  // moment, at 1.8 s and at 2.2 s.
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
  // A return to Normal must undo everything the removal did, including the emission that was
  // stopped separately from hiding the effects object.
  obstacle->SetState(eMapAssetState::Normal, false);
  EXPECT_TRUE(obstacle->_points->Object().ActiveSelf());
  EXPECT_TRUE(obstacle->_effects->ActiveSelf());
  EXPECT_TRUE(sparks->IsEmitting());
}

// A reset has to reach the waiting obstacle whether the map lists it directly or it hangs in a
// village's state. Both lists are emptied at the start of a round, so the second round can find it
// only through the village.
TEST_F(ObstacleTalkPathsTest, AResetDuringTheRemovalWaitEndsItWithoutARequest) {
  for (const bool in_village : {false, true}) {
    SCOPED_TRACE(in_village ? "a sub-asset of a village" : "listed among the obstacles");
    map->_map_obstacles.clear();
    map->_map_villages.clear();
    // The reset in the first round destroys the hero, which empties the handle; without a new one
    // the touch would be ignored.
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
    // One second falls inside the wait of about two, so the reset comes while the removal is still
    // pending.
    StepSeconds(1.0f);
    map->OnResetModule();
    ui->OnResetModule();
    // Runs well past the moment the request would have gone out, so a wait that survived the reset
    // would show up here.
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
  // Long enough for the wait to end and the request to be queued; the assertions below make sure
  // of both before the refusal is played.
  StepSeconds(2.2f);
  ASSERT_FALSE(obstacle->_effects->ActiveSelf());
  ASSERT_EQ(CloudSave::Instance()._sending_queue.size(), 1u);
  // The channel ends a refused request with the server's code, and no state comes.
  applier->InvokeActionOver(CloudSave::Instance()._sending_queue.back()->SessionId(), 5);
  EXPECT_TRUE(obstacle->_effects->ActiveSelf());
  EXPECT_TRUE(sparks->IsEmitting());
  EXPECT_TRUE(obstacle->_points->Object().ActiveSelf());

  // The second touch plays the removal talk again, so the refusal must also have ended the pending
  // removal and not just restored the look.
  EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_EQ(TalkShown(), "the seal breaks");
}

// The key is in the bag, so only the missing hero can be the reason for letting the touch pass. No
// talk starts and input stays on; otherwise it would be held back with nobody to finish the scene.
TEST_F(ObstacleTalkPathsTest, WithoutAHeroOnTheMapTheTouchIsIgnored) {
  BagHolds(1);
  map->_player_units.clear();
  EXPECT_EQ(obstacle->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_FALSE(talk->IsTalking());
  EXPECT_TRUE(ui->_allowed_control);
}

}  // namespace
}  // namespace brevink
