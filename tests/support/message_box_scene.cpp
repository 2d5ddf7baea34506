/*
 * Builds a message box object by object instead of from a template, and reads back the button
 * texts of a session. The MessageBoxDlg sits on an outer holder, while its labels and button slots
 * hang under a separate dlg panel, which can thus be hidden without switching off the component.
 */
#include "support/message_box_scene.hpp"

#include <string>

#include "game/hotfix/ui_button_message_hot_fix.hpp"
#include "game/ui/message_box.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"
#include "platform/widgets/widget.hpp"

namespace brevink {

Handle<MessageBoxDlg> BuildMessageBox(Engine& engine, int slots) {
  Handle<GameObject> holder = engine.CreateObject("message box");
  Handle<MessageBoxDlg> box = holder->AddComponent<MessageBoxDlg>();
  Handle<GameObject> dlg = engine.CreateObject("dlg", &holder->Transform());
  dlg->AddComponent<Panel>();
  box->_dlg = dlg;
  box->_title_lb = engine.CreateObject("title", &dlg->Transform())->AddComponent<Label>();
  box->_content_lb = engine.CreateObject("content", &dlg->Transform())->AddComponent<Label>();
  for (int i = 0; i < slots; ++i) {
    Handle<GameObject> slot = engine.CreateObject("slot " + std::to_string(i), &dlg->Transform());
    slot->AddComponent<Widget>();
    Handle<MessageBoxButtonItem> item = slot->AddComponent<MessageBoxButtonItem>();
    item->_text_lb = engine.CreateObject("text", &slot->Transform())->AddComponent<Label>();
    item->_button = slot->AddComponent<UIButtonMessageHotFix>();
    // Points at the holder, not at dlg, because the MessageBoxDlg is there.
    item->_button->target = holder;
    box->_button_slots.push_back(item);
  }
  // Hidden last, once all children and references are in place; the holder stays active.
  dlg->SetActive(false);
  return box;
}

std::vector<std::string> ButtonTexts(const MessageBoxSession& message) {
  std::vector<std::string> texts;
  for (const MessageBoxButton& button : message._buttons) texts.push_back(button._text);
  return texts;
}

}  // namespace brevink
