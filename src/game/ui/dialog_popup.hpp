// The opening of the system's own dialogs: the object becomes active at the end of the frame, then
// the shared pop-up animation plays (with alpha change, overshoot and scaling).
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

/// Runs on `owner`, which must stay active meanwhile (it is not the dialog's own object).
void PopUpDialog(Component& owner, Handle<GameObject> dlg);

}  // namespace brevink
