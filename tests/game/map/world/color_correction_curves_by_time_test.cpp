/*
 * Checks colour grading by time of day: a time given as a fraction of a day picks two neighbouring
 * looks, and their blend of saturation and channel curves is written to the camera's effect. The
 * looks are spread evenly over the day and the last blends back into the first. A stored original
 * look can be put back afterwards, and it must be copied before a blend overwrites the effect.
 */
#include "game/map/world/clock/color_correction_curves_by_time.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/game_object.hpp"
#include "platform/engine/screen_effects.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// The red curve is a straight line from 0 to red_at_one, so evaluating it at 1 gives back exactly
// the number passed in.
ColorCorrectionCurveGroup Look(float saturation, float red_at_one) {
  ColorCorrectionCurveGroup look;
  look._saturation = saturation;
  look._red = AnimationCurve::Linear(0, 0, 1, red_at_one);
  return look;
}

class ColorCorrectionCurvesByTimeTest : public EngineFixture {
 protected:
  ColorCorrectionCurvesByTimeTest() {
    auto camera = engine.CreateObject("camera");
    effect = camera->AddComponent<ColorCorrectionCurves>();
    grading = camera->AddComponent<ColorCorrectionCurvesByTime>();
    grading->_target = effect;
  }

  Handle<ColorCorrectionCurves> effect;
  Handle<ColorCorrectionCurvesByTime> grading;
};

TEST_F(ColorCorrectionCurvesByTimeTest, BlendsTheTwoNeighbouringLooksOfTheDay) {
  // Each look uses one number for both saturation and red, so a single expected value checks both
  // paths of the blend.
  for (float saturation : {0.0f, 0.2f, 0.4f, 0.6f}) grading->_curves.push_back(Look(saturation, saturation));
  struct Case {
    float t;
    float saturation;
  };
  // Four looks stand at 00:00, 06:00, 12:00 and 18:00; 21:00 is half the last and half the first. A time
  // that is not a number, or infinite, gives the first look.
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // With four looks, 0.375 * 4 = 1.5 is halfway between 0.2 and 0.4, giving 0.3, and 0.875 * 4 =
  // 3.5 is halfway between 0.6 and the first look's 0, also 0.3. Times past one day wrap, so 1.25
  // equals 0.25.
  for (Case c : {Case{0.0f, 0.0f}, Case{0.25f, 0.2f}, Case{0.875f, 0.3f}, Case{1.0f, 0.0f}, Case{1.25f, 0.2f},
                 Case{kNaN, 0.0f}, Case{kInfinity, 0.0f}, Case{-kInfinity, 0.0f}, Case{0.375f, 0.3f}}) {
    grading->SetTargetCurveByTime(c.t);
    EXPECT_NEAR(effect->Saturation(), c.saturation, 1e-5f) << c.t;
    EXPECT_NEAR(effect->RedChannel().Evaluate(1.0f), c.saturation, 1e-5f) << c.t;
    EXPECT_EQ(effect->RedChannel().Length(), ColorCorrectionCurvesByTime::kLerpKeys);
  }
  // The last case above leaves red at 0.3, and the effect's lookup table must already have been
  // rebuilt from the blended curve. Its last entry stands for an input of 1.
  EXPECT_NEAR(effect->RedTable().back(), 0.3f, 1e-5f);
}

TEST_F(ColorCorrectionCurvesByTimeTest, WithoutLooksOnlyTheTimeIsStored) {
  effect->SetSaturation(0.7f);
  grading->SetTargetCurveByTime(0.5f);
  EXPECT_EQ(grading->_t, 0.5f);
  EXPECT_EQ(effect->Saturation(), 0.7f);
  // The curve still has its two keys, whereas a blend would have resampled it to kLerpKeys.
  EXPECT_EQ(effect->RedChannel().Length(), 2);
}

TEST_F(ColorCorrectionCurvesByTimeTest, ResetRestoresACopyOfTheStoredLook) {
  effect->SetSaturation(0.9f);
  effect->GreenChannel() = AnimationCurve::Linear(0, 0.1f, 1, 0.5f);
  // The look is stored before the first blend; taken later, the copy would hold blended curves.
  grading->CopyOriginal();
  grading->_curves.push_back(Look(0.1f, 0.3f));
  grading->SetTargetCurveByTime(0.5f);
  EXPECT_EQ(effect->GreenChannel().Length(), ColorCorrectionCurvesByTime::kLerpKeys);

  grading->ResetToOriginal();
  EXPECT_EQ(effect->Saturation(), 0.9f);
  ASSERT_EQ(effect->GreenChannel().Length(), 2);
  EXPECT_EQ(effect->GreenChannel().Key(1).value, 0.5f);
  // The stored look survives a second blend and reset.
  grading->SetTargetCurveByTime(0.2f);
  // If the reset handed out the stored curve itself and not a copy, the blend in between would
  // have changed it, and kLerpKeys keys would come back here instead of 2.
  grading->ResetToOriginal();
  EXPECT_EQ(effect->GreenChannel().Length(), 2);
}

}  // namespace
}  // namespace brevink
