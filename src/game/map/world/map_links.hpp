// What the map's objects need of the player data, the bag, the talismans and the shared art, behind plain
// functions, so that the map's sources need not include those headers beside the battle's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/handle.hpp"

namespace brevink {

class GameObject;

namespace map_links {

/// Shows the localised text of `key` as a tip.
void ShowTip(const std::string& key);
/// Shows a text as it stands.
void ShowTipText(const std::string& text);
bool IsBagAlmostFull();
void OpenBag();
int32_t PlayerUnitMaxLv();
/// The bag position of the demon-slaying token's material while the token is held and used on touch.
std::optional<int32_t> AutoUseTuMoLingBagPos();
bool IsAllowUseTuMoLingInMap(int32_t map_id);
/// The toast of a token used on a touch.
void ShowTuMoLingToast();
Handle<GameObject> MapKillEnemyEffect();

}  // namespace map_links
}  // namespace brevink
