#include <gtest/gtest.h>

#include "game/core/behaviours/render_queue_binder.hpp"
#include "game/core/behaviours/texture_follow_fill.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/particles.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/draw_queue.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/panel.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class InterfaceBindingTest : public EngineFixture {};

TEST_F(InterfaceBindingTest, LaggingFillDrainsAtOneBarASecondAndJumpsUp) {
  auto bar = engine.CreateObject("HpBar");
  auto health = engine.CreateObject("Hp", &bar->Transform())->AddComponent<TextureWidget>();
  auto lag_object = engine.CreateObject("HpLag", &bar->Transform());
  auto lag = lag_object->AddComponent<TextureWidget>();
  auto follow = lag_object->AddComponent<TextureFollowFill>();
  follow->_follow = health;
  health->SetFillAmount(0.4f);
  lag->SetFillAmount(0.9f);

  StepSeconds(0.3f, 0.1f);
  EXPECT_NEAR(lag->FillAmount(), 0.6f, 1e-4f);
  StepSeconds(0.3f, 0.1f);
  EXPECT_FLOAT_EQ(lag->FillAmount(), 0.4f);  // stops at the followed fill
  health->SetFillAmount(0.6f);
  StepFrames(1, 0.1f);
  EXPECT_FLOAT_EQ(lag->FillAmount(), 0.6f);

  follow->_follow = nullptr;
  health->SetFillAmount(1.0f);
  StepFrames(2, 0.1f);
  EXPECT_FLOAT_EQ(lag->FillAmount(), 0.6f);
}

TEST_F(InterfaceBindingTest, EffectTakesTheRenderQueueOfItsWidgetsDrawCall) {
  auto window = engine.CreateObject("Window");
  window->AddComponent<Panel>();
  auto picture = MakeRef<Texture>(4, 4);
  auto background = engine.CreateObject("Background", &window->Transform())->AddComponent<TextureWidget>();
  background->SetPicture(picture);
  auto frame = engine.CreateObject("Frame", &window->Transform())->AddComponent<TextureWidget>();
  frame->SetPicture(MakeRef<Texture>(4, 4));
  frame->SetDepth(3);

  auto shared_trail = MakeRef<Material>();
  shared_trail->SetRenderQueue(2000);
  auto effect = engine.CreateObject("Glow");
  auto particles = effect->AddComponent<ParticleSystem>();
  particles->SetTrailsEnabled(true);
  auto renderer = effect->AddComponent<ParticleSystemRenderer>();
  renderer->SetSharedMaterial(MakeRef<Material>());
  renderer->SetTrailMaterial(shared_trail);
  auto binder = effect->AddComponent<RenderQueueBinder>();
  binder->bindTarget = frame;

  StepFrames(2);
  const int frame_queue = DrawQueue::kStartingRenderQueue + 1;
  ASSERT_EQ(engine.Service<DrawQueue>().CallOf(*frame)->render_queue, frame_queue);
  EXPECT_EQ(binder->_renderer, renderer);
  EXPECT_EQ(renderer->GetMaterial()->RenderQueue(), frame_queue);
  ASSERT_TRUE(binder->_trail_material);
  EXPECT_EQ(renderer->TrailMaterial(), binder->_trail_material);
  EXPECT_EQ(binder->_trail_material->RenderQueue(), frame_queue);
  EXPECT_EQ(shared_trail->RenderQueue(), 2000);  // other effects keep theirs

  // Without trails no trail material is copied; without a target nothing changes.
  auto plain = engine.CreateObject("Plain");
  plain->AddComponent<MeshRenderer>()->SetSharedMaterial(MakeRef<Material>());
  auto unbound = plain->AddComponent<RenderQueueBinder>();
  StepFrames(2);
  EXPECT_FALSE(unbound->_trail_material);
  EXPECT_EQ(unbound->_renderer->GetMaterial()->RenderQueue(), Shader::kGeometryQueue);
}

}  // namespace
}  // namespace brevink
