/*
 * Shows messages in a box and answers them either by tapping a screen position or by handing the
 * box a button id directly. Message() builds sessions whose buttons append their own text to a
 * list, so a test reads there which actions ran and in what order. A message opens at the end of a
 * frame, so the tests step once before they tap; later messages wait behind the current one unless
 * one of them replaces all. The last test loads the box from a JSON template instead of building
 * it in code.
 */
#include "game/ui/message_box.hpp"
#include "game/core/utils.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hotfix/ui_button_message_hot_fix.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"
#include "support/message_box_scene.hpp"
#include "support/temp_folder.hpp"

namespace brevink {
namespace {

// The box stands away from the origin, so a slot's local x must be added to these to get a screen
// position: a slot at -200 is tapped at 450 - 200 = 250.
constexpr float kBoxX = 450;
constexpr float kBoxY = 300;

/// A box of three slots at (450, 300) on screen, and the UI camera that it raises.
class MessageBoxTest : public EngineFixture {
 protected:
  MessageBoxTest() {
    engine.CreateObject("utils")->AddComponent<Utils>();
    auto ui = engine.CreateObject("ui");
    manager = ui->AddComponent<UIManager>();
    manager->_ui_camera = ui->AddComponent<Camera>();
    ui_camera = ui->AddComponent<UICamera>();

    box = BuildMessageBox(engine, 3);
    box->_dlg->Transform().SetLocalPosition({kBoxX, kBoxY, 0});
    for (const Handle<MessageBoxButtonItem>& item : box->_button_slots) {
      Handle<Widget> widget = item->Object().GetComponent<Widget>();
      // Slots are 100 wide and the centres in these tests are at least 300 apart, so a tap on one
      // centre cannot hit two slots.
      widget->SetDimensions(100, 60);
      widget->SetHitArea(true);
    }
  }

  Ref<MessageBoxSession> Message(const std::string& title, std::vector<std::string> buttons) {
    auto msg = MakeRef<MessageBoxSession>();
    msg->SetTitle(title).SetContent(title + " content");
    // The action captures a copy of the text, because the vector that the loop refers to is gone
    // once this method returns, long before a tap runs the action.
    for (const auto& text : buttons) msg->AddButton(text, [this, text] { clicked.push_back(text); });
    return msg;
  }
  float SlotX(int slot) const { return box->_button_slots[slot]->GetTransform().LocalPosition().x; }
  /// Taps the slot that sits at local x on the box.
  void TapAt(float local_x) {
    ui_camera->Tap({kBoxX + local_x, kBoxY});
    // The frame lets whatever the tap put off until the end of the frame take place before the
    // test reads the box.
    StepFrames(1);
  }

  Handle<UIManager> manager;
  Handle<UICamera> ui_camera;
  Handle<MessageBoxDlg> box;
  std::vector<std::string> clicked;
};

TEST_F(MessageBoxTest, QueuedMessagesShowInOrderOneTapAfterAnother) {
  box->ShowUp(Message("first", {"a"}));
  EXPECT_FALSE(box->IsShowing());  // it opens at the end of the frame
  box->ShowUp(Message("second", {"b"}));
  box->ShowUp(Message("third", {"c"}));
  // A message counts as current from its ShowUp on, not from the moment it is visible, so the two
  // later ones are queued although the box is still closed.
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "wait for current message end first."));
  StepFrames(1);
  EXPECT_TRUE(box->IsShowing());
  // Showing the box raises the UI camera to depth 100. It goes back to 0 only after the last
  // queued message has been answered.
  EXPECT_EQ(manager->_ui_camera->Depth(), 100);
  EXPECT_EQ(box->_title_lb->Text(), "first");
  EXPECT_EQ(SlotX(0), 0);

  TapAt(0);
  EXPECT_EQ(box->_title_lb->Text(), "second");
  TapAt(0);
  EXPECT_EQ(box->_content_lb->Text(), "third content");
  TapAt(0);
  EXPECT_EQ(clicked, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_FALSE(box->IsShowing());
  EXPECT_EQ(manager->_ui_camera->Depth(), 0);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "all messages showed."));
}

