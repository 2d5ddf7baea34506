/*
 * Queues message boxes and shows them one at a time in a single dialog. Callers build a session
 * with chained setters and pass it to ShowUp, which appends it and shows it if no other is
 * current. Clicking a button closes the dialog, runs that button's handler and moves on to the
 * next in the queue. The current message doubles as the busy flag, so it must be cleared before
 * another can appear.
 */
#include "game/ui/message_box.hpp"

#include <exception>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/hotfix/ui_button_message_hot_fix.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/base/number.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {
namespace {

constexpr float kShowingCameraDepth = 100;
constexpr float kIdleCameraDepth = 0;

}  // namespace

MessageBoxSession& MessageBoxSession::SetTitle(std::string title) {
  _title = std::move(title);
  return *this;
}

MessageBoxSession& MessageBoxSession::SetContent(std::string content) {
  _content = std::move(content);
  return *this;
}

MessageBoxSession& MessageBoxSession::SetTitleLocalized(std::string_view title_key) {
  return SetTitle(LocalizationService::Get(title_key));
}

MessageBoxSession& MessageBoxSession::SetContentLocalized(std::string_view content_key) {
  return SetContent(LocalizationService::Get(content_key));
}

MessageBoxSession& MessageBoxSession::SetContentLocalized(std::string_view content_format_key,
                                                          std::vector<FormatArg> args) {
  return SetContent(FormatList(LocalizationService::Get(content_format_key), args));
}

// The order of these calls matters: a button's position in the list selects its slot and is the id
// that a click sends back.
MessageBoxSession& MessageBoxSession::AddButton(std::string text, std::function<void()> on_click_handler) {
  _buttons.push_back({std::move(on_click_handler), std::move(text)});
  return *this;
}

MessageBoxSession& MessageBoxSession::AddButtonLocalized(std::string_view text_key,
                                                         std::function<void()> on_click_handler) {
  return AddButton(LocalizationService::Get(text_key), std::move(on_click_handler));
}

MessageBoxSession& MessageBoxSession::AddButton(std::function<void()> on_click_handler) {
  return AddButtonLocalized("ui_ok", std::move(on_click_handler));
}

MessageBoxSession& MessageBoxSession::Normalize() {
  // An empty content takes the title's key too: the box always has something to say.
  if (_title.empty()) _title = LocalizationService::Get("ui_common_tip_title");
  if (_content.empty()) _content = LocalizationService::Get("ui_common_tip_title");
  // A box without buttons could not be dismissed, so it gets an OK button; its null handler means
  // that a click just closes it.
  if (_buttons.empty()) AddButton(nullptr);
  return *this;
}

void MessageBoxSession::Describe(Type<MessageBoxSession>& type) {
  type.Field("_title", &MessageBoxSession::_title)
      .Field("_content", &MessageBoxSession::_content)
      .Field("_replace_all", &MessageBoxSession::_replace_all);
}

void MessageBoxButtonItem::Describe(Type<MessageBoxButtonItem>& type) {
  type.Base<Component>()
      .Field("_text_lb", &MessageBoxButtonItem::_text_lb)
      .Field("_button", &MessageBoxButtonItem::_button);
}
BREVINK_TYPE(MessageBoxButtonItem)

void MessageBoxButtonItem::Setup(const MessageBoxButton& data, int32_t id) {
  // Stores the button's index as text; OnUIButtonMessage parses it back to find the handler.
  _button->functionName = std::to_string(id);
  _text_lb->SetText(data._text);
}

void MessageBoxDlg::Describe(Type<MessageBoxDlg>& type) {
  type.Base<Component>()
      .Field("_dlg", &MessageBoxDlg::_dlg)
      .Field("_title_lb", &MessageBoxDlg::_title_lb)
      .Field("_content_lb", &MessageBoxDlg::_content_lb)
      .Field("_button_slots", &MessageBoxDlg::_button_slots)
      .Field("_button_width", &MessageBoxDlg::_button_width)
      .Field("_container_width", &MessageBoxDlg::_container_width)
      .Method("OnUIButtonMessage", &MessageBoxDlg::OnUIButtonMessage)
      .Method("ShowUp", &MessageBoxDlg::ShowUp, {"msg"})
      .Method("IsShowing", &MessageBoxDlg::IsShowing);
}
BREVINK_TYPE(MessageBoxDlg)

