// What the hot-update side reaches of the system's own dialog services (the window list, the badge
// tree, the message box) and the records it makes for its dialogs (mails, forging recipes). The message box's questions
// are built by functions that take the question first and answer it again, as its C++ setters chain:
//
//   local box = MessageBoxSession.new()
//   MessageBoxSession.SetTitleLocalized(box, "ui_tip")
//   MessageBoxSession.AddButtonLocalized(box, "ui_ok", function() ... end)
//   box._replace_all = true
//   MessageBoxDlg.Instance():ShowUp(box)
//
// The window list and the badge tree answer on their single instances:
// `UIManager.IsWindowActive("Bag")`, `RedPointManager.SetCount("quest", 2)`.
#pragma once

namespace brevink {

class ScriptHost;

void RegisterUiScripts(ScriptHost& host);

}  // namespace brevink
