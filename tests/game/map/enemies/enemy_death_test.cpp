/*
 * Drives EnemyManager through the death and revival of one enemy group and checks what a player
 * would see. A death plays the Dead animation, then swaps the body's material for a dissolving
 * one, then hides the group and puts the material back. A revival undoes this from any point, but
 * waits while the group's village is hidden. Time advances only through StepFrames and
 * StepSeconds, so the checks sit just before or just after each limit.
 */
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "platform/engine/animator.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/shader.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

/// A group with one animated model whose body dissolves and whose shadow does not.
class EnemyDeathTest : public EngineFixture {
 protected:
  EnemyDeathTest() {
    // The root must point at the temporary folder before anything is loaded, since the templates
    // and the controller are found by paths relative to it.
    engine.Service<Resources>().SetRoot(folder.Path());
    folder.Write("Anim/Unit.json", R"({"type": "RuntimeAnimatorController", "_states": ["Idle", "Dead"],
      "_parameters": [{"_name": "Dead", "_kind": "Bool"}], "_transitions": [{"_to": "Dead", "_parameter": "Dead"}]})");
    folder.Write("Unit/Model.json", R"({"name": "Model", "components": [
      {"type": "Animator", "_controller": "@Anim/Unit"}]})");
    folder.Write("Fx/Appear.json", R"({"name": "Appear"})");

    manager = engine.CreateObject("enemies")->AddComponent<EnemyManager>();
    manager->_dissolve_effect_material = MakeRef<Material>();
    manager->_dissolve_effect_material->SetName("dissolve");
    auto battle_object = engine.CreateObject("battle");
    // The battle object is made inactive before it gets its component; the fixture needs the
    // manager only to supply _unit_appear_obj.
    battle_object->SetActive(false);
    battle = battle_object->AddComponent<BattleManager>();
    battle->_unit_appear_obj = engine.Service<Resources>().LoadTemplate("Fx/Appear");

    village = engine.CreateObject("village");
    auto group_object = engine.CreateObject("group", &village->Transform());
    group = group_object->AddComponent<EnemyGroupDefine>();
    auto model =
        engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Unit/Model"), &group_object->Transform());
    animator = model->GetComponent<Animator>();
    group->_show_models = {animator};
    body = engine.CreateObject("body", &model->Transform())->AddComponent<MeshRenderer>();
    // Kept in a member so that the tests can compare by identity: a different material on the body
    // means it is dissolving, the same one means it was restored.
    body_material = MakeRef<Material>();
    body_material->SetColor(Color(0.5f, 0.25f, 1, 1));
    body->SetSharedMaterials({body_material});
    shadow = engine.CreateObject("shadow", &model->Transform())->AddComponent<MeshRenderer>();
    auto shadow_material = MakeRef<Material>();
    // No shader is set here, just as on the body's material, so a missing shader does not decide
    // between the two parts.
    shadow_material->SetName("Shadow");
    shadow->SetSharedMaterials({shadow_material});
    StepFrames(1);
    log.Clear();
  }

  // Appear effects are counted as children of the model beyond the body and the shadow, so three
  // children mean one effect. Another child added in the constructor would have to raise the 2.
  int AppearEffects() const { return animator->Object().Transform().ChildCount() - 2; }

  TempFolder folder;
  Handle<EnemyManager> manager;
  Handle<BattleManager> battle;
  Handle<GameObject> village;
  Handle<EnemyGroupDefine> group;
  Handle<Animator> animator;
  Handle<MeshRenderer> body;
  Handle<MeshRenderer> shadow;
  Ref<Material> body_material;
};

TEST_F(EnemyDeathTest, AGroupDiesInTwoAndAHalfSecondsThenDissolvesForOne) {
  manager->DeathAnimate(group, false);
  manager->DeathAnimate(group, false);  // ignored
  EXPECT_TRUE(animator->GetBool("Dead"));
  EXPECT_TRUE(manager->IsDying(group));
  // 2.6 s is just past the 2.5 s of the death. Another 0.8 s makes 3.4 s, still short of the end
  // at 3.5 s, and 0.3 s more makes 3.7 s, past it.
  StepSeconds(2.6f, 0.1f);
  ASSERT_EQ(body->SharedMaterials().size(), 1u);
  Ref<Material> dissolving = body->SharedMaterials()[0];
  EXPECT_NE(dissolving, body_material);
  // The dissolve material takes over the colour of the one it replaces, so the body does not
  // change its tint when the swap happens.
  EXPECT_EQ(dissolving->Color(), body_material->Color());
  EXPECT_GT(dissolving->GetFloat(EnemyManager::kMaskClip), 0.0f);
  EXPECT_EQ(shadow->SharedMaterials()[0]->Name(), "Shadow");
  StepSeconds(0.8f, 0.1f);
  EXPECT_TRUE(group->Object().ActiveSelf());
  StepSeconds(0.3f, 0.1f);
  EXPECT_FALSE(group->Object().ActiveSelf());
  // The material is restored even though the group is now hidden, so a later revival does not show
  // a half dissolved body.
  EXPECT_EQ(body->SharedMaterials()[0], body_material);
  EXPECT_FALSE(manager->IsDying(group));
  EXPECT_TRUE(manager->_dissolve_effects.empty());
}

