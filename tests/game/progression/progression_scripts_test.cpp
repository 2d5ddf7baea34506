// The achievement rows and the item use that scripts reach through the progression registrations.
#include "game/progression/progression_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/server/cloud_save.hpp"
#include "game/ui/progression/activity_widgets.hpp"
#include "platform/engine/resources.hpp"
#include "platform/script/script_host.hpp"
#include "support/engine_fixture.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

class ProgressionScriptsTest : public EngineFixture {
 protected:
  ProgressionScriptsTest() {
    // Row carries the component that AchieveItem.New needs and Plain does not, which makes Plain a
    // template that exists but cannot serve as a row.
    folder.Write("content/Achieve/Row.json", R"({"name": "Row", "components": [{"type": "AchieveItem"}]})");
    folder.Write("content/Achieve/Plain.json", R"({"name": "Plain"})");
    engine.Service<Resources>().SetRoot(folder.Path() / "content");
    rows = engine.CreateObject("Rows", &engine.CreateObject("UIRoot")->Transform());
    RegisterProgressionScripts(engine.Service<ScriptHost>());
  }

  /// Whether the script expression gives a value that is not nil.
  bool Made(const std::string& expression) {
    bool made = false;
    // The script hands its result back through this host function. If the expression fails before
    // Report is called, made stays false, so an error counts as nothing made.
    engine.Service<ScriptHost>().Function("Report", [&made](bool value) { made = value; }, {"value"});
    engine.Service<ScriptHost>().Run("Report(" + expression + " ~= nil)", "probe");
    return made;
  }

  TempFolder folder;
  Handle<GameObject> rows;
};

TEST_F(ProgressionScriptsTest, AchievementRowsComeFromASafeTemplateUnderTheirParentOnly) {
  EXPECT_TRUE(Made("AchieveItem.New('Achieve/Row', 'UIRoot/Rows')"));
  EXPECT_EQ(rows->Transform().ChildCount(), 1);
  // One reason for each refusal: the path climbs out of the content folder, though it leads back
  // to a real file; the parent does not exist; the template has no AchieveItem.
  for (const char* refused :
       {"AchieveItem.New('../content/Achieve/Row', 'UIRoot/Rows')", "AchieveItem.New('Achieve/Row', 'UIRoot/Nowhere')",
        "AchieveItem.New('Achieve/Plain', 'UIRoot/Rows')"}) {
    EXPECT_FALSE(Made(refused)) << refused;
  }
  // The children are counted again after a frame, and the one from the accepted call must still be
  // alone. Each refusal logs one error, hence the 3.
  StepFrames(1);
  EXPECT_EQ(rows->Transform().ChildCount(), 1);
  EXPECT_EQ(log.Count(eLogLevel::Error), 3) << log.Errors();
  log.Clear();
}

TEST_F(ProgressionScriptsTest, AScriptUsesABagItemThroughTheGameChannel) {
  engine.Service<ScriptHost>().Run("CloudSave.UseItem(90, 0, -1, function(code) end)", "probe");
  CloudSave& cloud = CloudSave::Instance();
  // This must hold before the queue's front is read, since an empty queue has no front.
  ASSERT_EQ(cloud._sending_queue.size(), 1u);
  // The first argument travels as "b". With these arguments the optional "ex" is left out
  // altogether, not sent as an empty value.
  const boost::json::object& body = cloud._sending_queue.front()->_body;
  EXPECT_EQ(body.at("b").as_int64(), 90);
  EXPECT_FALSE(body.contains("ex"));
}

}  // namespace
}  // namespace brevink
