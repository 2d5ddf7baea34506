/*
 * Steps a parent and a child particle system by small frames and checks counts that follow from 10
 * births a second and a 1 s life. Both systems play as soon as they wake, so a test that changes
 * looping or duration stops them first. Stop and Play also reach the child unless passed false.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class ParticlesTest : public EngineFixture {
 protected:
  /// A system with a child system below it, both emitting 10 particles a second that live 1 s.
  ParticlesTest() {
    root = engine.CreateObject("Effect")->AddComponent<ParticleSystem>();
    child = engine.CreateObject("Sparks", &root->GetTransform())->AddComponent<ParticleSystem>();
    for (auto* system : {root.Get(), child.Get()}) {
      system->SetStartLifetime(1.0f);
      system->SetEmissionRate(10.0f);
    }
  }

  Handle<ParticleSystem> root;
  Handle<ParticleSystem> child;
};

TEST_F(ParticlesTest, PlaysOnWakingAndEmitsAtItsRate) {
  EXPECT_TRUE(root->IsPlaying());
  StepSeconds(0.5f, 0.1f);
  // 0.5 s * 10 a second.
  EXPECT_EQ(root->ParticleCount(), 5);
  StepSeconds(1.5f, 0.1f);  // as many die as are born
  EXPECT_EQ(root->ParticleCount(), 10);
}

TEST_F(ParticlesTest, StopReachesChildrenAndLiveParticlesRunOut) {
  StepSeconds(0.5f, 0.1f);
  root->Stop();
  EXPECT_FALSE(root->IsPlaying());
  EXPECT_FALSE(child->IsEmitting());
  EXPECT_EQ(child->ParticleCount(), 5);
  EXPECT_TRUE(child->IsAlive());
  StepSeconds(1.1f, 0.1f);
  EXPECT_EQ(child->ParticleCount(), 0);
  EXPECT_FALSE(child->IsAlive());

  root->Play(false);
  EXPECT_TRUE(root->IsPlaying());
  EXPECT_FALSE(child->IsPlaying());
  root->Play();
  EXPECT_TRUE(child->IsPlaying());

  StepSeconds(0.3f, 0.1f);
  root->Stop(false, eParticleStop::StopEmittingAndClear);
  EXPECT_EQ(root->ParticleCount(), 0);
  // The stop was for the root alone, so the child keeps the 3 particles born in 0.3 s.
  EXPECT_EQ(child->ParticleCount(), 3);
  root->Clear();
  EXPECT_EQ(child->ParticleCount(), 0);
  // Clear removes particles, the child's too, but does not stop emission.
  EXPECT_TRUE(child->IsPlaying());
}

TEST_F(ParticlesTest, SystemThatDoesNotLoopStopsByItself) {
  root->Stop();
  root->SetLooping(false);
  root->SetDuration(0.5f);
  root->Play(false);
  StepSeconds(0.6f, 0.1f);
  EXPECT_FALSE(root->IsEmitting());
  // Emission ended at 0.5 s after 5 births, and none is yet 1 s old.
  EXPECT_EQ(root->ParticleCount(), 5);
  EXPECT_TRUE(root->IsPlaying());  // until its last particle is gone
  StepSeconds(1.0f, 0.1f);
  EXPECT_FALSE(root->IsPlaying());
}

TEST_F(ParticlesTest, SimulationFollowsScaledTime) {
  root->Clear();
  engine.Time().SetTimeScale(0);
  StepSeconds(1.0f, 0.1f);
  EXPECT_EQ(root->ParticleCount(), 0);
  engine.Time().SetTimeScale(2);
  StepSeconds(0.25f, 0.05f);
  // 0.25 s at double speed is 0.5 s of simulation.
  EXPECT_EQ(root->ParticleCount(), 5);
}

}  // namespace
}  // namespace brevink
