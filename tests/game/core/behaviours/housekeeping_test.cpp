#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/behaviours/anim_event_receivers.hpp"
#include "game/core/behaviours/co_active.hpp"
#include "game/core/behaviours/collider_event.hpp"
#include "game/core/behaviours/delay_destroy.hpp"
#include "game/core/behaviours/effect_controls.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/tween/tweens.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class HousekeepingTest : public EngineFixture {};

TEST_F(HousekeepingTest, CompanionsFollowTheirOwnersActivity) {
  auto asset = engine.CreateObject("Village");
  auto hud = engine.CreateObject("VillageHud");
  auto gone = engine.CreateObject("Gone");
  auto co_active = asset->AddComponent<CoActive>();
  co_active->_coactive_obj = {hud, gone};
  DestroyImmediate(*gone);

  asset->SetActive(false);
  EXPECT_FALSE(hud->ActiveSelf());
  asset->SetActive(true);
  EXPECT_TRUE(hud->ActiveSelf());

  hud->SetActive(false);
  co_active->ManualCoActive();
  EXPECT_TRUE(hud->ActiveSelf());

  // Under an inactive parent the owner counts as inactive.
  auto area = engine.CreateObject("Area");
  asset->Transform().SetParent(&area->Transform());
  area->SetActive(false);
  EXPECT_FALSE(hud->ActiveSelf());
  hud->SetActive(true);
  co_active->ManualCoActive();
  EXPECT_FALSE(hud->ActiveSelf());
}

TEST_F(HousekeepingTest, TriggerContactsReachTheCallbackWhichMayClearItself) {
  auto projectile = engine.CreateObject("Projectile");
  projectile->AddComponent<BoxCollider>()->SetIsTrigger(true);
  auto relay = projectile->AddComponent<ColliderEvent>();
  auto target = engine.CreateObject("Enemy");
  target->AddComponent<BoxCollider>();

  std::vector<std::string> hits;
  Handle<ColliderEvent> self = relay;
  relay->_trigger_enter_callback = [&hits, self, text = std::string("kept alive by the copy")](Collider& other) {
    self->_trigger_enter_callback = nullptr;
    hits.push_back(other.Object().Name() + ": " + text);
  };
  StepFrames(2);
  EXPECT_EQ(hits, (std::vector<std::string>{"Enemy: kept alive by the copy"}));

  // Without a callback a contact is simply dropped.
  auto other = engine.CreateObject("Rock");
  other->AddComponent<BoxCollider>();
  StepFrames(1);
  EXPECT_EQ(hits.size(), 1u);
}

TEST_F(HousekeepingTest, DelayDestroyRemovesItsObjectAfterTheDelay) {
  auto effect = engine.CreateObject("Hit");
  effect->AddComponent<DelayDestroy>()->_destroy_delay = 0.5f;
  StepSeconds(0.4f, 0.1f);
  EXPECT_TRUE(effect);
  StepSeconds(0.2f, 0.1f);
  EXPECT_FALSE(effect);

  auto standard = engine.CreateObject("Spark");
  EXPECT_FLOAT_EQ(standard->AddComponent<DelayDestroy>()->_destroy_delay, 1.0f);
}

TEST_F(HousekeepingTest, DropControlStopsItsChildSystemsButNotItsOwn) {
  auto drop = engine.CreateObject("Drop");
  auto own = drop->AddComponent<ParticleSystem>();
  auto control = drop->AddComponent<DropControl>();
  auto glow = engine.CreateObject("Glow", &drop->Transform())->AddComponent<ParticleSystem>();
  auto sparks = engine.CreateObject("Sparks", &glow->GetTransform())->AddComponent<ParticleSystem>();
  StepSeconds(1.0f, 0.1f);

  control->SetupAllParticles();
  ASSERT_EQ(control->_particles.size(), 2u);
  DestroyImmediate(sparks->Object());
  control->Stop();
  EXPECT_FALSE(glow->IsEmitting());
  EXPECT_GT(glow->ParticleCount(), 0);  // live particles run out on their own
  EXPECT_TRUE(own->IsEmitting());
}

TEST_F(HousekeepingTest, RemoveTweenEndsEveryTweenBelowAtOnce) {
  auto panel = engine.CreateObject("Panel");
  auto remover = panel->AddComponent<RemoveAllTween>();
  auto child = engine.CreateObject("Icon", &panel->Transform());
  auto& tweens = engine.Service<Tweens>();
  tweens.MoveTo(*panel, {10, 0, 0});
  tweens.ScaleTo(*child, {2, 2, 2});
  child->SetActive(false);
  StepFrames(3);
  const Vector3 moved = panel->Transform().Position();

  remover->RemoveTween();
  EXPECT_TRUE(panel->GetComponentsInChildren<Tween>(true).empty());
  StepFrames(3);
  EXPECT_EQ(panel->Transform().Position(), moved);
  EXPECT_EQ(tweens.Count(), 0);
}

TEST_F(HousekeepingTest, AnimationEventsFindASilentReceiver) {
  auto model = engine.CreateObject("Model");
  model->AddComponent<RecvAnimEvent>();
  model->SendMessage("preAction", "Attack");
  auto actor = engine.CreateObject("Actor");
  actor->AddComponent<ActionEventRecv>();
  for (const char* event : {"ActionStart", "preAction", "ActionDone"}) actor->SendMessage(event, "Attack");
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(HousekeepingTest, BehavioursLoadTheirFieldsFromTemplates) {
  TempFolder folder;
  engine.Service<Resources>().SetRoot(folder.Path());
  folder.Write("Map/Village.json", R"({"name": "Village", "components": [
      {"type": "CoActive", "_coactive_obj": ["hud"]},
      {"type": "DelayDestroy", "_destroy_delay": 4},
      {"type": "DropControl", "_particles": ["glow"]}, {"type": "ColliderEvent"}, {"type": "RemoveAllTween"}],
    "children": [{"id": "hud", "name": "Hud"},
                 {"id": "glow", "name": "Glow", "components": [{"type": "ParticleSystem"}]}]})");
  auto village = engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Map/Village"));
  ASSERT_TRUE(village);
  ASSERT_EQ(village->GetComponent<CoActive>()->_coactive_obj.size(), 1u);
  EXPECT_EQ(village->GetComponent<CoActive>()->_coactive_obj[0].Get(), &village->Transform().Find("Hud")->Object());
  EXPECT_FLOAT_EQ(village->GetComponent<DelayDestroy>()->_destroy_delay, 4.0f);
  EXPECT_EQ(village->GetComponent<DropControl>()->_particles.size(), 1u);
}

}  // namespace
}  // namespace brevink