TEST_F(MessageBoxTest, ButtonsSpreadOverTheContainerAndEachRunsItsOwnAction) {
  box->ShowUp(Message("two", {"no", "yes"}));
  StepFrames(1);
  // The gaps at the edges and between the buttons are equal, so the centres lie (container width +
  // button width) / (button count + 1) apart. Here that is 400 for two buttons and in the next
  // test 300 for three, which fits a sum of 1200 in both cases.
  EXPECT_EQ(SlotX(0), -200);
  EXPECT_EQ(SlotX(1), 200);
  EXPECT_FALSE(box->_button_slots[2]->Object().ActiveSelf());
  EXPECT_EQ(box->_button_slots[1]->_text_lb->Text(), "yes");
  TapAt(200);
  EXPECT_EQ(clicked, (std::vector<std::string>{"yes"}));
}

TEST_F(MessageBoxTest, TooManyButtonsShowsTheFirstThreeAndLogs) {
  box->ShowUp(Message("four", {"1", "2", "3", "4"}));
  StepFrames(1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "MessageBoxDlg: too many buttons. max 3 buttons supported."));
  log.Clear();
  // The layout counts the three buttons shown, not the four asked for; by the same rule four would
  // stand 1200 / 5 = 240 apart.
  EXPECT_EQ(SlotX(0), -300);
  EXPECT_EQ(SlotX(1), 0);
  EXPECT_EQ(SlotX(2), 300);
  TapAt(300);
  EXPECT_EQ(clicked, (std::vector<std::string>{"3"}));
}

TEST_F(MessageBoxTest, ReplaceAllDropsTheMessageOnScreenAndTheQueue) {
  box->ShowUp(Message("old", {"old"}));
  box->ShowUp(Message("queued", {"queued"}));
  auto urgent = Message("urgent", {"urgent"});
  urgent->_replace_all = true;
  box->ShowUp(urgent);
  StepFrames(1);
  EXPECT_EQ(box->_title_lb->Text(), "urgent");
  EXPECT_EQ(box->QueuedCount(), 0);
  TapAt(0);
  // The dropped messages vanish without running any of their actions, so neither "old" nor
  // "queued" appears here.
  EXPECT_EQ(clicked, (std::vector<std::string>{"urgent"}));
  EXPECT_FALSE(box->IsShowing());
}

TEST_F(MessageBoxTest, ReplaceAllShownByAnActionKeepsItsOwnButtons) {
  auto msg = MakeRef<MessageBoxSession>();
  // This action calls ShowUp on the box while the box is still handling the tap that runs it.
  // Whatever the box clears after a tap must not touch the message that the action has just put in
  // place; the checks after the first tap hold it to that.
  msg->AddButton("retry", [this] {
    auto next = Message("network", {"reset"});
    next->_replace_all = true;
    box->ShowUp(next);
  });
  box->ShowUp(msg);
  StepFrames(1);
  TapAt(0);
  EXPECT_TRUE(box->IsShowing());
  EXPECT_EQ(box->_title_lb->Text(), "network");
  TapAt(0);
  EXPECT_EQ(clicked, (std::vector<std::string>{"reset"}));
}

TEST_F(MessageBoxTest, EmptyMessageGetsTheCommonTitleTwiceAndAnOkButton) {
  box->ShowUp(MakeRef<MessageBoxSession>());
  StepFrames(1);
  EXPECT_EQ(box->_title_lb->Text(), "ui_common_tip_title");
  // The content has no fallback key of its own and takes the title's.
  EXPECT_EQ(box->_content_lb->Text(), "ui_common_tip_title");
  EXPECT_EQ(box->_button_slots[0]->_text_lb->Text(), "ui_ok");
  TapAt(0);
  EXPECT_FALSE(box->IsShowing());
}

