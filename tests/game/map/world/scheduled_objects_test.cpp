/*
 * Tests how objects on the map act by the hour of a shared clock. An object joins the manager's
 * list when its state turns Normal and leaves it when disabled or when the module resets. While
 * the clock runs, the manager looks up the first rule whose window holds the current second and
 * carries it out, moving the walker through the model below it. Pausing halts both the time and
 * the walk.
 */
#include <gtest/gtest.h>

#include "game/core/my_player_prefs.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/ui/ui_manager.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// The value stays text here; its type matters only when ParseValue reads it.
DynamicObjectActionParameter Parameter(std::string name, eDynamicObjectActionParameterType type, std::string value) {
  DynamicObjectActionParameter parameter;
  parameter._name = std::move(name);
  parameter._type = type;
  parameter._value = std::move(value);
  return parameter;
}

TEST(DynamicObjectRecordsTest, ParametersParseByTheirTypeAndWindowsNeverCrossMidnight) {
  using P = eDynamicObjectActionParameterType;
  EXPECT_EQ(std::get<Vector3>(Parameter("pos", P::Vector3, "1|2|3").ParseValue()), Vector3(1, 2, 3));
  // Two components where three are needed give the zero vector, not a partly filled (1, 2, 0).
  EXPECT_EQ(std::get<Vector3>(Parameter("pos", P::Vector3, "1|2").ParseValue()), Vector3(0.0f));
  EXPECT_EQ(std::get<float>(Parameter("speed", P::Float, "2.5").ParseValue()), 2.5f);
  EXPECT_EQ(std::get<int32_t>(Parameter("id", P::Int, "3001").ParseValue()), 3001);
  // A type value without a parser yields monostate, so a caller must check which alternative it
  // holds.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(
      Parameter("x", static_cast<eDynamicObjectActionParameterType>(9), "1").ParseValue()));
  // A window from 22 to 2 holds no time at all: 23:00 is past its end and 01:00 is before its
  // start. A night rule has to be split in two.
  EXPECT_FALSE(ScheduleRule(22, 2, eDynamicObjectActionType::MoveToMap, {}).Matches(23 * 3600));
  EXPECT_FALSE(ScheduleRule(22, 2, eDynamicObjectActionType::MoveToMap, {}).Matches(3600));
  // The start hour belongs to the window and the end hour does not: second 21600 matches, second
  // 43200 no longer does.
  EXPECT_TRUE(ScheduleRule(6, 12, eDynamicObjectActionType::MoveToMap, {}).Matches(6 * 3600));
  EXPECT_FALSE(ScheduleRule(6, 12, eDynamicObjectActionType::MoveToMap, {}).Matches(12 * 3600));
}

/// A scheduled walker near the origin, on a map whose states are complete, with the clock at 11:00.
class ScheduledObjectTest : public EngineFixture {
 protected:
  ScheduledObjectTest() {
    MyPlayerPrefs::SetUid(9);
    auto map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    ui = engine.CreateObject("ui")->AddComponent<UIManager>();
    clock = engine.CreateObject("clock")->AddComponent<DynamicObjectManager>();
    // 11:00 is second 39600, inside both windows used below, 6 to 12 and 10 to 14.
    clock->SetClock(11, 0, 0, false);
    clock->ResumeClock();
    walker = engine.CreateObject("walker")->AddComponent<DynamicObjectDefine>();
    walker->_uni_id = 3501;
    model = engine.CreateObject("model", &walker->GetTransform())->AddComponent<UnitModelControl>();
  }
  // The uid is static state that outlives the fixture, so it must not leak into the next test.
  ~ScheduledObjectTest() override { MyPlayerPrefs::ClearUid(); }

  Handle<UIManager> ui;
  Handle<DynamicObjectManager> clock;
  Handle<DynamicObjectDefine> walker;
  Handle<UnitModelControl> model;
};

