/*
 * Registers the functions through which scripts reach the dialog services and create dialog
 * records. Each one is a small adapter that takes script values, converts them where the C++ side
 * needs another type and passes the call on. The message box adapters do the most converting: JSON
 * arguments become format arguments and script functions become button actions.
 */
#include "game/ui/ui_scripts.hpp"

#include <boost/json.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/forge_data.hpp"
#include "game/ui/dialogs/mail_data.hpp"
#include "game/ui/message_box.hpp"
#include "game/ui/red_point.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/base/format.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

using Session = Ref<MessageBoxSession>;

/// The values of a script's list of format arguments, as they are.
std::vector<FormatArg> FormatArgs(const boost::json::array& args) {
  // The result has one value per argument, in order, because a format string may refer to
  // arguments by position.
  std::vector<FormatArg> values;
  for (const boost::json::value& arg : args) {
    if (arg.is_string()) {
      values.emplace_back(std::string(arg.get_string()));
    } else if (arg.is_int64()) {
      values.emplace_back(arg.get_int64());
    } else if (arg.is_double()) {
      values.emplace_back(arg.get_double());
    } else if (arg.is_bool()) {
      values.emplace_back(arg.get_bool());
    } else {
      // Null, nested lists, objects and unsigned 64-bit values end up here. An empty string holds
      // their place, so [5, null, "x"] gives 5, "", "x" and the later arguments do not shift.
      values.emplace_back(std::string());
    }
  }
  return values;
}

/// A script function as a button's action; none stays none.
std::function<void()> ButtonAction(Action on_click_handler) {
  // Tested before wrapping: a lambda around an empty handler would make a non-empty std::function,
  // and a button without an action could no longer be told from one with an action.
  if (!on_click_handler) return {};
  // The lambda owns the handler, since the click comes after this call has returned.
  return [handler = std::move(on_click_handler)] { handler(); };
}

void RegisterMessageBoxSession(ScriptHost& host) {
  host.Function("MessageBoxSession.new", [] { return Session(std::make_shared<MessageBoxSession>()); });
  host.Function("MessageBoxSession.SetTitleLocalized",
                [](Session msg, std::string title_key) {
                  msg->SetTitleLocalized(title_key);
                  return msg;
                },
                {"msg", "title_key"});
  // The format form when a list of arguments follows the key.
  host.Function("MessageBoxSession.SetContentLocalized",
                [](Session msg, std::string content_key, boost::json::value args) {
                  // Null selects the plain form. Any other value selects the format form, and one
                  // that is not a list formats with no arguments.
                  if (args.is_null()) {
                    msg->SetContentLocalized(content_key);
                  } else {
                    msg->SetContentLocalized(content_key,
                                             args.is_array() ? FormatArgs(args.get_array()) : std::vector<FormatArg>());
                  }
                  return msg;
                },
                {"msg", "content_key", "args"});
  host.Function("MessageBoxSession.AddButtonLocalized",
                [](Session msg, std::string text_key, Action on_click_handler) {
                  msg->AddButtonLocalized(text_key, ButtonAction(std::move(on_click_handler)));
                  return msg;
                },
                {"msg", "text_key", "on_click_handler"});
  // A button labelled with the localised "ui_ok".
  host.Function("MessageBoxSession.AddButton",
                [](Session msg, Action on_click_handler) {
                  msg->AddButton(ButtonAction(std::move(on_click_handler)));
                  return msg;
                },
                {"msg", "on_click_handler"});
}

}  // namespace

// The names in braces label the lambda's parameters and stand in the same order; change both
// together. The string before them is the name scripts call, so renaming it breaks those scripts.
void RegisterUiScripts(ScriptHost& host) {
  host.Function("UIManager.Instance", [] { return UIManager::Instance(); });
  host.Function("MessageBoxDlg.Instance", [] { return MessageBoxDlg::Instance(); });
  // Paths and ids cross as strings of their own: a view of a script's string would outlive it.
  host.Function("UIManager.IsWindowActive",
                [](std::string window_id) { return UIManager::Instance()->IsWindowActive(window_id); }, {"window_id"});
  host.Function("RedPointManager.SetCount",
                [](std::string node_path, int32_t count) { RedPointManager::Instance()->SetCount(node_path, count); },
                {"node_path", "count"});
  host.Function(
      "RedPointManager.SetVisible",
      [](std::string node_path, bool visible) { RedPointManager::Instance()->SetVisible(node_path, visible); },
      {"node_path", "visible"});
  host.Function("RedPointManager.ClearChildCount",
                [](std::string parent_node_path) { RedPointManager::Instance()->ClearChildCount(parent_node_path); },
                {"parent_node_path"});
  RegisterMessageBoxSession(host);
  host.Function("MailData.new", [] { return MakeRef<MailData>(); });
  host.Function("MailUpdateData.new", [] { return MakeRef<MailUpdateData>(); });
  host.Function("ForgeData.Load", [](std::string v) { return ForgeData::Load(v); }, {"v"});
}

}  // namespace brevink
