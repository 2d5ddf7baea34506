// Quiet look-ups of the battle's single instances for the unit code: a unit outside a running battle
// (on the world map, in a bare test scene) finds none and goes on without an error.
#pragma once

#include <cstdint>

#include "game/core/singleton.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

/// The frame in which the scene was last searched in vain for a T.
template <class T>
struct MissedLookup {
  std::int64_t frame = -1;
};

/// The scene's T, cached once found. A manager that the scene lacks is searched for at most once a
/// frame: every unit of a large battle asks for it, and each search walks the whole scene.
template <class T>
Handle<T> PresentInstance() {
  Engine* engine = Engine::CurrentOrNull();
  if (engine == nullptr) return {};
  SingleInstances& instances = engine->Service<SingleInstances>();
  if (Handle<T> cached = instances.template Cached<T>()) return cached;
  std::int64_t& missed = ClassSingleton<MissedLookup<T>>::Instance().frame;
  const std::int64_t frame = engine->Time().FrameCount();
  if (missed == frame) return {};
  Handle<T> found = engine->FindObjectOfType<T>();
  if (found) {
    instances.Cache(found);
  } else {
    missed = frame;
  }
  return found;
}

}  // namespace brevink
