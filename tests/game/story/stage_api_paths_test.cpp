// What a story script does with the stage and the camera: actors made, moved and removed, the party's models
// moved and put back at the story's end, the camera posed, tweened and handed between the story's follow
// point and the map's; and what a failed look-up or a missing argument leaves behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/core/behaviours/followers.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/map/world/village_test_scenes.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/resources.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

constexpr float kNear = 0.02f;

// Compares axis by axis without wrapping, so Euler angles passed here must not lie near 0 or 360,
// where 359.9 and 0 would count as far apart. Use Folded for those.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kNear) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// An angle folded into (-180, 180], for comparing Euler angles.
float Folded(float degrees) {
  // fmod keeps the sign and leaves a value between -360 and 360, so one turn added or taken away
  // is enough: 350 becomes -10, -270 becomes 90, and -180 becomes 180.
  float folded = std::fmod(degrees, 360.0f);
  if (folded > 180) folded -= 360;
  if (folded <= -180) folded += 360;
  return folded;
}

// Adds to the story world one actor prefab, a map with a follow point and village 3001, and
// helpers that find actors on the stage and make party models. The party starts empty; a test that
// needs one calls PartyModel before it plays its story.
class StageApiPathsTest : public StoryFixture {
 protected:
  StageApiPathsTest() {
    // Scripts ask for this prefab as "Actors/Crane", its path under the resource root without the
    // extension.
    folder.Write("Actors/Crane.json", R"({"name": "Crane"})");
    engine.Service<Resources>().SetRoot(folder.Path());
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->SetEnabled(false);  // only its follow point, villages and party are used
    map->_map_cam_follow = engine.CreateObject("map follow")->AddComponent<FixedFollow>();
    village = MakeVillage(engine, 3001);
    map->_map_villages = {village};
  }

  /// The actor object of that name on the stage, none when there is none.
  Handle<GameObject> OnStage(const std::string& name) {
    // Looks at the stage's direct children only and gives the first match, so actors in one test
    // need different names.
    for (int i = 0; i < runner->_stage_p->ChildCount(); ++i) {
      GameObject& object = runner->_stage_p->Child(i).Object();
      if (object.Name() == name) return Handle<GameObject>(&object);
    }
    return {};
  }

  /// A party model on the map at `position`, with a collider on and a body under its look-at pivot.
  Handle<UnitModelControl> PartyModel(const std::string& name, const Vector3& position) {
    Handle<GameObject> object = engine.CreateObject(name);
    Handle<UnitModelControl> model = object->AddComponent<UnitModelControl>();
    model->_model_collider = object->AddComponent<BoxCollider>();
    model->_sub_look_at = Handle<Transform>(&engine.CreateObject("look at", &object->Transform())->Transform());
    model->_unit_total = Handle<Transform>(&engine.CreateObject("body", &object->Transform())->Transform());
    // The pivot is turned by 45 degrees while the body stays at 0, so a test can tell which of the
    // two a restored angle was taken from.
    model->_sub_look_at->SetLocalEulerAngles({0, 45, 0});
    object->Transform().SetLocalPosition(position);
    model->_target_pos = position;  // standing
    // The order of these calls is the party's order: the first model is what GetPlayer gives and
    // is GetPlayers()[1] in Lua.
    map->_player_units.push_back(model);
    return model;
  }

  // Reads -99 until a script has set it. It is a Lua global and keeps its last value after the
  // story ends.
  double Phase() { return Global("phase"); }
  /// Steps until the script reaches `phase`; false when it did not within `seconds`.
  bool StepUntilPhase(double phase, float seconds = 3) {
    // Thirty frames make a second, so the default of 3 seconds allows 90 frames.
    return StepUntil([&] { return Phase() == phase; }, static_cast<int>(seconds * 30));
  }

  TempFolder folder;
  Handle<GlobalMapControl> map;
  Handle<VillageDefine> village;
};

