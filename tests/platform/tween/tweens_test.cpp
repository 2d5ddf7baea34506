#include "platform/tween/tweens.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/error.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tween_arguments.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

constexpr float Frame = 0.25f;  // a quarter of a second keeps the expected values exact
constexpr float Near = 1e-5f;

TweenOptions Linear(float duration, float delay = 0.0f) {
  TweenOptions options;
  options.duration = duration;
  options.delay = delay;
  options.ease = eEase::Linear;
  return options;
}

/// Stands in for a material colour or a player's volume.
struct Painted {
  Color color = color::White;
  float volume = 1.0f;
  std::vector<TweenAccess<Color>> Colors() {
    return {{[this] { return color; }, [this](const Color& value) { color = value; }}};
  }
  TweenAccess<float> Volume() {
    return {[this] { return volume; }, [this](const float& value) { volume = value; }};
  }
};

/// Receives values by method name.
class Gauge : public Component {
 public:
  static void Describe(Type<Gauge>& type) { type.Method("OnValue", &Gauge::OnValue); }
  void OnValue(float value) { values.push_back(value); }
  std::vector<float> values;
};

class TweensTest : public EngineFixture {
 protected:
  void Step(int frames) { StepFrames(frames, Frame); }
  Transform& TransformOf(const Handle<GameObject>& object) { return object->Transform(); }

  Tweens& tweens = engine.Service<Tweens>();
  Handle<GameObject> box = engine.CreateObject("box");
  std::vector<std::string> journal;
};

TEST_F(TweensTest, MoveToAdvancesWithTheFramesAndCompletesOnceOnTheTarget) {
  TweenOptions options = Linear(1.0f);
  options.on_complete = [this] { journal.push_back("complete"); };
  tweens.MoveTo(*box, {4, 0, -8}, options);
  Step(1);
  EXPECT_NEAR(TransformOf(box).Position().x, 1.0f, Near);
  Step(2);
  EXPECT_NEAR(TransformOf(box).Position().z, -6.0f, Near);
  EXPECT_TRUE(journal.empty());
  Step(1);
  EXPECT_EQ(TransformOf(box).Position(), Vector3(4, 0, -8));
  Step(3);
  EXPECT_EQ(journal, std::vector<std::string>{"complete"});
  EXPECT_EQ(tweens.Count(), 0);
  EXPECT_TRUE(box->GetComponents<Tween>().empty());
}

TEST_F(TweensTest, ZeroDurationAppliesTheEndValueAtOnce) {
  TweenOptions options = Linear(0.0f);
  options.on_complete = [this] { journal.push_back("complete"); };
  const Handle<Tween> handle =
      tweens.Value(*box, 0, 7, [this](int value) { journal.push_back(std::to_string(value)); }, options);
  EXPECT_FALSE(handle);
  EXPECT_EQ(journal, (std::vector<std::string>{"7", "complete"}));
  tweens.ScaleTo(*box, {2, 2, 2}, Linear(0.0f));
  EXPECT_EQ(TransformOf(box).LocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweensTest, ValueTweenReportsEveryStepThenCompletes) {
  TweenOptions options = Linear(1.0f);
  options.on_complete = [this] { journal.push_back("complete"); };
  tweens.Value(*box, 0, 10, [this](int value) { journal.push_back(std::to_string(value)); }, options);
  Step(5);
  // 2.5 and 7.5 round to the nearest integer away from zero.
  EXPECT_EQ(journal, (std::vector<std::string>{"3", "5", "8", "10", "complete"}));
}

TEST_F(TweensTest, QueuedMovesOnOneObjectBothRunFromWhereTheLastOneLeftIt) {
  // Out by 0.5 over half a second, then back after a delay of a second, over half a second.
  tweens.MoveLocalAxis(*box, eTweenAxis::X, 0.5f, Linear(0.5f));
  tweens.MoveLocalAxis(*box, eTweenAxis::X, 0.0f, Linear(0.5f, 1.0f));
  Step(2);
  EXPECT_NEAR(TransformOf(box).LocalPosition().x, 0.5f, Near);
  Step(3);
  EXPECT_NEAR(TransformOf(box).LocalPosition().x, 0.25f, Near);
  Step(1);
  EXPECT_NEAR(TransformOf(box).LocalPosition().x, 0.0f, Near);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweensTest, DelayedTweenReadsItsStartValueWhenTheDelayEnds) {
  tweens.MoveLocalAxis(*box, eTweenAxis::Y, 2.0f, Linear(1.0f, 0.5f));
  Step(1);
  TransformOf(box).SetLocalPosition({3, 1, 5});
  Step(1);
  EXPECT_EQ(TransformOf(box).LocalPosition(), Vector3(3, 1, 5));
  Step(2);
  EXPECT_EQ(TransformOf(box).LocalPosition(), Vector3(3, 1.5f, 5));
}

TEST_F(TweensTest, LoopsRestartOrSwingBackEndlessly) {
  Painted restart;
  Painted swing;
  TweenOptions options = Linear(1.0f);
  options.on_complete = [this] { journal.push_back("complete"); };
  options.loop = eTweenLoop::Restart;
  tweens.AlphaTo(*box, restart.Colors(), 0.0f, options);
  auto other = engine.CreateObject("other");
  options.loop = eTweenLoop::PingPong;
  tweens.ColorTo(*other, swing.Colors(), color::Black, options);
  Step(5);
  EXPECT_NEAR(restart.color.a, 0.75f, Near);
  EXPECT_NEAR(swing.color.r, 0.25f, Near);
  Step(4);
  EXPECT_NEAR(restart.color.a, 0.75f, Near);
  EXPECT_NEAR(swing.color.r, 0.75f, Near);
  EXPECT_EQ(swing.color.a, 1.0f);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens.Count(), 2);
}

