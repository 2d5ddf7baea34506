/*
 * Ends parts of an effect found below an object. DropControl.Stop reaches only what `_particles`
 * holds, so the list must be filled beforehand, by SetupAllParticles or through the described
 * field.
 */
#include "game/core/behaviours/effect_controls.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"
#include "platform/tween/tween.hpp"

namespace brevink {

void DropControl::SetupAllParticles() {
  // Emptied first, so that collecting again adds no duplicates.
  _particles.clear();
  for (const Handle<ParticleSystem>& system : Object().GetComponentsInChildren<ParticleSystem>(true)) {
    // The search also returns a system on the object itself, which is told apart by its owner's
    // address.
    if (&system->Object() != &Object()) _particles.push_back(system);
  }
}

void DropControl::Stop() {
  for (const Handle<ParticleSystem>& system : _particles) {
    if (system) system->Stop(false, eParticleStop::StopEmitting);
  }
}

void DropControl::Describe(Type<DropControl>& type) {
  type.Field("_particles", &DropControl::_particles)
      .Method("SetupAllParticles", &DropControl::SetupAllParticles)
      .Method("Stop", &DropControl::Stop);
}
BREVINK_TYPE(DropControl)

void RemoveAllTween::RemoveTween() {
  for (const Handle<Tween>& tween : Object().GetComponentsInChildren<Tween>(true)) {
    if (tween) DestroyImmediate(*tween);
  }
}

void RemoveAllTween::Describe(Type<RemoveAllTween>& type) { type.Method("RemoveTween", &RemoveAllTween::RemoveTween); }
BREVINK_TYPE(RemoveAllTween)

}  // namespace brevink
