#include <gtest/gtest.h>

#include "game/core/test_bed.hpp"
#include "game/units/model/unit_model_control.hpp"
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
