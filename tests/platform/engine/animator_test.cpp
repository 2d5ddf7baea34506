/*
 * Drives an Animator through a small state machine loaded from JSON and checks which state it is
 * in after frames have run. Parameters and triggers set on the animator are weighed against the
 * transitions when a frame is stepped, while Play changes the state at once. The fixture writes
 * the controller and a template that refers to it, so the resource root has to be set before the
 * template is loaded.
 */
#include <gtest/gtest.h>

#include "platform/engine/animator.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class AnimatorTest : public EngineFixture {
 protected:
  AnimatorTest() {
    engine.Service<Resources>().SetRoot(folder.Path());
    // Idle comes first and is the starting state. A transition without "_from" also applies
    // outside Idle, which is how Attack is reached from Run below.
    folder.Write("Anim/Unit.json", R"({"type": "RuntimeAnimatorController",
      "_states": ["Idle", "Run", "Attack", "Dead"],
      "_parameters": [{"_name": "Speed", "_kind": "Float"}, {"_name": "Attack", "_kind": "Trigger"},
                      {"_name": "Dead", "_kind": "Bool"}],
      "_transitions": [{"_to": "Dead", "_parameter": "Dead"},
                       {"_from": "Idle", "_to": "Run", "_parameter": "Speed", "_threshold": 0.1},
                       {"_to": "Attack", "_parameter": "Attack"}]})");
    folder.Write("Unit/Model.json", R"({"name": "Model", "components": [
      {"type": "Animator", "_controller": "@Anim/Unit"}]})");
    animator = engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Unit/Model"))->GetComponent<Animator>();
  }

  TempFolder folder;
  Handle<Animator> animator;
};

TEST_F(AnimatorTest, AnimatorWithoutControllerIgnoresWhatItIsTold) {
  auto bare = engine.CreateObject("Bare")->AddComponent<Animator>();
  EXPECT_FALSE(bare->HasController());
  bare->SetTrigger("Attack");
  bare->SetFloat("Speed", 3);
  bare->Play("Idle");
  StepFrames(2);
  EXPECT_FALSE(bare->IsTriggerSet("Attack"));
  EXPECT_FLOAT_EQ(bare->GetFloat("Speed"), 0);
  EXPECT_EQ(bare->CurrentState(), "");
  // Without a controller the calls are dropped silently, unlike unknown names on an animator that
  // has one, which are logged as warnings.
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnimatorTest, ParametersMoveBetweenStatesAndTriggersAreUsedUp) {
  ASSERT_TRUE(animator->HasController());
  EXPECT_EQ(animator->CurrentState(), "Idle");
  animator->SetFloat("Speed", 1);
  StepFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Run");

  animator->SetTrigger("Attack");
  EXPECT_TRUE(animator->IsTriggerSet("Attack"));
  StepFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Attack");
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  StepFrames(1);
  // Taking the transition used up the trigger, and Speed, still 1, leads to Run from Idle alone,
  // so nothing moves the animator on.
  EXPECT_EQ(animator->CurrentState(), "Attack");

  animator->SetTrigger("Attack");
  animator->ResetTrigger("Attack");
  animator->Play("Idle");  // at once, before any frame
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(animator->StateTime(), 0);
  // Speed is still 1 from above; left so, the next frame would go from Idle to Run and hide
  // whether the reset trigger was really gone.
  animator->SetFloat("Speed", 0);
  StepFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Idle");

  animator->SetBool("Dead", true);
  StepFrames(3);
  EXPECT_EQ(animator->CurrentState(), "Dead");
  EXPECT_GT(animator->StateTime(), 0);  // a standing condition does not re-enter its state
}

TEST_F(AnimatorTest, UnknownNamesAreWarnedAboutAndChangeNothing) {
  animator->SetBool("Closed", true);
  animator->SetBool("Speed", true);  // a number, not a flag
  animator->Play("Fly");
  // One warning for the missing parameter, one for setting a Float as a Bool, one for the missing
  // state.
  EXPECT_EQ(log.Count(eLogLevel::Warning), 3);
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FALSE(animator->GetBool("Closed"));
  log.Clear();
}

TEST_F(AnimatorTest, StateSurvivesDeactivationOnlyWhenKept) {
  animator->SetBool("Dead", true);
  animator->Play("Dead");
  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  // By default, switching the object off and on returns to the first state and clears the
  // parameters.
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FALSE(animator->GetBool("Dead"));

  animator->SetKeepStateOnDisable(true);
  animator->SetBool("Dead", true);
  animator->Play("Dead");
  animator->Object().SetActive(false);
  animator->Object().SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Dead");
  EXPECT_TRUE(animator->GetBool("Dead"));
}

TEST_F(AnimatorTest, AnimatorOnObjectNeverActiveTakesParameters) {
  auto prototype = engine.Service<Resources>().LoadTemplate("Unit/Model");
  auto hidden = engine.Instantiate(*prototype);
  hidden->SetActive(false);
  auto copy = engine.Instantiate(*hidden);  // never woken
  auto sleeping = copy->GetComponent<Animator>();
  EXPECT_EQ(sleeping->CurrentState(), "Idle");
  sleeping->SetBool("Dead", true);
  EXPECT_TRUE(sleeping->GetBool("Dead"));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AnimatorTest, SpeedZeroHoldsThePose) {
  animator->SetSpeed(0);
  animator->SetFloat("Speed", 1);
  StepFrames(3);
  // Speed 1 is over the 0.1 threshold, yet at playback speed 0 even the transition waits. The
  // parameter is kept, so the first frame at normal speed takes it.
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_FLOAT_EQ(animator->StateTime(), 0);
  animator->SetSpeed(1);
  StepFrames(1);
  EXPECT_EQ(animator->CurrentState(), "Run");
}

}  // namespace
}  // namespace brevink
