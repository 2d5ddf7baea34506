/*
 * Checks the script functions that look up and change widgets by object path, and those that build
 * and assign tools. Scripts run in the engine's shared script host, so globals set by one run are
 * there for the next. Results come back through small functions that a test registers to store a
 * value in a C++ variable.
 */
#include "game/hotfix/view_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/items/faqi.hpp"
#include "game/items/mat.hpp"
#include "platform/script/script_host.hpp"
#include "platform/widgets/label.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class ViewScriptsTest : public EngineFixture {
 protected:
  ViewScriptsTest() { RegisterViewScripts(engine.Service<ScriptHost>()); }

  void Run(std::string_view source) { engine.Service<ScriptHost>().Run(std::string(source), "probe"); }

  // Evaluates an expression in the script host and returns it as text, with nil as "nil". Report
  // is registered again on each call because it writes to this call's local variable.
  std::string Text(std::string_view expression) {
    std::string value;
    engine.Service<ScriptHost>().Function("Report", [&value](std::string reported) { value = reported; }, {"value"});
    Run("Report(tostring(" + std::string(expression) + "))");
    return value;
  }
};

TEST_F(ViewScriptsTest, AScriptFindsADialogsWidgetsByPathAndClassAndSetsThem) {
  Handle<GameObject> root = engine.CreateObject("UIRoot");
  Handle<GameObject> title = engine.CreateObject("Title", &root->Transform());
  Handle<Label> label = title->AddComponent<Label>();
  // found is a global on purpose of scope: the check below reads it in a separate run, where a
  // local would be gone.
  Run("found = UI.Find('UIRoot/Title', 'Label')\n"
      "UI.SetText('UIRoot/Title', 'Bag')\n"
      "UI.SetActive('UIRoot/Title', false)");
  EXPECT_EQ(Text("found ~= nil"), "true");
  EXPECT_EQ(label->Text(), "Bag");
  EXPECT_FALSE(title->ActiveInHierarchy());
  // An inactive object can still be found by its path, and it answers false.
  EXPECT_EQ(Text("UI.IsActive('UIRoot/Title')"), "false");
  // A missing object, a class the object lacks and an unknown class all give nothing.
  EXPECT_EQ(Text("UI.Find('UIRoot/Nothing', 'Label')"), "nil");
  EXPECT_EQ(Text("UI.Find('UIRoot/Title', 'Panel')"), "nil");
  EXPECT_EQ(Text("UI.Find('UIRoot/Title', 'NoSuchClass')"), "nil");
  // Setting text on a missing object reports failure by its return value, and the log check below
  // shows that it is no error.
  EXPECT_EQ(Text("UI.SetText('UIRoot/Nothing', 'x')"), "false");
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(ViewScriptsTest, AToolTakesItsPropertiesFromTheirCodesAndItsWearerFromTheBag) {
  Ref<ItemBase> made;
  // Keep takes the base item type, so the tool is cast back to FaQi before its own fields are
  // checked.
  engine.Service<ScriptHost>().Function("Keep", [&made](Ref<ItemBase> item) { made = std::move(item); }, {"item"});
  // Life at score 0, spirit power at score 1, then a code of the wrong length and an empty piece.
  Run("Keep(FaQi.newWithProperties(101, 2, 2, 1, 1, 0, '0000|0101|00||'))");
  auto tool = std::dynamic_pointer_cast<FaQi>(made.Shared());
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->_level, 2);
  EXPECT_EQ(tool->_quality, eItemQuality::Star1);
  // Of the five pieces between the bars, "0000" and "0101" become properties, while "00" and the
  // two empty ones are dropped.
  ASSERT_EQ(tool->_properties->size(), 2u);
  EXPECT_EQ(tool->_properties->at(0)->_id, eFaQiPropertyType::Hp);
  EXPECT_EQ(tool->_properties->at(1)->_id, eFaQiPropertyType::Mp);
  EXPECT_EQ(tool->_properties->at(1)->_score, 1);
  log.Clear();  // without the property table the values cannot be worked out, which is logged

  // Tool captures the variable and not its present value, so replacing made further down changes
  // what the script receives.
  engine.Service<ScriptHost>().Function("Tool", [&made] { return made; });
  // The numbers are the wearer's unit id, then the slot in suit 0 and the slot in suit 1.
  EXPECT_EQ(Text("FaQi.SetWearerCache(Tool(), 1000, 2, -1)"), "true");
  EXPECT_EQ(tool->_unit_id_cache, 1000);
  EXPECT_EQ(tool->_slot_index_of_suit_0_cache, 2);
  EXPECT_EQ(tool->_slot_index_of_suit_1_cache, -1);
  made = MakeRef<Mat>(eItemType::QiangHuaShi, 1, 1, 5);
  // A Mat has no wearer, so the call answers false and raises no error.
  EXPECT_EQ(Text("FaQi.SetWearerCache(Tool(), 1000, 2, -1)"), "false");
}

}  // namespace
}  // namespace brevink
