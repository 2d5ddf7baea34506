// Quiet look-ups of the battle's single instances for the unit code: a unit outside a running battle
// (on the world map, in a bare test scene) finds none and goes on without an error.
#pragma once

#include "platform/engine/engine.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

template <class T>
Handle<T> PresentInstance() {
  if (Engine::CurrentOrNull() == nullptr) return {};
  if (auto cached = T::CachedInstance()) return cached;
  if (Engine::Current().FindObjectOfType<T>()) return T::Instance();
  return {};
}

}  // namespace brevink
