/*
 * Checks tweens, which move a value from a start to an end over time, and the typewriter effect,
 * which reveals a label's characters at a given rate. Both advance with the engine's frames, so
 * the tests step fixed amounts of time and compare the value with the one worked out for that
 * moment. Reset calls and zero durations are the exception and take effect without a frame. A
 * finished tween disables itself, and a finished typewriter lifts the limit on visible characters.
 */
#include "platform/widgets/tweener.hpp"

#include <gtest/gtest.h>

#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/typewriter.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class WidgetTweenTest : public EngineFixture {};

TEST_F(WidgetTweenTest, AlphaTweenLatestWins) {
  auto object = engine.CreateObject("fade");
  auto widget = object->AddComponent<Widget>();
  Tweener::Begin<TweenAlpha>(*object, 1.0f, 0.0f);
  // Half of the one-second fade from 1 to 0 has passed, which leaves 0.5.
  StepFrames(5, 0.1f);
  EXPECT_NEAR(widget->Alpha(), 0.5f, 1e-5);
  // Beginning again takes over the existing component and starts from the current alpha, so there
  // is no jump and no second tween pulling the other way.
  auto second = Tweener::Begin<TweenAlpha>(*object, 0.5f, 1.0f);
  EXPECT_EQ(object->GetComponents<TweenAlpha>().size(), 1u);
  EXPECT_NEAR(second->From(), 0.5f, 1e-5);
  StepFrames(10, 0.1f);
  EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
  EXPECT_FALSE(second->Enabled());
}

TEST_F(WidgetTweenTest, ZeroDurationAppliesAtOnceAndPanelsFade) {
  auto object = engine.CreateObject("panel");
  auto panel = object->AddComponent<Panel>();
  bool finished = false;
  // No frame is stepped in this test: with a duration of zero the end value is applied within the
  // call.
  auto tween = Tweener::Begin<TweenAlpha>(*object, 0.0f, 0.25f);
  tween->AddOnFinished([&] { finished = true; });
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.25f);
  tween->SetDuration(0);
  tween->SetFrom(1);
  tween->SetTo(0);
  tween->ResetToBeginning();
  // Applies the end value and reports the finish before returning, for the same reason.
  tween->PlayForward();
  EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
  EXPECT_TRUE(finished);
}

TEST_F(WidgetTweenTest, PositionTweenDelaysEasesAndPingPongsEndlessly) {
  auto object = engine.CreateObject("mover");
  auto tween = object->AddComponent<TweenPosition>();
  tween->SetFrom({0, 0, 0});
  tween->SetTo({100, 0, 0});
  tween->SetDuration(1);
  tween->SetDelay(0.5f);
  tween->SetStyle(eTweenStyle::PingPong);
  tween->SetEase(eTweenEase::EaseInOut);
  tween->ResetToBeginning();
  // Uses up exactly the delay, so the value is still the start.
  engine.Step(0.5f);
  EXPECT_EQ(object->Transform().LocalPosition().x, 0);
  engine.Step(0.5f);  // half-way: in-out sine gives half
  EXPECT_NEAR(object->Transform().LocalPosition().x, 50, 1e-3);
  engine.Step(0.75f);  // 1.25 s into the course: a quarter of the way back
  // At 1.25 s the course has turned and is at 0.75 of the way from the start. The easing is
  // applied to that fraction: 100 × (0.5 + 0.354) is about 85.4.
  EXPECT_NEAR(object->Transform().LocalPosition().x, 100 * (0.5f - 0.5f * std::cos(Pi * 0.75f)), 1e-3);
  EXPECT_FALSE(tween->Forward());
  // Another five seconds are several full courses, yet a ping-pong tween does not finish by
  // itself.
  StepFrames(50, 0.1f);
  EXPECT_TRUE(tween->Enabled());
}

