/*
 * Checks that Lua scripts can drive the input widgets through the same callbacks as C++ code. Each
 * test publishes widgets as script globals, runs a chunk that sets callbacks or fields, then
 * clicks from C++ and looks at the widget's state or at what the script reported.
 */
#include <gtest/gtest.h>

#include "game/ui/input_widgets.hpp"
#include "support/engine_fixture.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

class InputWidgetsScriptsTest : public ScriptProbe<EngineFixture> {};

// The box does not toggle itself; the script's function does. Setting the callback to nil removes
// it, so the third click leaves the box unchecked.
TEST_F(InputWidgetsScriptsTest, AScriptDecidesWhatAClickedCheckBoxShows) {
  auto box = engine.CreateObject("auto play")->AddComponent<CheckBox>();
  Host().SetGlobal("box", box);
  Host().Run("box:SetClickedCallBack(function(sender) sender:SetChecked(not sender:GetChecked()) end)", "probe");
  box->OnClicked();
  EXPECT_TRUE(box->GetChecked());
  box->OnClicked();
  EXPECT_FALSE(box->GetChecked());
  Host().Run("box:SetClickedCallBack(nil)", "probe");
  box->OnClicked();
  EXPECT_FALSE(box->GetChecked());
}

// The tab's function reads the global allow at each click, so a later chunk can change the answer
// without setting the callback again.
TEST_F(InputWidgetsScriptsTest, ScriptCallbackFieldsAnswerClicksAndCanRefuseATab) {
  auto item = engine.CreateObject("grade")->AddComponent<QuickSelectItem>();
  auto tab = engine.CreateObject("tab")->AddComponent<UISimpleTab>();
  Host().SetGlobal("item", item);
  Host().SetGlobal("tab", tab);
  Host().Run(R"(item._grade = 3
                item._on_click_callback = function(sender) Report("grade " .. sender._grade) end
                allow = false
                tab._notify_actived = function(sender) return allow end)",
             "probe");
  item->OnClicked();
  EXPECT_EQ(reported, "grade 3");
  tab->OnClicked();
  EXPECT_FALSE(tab->IsSelected());
  Host().Run("allow = true", "probe");
  tab->OnClicked();
  EXPECT_TRUE(tab->IsSelected());
}

}  // namespace
}  // namespace brevink
