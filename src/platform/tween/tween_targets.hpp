// Accessors over the engine's renderers and sound players, for the colour, alpha and volume tweens:
//
//   tweens.ColorTo(object, MaterialColors(object), color::Red, options);
//   tweens.VolumeTo(object, VolumeOf(player), 0.0f, options);
#pragma once

#include <vector>

#include "platform/engine/color.hpp"
#include "platform/tween/tween.hpp"

namespace brevink {

class AudioSource;
class GameObject;

/// The main colours of the own materials of the renderers on `object` and, unless `include_children`
/// is false, of those below it, inactive ones too. Each renderer gets its own materials here.
std::vector<TweenAccess<Color>> MaterialColors(GameObject& object, bool include_children = true);

/// The volume of `player`.
TweenAccess<float> VolumeOf(AudioSource& player);

}  // namespace brevink