TEST_F(WidgetTweenTest, TweenOnAnInactiveRootStartsWhenActivatedAndCanBeReset) {
  auto root = engine.CreateObject("root");
  auto child = engine.CreateObject("child", &root->Transform());
  root->SetActive(false);
  auto tween = child->AddComponent<TweenScale>();
  tween->SetFrom({1, 1, 1});
  tween->SetTo({2, 2, 2});
  tween->SetDuration(1);
  tween->ResetToBeginning();
  tween->PlayForward();
  // Time that passes while the root is inactive does not count: a single half-second step after
  // activation gives 1.5, half-way, and not the end.
  StepFrames(3, 0.5f);
  EXPECT_EQ(child->Transform().LocalScale(), (Vector3{1, 1, 1}));
  root->SetActive(true);
  StepFrames(1, 0.5f);
  EXPECT_NEAR(child->Transform().LocalScale().x, 1.5f, 1e-5);
  tween->SetEnabled(false);
  StepFrames(3, 0.5f);
  EXPECT_NEAR(child->Transform().LocalScale().x, 1.5f, 1e-5);
  // Writes the start value at once, even though the tween is disabled. PlayForward is then what
  // enables it again.
  tween->ResetToBeginning();
  EXPECT_EQ(child->Transform().LocalScale(), (Vector3{1, 1, 1}));
  tween->PlayForward();
  StepFrames(3, 0.5f);
  EXPECT_EQ(child->Transform().LocalScale(), (Vector3{2, 2, 2}));
  EXPECT_FALSE(tween->Enabled());
}

class TypewriterTest : public EngineFixture {
 protected:
  // The effect is added after the text is set and starts from no visible characters. The text has
  // six characters to show, as the tags do not count.
  TypewriterTest() {
    auto object = engine.CreateObject("text");
    label = object->AddComponent<Label>();
    label->SetOverflow(eLabelOverflow::ResizeFreely);
    label->SetText("[ff0000]abcdef[-]");
    typewriter = object->AddComponent<TypewriterEffect>();
    typewriter->SetCharactersPerSecond(10);
    typewriter->SetOnFinished([this] { ++finished; });
  }
  Handle<Label> label;
  Handle<TypewriterEffect> typewriter;
  int finished = 0;
};

TEST_F(TypewriterTest, ShowsCharactersAtTheRateAndFinishesOnce) {
  EXPECT_EQ(label->VisibleCharacters(), 0);
  StepFrames(3, 0.1f);
  EXPECT_EQ(label->VisibleCharacters(), 3);
  // The new rate applies from here on and not to the time already passed: 3 + 0.1 × 20 = 5, where
  // 0.4 s at 20 would have given 8.
  typewriter->SetCharactersPerSecond(20);
  StepFrames(1, 0.1f);
  EXPECT_EQ(label->VisibleCharacters(), 5);
  StepFrames(1, 0.1f);
  // The next two characters would pass the six there are, so the run ends, and -1 stands for no
  // limit.
  EXPECT_EQ(label->VisibleCharacters(), -1);
  EXPECT_EQ(finished, 1);
  StepFrames(5, 0.1f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, RestartFinishesTheRunItCutsAndEmptyTextFinishes) {
  StepFrames(2, 0.1f);
  // The run is cut at two of six characters. It is still reported as finished before the new one
  // starts from zero.
  typewriter->ResetToBeginning();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(label->VisibleCharacters(), 0);
  typewriter->Finish();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(label->VisibleCharacters(), -1);

  label->SetText("");
  int listed = 0;
  // The entry has its third field alone filled in. Entries in the list are called as well as the
  // callback given to SetOnFinished.
  typewriter->OnFinishedList().push_back({{}, {}, [&] { ++listed; }});
  // The previous run had already finished, so this restart reports nothing for it; the empty text
  // then adds one finish, which makes 3.
  typewriter->ResetToBeginning();
  StepFrames(1, 0.1f);
  EXPECT_EQ(finished, 3);
  EXPECT_EQ(listed, 1);
}

}  // namespace
}  // namespace brevink