TEST_F(TweensTest, NewerColourAlphaAndVolumeTweensReplaceTheOlderOnes) {
  Painted painted;
  TweenOptions first = Linear(1.0f);
  first.on_complete = [this] { journal.push_back("first"); };
  tweens.AlphaTo(*box, painted.Colors(), 0.0f, first);
  tweens.VolumeTo(*box, painted.Volume(), 0.0f, first);
  Step(2);
  tweens.AlphaTo(*box, painted.Colors(), 1.0f, Linear(1.0f));
  tweens.VolumeTo(*box, painted.Volume(), 1.0f, Linear(1.0f));
  Step(2);
  EXPECT_NEAR(painted.color.a, 0.75f, Near);
  EXPECT_NEAR(painted.volume, 0.75f, Near);
  Step(4);
  EXPECT_EQ(painted.color.a, 1.0f);
  EXPECT_EQ(painted.volume, 1.0f);
  EXPECT_TRUE(journal.empty());
}

TEST_F(TweensTest, StoppingMovesAndScalesLeavesTheFadeRunning) {
  Painted painted;
  TweenOptions options = Linear(1.0f);
  options.on_complete = [this] { journal.push_back("stopped one completed"); };
  tweens.MoveLocal(*box, {4, 0, 0}, options);
  tweens.ScaleTo(*box, {3, 3, 3}, options);
  TweenOptions fade = Linear(1.0f);
  fade.on_complete = [this] { journal.push_back("faded"); };
  tweens.AlphaTo(*box, painted.Colors(), 0.0f, fade);
  Step(1);
  tweens.Stop(*box, eTweenKind::Move);
  tweens.Stop(*box, eTweenKind::Scale);
  Step(4);
  EXPECT_EQ(TransformOf(box).LocalPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(TransformOf(box).LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(painted.color.a, 0.0f);
  EXPECT_EQ(journal, std::vector<std::string>{"faded"});
}

TEST_F(TweensTest, StopsByHandleByNameAndAllOnAnObject) {
  TweenOptions named = Linear(1.0f);
  named.name = "jump-up";
  const Handle<Tween> by_handle = tweens.MoveBy(*box, {0, 1, 0}, Linear(1.0f));
  tweens.MoveBy(*box, {1, 0, 0}, named);
  tweens.ScaleTo(*box, {2, 2, 2}, Linear(1.0f));
  auto other = engine.CreateObject("other");
  tweens.MoveBy(*other, {1, 0, 0}, named);
  Step(1);
  tweens.Stop(by_handle);
  tweens.Stop(by_handle);  // again: nothing
  tweens.Stop(*box, "jump-up");
  Step(1);
  EXPECT_EQ(TransformOf(box).Position(), Vector3(0.25f, 0.25f, 0));
  EXPECT_EQ(TransformOf(box).LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(TransformOf(other).Position(), Vector3(0.5f, 0, 0));
  tweens.Stop(*box);
  Step(1);
  EXPECT_EQ(TransformOf(box).LocalScale(), Vector3(1.5f, 1.5f, 1.5f));
  EXPECT_EQ(tweens.Count(), 1);
}

TEST_F(TweensTest, TweenEndsQuietlyWhenItsObjectIsDestroyed) {
  TweenOptions options = Linear(1.0f);
  options.on_complete = [this] { journal.push_back("complete"); };
  tweens.Value(*box, 0.0f, 1.0f, [this](float) { journal.push_back("update"); }, options);
  Step(1);
  Destroy(*box);
  Step(6);
  EXPECT_EQ(journal, (std::vector<std::string>{"update", "update"}));  // the frame of the destruction ran
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweensTest, TweenPausesWhileItsObjectIsInactive) {
  tweens.MoveLocal(*box, {4, 0, 0}, Linear(1.0f));
  Step(1);
  box->SetActive(false);
  Step(2);
  EXPECT_EQ(TransformOf(box).LocalPosition(), Vector3(1, 0, 0));
  box->SetActive(true);
  Step(1);
  EXPECT_EQ(TransformOf(box).LocalPosition(), Vector3(2, 0, 0));
}

TEST_F(TweensTest, CopyOfATweeningObjectDoesNotTween) {
  tweens.MoveLocal(*box, {4, 0, 0}, Linear(1.0f));
  Step(1);
  auto copy = engine.Instantiate(*box);
  Step(2);
  EXPECT_EQ(TransformOf(copy).LocalPosition(), Vector3(1, 0, 0));
  EXPECT_TRUE(copy->GetComponents<Tween>().empty());
  EXPECT_EQ(TransformOf(box).LocalPosition(), Vector3(3, 0, 0));
}

TEST_F(TweensTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  auto other = engine.CreateObject("other");
  tweens.MoveLocal(*box, {4, 0, 0}, Linear(1.0f));
  TweenOptions real = Linear(1.0f);
  real.ignore_time_scale = true;
  tweens.MoveLocal(*other, {4, 0, 0}, real);
  engine.Time().SetTimeScale(0.5f);
  Step(2);
  EXPECT_NEAR(TransformOf(box).LocalPosition().x, 1.0f, Near);
  EXPECT_NEAR(TransformOf(other).LocalPosition().x, 2.0f, Near);
}

TEST_F(TweensTest, MoveByInOwnSpaceFollowsTheObjectsAxes) {
  TransformOf(box).SetEulerAngles({0, 90, 0});
  tweens.MoveBy(*box, {0, 0, 2}, Linear(1.0f), eTweenSpace::Self);
  Step(4);
  const Vector3 position = TransformOf(box).Position();
  EXPECT_NEAR(position.x, 2.0f, Near);
  EXPECT_NEAR(position.z, 0.0f, Near);
}

TEST_F(TweensTest, RotationTurnsTheShortWayRound) {
  TransformOf(box).SetLocalEulerAngles({0, 350, 0});
  tweens.RotateTo(*box, {0, 30, 0}, Linear(1.0f), eTweenSpace::Self);
  Step(1);
  EXPECT_NEAR(TransformOf(box).LocalEulerAngles().y, 0.0f, 1e-3f);
  Step(3);
  EXPECT_NEAR(TransformOf(box).LocalEulerAngles().y, 30.0f, 1e-3f);
}

TEST_F(TweensTest, ValueTweenCallsAMethodByName) {
  Handle<Gauge> gauge = box->AddComponent<Gauge>();
  tweens.Value(*box, 10.0f, 20.0f, "OnValue", Linear(0.5f));
  tweens.Value(*box, 0.0f, 1.0f, "NoSuchMethod", Linear(0.5f));
  Step(3);
  EXPECT_EQ(gauge->values, (std::vector<float>{15.0f, 20.0f}));
}

TEST_F(TweensTest, ValueTweenWhoseUpdateRaisesEndsWithoutCompleting) {
  TweenOptions options = Linear(1.0f);
  options.on_complete = [this] { journal.push_back("complete"); };
  tweens.Value(*box, 0.0f, 1.0f, [](float) { throw ArgumentError("bad value"); }, options);
  Step(5);
  EXPECT_EQ(log.Count(eLogLevel::Error) + log.Count(eLogLevel::Exception), 1);
  log.Clear();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweensTest, ArgumentTableStartsANamedMove) {
  TweenArguments arguments;
  arguments.Add("name", std::string("dash"));
  arguments.Add("position", Vector3(1, 0, 2));
  arguments.Add("time", 0.5f);
  EXPECT_THROW(arguments.Add("time", 1.0f), ArgumentError);
  tweens.MoveTo(*box, arguments);
  Step(1);
  EXPECT_EQ(TransformOf(box).Position(), Vector3(0.5f, 0, 1));
  tweens.Stop(*box, "dash");
  Step(1);
  EXPECT_EQ(TransformOf(box).Position(), Vector3(0.5f, 0, 1));
  tweens.MoveBy(*box, arguments);
  Step(2);
  EXPECT_EQ(TransformOf(box).Position(), Vector3(1.5f, 0, 3));
}

TEST_F(TweensTest, ArgumentTableRefusesAMissingPositionOrAWrongKind) {
  TweenArguments without_position;
  without_position.Add("time", 0.5f);
  EXPECT_THROW(tweens.MoveTo(*box, without_position), ArgumentError);
  TweenArguments wrong_kind;
  wrong_kind.Add("position", Vector3(1, 0, 2));
  wrong_kind.Add("time", std::string("0.5"));
  EXPECT_THROW(tweens.MoveBy(*box, wrong_kind), ArgumentError);
  EXPECT_EQ(tweens.Count(), 0);
}

}  // namespace
}  // namespace brevink