TEST_F(ScheduledObjectTest, OnlyNormalObjectsAreScheduledAndTheFirstMatchingRuleWins) {
  using P = eDynamicObjectActionParameterType;
  walker->_action_rules = {
      ScheduleRule(6, 12, eDynamicObjectActionType::MoveToMap,
                   {Parameter("pos", P::Vector3, "0|0|0"), Parameter("speed", P::Float, "3")}),
      ScheduleRule(10, 14, eDynamicObjectActionType::MoveToVillage, {Parameter("id", P::Int, "77")})};
  walker->SetState(eMapAssetState::Disable, true);
  EXPECT_TRUE(clock->_objs.empty());
  walker->SetState(eMapAssetState::Normal, true);
  ASSERT_EQ(clock->_objs.size(), 1u);
  // Both rules match at 11:00, so their order decides. The result points into the walker's own
  // vector, so replacing the rules would leave it dangling.
  EXPECT_EQ(clock->FindMatchAction(*walker, 11 * 3600), &walker->_action_rules[0]);
  // Already at its point: the walk ends at once, and the rule starts again later.
  StepFrames(3);
  // Had the second rule run, its unknown village 77 would have logged this error, as the next test
  // shows.
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "can not find"));
  walker->SetState(eMapAssetState::Disable, true);
  EXPECT_TRUE(clock->_objs.empty());
  EXPECT_FALSE(clock->IsBusyDoingAction(*walker));
}

TEST_F(ScheduledObjectTest, AVillageRuleForAnUnknownVillageIsReportedAndLeavesTheObjectIdle) {
  using P = eDynamicObjectActionParameterType;
  // The rule lacks a speed as well as a known village, and each lack logs its own error.
  walker->_action_rules = {
      ScheduleRule(10, 14, eDynamicObjectActionType::MoveToVillage, {Parameter("id", P::Int, "77")})};
  walker->SetState(eMapAssetState::Normal, true);
  StepFrames(2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find village for id: 77"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find parameter named speed in walker"));
  log.Clear();
  // The rule's window still holds 11:00, yet a start that failed does not mark the object busy.
  EXPECT_FALSE(clock->IsBusyDoingAction(*walker));
}

TEST_F(ScheduledObjectTest, AWalkerHoldsStillWhileTheClockIsPaused) {
  using P = eDynamicObjectActionParameterType;
  // The point lies 40 away, far enough for the walk to be still going at the last check.
  walker->_action_rules = {ScheduleRule(6, 12, eDynamicObjectActionType::MoveToMap,
                                        {Parameter("pos", P::Vector3, "40|0|0"), Parameter("speed", P::Float, "3")})};
  walker->SetState(eMapAssetState::Normal, true);
  StepFrames(2);
  ASSERT_TRUE(clock->IsBusyDoingAction(*walker));
  clock->PauseClock();
  const float paused_at = clock->_clock_in_seconds;
  StepSeconds(1);
  // An exact comparison is right here, as a paused clock adds nothing at all to the time.
  EXPECT_EQ(clock->_clock_in_seconds, paused_at);
  EXPECT_FALSE(model->IsBusyMoving());
  clock->ResumeClock();
  StepSeconds(0.3f);
  EXPECT_GT(clock->_clock_in_seconds, paused_at);
  // The pause stopped the model but did not lose the action: the walker is busy again without a
  // new rule or state.
  EXPECT_TRUE(clock->IsBusyDoingAction(*walker));
}

TEST_F(ScheduledObjectTest, TheResetPutsObjectsBackAndPausesTheClock) {
  // The original position differs from the one set below, so the check can tell a move back from
  // no move.
  walker->_original_pos = Vector3(5, 0, 5);
  walker->SetState(eMapAssetState::Normal, true);
  walker->GetTransform().SetLocalPosition({9, 0, 9});
  walker->_cur_village_id = 3001;
  clock->OnResetModule();
  EXPECT_TRUE(clock->_objs.empty());
  EXPECT_EQ(walker->GetTransform().LocalPosition(), Vector3(5, 0, 5));
  EXPECT_EQ(walker->_cur_village_id, 0);
  // After a reset the clock stands at 0 and paused, so it has to be set and resumed again, as the
  // fixture does.
  EXPECT_TRUE(clock->_is_clock_paused);
  EXPECT_EQ(clock->_clock_in_seconds, 0);
}

}  // namespace
}  // namespace brevink
