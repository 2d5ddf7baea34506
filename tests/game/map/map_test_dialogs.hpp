// Recording dialogs for the map's tests, set up in a source of their own: the dialogs' headers and the
// battle's cannot meet in one source yet.
#pragma once

#include <string>

#include <vector>
#include "platform/engine/handle.hpp"

namespace brevink {
class GameObject;
}

namespace brevink::map_test {

/// Installs a recording implementation of every dialog.
void InstallDialogs();
void SetBagAlmostFull(bool almost_full);
/// The recorded calls, as "Dialog.Operation(arguments)" texts.
std::vector<std::string> DialogCalls();
/// Puts shared art in place with the map's kill effect.
void SetMapKillEnemyEffect(Handle<GameObject> effect_template);

}  // namespace brevink::map_test
