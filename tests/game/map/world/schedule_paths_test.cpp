// Scheduled objects walking into a village and out again on the day clock, the schedule's hand-over at
// midnight, and saved clocks that are out of range or damaged.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/hud/global_map_event_hud.hpp"
#include "game/map/hud/ui_follow_target.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/map/world/clock/dynamic_object_define.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "game/map/world/village/village_define.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"

namespace brevink {
namespace {

using P = eDynamicObjectActionParameterType;

DynamicObjectActionParameter Parameter(std::string name, P type, std::string value) {
  DynamicObjectActionParameter parameter;
  parameter._name = std::move(name);
  parameter._type = type;
  parameter._value = std::move(value);
  return parameter;
}

DynamicObjectActionRule WalkTo(int32_t begin_hour, int32_t end_hour, const char* pos) {
  return ScheduleRule(begin_hour, end_hour, eDynamicObjectActionType::MoveToMap,
                      {Parameter("pos", P::Vector3, pos), Parameter("speed", P::Float, "4")});
}

/// A walker with a model, a collider and a HUD at (0,0,17); village 3001 at (0,0,20) whose exit point
/// stands 6 away, so the walker arrives as soon as it is within 6 of the village.
class SchedulePathsTest : public EngineFixture {
 protected:
  SchedulePathsTest() {
    MyPlayerPrefs::SetUid(11);
    map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
    map->_map_asset_state_init_done = true;
    clock = engine.CreateObject("clock")->AddComponent<DynamicObjectManager>();

    village = engine.CreateObject("village")->AddComponent<VillageDefine>();
    village->_uni_id = 3001;
    village->GetTransform().SetPosition({0, 0, 20});
    village->_states = {engine.CreateObject("normal", &village->GetTransform())->AddComponent<VillageState>()};
    auto exit = engine.CreateObject("exit", &village->GetTransform());
    exit->Transform().SetPosition({0, 0, 14});
    village->_exit_point = Handle<Transform>(&exit->Transform());
    map->_map_villages.push_back(village);

    walker = engine.CreateObject("walker")->AddComponent<DynamicObjectDefine>();
    walker->_uni_id = 3501;
    walker->GetTransform().SetPosition({0, 0, 17});
    auto model_object = engine.CreateObject("model", &walker->GetTransform());
    model = model_object->AddComponent<UnitModelControl>();
    model->_unit_total = Handle<Transform>(&engine.CreateObject("body", &model_object->Transform())->Transform());
    model->_model_collider = model_object->AddComponent<SphereCollider>();
    walker->_map_hud = AddFilled<GlobalMapEventHud>(*engine.CreateObject("hud"));
    walker->_map_hud->_follow = walker->_map_hud->Object().AddComponent<UIFollowTarget>();
    walker->_map_hud->_follow->SetEnabled(false);  // no cameras to follow with here
    StepFrames(1);
    log.Clear();
  }
  ~SchedulePathsTest() override {
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }

  void Start(int32_t hour, int32_t minute, int32_t second) {
    clock->SetClock(hour, minute, second, false);
    clock->ResumeClock();
    walker->SetState(eMapAssetState::Normal, true);
  }

  bool HudHidden() const { return walker->_map_hud->_follow->forceInvisible; }

