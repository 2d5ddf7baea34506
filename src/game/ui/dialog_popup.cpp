/*
 * Starts a routine on the owner that activates the dialog once the frame has ended.
 */
#include "game/ui/dialog_popup.hpp"

#include "platform/base/unfinished.hpp"

namespace brevink {
namespace {

Routine PopUpAsync(Handle<GameObject> dlg) {
  co_await EndOfFrame();
  // Tested after the wait, because the dialog may be gone by then.
  if (!dlg) co_return;
  dlg->SetActive(true);
  Unfinished("the shared dialog pop-up animation (Utils.PopupDialog)");
}

}  // namespace

void PopUpDialog(Component& owner, Handle<GameObject> dlg) { owner.StartRoutine(PopUpAsync(std::move(dlg))); }

}  // namespace brevink
