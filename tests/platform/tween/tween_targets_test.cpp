#include "platform/tween/tween_targets.hpp"

#include <gtest/gtest.h>

#include "platform/engine/audio.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

constexpr float Frame = 0.25f;

TweenOptions Linear(float duration, eTweenLoop loop = eTweenLoop::None) {
  TweenOptions options;
  options.duration = duration;
  options.ease = eEase::Linear;
  options.loop = loop;
  return options;
}

class TweenTargetsTest : public EngineFixture {
 protected:
  TweenTargetsTest() {
    Ref<Material> white = MakeRef<Material>();
    body->AddComponent<MeshRenderer>()->SetSharedMaterials({white});
    arm->AddComponent<MeshRenderer>()->SetSharedMaterials({white, nullptr});
  }
  Color BodyColor() { return body->GetComponent<MeshRenderer>()->GetMaterial()->Color(); }
  Color ArmColor() { return arm->GetComponent<MeshRenderer>()->GetMaterial()->Color(); }

  Tweens& tweens = engine.Service<Tweens>();
  Handle<GameObject> body = engine.CreateObject("body");
  Handle<GameObject> arm = engine.CreateObject("arm", &body->Transform());
};

TEST_F(TweenTargetsTest, ColourTweenReachesChildRenderersOnlyWhenAsked) {
  tweens.ColorTo(*body, MaterialColors(*body, false), color::Black, Linear(1.0f));
  StepFrames(2, Frame);
  EXPECT_EQ(BodyColor(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(ArmColor(), color::White);
  tweens.AlphaTo(*body, MaterialColors(*body), 0.0f, Linear(0.5f));
  StepFrames(2, Frame);
  EXPECT_EQ(BodyColor(), Color(0, 0, 0, 0));
  EXPECT_EQ(ArmColor(), Color(1, 1, 1, 0));
}

TEST_F(TweenTargetsTest, LaterColourTweenReplacesASwingingOne) {
  tweens.ColorTo(*body, MaterialColors(*body), Color(1, 0.5f, 0.5f), Linear(0.5f, eTweenLoop::PingPong));
  StepFrames(3, Frame);
  EXPECT_EQ(BodyColor(), Color(1, 0.75f, 0.75f));
  tweens.ColorTo(*body, MaterialColors(*body), Color(0.5f, 0.5f, 0.5f), Linear(0.5f));
  StepFrames(4, Frame);
  EXPECT_EQ(BodyColor(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(ArmColor(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(TweenTargetsTest, VolumeTweenFadesAPlayer) {
  Handle<AudioSource> player = body->AddComponent<AudioSource>();
  tweens.VolumeTo(*body, VolumeOf(*player), 0.0f, Linear(1.0f));
  StepFrames(1, Frame);
  EXPECT_FLOAT_EQ(player->Volume(), 0.75f);
  StepFrames(3, Frame);
  EXPECT_EQ(player->Volume(), 0.0f);
}

}  // namespace
}  // namespace brevink
