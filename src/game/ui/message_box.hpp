// The message box: the system's own modal dialog for questions and notices that must not depend on
// the hot-update side (network errors, play-time limits, start-up failures). Callers build a
// MessageBoxSession and hand it over; the box shows one at a time, in the order received.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/format.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class Label;
class UIButtonMessageHotFix;

struct MessageBoxButton {
  std::function<void()> _on_click_handler;  // may be empty
  std::string _text;
};

/// One question for the message box, built by chained setters and handed over whole.
class MessageBoxSession {
 public:
  static void Describe(Type<MessageBoxSession>& type);

  MessageBoxSession& SetTitle(std::string title);
  MessageBoxSession& SetContent(std::string content);
  MessageBoxSession& SetTitleLocalized(std::string_view title_key);
  MessageBoxSession& SetContentLocalized(std::string_view content_key);
  /// The localised text of the key as a "{0}" format of `args`.
  MessageBoxSession& SetContentLocalized(std::string_view content_format_key, std::vector<FormatArg> args);
  MessageBoxSession& AddButton(std::string text, std::function<void()> on_click_handler);
  MessageBoxSession& AddButtonLocalized(std::string_view text_key, std::function<void()> on_click_handler);
  /// A button labelled with the localised "ui_ok".
  MessageBoxSession& AddButton(std::function<void()> on_click_handler);
  /// Fills what the caller left out: the common tip title for an empty title or content, and one
  /// "ui_ok" button without action when there are none.
  MessageBoxSession& Normalize();

  std::string _title;
  std::string _content;
  std::vector<MessageBoxButton> _buttons;
  /// Set before handing over: forgets the message on screen and everything queued.
  bool _replace_all = false;
};

/// One button slot of the box template.
class MessageBoxButtonItem : public Component {
 public:
  static void Describe(Type<MessageBoxButtonItem>& type);

  /// Shows the button's text; a click sends the slot's index as the function name.
  void Setup(const MessageBoxButton& data, int32_t id);

  Handle<Label> _text_lb;
  Handle<UIButtonMessageHotFix> _button;
};

class MessageBoxDlg : public Singleton<MessageBoxDlg> {
 public:
  static void Describe(Type<MessageBoxDlg>& type);

  /// Queues a message and shows it as soon as the box is free.
  void ShowUp(Ref<MessageBoxSession> msg);
  bool IsShowing() const;
  /// The click of a slot; `button_id` is its index as decimal text (anything else counts as 0).
  void OnUIButtonMessage(std::string button_id);

  const Ref<MessageBoxSession>& CurrentMessage() const { return _cur_message; }
  int QueuedCount() const { return static_cast<int>(_messages.size()); }

  Handle<GameObject> _dlg;
  Handle<Label> _title_lb;
  Handle<Label> _content_lb;
  std::vector<Handle<MessageBoxButtonItem>> _button_slots;
  float _button_width = 300;
  float _container_width = 900;

 private:
  void ShowNextMessage();
  void RepositionButtons();
  void SetCameraDepth(float depth);

  std::deque<Ref<MessageBoxSession>> _messages;
  Ref<MessageBoxSession> _cur_message;
};

}  // namespace brevink
