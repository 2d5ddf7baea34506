/*
 * Checks the flight rules: how speed and energy are worked out from units and tools, how the state
 * moves between low flight, high flight and the exhausted low limit, and how the energy bar
 * follows. Full joystick pays an entry cost and starts high flight. Energy then drains while the
 * leader moves and recovers while it stands. Running out on the move drops the flight to the low
 * limit, and the bar fades out when energy is full.
 */
#include "game/map/world/flying/feixing_control.hpp"

#include <gtest/gtest.h>

#include "game/units/model/unit_model_control.hpp"
#include "game/units/unit_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

TEST(FeiXingFormulaTest, SpeedScaleAndMeans) {
  // The first two arguments are bonuses in ten-thousandths, added to 1, and high flight multiplies
  // the sum by 1.7. So 2000 gives 1.2 * 1.7, and 1000 + 500 at the low limit gives 1.15. Bonuses
  // adding up to -10000 bring the scale to 0.
  EXPECT_FLOAT_EQ(FeiXingControl::SpeedScale(0, 0, eFeiXingState::High), 1.7f);
  EXPECT_FLOAT_EQ(FeiXingControl::SpeedScale(2000, 0, eFeiXingState::High), 1.2f * 1.7f);
  EXPECT_FLOAT_EQ(FeiXingControl::SpeedScale(1000, 500, eFeiXingState::LowLimit), 1.15f);
  EXPECT_EQ(FeiXingControl::SpeedScale(-6000, -4000, eFeiXingState::High), 0);
  // One of two units carries a tool of 100: half of it; means truncate toward zero.
  EXPECT_EQ(FeiXingControl::MeanToolEnergy({100}, 2), 50);
  EXPECT_EQ(FeiXingControl::MeanToolEnergy({100}, 3), 33);
  EXPECT_EQ(FeiXingControl::MeanToolEnergy({}, 0), 0);
  // The mean of -5 and 0 is -2.5, which truncates to -2 and not down to -3. Empty lists give 0
  // instead of dividing by zero.
  EXPECT_EQ(FeiXingControl::MeanAddSpeed({-5, 0}), -2);
  EXPECT_EQ(FeiXingControl::MeanAddSpeed({}), 0);
}

class FeiXingControlTest : public EngineFixture {
 protected:
  FeiXingControlTest() {
    control = engine.CreateObject("feixing")->AddComponent<FeiXingControl>();
    // The bounds of 30 and 10 split energy into bands, so an energy of 5 lies below both and takes
    // the low colour, red.
    control->_normal_color._lower_bound = 30;
    control->_warning_color._lower_bound = 10;
    control->_normal_color._color = Color(0, 1, 0, 1);
    control->_low_color._color = Color(1, 0, 0, 1);
    leader = engine.CreateObject("leader")->AddComponent<UnitModelControl>();
    leader->SetEnabled(false);  // the tests set its moving flag themselves
    control->_players = {leader};
    auto unit = engine.CreateObject("unit")->AddComponent<UnitControl>();
    control->ResetState({unit});
    // Set after ResetState, so that the reset cannot replace these round numbers, on which the
    // energy sums in the tests rest.
    control->_max_energy = 100;
    control->_cur_energy = 100;

    auto holder = engine.CreateObject("bar holder");
    // The bar's parent carries a widget because showing and hiding fades the alpha of that parent,
    // not of the bar.
    holder->AddComponent<Widget>();
    auto bar = engine.CreateObject("bar", &holder->Transform());
    show = bar->AddComponent<FeiXingEnergyShow>();
    show->_fill_bar = bar->AddComponent<TextureWidget>();
    control->_energy_show = show;
    holder_widget = holder->GetComponent<Widget>();
  }

  Handle<FeiXingControl> control;
  Handle<UnitModelControl> leader;
  Handle<FeiXingEnergyShow> show;
  Handle<Widget> holder_widget;
};

