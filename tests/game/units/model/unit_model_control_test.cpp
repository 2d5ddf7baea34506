/*
 * Drives a unit's model control through fades, walks, turns and setups on a running engine. The
 * early tests use the fixture's bare model, a root with the control and a child as `_unit_total`;
 * the last two instantiate the sample template, which arrives with its references wired. Timed
 * fades and walks are ordered between frames and read after a counted number of steps, so speed
 * times frame length gives the expected positions.
 */
#include "game/units/model/unit_model_control.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "game/items/faqi.hpp"
#include "game/units/model/model_info.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "unit_model_fixture.hpp"

namespace brevink {
namespace {

class UnitModelControlTest : public UnitModelFixture {};

// A duration of 0 finishes inside the call, with the body already inactive on return. The callback
// is used up by then, so a completion reported again must not run it a second time.
TEST_F(UnitModelControlTest, InstantShowOrHideCallsBackOnceBeforeReturning) {
  auto model = MakeModel();
  int calls = 0;
  model->ShowOrHide(false, 0, [&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(model->_unit_total->Object().ActiveSelf());
  EXPECT_FALSE(model->IsShowOrHide());
  model->OnShowOrHideValueComplete(false);
  EXPECT_EQ(calls, 1);
}

// The hide is replaced after 0.2 s of its 1 s. The 1.5 s that follow would be enough for both
// fades to end, so `hidden` staying 0 proves the first was dropped, callback included.
TEST_F(UnitModelControlTest, NewFadeCancelsTheRunningOne) {
  auto model = MakeModel();
  int hidden = 0;
  int shown = 0;
  model->ShowOrHide(false, 1.0f, [&hidden] { ++hidden; });
  StepSeconds(0.2f, 0.1f);
  model->ShowOrHide(true, 0.5f, [&shown] { ++shown; });
  StepSeconds(1.5f, 0.1f);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(model->_unit_total->Object().ActiveSelf());
  EXPECT_TRUE(model->IsShowOrHide());
}

// One frame covers 12 × 0.1 = 1.2, so the walk goes 1.2, 2.4, then 3.0: the remaining 0.6 is
// shorter than a step and is not overshot. The target's height of 5 is ignored.
TEST_F(UnitModelControlTest, WalksAtTwelveUnitsPerSecondAndStopsOnTheTarget) {
  auto model = MakeModel();
  model->_min_target_gap = 0.1f;
  StepFrames(1, 0.1f);
  model->MoveToTarget(3, 5, 0);
  StepFrames(1, 0.1f);
  EXPECT_NEAR(model->GetTransform().Position().x, 1.2f, 1e-5f);
  EXPECT_EQ(model->GetTransform().Position().y, 0);
  EXPECT_TRUE(model->IsBusyMoving());
  StepFrames(3, 0.1f);
  EXPECT_FLOAT_EQ(model->GetTransform().Position().x, 3.0f);  // moved onto it exactly
  StepFrames(1, 0.1f);
  EXPECT_FALSE(model->IsBusyMoving());
}

// The gap keeps its default here instead of the 0.1 set above, and a target 0.9 away already
// counts as reached.
TEST_F(UnitModelControlTest, DirectTargetInsideTheGapIsNotApproached) {
  auto model = MakeModel();
  StepFrames(1, 0.1f);
  model->MoveToTarget(0.9f, 0, 0);
  StepFrames(3, 0.1f);
  EXPECT_EQ(model->GetTransform().Position().x, 0);
  EXPECT_FALSE(model->IsBusyMoving());
}

TEST_F(UnitModelControlTest, LookAtCloserThanATenthIsIgnored) {
  auto model = MakeModel();
  model->SlowLookAt({0.05f, 0, 0}, 500, true);
  EXPECT_FALSE(model->_slow_lookat);
  model->SlowLookAt({0, 0, 2}, 500, false);
  EXPECT_TRUE(model->_slow_lookat);
}

TEST_F(UnitModelControlTest, SampleTemplateWalksUnitSteps) {
  engine.Service<Resources>().SetRoot(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content");
  auto prototype = engine.Service<Resources>().LoadTemplate("Unit/UnitModel");
  ASSERT_TRUE(prototype);
  auto unit = engine.Instantiate(*prototype);
  auto model = unit->GetComponent<UnitModelControl>();
  ASSERT_TRUE(model);
  ASSERT_TRUE(model->_unit_total && model->_sub_look_at && model->_unit_model_p && model->_model_collider);
  StepFrames(1, 0.1f);
  model->MoveTo({1, 0, 0}, 1);  // a joystick's unit vector must still walk
  StepFrames(1, 0.1f);
  EXPECT_GT(model->GetTransform().Position().x, 0.5f);
}

TEST_F(UnitModelControlTest, ASecondSetupKeepsTheUnitModelAndReplacesOnlyTheFlyingTool) {
  engine.Service<Resources>().SetRoot(std::filesystem::path(BREVINK_SOURCE_DIR) / "sample/content");
  auto unit = engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Unit/UnitModel"));
  auto model = unit->GetComponent<UnitModelControl>();
  ASSERT_TRUE(model);

  model->Setup("hero_main", nullptr, nullptr, true);  // no flying tool: the default cloud
  ASSERT_TRUE(model->_unit_model_info);
  const ModelInfo* first = model->_unit_model_info.Get();
  EXPECT_TRUE(model->IsInteractive());
  EXPECT_EQ(model->_unit_model_p->Children().size(), 1u);
  EXPECT_EQ(model->_fire_point.Get(), first->_fire_point.Get());
  EXPECT_EQ(model->_feixing_p->Children().size(), 1u);
  EXPECT_TRUE(model->_shadow_mesh_renderer && model->_selected_sign_renderer);

  // A spirit beast has no flying model: the error is logged and the old cloud goes.
  auto beast = MakeRef<FaQi>(eItemType::LingShou, 1, 1, 1, eItemQuality::Star1, nullptr, 0, false, -1, nullptr, 0);
  // Another model name is passed, yet the info object from the first setup stays in place; the
  // interactive flag does follow the new call.
  model->Setup("hero_lin", nullptr, beast, false);
  EXPECT_EQ(model->_unit_model_info.Get(), first);
  EXPECT_EQ(model->_unit_model_p->Children().size(), 1u);
  EXPECT_FALSE(model->IsInteractive());
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "no feixing model at:"));
  log.Clear();
  // The old cloud is looked for after a frame has passed, since destroyed objects leave at the end
  // of a frame.
  StepFrames(1);
  EXPECT_TRUE(model->_feixing_p->Children().empty());
  EXPECT_TRUE(model->_feixing_mesh_renderer.empty());
}

}  // namespace
}  // namespace brevink
