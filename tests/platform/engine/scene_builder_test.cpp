#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class SceneBuilderTest : public EngineFixture {
 protected:
  TempFolder folder;
};

TEST_F(SceneBuilderTest, ABrokenSceneBuildsNothingAndNamesTheFault) {
  struct Case {
    const char* scene;
    const char* object;
  };
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "size": 1}]}]})", "\"A/B\""},
      {R"({"objects": [{"name": "Ok"}, {"name": "A", "children": [{"name": "B", "components": "no"}]}]})", "\"A/B\""},
      {R"({"objects": [{"name": "A", "children": [7]}]})", "\"A\""},
  };
  for (const auto& [scene, object] : cases) {
    folder.Write("main.json", scene);
    EXPECT_FALSE(LoadScene(engine, folder.Path() / "main.json")) << scene;
    ASSERT_EQ(log.Count(eLogLevel::Error), 1) << scene;
    EXPECT_NE(log.Entries().back().text.find("main.json"), std::string::npos) << log.Entries().back().text;
    EXPECT_NE(log.Entries().back().text.find(object), std::string::npos) << log.Entries().back().text;
    log.Clear();
    StepFrames(1);
    EXPECT_TRUE(engine.Roots().empty()) << scene;
  }
}

}  // namespace
}  // namespace brevink
