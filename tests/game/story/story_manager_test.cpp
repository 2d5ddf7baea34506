/*
 * Plays whole stories, written as short Lua bodies, through the story runner and checks what is
 * left after a given number of fixed steps. A test loads its scripts, hands them to the runner and
 * steps frames, then reads the current story, the queue, the auto camera, Lua globals or the log.
 * Step counts matter here: several tests pin the exact frame in which a story ends and the next
 * one takes over. Tests that provoke an error or exception entry clear the log as their last act.
 */
#include "game/story/story_manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/behaviours/followers.hpp"
#include "game/quests/talk.hpp"
#include "game/story/stage_apis.hpp"
#include "game/story/story_camera_rig.hpp"
#include "game/story/story_fixture.hpp"

namespace brevink {
namespace {

class StoryManagerTest : public StoryFixture {
 protected:
  // The text is captured by value, so the delegate can run many frames after the call that made
  // it. It also holds the fixture's address and must not outlive the test.
  Delegate<void()> Note(std::string what) {
    return Delegate<void()>::Keyed([this, what] { notes.push_back(what); });
  }

  // Texts of the callbacks that ran, in order. An empty list is how the tests tell that a callback
  // was dropped.
  std::vector<std::string> notes;
};

TEST_F(StoryManagerTest, StoriesPlayInTurnAndTheNextStartsOnlyAfterTheCallbackOfTheFirst) {
  // Both bodies append to one Lua global, which outlives a story. The fallback to an empty text
  // lets either run first, so a wrong order would read "ba" instead of raising an error.
  Scripts(
      {{"first", "order = (order or '') .. 'a'\ncoroutine.yield(nil)"}, {"second", "order = (order or '') .. 'b'"}});
  runner->Play("first", Note("first over"));
  runner->Play("second", Delegate<void()>::Keyed([this] { notes.push_back("second over"); }));
  EXPECT_TRUE(runner->IsPlaying());
  EXPECT_TRUE(runner->IsStoryPlayingOrInQueue("second"));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "wait for current story session complete first..."));

  StepFrames(3);  // first: runs to its yield, passes the empty yield, ends
  EXPECT_EQ(notes, std::vector<std::string>({"first over"}));
  // The hand-over needs no extra frame: by the step in which the callback has run, the second
  // story is already the current one.
  EXPECT_EQ(runner->_cur_story->GetStoryId(), "second");
  StepFrames(3);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_EQ(GlobalText("order"), "ab");
  EXPECT_EQ(notes, std::vector<std::string>({"first over", "second over"}));
}

TEST_F(StoryManagerTest, AStoryAskedForByACallbackWaitsUntilTheCurrentOneIsCleared) {
  Scripts({{"first", ""}, {"second", "coroutine.yield(nil)"}});
  // The callback runs while the first story is still current, so this request must be queued and
  // not started on the spot. The yield in "second" keeps that story alive long enough to be seen.
  runner->Play("first", Delegate<void()>::Keyed([this] { runner->Play("second", nullptr); }));
  StepFrames(2);
  ASSERT_TRUE(runner->IsPlaying());
  EXPECT_EQ(runner->_cur_story->GetStoryId(), "second");
}

TEST_F(StoryManagerTest, AMissingScriptIsDroppedWithoutItsCallbackAndTheNextStartsAtOnce) {
  Scripts({{"valid", "coroutine.yield(nil)"}});
  // Pushed straight into the queue, so the bad id is met when the runner takes its next story. The
  // Play below sets that off, and without a single step the runner has passed over "missing" to
  // "valid".
  runner->_story_queue.push_back(MakeRef<StoryContext>("missing", Note("missing over")));
  runner->Play("valid", nullptr);
  ASSERT_TRUE(runner->IsPlaying());
  EXPECT_EQ(runner->_cur_story->GetStoryId(), "valid");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "create StorySession failed:"));
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "cannot create StoryScript for id: missing"));
  StepFrames(5);
  EXPECT_TRUE(notes.empty());
  log.Clear();
}

TEST_F(StoryManagerTest, StoryIdsThatAreNoClassNameAreNeverLookedUp) {
  Scripts({});
  EXPECT_FALSE(runner->CheckStoryExist("../GameEngineHotFix"));
  EXPECT_FALSE(runner->CheckStoryExist("a.b"));
  EXPECT_FALSE(runner->CheckStoryExist(""));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "story id is not a script class name: ../GameEngineHotFix"));
  log.Clear();
}

