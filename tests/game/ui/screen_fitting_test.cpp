/*
 * Checks how a design is scaled to the screen's aspect and how an object is shifted clear of the
 * unsafe screen edges. Both components act when a frame is stepped, so the frame-driven tests set
 * the screen and the component's fields first, step one frame and then read the transform. The
 * offset tests run on real safe-area rectangles or, in editor mode, on the gaps of a test bed
 * object.
 */
#include "game/ui/screen_fitting.hpp"

#include <gtest/gtest.h>

#include "game/core/test_bed.hpp"

#include "platform/engine/transform.hpp"
#include "platform/widgets/anchor.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// When scales is false the fitter must leave the object alone, and scale is not read.
struct FitCase {
  eAutoFitType type;
  bool portrait;
  int width;
  int height;
  bool scales;
  Vector3 scale;
};

class AutoFitScreenTest : public EngineFixture, public testing::WithParamInterface<FitCase> {};

TEST_P(AutoFitScreenTest, DesignIsScaledToTheScreensAspect) {
  const FitCase& fit = GetParam();
  engine.App().SetScreenSize(fit.width, fit.height);
  auto object = engine.CreateObject("root");
  // Starting at 2 tells an untouched object from a fitted one. It also shows that the fit replaces
  // the scale instead of multiplying it: 0.925 is expected, not 1.85.
  object->Transform().SetLocalScale({2, 2, 2});
  auto fitter = object->AddComponent<AutoFitScreen>();
  fitter->_type = fit.type;
  fitter->_portrait_or_landscape = fit.portrait;
  StepFrames(1);
  const Vector3 expected = fit.scales ? fit.scale : Vector3(2, 2, 2);
  const Vector3 scale = object->Transform().LocalScale();
  // The expected factors are rounded to four decimals (1920/2220 = 0.86486 is written 0.8649), so
  // exact equality would fail.
  EXPECT_NEAR(scale.x, expected.x, 1e-3);
  EXPECT_NEAR(scale.y, expected.y, 1e-3);
  EXPECT_NEAR(scale.z, expected.z, 1e-3);
}

// Landscape reference 2220/1080 against 2400/1080 gives 0.925; against 1920/1080 it gives 1.15625.
INSTANTIATE_TEST_SUITE_P(
    Screens, AutoFitScreenTest,
    testing::Values(FitCase{eAutoFitType::ScaleSmall, false, 2400, 1080, true, {0.925f, 0.925f, 1}},
                    FitCase{eAutoFitType::ScaleLarge, false, 2400, 1080, true, {1.0811f, 1.0811f, 1.0811f}},
                    FitCase{eAutoFitType::ScaleSmall, false, 1920, 1080, false, {}},
                    FitCase{eAutoFitType::ScaleLarge, false, 1920, 1080, true, {1.15625f, 1.15625f, 1.15625f}},
                    FitCase{eAutoFitType::ScaleSmall, true, 1080, 2400, false, {}},
                    FitCase{eAutoFitType::ScaleSmall, true, 1080, 1920, true, {0.8649f, 0.8649f, 1}}));

class OffsetScreenSafeAreaTest : public EngineFixture {
 protected:
  // The anchor sits on the parent and the offset component on its child, so the child's local
  // position starts at zero and afterwards holds the shift alone.
  Handle<OffsetScreenSafeArea> Offset(eAnchorSide side) {
    auto anchored = engine.CreateObject("anchored");
    auto anchor = anchored->AddComponent<Anchor>();
    anchor->SetSide(side);
    anchor->SetEnabled(false);
    auto object = engine.CreateObject("offset", &anchored->Transform());
    return object->AddComponent<OffsetScreenSafeArea>();
  }
};

TEST_F(OffsetScreenSafeAreaTest, AnchoredObjectMovesClearOfTheUnsafeEdges) {
  engine.App().SetScreenSize(2400, 1080);
  // The rectangle is x, y, width, height from the bottom left, so the right gap is 2400 - 80 -
  // 2240 = 80 and the top gap is 1080 - 30 - 1000 = 50.
  engine.App().SetSafeArea({80, 30, 2240, 1000});  // gaps: left 80, right 80, bottom 30, top 50
  auto left = Offset(eAnchorSide::Left);
  auto top_right = Offset(eAnchorSide::TopRight);
  auto bottom_left = Offset(eAnchorSide::BottomLeft);
  auto centre = Offset(eAnchorSide::Center);
  StepFrames(1);
  EXPECT_EQ(left->GetTransform().LocalPosition(), Vector3(80, 0, 0));
  // Right and top gaps push towards the negative side, and a corner takes both axes.
  EXPECT_EQ(top_right->GetTransform().LocalPosition(), Vector3(-80, -50, 0));
  EXPECT_EQ(bottom_left->GetTransform().LocalPosition(), Vector3(80, 30, 0));
  EXPECT_EQ(centre->GetTransform().LocalPosition(), Vector3(0, 0, 0));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "OffsetScreenSafeArea: screen safe area: "));
  // The component switches itself off after acting, which is why enabling it again below starts
  // another pass.
  EXPECT_FALSE(left->Enabled());

  // Acts again each time it is enabled.
  engine.App().SetSafeArea({120, 0, 2280, 1080});
  left->SetEnabled(true);
  StepFrames(1);
  // The new gap replaces the old shift: 120, not 80 + 120.
  EXPECT_EQ(left->GetTransform().LocalPosition(), Vector3(120, 0, 0));
}

TEST_F(OffsetScreenSafeAreaTest, InTheEditorTheTestBenchGapsStandInForTheSafeArea) {
  engine.App().SetEditor(true);
  engine.App().SetScreenSize(1080, 2400);
  auto bench = engine.CreateObject("bench")->AddComponent<TestBed>();
  bench->_enable_editor_offset_screen_gap = true;  // gaps 100 top, 80 bottom, 0 left and right by default
  auto top = Offset(eAnchorSide::Top);
  auto bottom = Offset(eAnchorSide::Bottom);
  StepFrames(1);
  EXPECT_EQ(top->GetTransform().LocalPosition(), Vector3(0, -100, 0));
  EXPECT_EQ(bottom->GetTransform().LocalPosition(), Vector3(0, 80, 0));
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "OffsetScreenSafeArea: screen safe area: "));
  log.Clear();
}

TEST_F(OffsetScreenSafeAreaTest, WithoutAnAnchorTheTopGapCounts) {
  engine.App().SetScreenSize(1080, 2400);
  // The top gap is 2400 - 2310 = 90. The object has neither an anchor nor a parent, and DoOffset
  // is called directly, so no frame is needed.
  engine.App().SetSafeArea({0, 0, 1080, 2310});
  auto offset = engine.CreateObject("offset")->AddComponent<OffsetScreenSafeArea>();
  offset->DoOffset();
  EXPECT_EQ(offset->GetTransform().LocalPosition(), Vector3(0, -90, 0));
}

}  // namespace
}  // namespace brevink