TEST_F(MessageBoxTest, UnparsableIdRunsTheFirstButtonAndAFailingActionIsLogged) {
  auto msg = Message("ids", {"first", "second"});
  msg->AddButton("fails", [] { throw ArgumentError("broken action"); });
  box->ShowUp(msg);
  box->ShowUp(Message("after", {"after"}));
  StepFrames(1);
  // No frame has to pass between these calls: the box takes an id for its current message at once,
  // and the next message becomes current before the call returns.
  box->OnUIButtonMessage("x");
  EXPECT_EQ(clicked, (std::vector<std::string>{"first"}));
  box->OnUIButtonMessage("0");  // "after"
  // A session can be shown again after it has been answered. Its three buttons are still there, so
  // id 2 reaches the one that throws.
  box->ShowUp(msg);
  box->OnUIButtonMessage("2");
  EXPECT_TRUE(log.Contains(eLogLevel::Exception, "broken action"));
  box->ShowUp(Message("out of range", {"only"}));
  box->OnUIButtonMessage("5");
  // One exception comes from the broken action and the other from id 5, which a message with a
  // single button does not have.
  EXPECT_EQ(log.Count(eLogLevel::Exception), 2);
  log.Clear();
  // A failure still ends its message. Otherwise the box would stay stuck on it and the queue
  // behind it would never move.
  EXPECT_EQ(box->CurrentMessage(), nullptr);
}

// Checks that the ids written in the template become working references: the tap has to pass from
// a slot's collider to the box and on to the action of the right button.
TEST(MessageBoxTemplate, BoxLoadedFromItsTemplateAnswersTaps) {
  Engine engine;
  CapturedLog log(engine.Log());
  TempFolder folder;
  engine.Service<Resources>().SetRoot(folder.Path());
  auto slot = [](const std::string& n) {
    std::string text = R"({"name": "Slot#", "id": "s#",
      "components": [{"type": "Widget", "_width": 100, "_height": 60},
                     {"type": "BoxCollider", "_size": [100, 60, 0]},
                     {"type": "UIButtonMessageHotFix", "target": "box"},
                     {"type": "MessageBoxButtonItem", "_text_lb": "t#", "_button": "s#"}],
      "children": [{"name": "Text", "id": "t#", "components": [{"type": "Label"}]}]})";
    // Puts the slot number in place of each '#', so slot("0") has the ids s0 and t0. The search
    // restarts at the front every time and ends only because n itself holds no '#'.
    for (auto at = text.find('#'); at != std::string::npos; at = text.find('#')) text.replace(at, 1, n);
    return text;
  };
  folder.Write("Ui/MessageBox.json", R"({
    "name": "MessageBox", "id": "box",
    "components": [{"type": "MessageBoxDlg", "_dlg": "dlg", "_title_lb": "title", "_content_lb": "content",
                    "_button_slots": ["s0", "s1"], "_button_width": 200, "_container_width": 600}],
    "children": [{"name": "Dlg", "id": "dlg", "active": false, "position": [300, 200, 0],
                  "components": [{"type": "Panel"}],
                  "children": [{"name": "Title", "id": "title", "components": [{"type": "Label"}]},
                               {"name": "Content", "id": "content", "components": [{"type": "Label"}]},)" +
                                         slot("0") + "," + slot("1") + "]}]}");
  auto prototype = engine.Service<Resources>().LoadTemplate("Ui/MessageBox");
  ASSERT_TRUE(prototype);
  engine.Instantiate(*prototype);
  engine.CreateObject("utils")->AddComponent<Utils>();
  auto ui = engine.CreateObject("ui");
  ui->AddComponent<UIManager>()->_ui_camera = ui->AddComponent<Camera>();
  auto& camera = *ui->AddComponent<UICamera>();

  // Only the child Dlg is marked inactive in the template. The MessageBoxDlg sits on the root,
  // which stays active, so it can be found before anything is shown.
  auto box = MessageBoxDlg::Instance();
  ASSERT_TRUE(box);
  std::string answer;
  auto msg = MakeRef<MessageBoxSession>();
  msg->SetTitle("Update?").AddButton("later", [&] { answer = "later"; }).AddButton("now", [&] { answer = "now"; });
  box->ShowUp(msg);
  engine.Step(1.0f / 30);
  ASSERT_TRUE(box->IsShowing());
  // Two buttons of 200 in 600: gaps of 200/3, so the second sits at 400/3 right of the centre.
  EXPECT_NEAR(box->_button_slots[1]->GetTransform().LocalPosition().x, 400.0f / 3, 1e-3);
  // The dialog stands at (300, 200), so the second button's centre is at about (433.3, 200) on
  // screen.
  camera.Tap({300 + 400.0f / 3, 200});
  // No frame is stepped after the tap: the action runs, and the last message closes, within the
  // tap itself.
  EXPECT_EQ(answer, "now");
  EXPECT_FALSE(box->IsShowing());
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace brevink