  Handle<GlobalMapControl> map;
  Handle<DynamicObjectManager> clock;
  Handle<VillageDefine> village;
  Handle<DynamicObjectDefine> walker;
  Handle<UnitModelControl> model;
};

TEST_F(SchedulePathsTest, AVillageRuleFadesTheWalkerIntoTheVillageAndAMapRuleBringsItOut) {
  walker->_action_rules = {ScheduleRule(6, 12, eDynamicObjectActionType::MoveToVillage,
                                        {Parameter("id", P::Int, "3001"), Parameter("speed", P::Float, "4")}),
                           WalkTo(12, 18, "0|0|-30")};
  Start(11, 0, 0);
  StepFrames(3);
  ASSERT_TRUE(clock->IsBusyDoingAction(*walker));
  EXPECT_EQ(walker->_cur_village_id, 3001);  // counted in at once; the fade takes a second
  EXPECT_FALSE(model->_model_collider->Enabled());
  EXPECT_TRUE(HudHidden());
  EXPECT_FALSE(model->IsShowOrHide());
  StepSeconds(1.2f);
  EXPECT_FALSE(model->_unit_total->Object().ActiveSelf());
  EXPECT_EQ(clock->GetDynamicObjectInVillage(3001), std::vector<Handle<DynamicObjectDefine>>{walker});
  EXPECT_TRUE(clock->GetDynamicObjectInVillage(0).empty());

  // The same rule, still matching, starts again and ends at once: the walker is already there, no fade.
  for (int frame = 0; frame < 6; ++frame) {
    StepFrames(1);
    EXPECT_FALSE(model->_unit_total->Object().ActiveSelf());
    EXPECT_EQ(walker->_cur_village_id, 3001);
  }

  clock->SetClock(12, 0, 0, false);
  StepFrames(3);
  ASSERT_TRUE(clock->IsBusyDoingAction(*walker));
  EXPECT_EQ(walker->_cur_village_id, 3001);  // still inside while it fades in
  StepSeconds(1.2f);
  EXPECT_EQ(walker->_cur_village_id, 0);
  EXPECT_TRUE(model->IsShowOrHide());
  EXPECT_TRUE(model->_unit_total->Object().ActiveSelf());
  EXPECT_TRUE(model->_model_collider->Enabled());
  EXPECT_FALSE(HudHidden());
  EXPECT_EQ(model->_target_pos, Vector3(0, 0, -30));
  EXPECT_TRUE(clock->IsBusyDoingAction(*walker));
}

TEST_F(SchedulePathsTest, AtMidnightTheLateRuleHandsOverToTheEarlyOne) {
  // Rules end at 24:00 and start at 00:00; the walker stands at the late rule's point.
  walker->GetTransform().SetPosition({5, 0, 5});
  walker->_action_rules = {WalkTo(0, 1, "-20|0|0"), WalkTo(23, 24, "5|0|5")};
  Start(23, 59, 30);  // 30 clock seconds before midnight, a little over 0.2 s of play
  StepSeconds(0.1f);
  EXPECT_LT(clock->_clock_in_seconds, 86400.0f);
  EXPECT_GT(clock->_clock_in_seconds, 23 * 3600.0f);
  EXPECT_FALSE(model->IsBusyMoving());
  StepSeconds(0.4f);
  EXPECT_LT(clock->_clock_in_seconds, 3600.0f);  // the clock wrapped into the new day
  EXPECT_TRUE(clock->IsBusyDoingAction(*walker));
  EXPECT_EQ(model->_target_pos, Vector3(-20, 0, 0));
}

TEST_F(SchedulePathsTest, TheTestBenchsHourOffsetWrapsAcrossMidnightForTheSchedule) {
  auto bench = engine.CreateObject("bench")->AddComponent<TestBed>();
  TestBed::SetInstance(bench);
  bench->_enable_add_dynamic_object_clock_hours = true;
  for (auto [offset, seen] : {std::pair{5.0f, 3 * 3600.0f}, std::pair{-23.0f, 23 * 3600.0f}}) {
    bench->_add_dynamic_object_clock_hours = offset;
    clock->SetClock(22, 0, 0, false);
    EXPECT_EQ(clock->GetClockInSeconds(), seen) << offset;
  }
  // The schedule sees the offset clock: at 22:00 plus five hours the early rule runs.
  bench->_add_dynamic_object_clock_hours = 5;
  walker->_action_rules = {WalkTo(2, 4, "-20|0|0")};
  Start(22, 0, 0);
  StepFrames(3);
  EXPECT_EQ(model->_target_pos, Vector3(-20, 0, 0));
  TestBed::SetInstance({});
}

TEST_F(SchedulePathsTest, ASavedClockOutsideOneDayWrapsAndADamagedOneIsNoon) {
  struct Case {
    float saved;
    float loaded;
  };
  const Case cases[] = {
      {-3600, 82800},  // an hour before midnight
      {90000, 3600},
      {86400, 0},  // midnight is the start of the day
      {std::numeric_limits<float>::infinity(), 43200},
      {-std::numeric_limits<float>::infinity(), 43200},
      {std::nanf(""), 43200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    MyPlayerPrefs::UserInstance().SetFloat(DynamicObjectManager::ClockInSecondsKey, c.saved);
    clock->SetupClock();
    EXPECT_EQ(clock->_clock_in_seconds, c.loaded);
  }
  // A value that no arithmetic keeps exact still lands inside the day.
  MyPlayerPrefs::UserInstance().SetFloat(DynamicObjectManager::ClockInSecondsKey, 3e38f);
  clock->SetupClock();
  EXPECT_GE(clock->_clock_in_seconds, 0.0f);
  EXPECT_LE(clock->_clock_in_seconds, 86400.0f);
  MyPlayerPrefs::UserInstance().SetString(DynamicObjectManager::ClockInSecondsKey, "half past nine");
  clock->SetupClock();
  EXPECT_EQ(clock->_clock_in_seconds, 43200);
}

}  // namespace
}  // namespace brevink
