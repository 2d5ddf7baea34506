// Recording dialogs: stand-ins for the hot-update side's implementation of a dialog class, which note
// every call that the client makes of them, as "Dialog.Operation(arguments)", and answer with the
// result type's default or with what the test set for that operation.
#pragma once

#include <string>
#include <vector>

#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/ref.hpp"
#include "support/dialog_recorder.hpp"

namespace brevink {

/// Registers a recording implementation of `D` as its single instance, in place of any other. Made once
/// for every dialog class, in the sources of its topic.
template <class D>
Ref<D> InstallRecordingDialog();

/// A recording implementation for every dialog class.
void InstallAllRecordingDialogs();
/// For every dialog class an implementation that answers each call with its result type's default and
/// notes nothing, as a quiet hot-update side would: for benchmarks, which would otherwise time the notes.
void InstallAllQuietDialogs();
/// The names of the dialog classes that have no registered implementation, topic by topic.
std::vector<std::string> DialogsWithoutAnInstance();

}  // namespace brevink
