// The moves between the world map and the battle scene that the battle's start, loop and leave share:
// the black mask's timing, the map camera's zoom, the dialog layer and the unit nodes.
#pragma once

#include "platform/engine/handle.hpp"

namespace brevink {

class GameObject;
class Transform;

namespace battle_scene {

inline constexpr float kMaskSeconds = 0.3f;
inline constexpr float kMaskAlpha = 0.8f;

void SetActive(const Handle<GameObject>& object, bool active);
/// The node of every dialog: off while a battle runs, so that no dialog shows over it.
void SetDialogsActive(bool active);
void ClearChildren(const Handle<Transform>& node);
/// Animates the world map's camera size over the black mask's time.
void SetMapCameraSize(float size);

}  // namespace battle_scene

}  // namespace brevink
