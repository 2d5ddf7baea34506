/*
 * Drives the window list and the message box from Lua snippets, the way game scripts use them.
 * Reported runs a snippet and returns what the snippet passed to Report, while other checks look
 * at the C++ objects the snippet changed. The fixture builds the manager, its camera and the
 * message box before a snippet asks for an Instance.
 */
#include "game/ui/ui_scripts.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/core/utils.hpp"
#include "game/hotfix/ui_button_message_hot_fix.hpp"
#include "game/ui/message_box.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "support/engine_fixture.hpp"
#include "support/message_box_scene.hpp"
#include "support/script_probe.hpp"

namespace brevink {
namespace {

/// The window list, and a message box of two slots.
class UiScriptsTest : public ScriptProbe<EngineFixture> {
 protected:
  UiScriptsTest() {
    engine.CreateObject("utils")->AddComponent<Utils>();
    auto ui = engine.CreateObject("ui");
    manager = ui->AddComponent<UIManager>();
    manager->_ui_camera = ui->AddComponent<Camera>();

    box = BuildMessageBox(engine, 2);
    RegisterUiScripts(Host());
  }

  void OpenWindow(const char* id) { engine.CreateObject(id)->AddComponent<UIWindow>()->_id = id; }

  Handle<UIManager> manager;
  Handle<MessageBoxDlg> box;
};

TEST_F(UiScriptsTest, ScriptsAskTheWindowListWhichWindowsAreOpen) {
  // The brackets make an empty id visible in the result, so it cannot be mistaken for a snippet
  // that reported nothing.
  EXPECT_EQ(Reported("Report('[' .. UIManager.Instance():GetFocusWindowId() .. ']')"), "[]");
  OpenWindow("Bag");
  OpenWindow("Shop");
  // Covers both ways of calling, a method on the instance and a static function on the class, and
  // reads a field as well. "Shop" has the focus because it was opened last.
  EXPECT_EQ(Reported(R"(local ui = UIManager.Instance()
                        Report(ui:GetFocusWindowId() .. "/" .. tostring(UIManager.IsWindowActive("Bag")) .. "/" ..
                               tostring(UIManager.IsWindowActive("bag")) .. "/" .. tostring(ui._ui_camera ~= nil)))"),
            "Shop/true/false/true");
}

// The Lua table {"three", 4} mixes a string and a number, and both must fill the format. The
// second button is added without arguments and falls back to the text ui_ok.
TEST_F(UiScriptsTest, AScriptsMessageShowsItsTextsAndItsButtonsRunItsFunctions) {
  // Without a localisation table a key reads as itself, so the format key is the format.
  Reported(R"(local S = MessageBoxSession
              local box = S.new()
              S.SetTitleLocalized(box, "ui_tip")
              S.SetContentLocalized(box, "{0} of {1}", {"three", 4})
              S.AddButtonLocalized(box, "ui_yes", function() Report("yes") end)
              S.AddButton(box)
              MessageBoxDlg.Instance():ShowUp(box))");
  StepFrames(1);
  EXPECT_EQ(box->_title_lb->Text(), "ui_tip");
  EXPECT_EQ(box->_content_lb->Text(), "three of 4");
  EXPECT_EQ(box->_button_slots[0]->_text_lb->Text(), "ui_yes");
  EXPECT_EQ(box->_button_slots[1]->_text_lb->Text(), "ui_ok");
  EXPECT_EQ(Reported("Report(tostring(MessageBoxDlg.Instance():IsShowing()))"), "true");

  // The message text is the index of the button, so '0' runs the first button's function. The box
  // then closes, and no current message remains.
  EXPECT_EQ(Reported("MessageBoxDlg.Instance():OnUIButtonMessage('0')"), "yes");
  EXPECT_FALSE(box->IsShowing());
  EXPECT_EQ(box->CurrentMessage(), nullptr);
}

// The first message is on screen and the second waits in the queue when the script's message
// arrives; with _replace_all set, both are dropped.
TEST_F(UiScriptsTest, AScriptsMessageMayReplaceEverythingOnScreenAndQueued) {
  bool first_ran = false;
  auto first = MakeRef<MessageBoxSession>();
  first->SetTitle("first").AddButton("ok", [&first_ran] { first_ran = true; });
  box->ShowUp(first);
  box->ShowUp(MakeRef<MessageBoxSession>());

  Reported(R"(local box = MessageBoxSession.new()
              MessageBoxSession.SetContentLocalized(box, "lost")
              box._replace_all = true
              MessageBoxDlg.Instance():ShowUp(box))");
  ASSERT_NE(box->CurrentMessage(), nullptr);
  EXPECT_EQ(box->CurrentMessage()->_content, "lost");
  EXPECT_EQ(box->QueuedCount(), 0);
  // The press reaches the replacement, which has no handler to run. The first message's handler
  // must not run, since replacing a message does not count as answering it.
  box->OnUIButtonMessage("0");
  EXPECT_FALSE(first_ran);
}

}  // namespace
}  // namespace brevink