TEST_F(EnemyDeathTest, ARevivalDuringTheDissolveRestoresTheMaterialsAndShowsTheGroup) {
  manager->DeathAnimate(group, false);
  // Half a second into the dissolve, with the replaced material still on the body.
  StepSeconds(3.0f, 0.1f);
  ASSERT_NE(body->SharedMaterials()[0], body_material);
  manager->GetAliveAnimate(group, true);
  EXPECT_FALSE(manager->IsDying(group));
  EXPECT_EQ(body->SharedMaterials()[0], body_material);
  EXPECT_TRUE(group->Object().ActiveInHierarchy());
  EXPECT_FALSE(animator->GetBool("Dead"));
  // The controller has no transition back to Idle, so clearing the Dead flag alone would leave the
  // animator in Dead. The revival must also reset its state.
  EXPECT_EQ(animator->CurrentState(), "Idle");
  EXPECT_EQ(AppearEffects(), 1);
  StepSeconds(0.7f, 0.1f);
  EXPECT_EQ(AppearEffects(), 0);
  EXPECT_TRUE(group->Object().ActiveSelf());
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "GetAliveAnimateAsync"));
}

TEST_F(EnemyDeathTest, ARevivalWaitsUntilTheVillageShows) {
  group->Object().SetActive(false);
  // Showing the group alone would not make it visible under a hidden parent, so the revival stays
  // pending and spawns no effect yet.
  village->SetActive(false);
  manager->GetAliveAnimate(group, false);
  StepFrames(3);
  EXPECT_TRUE(manager->IsReviving(group));
  EXPECT_EQ(AppearEffects(), 0);
  village->SetActive(true);
  StepFrames(2);
  EXPECT_FALSE(manager->IsReviving(group));
  EXPECT_EQ(AppearEffects(), 1);
}

TEST_F(EnemyDeathTest, ASkippedDeathCutsTheRevivalAndHidesAtOnce) {
  village->SetActive(false);
  manager->GetAliveAnimate(group, false);
  ASSERT_TRUE(manager->IsReviving(group));
  manager->DeathAnimate(group, true);
  EXPECT_FALSE(manager->IsReviving(group));
  EXPECT_FALSE(manager->IsDying(group));
  EXPECT_FALSE(group->Object().ActiveSelf());
  village->SetActive(true);
  // The frames after the village shows prove that the cut revival does not resume and bring the
  // group back.
  StepFrames(3);
  EXPECT_FALSE(group->Object().ActiveSelf());
}

TEST_F(EnemyDeathTest, ASecondCountdownRestartsTheDelay) {
  manager->GetAliveDelayed(group);
  StepSeconds(8, 0.5f);
  manager->GetAliveDelayed(group);
  // 17.5 s after the first call but only 9.5 s after the second, so the count is still running;
  // one more second takes it past 10 s.
  StepSeconds(9.5f, 0.5f);
  EXPECT_TRUE(manager->IsCountingDown(group));
  StepSeconds(1, 0.5f);
  EXPECT_FALSE(manager->IsCountingDown(group));
}

TEST_F(EnemyDeathTest, OnlyUnshadedAndToonPartsDissolve) {
  auto material = MakeRef<Material>();
  EXPECT_TRUE(EnemyDissolveEffectRendererData::CanApplyDissolveEffect(*body));
  body->SetSharedMaterials({});
  EXPECT_TRUE(EnemyDissolveEffectRendererData::CanApplyDissolveEffect(*body));
  material->SetShader(MakeRef<Shader>("World/Toon/Simple", Shader::kGeometryQueue));
  body->SetSharedMaterials({material});
  EXPECT_TRUE(EnemyDissolveEffectRendererData::CanApplyDissolveEffect(*body));
  // The queue is the same as for the toon shader, so the refusal comes from the shader's name.
  material->SetShader(MakeRef<Shader>("World/Water", Shader::kGeometryQueue));
  EXPECT_FALSE(EnemyDissolveEffectRendererData::CanApplyDissolveEffect(*body));
  EXPECT_FALSE(EnemyDissolveEffectRendererData::CanApplyDissolveEffect(*shadow));
}

}  // namespace
}  // namespace brevink