void MessageBoxDlg::ShowUp(Ref<MessageBoxSession> msg) {
  // Drops the current message and all waiting ones without running their handlers. With no current
  // message, ShowNextMessage then shows the new one at once.
  if (msg->_replace_all) {
    _cur_message = nullptr;
    _messages.clear();
  }
  _messages.push_back(std::move(msg));
  ShowNextMessage();
}

bool MessageBoxDlg::IsShowing() const { return _dlg && _dlg->ActiveSelf(); }

void MessageBoxDlg::ShowNextMessage() {
  // A message added while another is open stays in the queue until that one is clicked.
  if (_cur_message) {
    LogInfo("wait for current message end first.");
    return;
  }
  if (_messages.empty()) {
    LogInfo("all messages showed.");
    return;
  }
  _cur_message = _messages.front();
  _messages.pop_front();
  // Must come before the buttons are counted, since it may add the default one.
  _cur_message->Normalize();

  const auto& buttons = _cur_message->_buttons;
  const int slot_count = static_cast<int>(_button_slots.size());
  // Surplus buttons are logged and left out: with three slots and four buttons, the first three
  // appear and work.
  if (static_cast<int>(buttons.size()) > slot_count) {
    LogError(Format("MessageBoxDlg: too many buttons. max {0} buttons supported.", slot_count));
  }

  Utils::Instance()->PopupDialog(_dlg, false, false, false);
  SetCameraDepth(kShowingCameraDepth);
  _title_lb->SetText(_cur_message->_title);
  _content_lb->SetText(_cur_message->_content);
  // Sets every slot both ways, because the slots are reused between messages. RepositionButtons
  // relies on these active flags, so it has to follow.
  for (int i = 0; i < slot_count; ++i) {
    const bool used = i < static_cast<int>(buttons.size());
    _button_slots[i]->Object().SetActive(used);
    if (used) _button_slots[i]->Setup(buttons[i], i);
  }
  RepositionButtons();
}

void MessageBoxDlg::RepositionButtons() {
  std::vector<Handle<MessageBoxButtonItem>> shown;
  for (const auto& slot : _button_slots) {
    if (slot && slot->Object().ActiveSelf()) shown.push_back(slot);
  }
  if (shown.empty()) return;
  const float n = static_cast<float>(shown.size());
  const float w = _button_width;
  const float container = _container_width;
  // Spreads the buttons with equal gaps between them and at both edges, centred on 0. For a
  // container of 600 and two buttons of 150 the gap is 100, and the centres land at -125 and 125.
  const float gap = (container - w * n) / (n + 1);
  for (std::size_t k = 1; k <= shown.size(); ++k) {
    const float x = (gap + w) * static_cast<float>(k) - w / 2 - container / 2;
    shown[k - 1]->GetTransform().SetLocalPosition({x, 0, 0});
  }
}

void MessageBoxDlg::OnUIButtonMessage(std::string button_id) {
  // Hidden before the handler runs: a handler may open a replacing message in this same dialog,
  // and hiding it afterwards would close that one too.
  _dlg->SetActive(false);
  SetCameraDepth(kIdleCameraDepth);
  // A click with no current message has no handler to run and just moves the queue on.
  if (!_cur_message) {
    ShowNextMessage();
    return;
  }
  // Held here: the action may replace or drop the message it belongs to.
  Ref<MessageBoxSession> clicked = _cur_message;
  int32_t index = 0;
  // An id that is not a number counts as the first button.
  if (!TryParseInt32(button_id, index)) index = 0;
  // A bad index or a throwing handler is logged here, so the queue still advances below.
  try {
    if (index < 0 || index >= static_cast<int32_t>(clicked->_buttons.size())) {
      throw IndexError(Format("message box button {0} of {1}", index, clicked->_buttons.size()));
    }
    const auto& handler = clicked->_buttons[static_cast<std::size_t>(index)]._on_click_handler;
    if (handler) handler();
  } catch (const std::exception& error) {
    LogException(error);
  }
  // An action that showed a message with _replace_all made that one current: leave it on screen.
  if (_cur_message == clicked) _cur_message = nullptr;
  // A message the handler queued without replacing was held back while the clicked one was
  // current; it gets its turn here. After a replacement this call finds a current message and
  // returns.
  ShowNextMessage();
}

void MessageBoxDlg::SetCameraDepth(float depth) {
  auto manager = UIManager::Instance();
  // The manager or its camera may be absent; then the depth is left alone.
  if (manager && manager->_ui_camera) manager->_ui_camera->SetDepth(depth);
}

}  // namespace brevink