// Starts several tweens at once and samples them halfway and after their end, then uses the handle
// of a removed actor, and last waits on the Async calls one after another.
TEST_F(StageApiPathsTest, ActorsArePosedTweenedAndRemovedAndFailedLookUpsGiveNothing) {
  // `turned` and `plain` differ only in the last argument of MoveBy: 1 moves along the actor's own
  // axes, 0 along the world's. The calls on `gone` come after a wait, when the object is really
  // off the stage.
  Scripts({{"actors", R"(
    local stage = self.stage
    local posed = stage:NewActor("Actors/Crane", "posed")
    posed:SetPosition(1, 2, 3)
    posed:SetRotation(0, 90, 0)
    stage:NewActor("Actors/Crane", "walker"):MoveTo(4, 0, 0, 1, 21)
    local turned = stage:NewActor("Actors/Crane", "turned")
    turned:SetRotation(0, 90, 0)
    turned:MoveBy(0, 0, 2, 1, 21, 1)
    local plain = stage:NewActor("Actors/Crane", "plain")
    plain:SetRotation(0, 90, 0)
    plain:MoveBy(0, 0, 2, 1, 21, 0)
    stage:NewActor("Actors/Crane", "spinner"):RotateTo(0, 120, 0, 1, 21)
    local gone = stage:NewActor("Actors/Crane", "gone")
    stage:DestroyActor(gone)
    stage:DestroyActor(nil)
    lost = stage:FindActor("gone") == nil and 1 or 0
    asset = stage:GetMapAsset(3001) == nil and 1 or 0
    phase = 1
    coroutine.yield(Wait.Seconds(1.5))
    gone:SetPosition(9, 9, 9)
    gone:MoveTo(9, 9, 9, 1, 21)
    gone:RotateTo(0, 9, 0, 1, 21)
    self.camera:SetFollowTarget(gone)
    phase = 2
    coroutine.yield(posed:MoveByAsync(0, 1, 0, 1, 21, 0))
    phase = 3
    coroutine.yield(posed:RotateToAsync(0, 0, 0, 0.5, 21))
    phase = 4
    coroutine.yield(Wait.Seconds(0.5))
    stage:DestroyAllActors()
    phase = 5
    coroutine.yield(Wait.Seconds(1)))"}});
  runner->Play("actors", nullptr);
  StepSeconds(0.5f);
  ASSERT_EQ(Phase(), 1) << log.Errors();
  for (const char* name : {"posed", "walker", "turned", "plain", "spinner"}) ASSERT_TRUE(OnStage(name)) << name;
  ExpectNear(OnStage("posed")->Transform().Position(), {1, 2, 3});
  EXPECT_NEAR(OnStage("posed")->Transform().EulerAngles().y, 90, 0.1f);
  // The walker goes 4 units in one second, so after half a second x is about 2. The wide tolerance
  // takes in the frame or so before the tween starts.
  EXPECT_NEAR(OnStage("walker")->Transform().Position().x, 2, 0.2f);  // halfway, linear
  EXPECT_FALSE(OnStage("gone"));
  EXPECT_EQ(Global("lost"), 1);
  // The id belongs to a village, which is found but cannot be given as a map asset. That is why
  // two errors are logged, one for the type and one for the id.
  EXPECT_EQ(Global("asset"), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find actor for name: gone"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unsupported map asset type: Village"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find map asset for id: 3001"));
  // The errors so far were expected. With them gone, the empty log checked in phase 2 speaks only
  // for the calls on the removed actor.
  log.Clear();

  // This lands after the one-second tweens have ended but before the script's 1.5 s wait is over,
  // so nothing has moved `posed` yet.
  StepSeconds(0.8f);
  ASSERT_EQ(Phase(), 1);
  ExpectNear(OnStage("walker")->Transform().Position(), {4, 0, 0});
  // Turned a quarter round, its own forward is the world's +x.
  ExpectNear(OnStage("turned")->Transform().Position(), {2, 0, 0});
  // The same quarter turn as above, but with world axes: the 2 units stay on z.
  ExpectNear(OnStage("plain")->Transform().Position(), {0, 0, 2});
  EXPECT_NEAR(OnStage("spinner")->Transform().EulerAngles().y, 120, 0.1f);

  // The node versions wait for their tween.
  StepSeconds(0.5f);
  ASSERT_EQ(Phase(), 2);
  // The removed actor's handle still answers, acting on nothing.
  EXPECT_FALSE(runner->_camera_follow->_target);
  EXPECT_EQ(log.Errors(), "");
  // The one-second move is still running, so the script has not got past its yield. Had
  // MoveByAsync returned at once, the phase would already be 3.
  StepSeconds(0.7f);
  EXPECT_EQ(Phase(), 2);
  StepSeconds(0.5f);
  ASSERT_EQ(Phase(), 3);
  // The move is relative: (1, 2, 3) plus (0, 1, 0).
  ExpectNear(OnStage("posed")->Transform().Position(), {1, 3, 3});
  StepSeconds(0.6f);
  ASSERT_EQ(Phase(), 4);
  EXPECT_NEAR(Folded(OnStage("posed")->Transform().EulerAngles().y), 0, 0.1f);
  ASSERT_TRUE(StepUntilPhase(5));
  StepFrames(1);
  // The script still has a wait of one second ahead, so the empty stage below is the work of
  // DestroyAllActors and not of the clean-up at the story's end.
  EXPECT_TRUE(runner->IsPlaying());
  EXPECT_EQ(runner->_stage_p->ChildCount(), 0);
}

// Hands two actors over, one to a village that exists and one to id 99, and compares what is left
// once the story is over.
TEST_F(StageApiPathsTest, AnActorHandedToAVillageOutlivesTheStoryUntilTheVillageReachesItsState) {
  Scripts({{"handed", R"(
    local stage = self.stage
    stage:DestroyActorOnVillageState(stage:NewActor("Actors/Crane", "kept"), 3001, 3)
    stage:DestroyActorOnVillageState(stage:NewActor("Actors/Crane", "stray"), 99, 3)
    coroutine.yield(nil))"}});
  runner->Play("handed", nullptr);
  // The script ends after a single yield, so a few frames are enough to finish it.
  StepFrames(4);
  ASSERT_FALSE(runner->IsPlaying()) << log.Errors();
  StepFrames(2);
  // The stray one's village does not exist: it stayed the story's and went with it.
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find village for id: 99"));
  EXPECT_FALSE(OnStage("stray"));
  ASSERT_TRUE(OnStage("kept"));
  // Time alone must not remove the actor: the village has not changed its state yet.
  StepSeconds(2);
  EXPECT_TRUE(OnStage("kept"));
  // Disable meets the state 3 that the script named. The two seconds after it leave room for a
  // removal that comes later than the change.
  village->SetState(eMapAssetState::Disable, true);
  StepSeconds(2);
  EXPECT_FALSE(OnStage("kept"));
  log.Clear();
}

// The hero ends with no save flags and the second model with flag 1, which keeps its position
// only. Comparing the two after the story shows what is put back and what is kept.
TEST_F(StageApiPathsTest, ThePartyIsSteeredDuringTheStoryAndPutBackAtItsEndExceptWhatWasSaved) {
  Handle<UnitModelControl> hero = PartyModel("hero", {1, 0, 1});
  Handle<UnitModelControl> second = PartyModel("second", {2, 0, 2});
  // Flag 4 is set through one handle and read through another, which shows that both reach the
  // same model. It is then cleared, because a flag left on the hero would change what the story's
  // end restores.
  Scripts({{"party", R"(
    local stage = self.stage
    local hero = stage:GetPlayer()
    hero:SetSaveFlags(4)
    same = stage:GetPlayers()[1]:HaveSetSaveFlag(4) and 1 or 0
    hero:SetSaveFlags(0)
    count = #stage:GetPlayers()
    hero:ShowOrHide(false, 0)
    hero:SetNoReaction(5)
    hero:MoveToTarget(6, 0, 1, 3)
    local second = stage:GetPlayers()[2]
    second:SetSaveFlags(1)
    second:SetPosition(8, 0, 8)
    second:SetModelColliderEnabled(true)
    second:SlowLookAt(2, 0, 10, 100, true)
    phase = 1
    coroutine.yield(Wait.Seconds(1))
    hero:StopWalk()
    hero:ResetMoveSpeed()
    phase = 2
    coroutine.yield(Wait.Seconds(1)))"}});
  runner->Play("party", nullptr);
  StepFrames(3);
  ASSERT_EQ(Phase(), 1) << log.Errors();
  EXPECT_EQ(Global("same"), 1);
  EXPECT_EQ(Global("count"), 2);
  EXPECT_FALSE(hero->IsShowOrHide());
  EXPECT_FALSE(hero->_model_collider->Enabled()) << "a story's models touch no map point";
  EXPECT_TRUE(second->_model_collider->Enabled());
  EXPECT_TRUE(hero->_use_story_move_speed);
  EXPECT_FLOAT_EQ(hero->_story_move_speed, 3);
  // The target is 5 units away and the speed is 3, so the walk needs about 1.7 s. StopWalk comes
  // after one second and catches the hero on the way.
  ExpectNear(hero->_target_pos, {6, 0, 1});
  // SetPosition has to move the walking target as well, or the model would set off back to (2, 0,
  // 2).
  ExpectNear(second->_target_pos, {8, 0, 8});  // set, not walked back from
  EXPECT_GT(hero->_no_reaction, 4.5f);
  // Turned at once towards (2, 0, 10) from (8, 0, 8): a heading of atan2(-6, 2).
  EXPECT_NEAR(Folded(second->_unit_total->LocalEulerAngles().y), -71.57f, 0.1f);

  StepSeconds(1);
  ASSERT_EQ(Phase(), 2);
  EXPECT_FALSE(hero->_use_story_move_speed);
  // Taken by value, so that it still holds the place of the stop when the position is read again
  // half a second later.
  const Vector3 stopped = hero->GetTransform().LocalPosition();
  EXPECT_GT(stopped.x, 1.0f) << "it walked towards its target";
  StepSeconds(0.5f);
  ExpectNear(hero->GetTransform().LocalPosition(), stopped);

  ASSERT_TRUE(StepUntil([&] { return !runner->IsPlaying(); }, 60));
  EXPECT_GT(hero->_no_reaction, 0.8f) << "a second without map-point touches after the story";
  EXPECT_TRUE(hero->IsShowOrHide());
  // The hero had walked away from x = 1 and had no flag set, so it returns to where the story
  // found it.
  ExpectNear(hero->GetTransform().LocalPosition(), {1, 0, 1});
  ExpectNear(second->GetTransform().LocalPosition(), {8, 0, 8});  // its position was saved
  EXPECT_TRUE(hero->_model_collider->Enabled());
  EXPECT_TRUE(second->_model_collider->Enabled());
  // The body takes the angles recorded from the look-at pivot.
  EXPECT_NEAR(hero->_unit_total->LocalEulerAngles().y, 45, 0.1f);
  EXPECT_NEAR(second->_unit_total->LocalEulerAngles().y, 45, 0.1f) << "its turn was not saved";
}

TEST_F(StageApiPathsTest, WithoutAPartyOrAnNpcTheLookUpsLogAndGiveNothing) {
  Scripts({{"nobody", R"(
    local stage = self.stage
    player = stage:GetPlayer() == nil and 1 or 0
    players = #stage:GetPlayers()
    npc = stage:GetNpc(1001) == nil and 1 or 0
    stage:ResetAllUnitModels())"}});
  runner->Play("nobody", nullptr);
  StepFrames(3);
  EXPECT_EQ(Global("player"), 1);
  EXPECT_EQ(Global("players"), 0);
  EXPECT_EQ(Global("npc"), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find player."));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find npc for id: 1001"));
  log.Clear();
}

// Takes the camera through its two modes in turn: first the rig carries it after an actor, then
// the rig is off and the script poses and tweens the camera itself.
TEST_F(StageApiPathsTest, TheCameraFollowsAnActorThroughTheStoryPointAndIsPosedAndTweenedWithoutIt) {
  // 10 differs from the 7 and the 3 that the script sets later, so each change of size can be
  // seen.
  runner->_global_camera->SetOrthographicSize(10);
  // SetFollowTarget(nil) comes straight after the real target and must leave that one in place.
  // The checks of phase 1 rest on this.
  Scripts({{"camera", R"(
    local cam = self.camera
    local stage = self.stage
    local mark = stage:NewActor("Actors/Crane", "mark")
    mark:SetPosition(2, 0, 0)
    cam:SetFollowTarget(mark)
    cam:SetFollowTarget(nil)
    cam:SetFollowOffset(0, 10, -5)
    cam:SetFollowOffsetAdd(0, 1, 0)
    cam:SetFollowRotation(40, 0, 0)
    cam:EnableFollowMode()
    phase = 1
    coroutine.yield(Wait.Seconds(1))
    cam:DisableFollowMode()
    cam:SetPosition(4, 5, 6)
    cam:SetRotation(30, 0, 0)
    cam:SetOrthographicSize(7)
    phase = 2
    coroutine.yield(Wait.Seconds(1))
    cam:AnimateOrthographicSizeTo(3, 1)
    cam:MoveTo(10, 5, 6, 1, 21)
    cam:RotateTo(30, 90, 0, 1, 21)
    phase = 3
    coroutine.yield(Wait.Seconds(1.5))
    phase = 4
    coroutine.yield(cam:MoveByAsync(0, 0, 2, 1, 21, 0))
    phase = 5
    coroutine.yield(cam:RotateToAsync(0, 0, 0, 0.5, 99))
    phase = 6
    coroutine.yield(cam:MoveToAsync(0, 0, 0, 0.5, -1))
    phase = 7
    coroutine.yield(Wait.Seconds(1)))"}});
  Transform& camera = runner->_global_camera->GetTransform();
  runner->Play("camera", nullptr);
  StepSeconds(0.5f);
  ASSERT_EQ(Phase(), 1) << log.Errors();
  EXPECT_TRUE(runner->_auto_cam->Enabled());
  ASSERT_TRUE(OnStage("mark"));
  EXPECT_EQ(runner->_camera_follow->_target, Handle<Transform>(&OnStage("mark")->Transform()));
  // The follow point sits at the actor plus both offsets, and the rig brings the camera there.
  ExpectNear(camera.Position(), {2, 11, -5});
  ExpectNear(camera.EulerAngles(), {40, 0, 0}, 0.1f);

  StepSeconds(1);
  ASSERT_EQ(Phase(), 2);
  EXPECT_FALSE(runner->_auto_cam->Enabled());
  // A rig still at work would have drawn the camera back to the follow point during this second,
  // so the pose also shows that follow mode is off.
  ExpectNear(camera.LocalPosition(), {4, 5, 6});
  ExpectNear(camera.LocalEulerAngles(), {30, 0, 0}, 0.1f);
  EXPECT_FLOAT_EQ(runner->_global_camera->OrthographicSize(), 7);

  StepSeconds(1);
  ASSERT_EQ(Phase(), 3);
  StepSeconds(1.2f);
  ExpectNear(camera.Position(), {10, 5, 6});
  EXPECT_NEAR(camera.EulerAngles().y, 90, 0.1f);
  EXPECT_NEAR(runner->_global_camera->OrthographicSize(), 3, 0.01f);

  StepSeconds(0.5f);
  ASSERT_EQ(Phase(), 4);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "camera api moveby"));
  StepSeconds(1);
  ASSERT_EQ(Phase(), 5);
  // The camera faces +x after its turn of 90 degrees, yet z goes from 6 to 8: with a last argument
  // of 0 the offset is along the world's axes.
  ExpectNear(camera.Position(), {10, 5, 8});
  // Ease numbers outside the list fall back to the default ease: the tweens still arrive in time.
  StepSeconds(0.6f);
  ASSERT_EQ(Phase(), 6);
  EXPECT_NEAR(Folded(camera.EulerAngles().y), 0, 0.1f);
  StepSeconds(0.6f);
  ASSERT_EQ(Phase(), 7);
  ExpectNear(camera.Position(), {0, 0, 0});
  log.Clear();
}

// Plays the same story twice, with the map's follow point and without it. The second run checks
// that a missing point leaves the values of the first run alone.
TEST_F(StageApiPathsTest, TheStoryPointTakesTheMapsFollowPointAndTheRigGoesBackToTheMap) {
  FixedFollow& map_follow = *map->_map_cam_follow;
  // All four settings differ from zero, so one that was not copied shows up in the checks.
  map_follow._offset = {0, 12, -6};
  map_follow._offset_add = {1, 0, 0};
  map_follow.GetTransform().SetLocalPosition({5, 0, 5});
  map_follow.GetTransform().SetLocalEulerAngles({0, 30, 0});
  Scripts({{"sync", R"(
    self.camera:SyncFollowTargetWithGlobalMap()
    phase = 1
    coroutine.yield(Wait.Seconds(1))
    self.camera:RestoreFollowTargetToGlobalMap()
    phase = 2
    coroutine.yield(Wait.Seconds(1)))"}});
  runner->Play("sync", nullptr);
  ASSERT_TRUE(StepUntilPhase(1)) << log.Errors();
  FixedFollow& story = *runner->_camera_follow;
  ExpectNear(story._offset, {0, 12, -6});
  ExpectNear(story._offset_add, {1, 0, 0});
  ExpectNear(story.GetTransform().LocalPosition(), {5, 0, 5});
  ExpectNear(story.GetTransform().LocalEulerAngles(), {0, 30, 0}, 0.1f);
  // Syncing only copies values and leaves the rig off. It is the restore that turns the rig on,
  // aimed at the map's own point and not at the story's copy.
  EXPECT_FALSE(runner->_auto_cam->Enabled());
  ASSERT_TRUE(StepUntilPhase(2));
  EXPECT_TRUE(runner->_auto_cam->Enabled());
  EXPECT_EQ(runner->_auto_cam->Target(), Handle<Transform>(&map_follow.GetTransform()));

  // Without the map's follow point the story point stays as it is and the rig is left with nothing to follow.
  ASSERT_TRUE(StepUntil([&] { return !runner->IsPlaying(); }, 60));
  map->_map_cam_follow = {};
  // A place that the first run did not leave behind, so finding it unchanged proves that nothing
  // was copied.
  story.GetTransform().SetLocalPosition({1, 1, 1});
  runner->Play("sync", nullptr);
  // `phase` still holds 2 from the first run, so this wait for 1 cannot pass before the second run
  // has started.
  ASSERT_TRUE(StepUntilPhase(1));
  ASSERT_TRUE(StepUntilPhase(2));
  EXPECT_FALSE(runner->_auto_cam->Target());
  ExpectNear(story._offset, {0, 12, -6});
  ExpectNear(story.GetTransform().LocalPosition(), {1, 1, 1});
}

TEST_F(StageApiPathsTest, ARoutineThatAStoryStartsRunsPastTheStorysEndUntilAnotherStopsIt) {
  // `ticks` and `ticker` are Lua globals, so they outlive the first story and the second one can
  // stop the routine through them. Stop(nil) must leave the running routine alone.
  Scripts({{"ticker", R"(
    ticks = 0
    ticker = self.coroutine:Start(function()
      while true do
        ticks = ticks + 1
        coroutine.yield(Wait.Seconds(0.1))
      end
    end)
    self.coroutine:Stop(nil)
    coroutine.yield(Wait.Seconds(0.5)))"},
           {"stopper", "self.coroutine:Stop(ticker)"}});
  runner->Play("ticker", nullptr);
  ASSERT_TRUE(StepUntil([&] { return !runner->IsPlaying(); }, 60)) << log.Errors();
  const double at_end = Global("ticks");
  // One tick every 0.1 s through a wait of 0.5 s gives about five. Four allows for waits that end
  // on a frame boundary.
  EXPECT_GE(at_end, 4);
  StepSeconds(0.5f);
  const double later = Global("ticks");
  EXPECT_GE(later, at_end + 4) << "the story's end does not stop it";

  runner->Play("stopper", nullptr);
  StepFrames(3);
  // The count is taken once the stopper has had its frames. Half a second would bring at least
  // four more ticks if the routine were still running.
  const double stopped = Global("ticks");
  StepSeconds(0.5f);
  EXPECT_EQ(Global("ticks"), stopped);
}

}  // namespace
}  // namespace brevink
