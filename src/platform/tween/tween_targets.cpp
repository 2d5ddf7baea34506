/*
 * Wraps materials and sound players in pairs of get and set closures, which the tween service
 * calls later to read start values and write each step.
 */
#include "platform/tween/tween_targets.hpp"

#include "platform/engine/audio.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/material.hpp"
#include "platform/engine/renderer.hpp"

namespace brevink {

std::vector<TweenAccess<Color>> MaterialColors(GameObject& object, bool include_children) {
  const std::vector<Handle<Renderer>> renderers =
      include_children ? object.GetComponentsInChildren<Renderer>(true) : object.GetComponents<Renderer>();
  std::vector<TweenAccess<Color>> colors;
  for (const Handle<Renderer>& renderer : renderers) {
    for (const Ref<Material>& material : renderer->Materials()) {
      // Empty material slots are skipped, so the list can be shorter than the number of slots.
      if (!material) continue;
      colors.push_back(
          {[material] { return material->Color(); }, [material](const Color& value) { material->SetColor(value); }});
    }
  }
  return colors;
}

TweenAccess<float> VolumeOf(AudioSource& player) {
  // The closures outlive this call, so they carry copies of a handle instead of the reference.
  Handle<AudioSource> handle(&player);
  return {[handle] { return handle->Volume(); }, [handle](const float& value) { handle->SetVolume(value); }};
}

}  // namespace brevink
