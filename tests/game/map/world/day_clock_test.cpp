/*
 * Drives the map's day clock by stepping frames and checks the time in seconds, the marker on the
 * time bar, the saved value and the colour grading. One real second moves the clock 144 seconds,
 * so ten minutes make a day. The clock runs and saves only after it is resumed. Setup takes the
 * saved time, or noon if there is none that can be used.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/my_player_prefs.hpp"
#include "game/map/world/clock/color_correction_curves_by_time.hpp"
#include "game/map/world/clock/dynamic_object_manager.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/screen_effects.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class DayClockTest : public EngineFixture {
 protected:
  DayClockTest() {
    // Saved values belong to a user, so a user id must be set before the clock reads or writes
    // them. The destructor clears it again so that the next test starts without one.
    MyPlayerPrefs::SetUid(7);
    auto object = engine.CreateObject("clock");
    clock = object->AddComponent<DynamicObjectManager>();
    marker = engine.CreateObject("marker");
    clock->_time_slider_p = marker;
    clock->_time_slider_x_start = 300;
    clock->_time_slider_x_step = 50;
    effect = object->AddComponent<ColorCorrectionCurves>();
    grading = object->AddComponent<ColorCorrectionCurvesByTime>();
    grading->_target = effect;
    // The stored look gets its own saturation, 0.5, so a test can tell a restored look from one
    // set on the effect by hand.
    grading->_original_values._saturation = 0.5f;
    clock->_color_corrections.push_back(grading);
  }
  ~DayClockTest() override { MyPlayerPrefs::ClearUid(); }

  Handle<DynamicObjectManager> clock;
  Handle<GameObject> marker;
  Handle<ColorCorrectionCurves> effect;
  Handle<ColorCorrectionCurvesByTime> grading;
};

TEST_F(DayClockTest, SetClockWrapsIntoOneDay) {
  struct Case {
    int hour, minute, second;
    float seconds;
  };
  // Time wraps in both directions: 25:00 becomes 3600, -1:00 becomes 86400 - 3600 = 82800, and
  // 24:00 is 0, not 86400. Minutes may be negative too: 0:-30 gives 84600.
  for (Case c : {Case{25, 0, 0, 3600}, Case{-1, 0, 0, 82800}, Case{12, 30, 15, 45015}, Case{24, 0, 0, 0},
                 Case{0, -30, 0, 84600}}) {
    clock->SetClock(c.hour, c.minute, c.second, false);
    EXPECT_EQ(clock->_clock_in_seconds, c.seconds) << c.hour << ":" << c.minute;
  }
}

TEST_F(DayClockTest, TenMinutesOfRunningMapMakeOneDayAndTheMarkerFollows) {
  clock->SetClock(6, 0, 0, false);
  clock->ResumeClock();
  // 300 seconds * 144 = 43200, which takes 06:00 to 18:00.
  StepSeconds(300, 0.5f);  // half a day
  EXPECT_NEAR(clock->_clock_in_seconds, 18 * 3600, 1.0f);
  // 18:00 is double hour 9.5: the marker stands 9.5 steps left of its start.
  EXPECT_NEAR(marker->Transform().LocalPosition().x, 300 - 9.5f * 50, 0.1f);
  // Ten more minutes are one full day, so the clock passes midnight and comes back to the same
  // time.
  StepSeconds(600, 0.5f);
  EXPECT_NEAR(clock->_clock_in_seconds, 18 * 3600, 1.0f);
}

TEST_F(DayClockTest, APausedClockNeitherRunsNorSaves) {
  clock->SetClock(1, 0, 0, false);
  // SetClock does not start the clock, so ten seconds pass with neither the time changing nor a
  // saved key appearing.
  StepSeconds(10);
  EXPECT_EQ(clock->_clock_in_seconds, 3600);
  EXPECT_FALSE(MyPlayerPrefs::UserInstance().HasKey(DynamicObjectManager::ClockInSecondsKey));
}

TEST_F(DayClockTest, SavesEveryFiveSecondsAndSetupFallsBackToTheSavedTime) {
  clock->SetupClock();
  EXPECT_EQ(clock->_clock_in_seconds, DynamicObjectManager::kDefaultClock);
  clock->ResumeClock();
  StepSeconds(5.5f, 0.5f);
  const float saved = MyPlayerPrefs::UserInstance().GetFloat(DynamicObjectManager::ClockInSecondsKey);
  // The save happens at 5 seconds, not at the 5.5 reached: 43200 + 5 * 144 = 43920.
  EXPECT_NEAR(saved, 43200 + 5 * 144, 1.0f);
  // At 7.5 seconds the clock has run past the saved time, but the next save, due at 10, has not
  // come. Setup therefore steps back to the saved value.
  StepSeconds(2, 0.5f);
  clock->SetupClock();
  EXPECT_EQ(clock->_clock_in_seconds, saved);
}

TEST_F(DayClockTest, ADamagedSavedClockLoadsAsNoon) {
  // A stored value that is not a number would spread through all later sums on the clock, so setup
  // replaces it with the default.
  MyPlayerPrefs::UserInstance().SetFloat(DynamicObjectManager::ClockInSecondsKey, std::nanf(""));
  clock->SetupClock();
  EXPECT_EQ(clock->_clock_in_seconds, DynamicObjectManager::kDefaultClock);
}

TEST_F(DayClockTest, SetClockWithTheImmediateFlagAppliesTheGradingAtOnce) {
  ColorCorrectionCurveGroup night;
  night._saturation = 0.1f;
  ColorCorrectionCurveGroup day;
  day._saturation = 0.9f;
  // Two looks stand at 00:00 and 12:00, so noon gives the day look without any blend.
  grading->_curves = {night, day};
  clock->SetClock(12, 0, 0, true);
  EXPECT_NEAR(effect->Saturation(), 0.9f, 1e-5f);
  // Without the flag the clock moves to midnight but the effect keeps the noon look, as no frame
  // has run since.
  clock->SetClock(0, 0, 0, false);
  EXPECT_NEAR(effect->Saturation(), 0.9f, 1e-5f);
}

TEST_F(DayClockTest, SetupWithoutGradingByTimePutsTheStoredLookBack) {
  effect->SetSaturation(0.2f);
  // Setup overwrites the 0.2 set by hand with the 0.5 stored in the fixture.
  clock->SetupClock();
  EXPECT_EQ(effect->Saturation(), 0.5f);
}

}  // namespace
}  // namespace brevink