TEST_F(FeiXingControlTest, FlightSpendsEnergyOnlyWhileTheLeaderMoves) {
  EXPECT_EQ(control->_energy_recover, FeiXingControl::kEnergyRecover);
  // A push of 0.9 is not enough and the flight stays low. A full push of 1 starts high flight and
  // takes 20 energy at once, from 100 to 80.
  control->RequestStateByJoystick(0.9f);
  EXPECT_EQ(control->_state, eFeiXingState::Low);
  control->RequestStateByJoystick(1);
  EXPECT_EQ(control->_state, eFeiXingState::High);
  EXPECT_EQ(control->_cur_energy, 80);
  EXPECT_FLOAT_EQ(control->GetCurrentSpeedScale(), 1.7f);

  leader->_is_busy_moving = true;
  // Half a second of moving takes 10, so flight drains 20 a second. Half a second of standing
  // gives the same 10 back.
  StepFrames(1, 0.5f);
  EXPECT_EQ(control->_cur_energy, 70);
  EXPECT_TRUE(leader->_gen_map_dash);
  leader->_is_busy_moving = false;
  StepFrames(1, 0.5f);  // standing still recovers and keeps the flight
  EXPECT_EQ(control->_cur_energy, 80);
  EXPECT_EQ(control->_state, eFeiXingState::High);
  EXPECT_FALSE(leader->_gen_map_dash);

  leader->_is_busy_moving = true;
  // From 80 at 20 a second, four seconds use up exactly all the energy, and reaching 0 while
  // moving forces the low limit.
  StepSeconds(4, 0.5f);
  EXPECT_EQ(control->_cur_energy, 0);
  EXPECT_EQ(control->_state, eFeiXingState::LowLimit);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "feixing control: on enter low limit state."));
  control->RequestStateByJoystick(1);  // too little energy to start again
  EXPECT_EQ(control->_state, eFeiXingState::LowLimit);
}

TEST_F(FeiXingControlTest, EnteringBelowTheCostLeavesTheEnergyNegativeUntilTheNextFrame) {
  control->_cur_energy = 30;
  control->_enter_high_cost = 40;
  // The entry cost is taken in full even when the energy does not cover it: 30 - 40 = -10. The
  // entry still succeeds.
  ASSERT_TRUE(control->TryEnterHigh());
  EXPECT_EQ(control->_cur_energy, -10);
  StepFrames(1, 0.1f);  // standing: clamped to 0, and still flying
  EXPECT_EQ(control->_cur_energy, 0);
  EXPECT_EQ(control->_state, eFeiXingState::High);
  control->_cur_energy = -10;
  leader->_is_busy_moving = true;
  // The same negative energy is clamped to 0 as before, but because the leader is moving this
  // time, the flight also ends in the low limit.
  StepFrames(1, 0.1f);
  EXPECT_EQ(control->_cur_energy, 0);
  EXPECT_EQ(control->_state, eFeiXingState::LowLimit);
}

TEST_F(FeiXingControlTest, TheBarHidesWhileFullAndTakesTheBandColour) {
  control->RefreshUi();
  EXPECT_TRUE(show->_invisible);
  // The flag flips at once, while the alpha needs time to fade, so the test steps half a second
  // before reading it.
  StepSeconds(0.5f);
  EXPECT_NEAR(holder_widget->Alpha(), 0, 1e-4f);
  control->_cur_energy = 5;
  control->RefreshUi();
  EXPECT_FALSE(show->_invisible);
  // The fill is current over maximum energy, 5 / 100.
  EXPECT_FLOAT_EQ(show->_fill_bar->FillAmount(), 0.05f);
  EXPECT_EQ(show->_fill_bar->GetColor(), Color(1, 0, 0, 1));
  StepSeconds(0.5f);
  EXPECT_NEAR(holder_widget->Alpha(), 1, 1e-4f);
  // Refreshing the bar at low energy does not touch the flight state.
  EXPECT_EQ(control->_state, eFeiXingState::Low);
}

TEST_F(FeiXingControlTest, AResetWithoutUnitsLogsAndKeepsTheState) {
  control->_cur_energy = 12;
  control->ResetState({});
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unit count is 0"));
  log.Clear();
  // With no units there is nothing to take a mean of, so the reset stops with an error before it
  // changes the energy.
  EXPECT_EQ(control->_cur_energy, 12);
}

}  // namespace
}  // namespace brevink