TEST_F(StoryManagerTest, AScriptWithoutYieldsEndsAtItsSecondStepAndGivesTheCameraBack) {
  Scripts({{"empty", ""}});
  runner->Play("empty", Note("over"));
  // The camera is taken inside Play, before the first step.
  EXPECT_FALSE(runner->_auto_cam->Enabled());
  EXPECT_EQ(runner->_auto_cam->Target(), Handle<Transform>(&runner->_camera_follow->GetTransform()));
  // The first step runs the body to its end, yet the story still counts as playing. The second
  // step finds it finished, runs the callback and enables the auto camera again.
  StepFrames(1);
  EXPECT_TRUE(runner->IsPlaying());
  StepFrames(1);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_TRUE(runner->_auto_cam->Enabled());
  EXPECT_EQ(notes, std::vector<std::string>({"over"}));
}

TEST_F(StoryManagerTest, AScriptThatRaisesEndsNormallyAndItsCallbackRuns) {
  // The error comes after a yield, so it strikes a story already under way and not its creation.
  Scripts({{"broken", "coroutine.yield(nil)\nerror('the crane is not here')"}});
  runner->Play("broken", Note("over"));
  StepFrames(4);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_TRUE(runner->_auto_cam->Enabled());
  EXPECT_EQ(notes, std::vector<std::string>({"over"}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "StoryScript node enumerator move next error: "));
  log.Clear();
}

TEST_F(StoryManagerTest, AnErrorInTheCallbackIsLoggedAndTheNextStoryStillStarts) {
  Scripts({{"first", ""}, {"second", "coroutine.yield(nil)"}});
  runner->Play("first", Delegate<void()>::Keyed([] { throw Error("callback failed"); }));
  runner->Play("second", nullptr);
  // Two steps are what a body without yields needs. The throw must not cost the second story its
  // start in that same step.
  StepFrames(2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "error when invoke on story over callback."));
  ASSERT_TRUE(runner->IsPlaying());
  EXPECT_EQ(runner->_cur_story->GetStoryId(), "second");
  log.Clear();
}

TEST_F(StoryManagerTest, ResetInMidStoryDropsEveryCallbackAndGivesTheCameraBack) {
  Scripts({{"long", "coroutine.yield(Wait.Seconds(10))"}, {"queued", ""}});
  runner->Play("long", Note("long over"));
  runner->Play("queued", Note("queued over"));
  // Three frames are 0.1 s, far inside the 10 s wait, so the reset meets a running story and a
  // queued one.
  StepFrames(3);
  talk->ShowTalk(std::vector<Ref<TalkContent>>{TalkContent::InitTalk(0, "k")}, nullptr, true);
  runner->OnResetModule();
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_TRUE(runner->_story_queue.empty());
  EXPECT_TRUE(runner->_auto_cam->Enabled());
  // Time for a late callback to show itself; neither story may report that it is over.
  StepSeconds(1);
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(talk->IsPanelShown());  // the runner leaves the talk panel to the talk's own reset
}

TEST_F(StoryManagerTest, EmptyYieldsPassOneStepAndOtherValuesAreIgnoredWithAWarning) {
  Scripts({{"odd", "coroutine.yield(nil)\nsteps = 1\ncoroutine.yield(42)\nsteps = 2"}});
  runner->Play("odd", nullptr);
  // Step one stops at the empty yield, so the global is still unset and reads -99. Step two sets 1
  // and yields 42, which is logged and costs one step like an empty yield. Step three sets 2.
  StepFrames(1);
  EXPECT_EQ(Global("steps"), -99);
  StepFrames(1);
  EXPECT_EQ(Global("steps"), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Warning, "unsupported yield return object type: number"));
  StepFrames(1);
  EXPECT_EQ(Global("steps"), 2);
}

TEST_F(StoryManagerTest, AWaitHoldsTheStoryForItsTime) {
  Scripts({{"wait", "coroutine.yield(Wait.Seconds(2))\ndone = 1"}});
  runner->Play("wait", nullptr);
  // Checked at 1.9 s and 2.2 s, on both sides of the 2 s wait. The margins leave room for the
  // frames the runner spends on starting and resuming the script.
  StepSeconds(1.9f);
  EXPECT_EQ(Global("done"), -99);
  StepSeconds(0.3f);
  EXPECT_EQ(Global("done"), 1);
}

TEST_F(StoryManagerTest, ADestroyTriggerWithoutAMapAssetFiresAtTheNextStep) {
  Scripts({});
  auto actor = MakeRef<stories::ActorApi>();
  actor->_game_object = engine.CreateObject("crane");
  // With a null asset there is no state to wait for, so the trigger fires although nothing ever
  // became Disable. Firing destroys the actor's object and takes the trigger off the list.
  runner->AddDestroyTrigger(nullptr, actor, eMapAssetState::Disable);
  StepFrames(1);
  EXPECT_FALSE(actor->_game_object);
  EXPECT_TRUE(runner->_destroy_triggers.empty());
}

}  // namespace
}  // namespace brevink
