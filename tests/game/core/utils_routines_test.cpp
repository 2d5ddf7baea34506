/*
 * Runs the routine helpers, the cancellation flag and the time scale wrapper on a test engine,
 * frame by frame. The routine tests start CountFrames, whose shared counter shows how far it ran,
 * then stop it and step again to see the count stand still. A routine handle reads as true while
 * its routine lives and as false once it has stopped or the handle was cleared.
 */
#include <gtest/gtest.h>

#include "game/core/my_time_scale.hpp"
#include "game/core/nested_routine.hpp"
#include "game/core/routine_cancellation.hpp"
#include "game/core/utils.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

/// Counts its frames until stopped.
Routine CountFrames(std::shared_ptr<int> frames) {
  // The count rises before the first wait, so starting the routine already adds one: started and
  // then stepped twice, it stands at 3.
  for (;;) {
    ++*frames;
    co_await NextFrame();
  }
}

class RoutineUtilsTest : public EngineFixture {
 protected:
  RoutineUtilsTest() { utils = engine.CreateObject("utils")->AddComponent<Utils>(); }
  Handle<Utils> utils;
  std::shared_ptr<int> frames = std::make_shared<int>(0);
};

TEST_F(RoutineUtilsTest, ANegativeTimeScaleIsRememberedAsZeroWhileTheEngineGetsItAsGiven) {
  EXPECT_FLOAT_EQ(MyTimeScale::internalTimeScale(), 1);
  MyTimeScale::timeScale(2);
  EXPECT_FLOAT_EQ(MyTimeScale::internalTimeScale(), 2);
  EXPECT_FLOAT_EQ(engine.Time().TimeScale(), 2);

  // Here the two sides part: the wrapper remembers 0 for the -1, while the engine keeps 2 and logs
  // one error.
  MyTimeScale::timeScale(-1);
  EXPECT_FLOAT_EQ(MyTimeScale::internalTimeScale(), 0);
  EXPECT_FLOAT_EQ(engine.Time().TimeScale(), 2);  // the engine refuses a negative scale by its own rule
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  log.Clear();
}

TEST_F(RoutineUtilsTest, StopRoutineClearsTheHandleAndStopsOnlyOnALiveRunner) {
  RoutineHandle empty;
  Utils::StopRoutine_(empty);
  EXPECT_FALSE(empty);

  RoutineHandle running = Utils::StartRoutine_(CountFrames(frames));
  EXPECT_TRUE(running);
  StepFrames(2);
  Utils::StopRoutine_(running);
  EXPECT_FALSE(running);
  StepFrames(2);
  EXPECT_EQ(*frames, 3);

  auto other = engine.CreateObject("other")->AddComponent<Utils>();
  RoutineHandle orphan = other->StartRoutine(CountFrames(frames));
  // A second handle to the same routine separates two effects: the call empties orphan, while kept
  // turns false because the runner was destroyed.
  RoutineHandle kept = orphan;
  auto runner = Handle<Component>(other);
  DestroyImmediate(other->Object());
  Utils::StopRoutine_(runner, orphan);
  EXPECT_FALSE(orphan.State().lock());
  EXPECT_FALSE(kept);  // stopped with its runner, not by the call
}

TEST_F(RoutineUtilsTest, NestedRoutinesStopTogetherAndTheListCanBeReused) {
  NestedRoutine nested;
  nested.Setup(utils);
  auto first = nested.Start(CountFrames(frames));
  auto second = nested.Start(CountFrames(frames));
  StepFrames(1);
  EXPECT_EQ(*frames, 4);

  // The second call meets a list that is already stopped and must change nothing.
  nested.StopAll();
  nested.StopAll();
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  StepFrames(1);
  EXPECT_EQ(*frames, 4);

  // The start adds one to the 4 and the frame another, giving 6; the stopped pair adds nothing.
  auto third = nested.Start(CountFrames(frames));
  StepFrames(1);
  EXPECT_TRUE(third);
  EXPECT_EQ(*frames, 6);
}

TEST_F(RoutineUtilsTest, CancellationIsForGoodAndAbortsOnRequest) {
  RoutineCancellation cancellation;
  EXPECT_FALSE(cancellation.IsCancellationRequested());
  EXPECT_NO_THROW(cancellation.AbortIfCancellationRequested());
  cancellation.Cancel();
  EXPECT_TRUE(cancellation.IsCancellationRequested());
  EXPECT_THROW(cancellation.AbortIfCancellationRequested(), OperationCancelledError);
}

}  // namespace
}  // namespace brevink
