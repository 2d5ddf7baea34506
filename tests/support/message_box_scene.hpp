// The message box as a scene lays it out, for tests that show messages: a holder with the box, its
// dialog panel (left inactive) with the title and content labels, and button slots, each a widget with a
// text label and a button whose message goes to the box; and what a shown message offers.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/handle.hpp"

namespace brevink {

class Engine;
class MessageBoxDlg;
class MessageBoxSession;

/// A message box of `slots` button slots, named "slot 0", "slot 1", ...
Handle<MessageBoxDlg> BuildMessageBox(Engine& engine, int slots);

/// The texts of a message's buttons, in order.
std::vector<std::string> ButtonTexts(const MessageBoxSession& message);

}  // namespace brevink
