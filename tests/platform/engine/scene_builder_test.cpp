/*
 * Exercises the building of objects from JSON: scenes, templates with a base, and configuration
 * assets that refer to one another. Each test writes its files into a temporary folder, loads them
 * through LoadScene or the Resources service, then inspects the resulting fields or the logged
 * error. Tests that load several scenes in turn clear the log or destroy the old roots between
 * loads, so that one result does not leak into the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// Offers one field for each kind of value under test: a 32-bit and a 64-bit whole number, a handle
// to an object and a handle to a component. In JSON the handles are written as text, either a path
// such as "World/Camera" or a template name with a leading "@".
class SceneProbe : public Component {
 public:
  std::int32_t _count = 0;
  std::int64_t _total = 0;
  Handle<GameObject> _template;
  Handle<Transform> _other;
  static void Describe(Type<SceneProbe>& type) {
    type.Field("_count", &SceneProbe::_count)
        .Field("_total", &SceneProbe::_total)
        .Field("_template", &SceneProbe::_template)
        .Field("_other", &SceneProbe::_other);
  }
};
BREVINK_TYPE(SceneProbe)

struct ProbeSettings : Asset {
  std::int32_t _level = 0;
  // Pointing to its own type lets assets form a chain, or a circle that has to be refused.
  Ref<ProbeSettings> _next;
  static void Describe(Type<ProbeSettings>& type) {
    type.Field("_level", &ProbeSettings::_level).Field("_next", &ProbeSettings::_next);
  }
};
BREVINK_TYPE(ProbeSettings)

class SceneBuilderTest : public EngineFixture {
 protected:
  TempFolder folder;
};

TEST_F(SceneBuilderTest, ABrokenSceneBuildsNothingAndNamesTheFault) {
  struct Case {
    const char* scene;
    const char* object;
  };
  // The error must quote the path of the object at fault. An unknown key or a wrongly typed
  // component list in B gives "A/B", while the child 7 has no name of its own, so its parent "A"
  // is reported. The valid root "Ok" in the second case shows that a later fault also discards
  // roots that came before it.
  const Case cases[] = {
      {R"({"objects": [{"name": "A", "children": [{"name": "B", "size": 1}]}]})", "\"A/B\""},
      {R"({"objects": [{"name": "Ok"}, {"name": "A", "children": [{"name": "B", "components": "no"}]}]})", "\"A/B\""},
      {R"({"objects": [{"name": "A", "children": [7]}]})", "\"A\""},
  };
  for (const auto& [scene, object] : cases) {
    folder.Write("main.json", scene);
    EXPECT_FALSE(LoadScene(engine, folder.Path() / "main.json")) << scene;
    // This has to hold before going on, since the next checks read the last log entry.
    ASSERT_EQ(log.Count(eLogLevel::Error), 1) << scene;
    EXPECT_NE(log.Entries().back().text.find("main.json"), std::string::npos) << log.Entries().back().text;
    EXPECT_NE(log.Entries().back().text.find(object), std::string::npos) << log.Entries().back().text;
    log.Clear();
    StepFrames(1);
    // Checked after a frame has passed, so it covers what remains in the engine then, not the
    // moment right after the refusal.
    EXPECT_TRUE(engine.Roots().empty()) << scene;
  }
}

TEST_F(SceneBuilderTest, ASceneRootReachesObjectsOfTheRootsListedBeforeIt) {
  folder.Write("main.json", R"({"objects": [
      {"name": "World", "children": [{"name": "Camera"}]},
      {"name": "Ui", "components": [{"type": "SceneProbe", "_other": "World/Camera"}]}]})");
  ASSERT_TRUE(LoadScene(engine, folder.Path() / "main.json"));
  auto probe = engine.FindObjectOfType<SceneProbe>();
  ASSERT_TRUE(probe && probe->_other);
  EXPECT_EQ(probe->_other->Object().Name(), "Camera");

  // A later root cannot be reached yet; the scene then builds nothing.
  for (auto& root : engine.Roots()) Destroy(*root);
  // The first scene's roots have to disappear here, as the test ends by expecting no roots at all.
  StepFrames(1);
  folder.Write("main.json", R"({"objects": [
      {"name": "Ui", "components": [{"type": "SceneProbe", "_other": "World/Camera"}]},
      {"name": "World", "children": [{"name": "Camera"}]}]})");
  EXPECT_FALSE(LoadScene(engine, folder.Path() / "main.json"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "World/Camera"));
  log.Clear();
  StepFrames(1);
  EXPECT_TRUE(engine.Roots().empty());
}

// Limits follow the field's own width. 2147483648 is one more than a 32-bit field can hold, and
// 1e19 exceeds the 64-bit maximum of about 9.22e18. A number with an exponent still counts as
// whole, so 3e9 fails for its size, whereas 2.5 is in range and fails for its fraction.
TEST_F(SceneBuilderTest, WholeNumbersBeyondTheFieldAreRefused) {
  struct Case {
    const char* field;
    const char* number;
    const char* expected;
  };
  const Case cases[] = {
      {"_count", "2147483648", "number out of range"}, {"_count", "3e9", "number out of range"},
      {"_total", "1e19", "number out of range"},       {"_total", "-1e19", "number out of range"},
      {"_total", "1e400", "number out of range"},  // read as an infinity
      {"_total", "2.5", "expected a whole number"},
  };
  for (const Case& test : cases) {
    // The first literal ends with the opening quote of the field name and the piece after the name
    // closes it, giving for example "_count": 3e9. Wrapping the first literal in std::string makes
    // the plus signs join text, as two plain literals cannot be added.
    folder.Write("main.json", std::string(R"({"objects": [{"name": "P", "components": [{"type": "SceneProbe", ")") +
                                  test.field + "\": " + test.number + "}]}]}");
    EXPECT_FALSE(LoadScene(engine, folder.Path() / "main.json")) << test.number;
    ASSERT_EQ(log.Count(eLogLevel::Error), 1) << test.number;
    EXPECT_NE(log.Entries().back().text.find(test.expected), std::string::npos) << log.Entries().back().text;
    log.Clear();
  }
  folder.Write("main.json",
               R"({"objects": [{"name": "P", "components": [{"type": "SceneProbe", "_total": -9.2e18}]}]})");
  ASSERT_TRUE(LoadScene(engine, folder.Path() / "main.json"));
  // -9.2e18 lies just inside the 64-bit minimum of about -9.22e18 and is exactly representable as
  // a double, so the comparison can be exact.
  EXPECT_EQ(engine.FindObjectOfType<SceneProbe>()->_total, -9200000000000000000);
}

TEST_F(SceneBuilderTest, ALaterRootReachesAnEarlierRootByItsFullPathButNotTheOtherWay) {
  folder.Write("main.json", R"({"objects": [
      {"name": "World", "children": [{"name": "Ground"}]},
      {"name": "Ui", "children": [{"name": "Ground"}], "components": [
        {"type": "SceneProbe", "_template": "World/Ground"}]}]})");
  ASSERT_TRUE(LoadScene(engine, folder.Path() / "main.json"));
  Handle<SceneProbe> probe = engine.FindObjectOfType<SceneProbe>();
  ASSERT_TRUE(probe && probe->_template);
  // Ui has a child named Ground as well, so the parent's name is what proves that the path led to
  // the one under World.
  EXPECT_EQ(probe->_template->Transform().Parent()->Object().Name(), "World");
  for (auto& root : engine.Roots()) Destroy(*root);
  StepFrames(1);

  folder.Write("main.json", R"({"objects": [
      {"name": "Ui", "components": [{"type": "SceneProbe", "_template": "World/Ground"}]},
      {"name": "World", "children": [{"name": "Ground"}]}]})");
  EXPECT_FALSE(LoadScene(engine, folder.Path() / "main.json"));
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  log.Clear();
}

TEST_F(SceneBuilderTest, ATemplateAddsAsManyComponentsOfOneTypeAsItNames) {
  // Resource names are looked up from this folder and leave out the .json ending, so "Over" means
  // Over.json.
  engine.Service<Resources>().SetRoot(folder.Path());
  folder.Write("Base.json", R"({"name": "A", "components": [{"type": "SceneProbe", "_count": 1}]})");
  // Each base component may be overridden only once. If every entry matched the same base probe by
  // type, 3 and then 4 would overwrite the 2 and a single probe would be left.
  folder.Write("Over.json", R"({"base": "Base", "components": [
      {"type": "SceneProbe", "_count": 2}, {"type": "SceneProbe", "_count": 3}, {"type": "SceneProbe", "_count": 4}]})");
  auto prototype = engine.Service<Resources>().LoadTemplate("Over");
  ASSERT_TRUE(prototype);
  std::vector<std::int32_t> counts;
  for (auto& probe : prototype->GetComponents<SceneProbe>()) counts.push_back(probe->_count);
  EXPECT_EQ(counts, (std::vector<std::int32_t>{2, 3, 4}));  // the first overrides the base's, the others join
}

TEST_F(SceneBuilderTest, TemplatesMayReferToThemselvesAndToEachOther) {
  engine.Service<Resources>().SetRoot(folder.Path());
  folder.Write("Slime.json", R"({"name": "Slime", "components": [{"type": "SceneProbe", "_template": "@Slime"}]})");
  folder.Write("Ping.json", R"({"name": "Ping", "components": [{"type": "SceneProbe", "_template": "@Pong"}]})");
  folder.Write("Pong.json", R"({"name": "Pong", "components": [{"type": "SceneProbe", "_template": "@Ping"}]})");
  auto slime = engine.Service<Resources>().LoadTemplate("Slime");
  ASSERT_TRUE(slime);
  // The handle must equal the loaded template itself, not a copy. A loader that started a fresh
  // load for each "@Slime" it met would never finish.
  EXPECT_EQ(slime->GetComponent<SceneProbe>()->_template, slime);
  auto ping = engine.Service<Resources>().LoadTemplate("Ping");
  auto pong = engine.Service<Resources>().LoadTemplate("Pong");
  ASSERT_TRUE(ping && pong);
  // Ping already refers to Pong before Pong is asked for by name, so both routes have to arrive at
  // the same object.
  EXPECT_EQ(ping->GetComponent<SceneProbe>()->_template, pong);
  EXPECT_EQ(pong->GetComponent<SceneProbe>()->_template, ping);
}

TEST_F(SceneBuilderTest, ConfigurationAssetsReferToOneAnotherButNotInACircle) {
  auto& resources = engine.Service<Resources>();
  resources.SetRoot(folder.Path());
  folder.Write("Easy.json", R"({"_level": 1, "_next": "@Hard"})");
  folder.Write("Hard.json", R"({"_level": 2})");
  auto easy = resources.Load<ProbeSettings>("Easy");
  ASSERT_TRUE(easy);
  EXPECT_EQ(easy->_next->_level, 2);
  EXPECT_EQ(easy->_next, resources.Load<ProbeSettings>("Hard"));  // shared, not copied

  folder.Write("Day.json", R"({"_next": "@Night"})");
  folder.Write("Night.json", R"({"_next": "@Day"})");
  // Day needs Night, which needs the still unfinished Day. Unlike templates, assets may not close
  // such a loop: the load yields nothing, and the whole chain logs one error even though two files
  // take part.
  EXPECT_FALSE(resources.Load<ProbeSettings>("Day"));
  ASSERT_EQ(log.Count(eLogLevel::Error), 1) << log.Errors();
  EXPECT_NE(log.Entries().back().text.find("circle"), std::string::npos) << log.Entries().back().text;
  log.Clear();
}

}  // namespace
}  // namespace brevink
