#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/core/test_bed.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/units/model/unit_model_control.hpp"
#include "game/units/model/unit_model_touches.hpp"
#include "platform/engine/collider.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "unit_model_fixture.hpp"

namespace brevink {
namespace {

class UnitModelWorldTest : public UnitModelFixture {
 protected:
  Handle<UnitModelControl> MakeModel() {
    Handle<UnitModelControl> model = UnitModelFixture::MakeModel();
    model->_min_target_gap = 0.1f;
    return model;
  }

  /// The distance walked in one frame of 0.1 s toward a far target, outside any battle.
  float StepDistance(float bench_speed_scale) {
    engine.App().SetEditor(true);
    auto bench = engine.CreateObject("TestBed")->AddComponent<TestBed>();
    bench->_move_speed_scale = bench_speed_scale;
    auto model = MakeModel();
    StepFrames(1, 0.1f);
    model->MoveToTarget(100, 0, 0);
    StepFrames(1, 0.1f);
    return model->GetTransform().Position().x;
  }
};

/// A map object that counts the touches of its point and lets the walk go on.
class TouchedAsset : public MapAssetDefine {
 public:
  eMapAssetType MapAssetType() const override { return eMapAssetType::Chest; }
  ePlayerMeetMapPointPostProcess OnPlayerMeetMapPoint() override {
    ++touches;
    return ePlayerMeetMapPointPostProcess::ContinueWalk;
  }
  int touches = 0;
};

/// Models on a world map, each beside a map point of its own that it does not yet touch.
class UnitModelTouchTest : public UnitModelFixture {
 protected:
  struct Meeting {
    Handle<UnitModelControl> model;
    Handle<TouchedAsset> asset;
    Handle<Transform> marker;
  };

  UnitModelTouchTest() { engine.CreateObject("MapUI")->AddComponent<GlobalMapUIControl>(); }

  /// A model with its capsule at (x, 0, 0) and a marker whose sphere is solid or a trigger, 5 further on.
  Meeting Place(float x, bool trigger) {
    Meeting meeting;
    meeting.model = MakeModel();
    meeting.model->GetTransform().SetPosition({x, 0, 0});
    meeting.model->Object().AddComponent<CapsuleCollider>();
    meeting.model->SetNoReaction(0);
    meeting.asset = engine.CreateObject("Point")->AddComponent<TouchedAsset>();
    auto marker = engine.CreateObject("Marker", &meeting.asset->GetTransform());
    marker->Transform().SetPosition({x + 5, 0, 0});
    marker->AddComponent<MapPointCollider>();
    marker->AddComponent<SphereCollider>()->SetIsTrigger(trigger);
    meeting.marker = Handle<Transform>(&marker->Transform());
    return meeting;
  }
};

TEST_F(UnitModelTouchTest, OnlyAnInteractiveModelTellsTheMapOfThePointsItTouches) {
  struct Case {
    const char* name;
    std::function<void(UnitModelControl&)> before_start;
    std::function<void(UnitModelControl&)> after_start;
    bool told;
  };
  const auto nothing = [](UnitModelControl&) {};
  const auto set_flag = [](UnitModelControl& model) { model._is_interact = true; };
  const Case cases[] = {
      {"never interactive", nothing, nothing, false},
      {"made interactive", nothing, [](UnitModelControl& model) { model.SetIsInteractive(true); }, true},
      // As a template or a script sets the field, past the setter.
      {"flag set before its start", set_flag, nothing, true},
      {"flag set while it runs", nothing, set_flag, true},
      {"switched off", set_flag, [](UnitModelControl& model) { model.SetIsInteractive(false); }, false},
      {"switched off and on within a frame", set_flag,
       [](UnitModelControl& model) {
         model.SetIsInteractive(false);
         model.SetIsInteractive(true);
       },
       true},
  };
  std::vector<std::pair<std::string, Meeting>> meetings;
  float x = 0;
  for (const Case& test : cases) {
    for (bool trigger : {false, true}) {
      meetings.emplace_back(std::string(test.name) + (trigger ? ", trigger" : ", solid"), Place(x += 100, trigger));
      test.before_start(*meetings.back().second.model);
    }
  }
  StepFrames(1);
  for (std::size_t index = 0; index < meetings.size(); ++index)
    cases[index / 2].after_start(*meetings[index].second.model);
  StepFrames(1);
  for (auto& [name, meeting] : meetings) meeting.marker->SetPosition(meeting.model->GetTransform().Position());
  StepFrames(2);
  for (std::size_t index = 0; index < meetings.size(); ++index) {
    const auto& [name, meeting] = meetings[index];
    EXPECT_EQ(meeting.asset->touches, cases[index / 2].told ? 1 : 0) << name;
    // A model that does not react keeps no listener, so its collider's meetings are told to nobody.
    EXPECT_EQ(static_cast<bool>(meeting.model->Object().GetComponent<UnitModelTouches>()), cases[index / 2].told)
        << name;
  }
}

TEST_F(UnitModelWorldTest, BenchSpeedSwitchSpeedsTheMapOnlyAboveOne) {
  EXPECT_NEAR(StepDistance(2), 2.4f, 1e-5f);
  log.Clear();
}

TEST_F(UnitModelWorldTest, BenchSpeedSwitchBelowOneChangesNothing) {
  EXPECT_NEAR(StepDistance(0.5f), 1.2f, 1e-5f);
  log.Clear();
}

}  // namespace
}  // namespace brevink
