/*
 * Drives a button component with simulated pointer input and checks which objects get its message.
 * The fixture builds a panel with a hit-testable widget at (100, 100), and the tests tap there
 * through the camera. A receiver component records the names delivered to it, so a test can tell
 * one delivery from none or several.
 */
#include "game/hotfix/ui_button_message_hot_fix.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/widgets/panel.hpp"
#include "platform/widgets/ui_camera.hpp"
#include "platform/widgets/widget.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

// Describe makes the handler reachable by its name. The button's functionName arrives as the
// argument, so no method called OnClickOk is needed.
class MessageReceiver : public Component {
 public:
  static void Describe(Type<MessageReceiver>& type) {
    type.Method("OnUIButtonMessage", &MessageReceiver::OnUIButtonMessage);
  }
  void OnUIButtonMessage(std::string name) { received.push_back(std::move(name)); }
  std::vector<std::string> received;
};

class UIButtonMessageHotFixTest : public EngineFixture {
 protected:
  UIButtonMessageHotFixTest() {
    auto panel = engine.CreateObject("panel");
    panel->AddComponent<Panel>();
    button_object = engine.CreateObject("button", &panel->Transform());
    button_object->Transform().SetLocalPosition({100, 100, 0});
    // The hit area is what lets a tap at the widget's position find the button.
    button_object->AddComponent<Widget>()->SetHitArea(true);
    button = button_object->AddComponent<UIButtonMessageHotFix>();
    button->functionName = "OnClickOk";
    // One frame passes before any input, so tests start from a scene that has already been
    // stepped.
    StepFrames(1);
  }
  // As a member initializer, this creates the camera before the constructor body builds the panel.
  UICamera& camera = *engine.CreateObject("ui camera")->AddComponent<UICamera>();
  Handle<GameObject> button_object;
  Handle<UIButtonMessageHotFix> button;
};

// Both receivers sit on one object, and a single tap must reach each of them exactly once.
TEST_F(UIButtonMessageHotFixTest, TapSendsTheFunctionNameToTheTargetsReceivers) {
  auto dialog = engine.CreateObject("dialog");
  auto first = dialog->AddComponent<MessageReceiver>();
  auto second = dialog->AddComponent<MessageReceiver>();
  button->target = dialog;
  camera.Tap({100, 100});
  EXPECT_EQ(first->received, (std::vector<std::string>{"OnClickOk"}));
  EXPECT_EQ(second->received, (std::vector<std::string>{"OnClickOk"}));
}

TEST_F(UIButtonMessageHotFixTest, WithoutATargetItsOwnObjectReceivesAndItsTriggerChoosesTheEvent) {
  auto own = button_object->AddComponent<MessageReceiver>();
  // With OnRelease the press must send nothing and the release must send the message once.
  button->trigger = UIButtonMessageHotFix::eTrigger::OnRelease;
  camera.PointerDown(UICamera::kMouse, {100, 100});
  EXPECT_TRUE(own->received.empty());
  camera.PointerUp(UICamera::kMouse, {100, 100});
  EXPECT_EQ(own->received.size(), 1u);
  // By now the unset target has become the button's own object.
  EXPECT_EQ(button->target, button_object);

  // From here the count has to stay at 1: first a disabled button ignores the tap, then an enabled
  // one with an empty function name sends nothing.
  button->trigger = UIButtonMessageHotFix::eTrigger::OnClick;
  button->SetEnabled(false);
  camera.Tap({100, 100});
  EXPECT_EQ(own->received.size(), 1u);
  button->SetEnabled(true);
  button->functionName.clear();
  camera.Tap({100, 100});
  EXPECT_EQ(own->received.size(), 1u);
}

TEST_F(UIButtonMessageHotFixTest, TargetWithoutAReceiverIsNoError) {
  button->target = engine.CreateObject("deaf");
  camera.Tap({100, 100});
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

}  // namespace
}  // namespace brevink
