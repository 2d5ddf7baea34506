/*
 * Checks how a Rect field is read from scene JSON. Each test hands a JSON value to Load, which
 * writes it into a one-object scene file, loads that and finds the probe by type; the test then
 * reads the rectangle back or counts the logged errors.
 */
#include "platform/engine/rect_codec.hpp"

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class RectProbe : public Component {
 public:
  Rect _bounds;
  static void Describe(Type<RectProbe>& type) { type.Field("_bounds", &RectProbe::_bounds); }
};
BREVINK_TYPE(RectProbe)

class RectCodecTest : public EngineFixture {
 protected:
  /// Loads a scene whose one probe has `bounds` as its field; the probe, or none when the scene is refused.
  Handle<RectProbe> Load(const std::string& bounds) {
    // The text is pasted in as raw JSON, so a string value must bring its own quotes.
    folder.Write("main.json",
                 R"({"objects": [{"name": "P", "components": [{"type": "RectProbe", "_bounds": )" + bounds + "}]}]}");
    if (!LoadScene(engine, folder.Path() / "main.json")) return {};
    return engine.FindObjectOfType<RectProbe>();
  }

  TempFolder folder;
};

TEST_F(RectCodecTest, ARectangleReadsAsFourNumbersOrByNameWithZeroForAMissingOne) {
  Handle<RectProbe> listed = Load("[-10, -5, 20, 30]");
  ASSERT_TRUE(listed) << log.Errors();
  EXPECT_FLOAT_EQ(listed->_bounds.XMin(), -10);
  // The numbers are x, y, width and height, so the top edge is -5 + 30 = 25.
  EXPECT_FLOAT_EQ(listed->_bounds.YMax(), 25);
  Destroy(listed->Object());
  // The first probe must be gone by now, because Load searches by type alone and could return the
  // old one.
  StepFrames(1);

  Handle<RectProbe> named = Load(R"({"x": 1.5, "height": 4})");
  ASSERT_TRUE(named) << log.Errors();
  EXPECT_FLOAT_EQ(named->_bounds.x, 1.5f);
  EXPECT_FLOAT_EQ(named->_bounds.y, 0);
  EXPECT_FLOAT_EQ(named->_bounds.width, 0);
  EXPECT_FLOAT_EQ(named->_bounds.height, 4);
}

TEST_F(RectCodecTest, AnythingElseRefusesTheScene) {
  for (const char* bounds : {"[1, 2, 3]", "7", R"("wide")", R"({"x": "far"})"}) {
    EXPECT_FALSE(Load(bounds)) << bounds;
    EXPECT_EQ(log.Count(eLogLevel::Error), 1) << bounds;
    // Clearing keeps the count of one error per refused value.
    log.Clear();
  }
}

}  // namespace
}  // namespace brevink
