/*
 * Checks how camera effect components take their fields from JSON templates and how long gizmo
 * shapes live. Templates are written to a temporary folder that serves as the resource root, then
 * loaded, and instantiated where a live component is needed. The test of bad curves reads the
 * errors from the fixture's log and clears it after each case.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/gizmos.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/screen_effects.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class ScreenEffectsTest : public EngineFixture {
 protected:
  ScreenEffectsTest() { engine.Service<Resources>().SetRoot(folder.Path()); }
  TempFolder folder;
};

TEST_F(ScreenEffectsTest, ColourCurvesRebuildOnUpdateTexturesMessage) {
  folder.Write("Cam/Main.json", R"({"name": "Camera", "components": [
    {"type": "ColorCorrectionCurves", "_saturation": 0.5, "_red_channel": [[0, 0, 0, 0], [1, 0.5, 0, 0]]},
    {"type": "RadialBlur", "enabled": false, "_horizontal_radius": 0.01}]})");
  auto camera = engine.Instantiate(*engine.Service<Resources>().LoadTemplate("Cam/Main"));
  auto curves = camera->GetComponent<ColorCorrectionCurves>();
  ASSERT_TRUE(curves);
  EXPECT_FLOAT_EQ(curves->Saturation(), 0.5f);
  // Flat ends: the Hermite piece with zero slopes is 3t² - 2t³ scaled to 0.5.
  EXPECT_FLOAT_EQ(curves->RedTable()[255], 0.5f);
  // Entry i holds the curve at time i / 255, so entry 51 is exactly t = 0.2.
  EXPECT_NEAR(curves->RedTable()[51], 0.052f, 1e-6f);  // t = 0.2: 0.5 × (0.12 - 0.016)
  EXPECT_FLOAT_EQ(curves->GreenTable()[255], 1.0f);    // the identity, unless set
  EXPECT_NEAR(curves->GreenTable()[51], 0.2f, 1e-6f);

  const auto version = curves->TableVersion();
  curves->GreenChannel().Clear();
  curves->GreenChannel().AddKey({0, 1, 0, 0});
  // The keys run from 1 to 2, so the rebuilt table starts at 1 and its upper part is cut to 1.
  curves->GreenChannel().AddKey({1, 2, 0, 0});
  EXPECT_FLOAT_EQ(curves->GreenTable()[0], 0.0f);  // not until asked
  camera->SendMessage("UpdateTextures");
  EXPECT_EQ(curves->TableVersion(), version + 1);
  EXPECT_FLOAT_EQ(curves->GreenTable()[0], 1.0f);
  EXPECT_FLOAT_EQ(curves->GreenTable()[255], 1.0f);  // clamped

  auto blur = camera->GetComponent<RadialBlur>();
  EXPECT_FALSE(blur->Enabled());
  EXPECT_FLOAT_EQ(blur->HorizontalRadius(), 0.01f);
  EXPECT_FLOAT_EQ(blur->VerticalRadius(), 0.0f);
}

TEST_F(ScreenEffectsTest, CurveKeysMustBeFourNumbersAtDistinctTimes) {
  // In order: a key of three numbers, two keys at time 0, and an object where a list is needed.
  const char* cases[] = {
      R"([[0, 0, 0]])",
      R"([[0, 0, 0, 0], [0, 1, 0, 0]])",
      R"({"keys": []})",
  };
  int index = 0;
  for (const char* curve : cases) {
    const std::string path = "Cam/Bad" + std::to_string(index++);
    folder.Write(path + ".json", std::string(R"({"name": "C", "components": [{"type": "ColorCorrectionCurves",
      "_blue_channel": )") + curve + "}]}");
    EXPECT_FALSE(engine.Service<Resources>().LoadTemplate(path)) << curve;
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "_blue_channel")) << curve;
    // Without this, an error left by one case would satisfy the check of the next.
    log.Clear();
  }
}

TEST_F(ScreenEffectsTest, GizmosLastOneFrame) {
  auto& gizmos = engine.Service<Gizmos>();
  gizmos.SetColor(color::Red);
  gizmos.DrawLine(Vector3(0.0f), Vector3(1, 0, 0));
  gizmos.DrawWireSphere(Vector3(0, 1, 0), 2);
  // An ASSERT, because the next line reads the first element.
  ASSERT_EQ(gizmos.Lines().size(), 1u);
  EXPECT_EQ(gizmos.Lines()[0].color, color::Red);
  EXPECT_FLOAT_EQ(gizmos.Spheres()[0].radius, 2);
  StepFrames(1);
  EXPECT_TRUE(gizmos.Lines().empty());
  EXPECT_TRUE(gizmos.Spheres().empty());
}

}  // namespace
}  // namespace brevink
