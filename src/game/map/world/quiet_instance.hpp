// A single instance looked up without the error of a missing one, for the map's per-frame checks that
// also run in scenes without that manager.
#pragma once

#include "game/core/singleton.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

/// A found instance is cached as the single instance's own look-up caches it; a missing one is
/// remembered by the scene's look-up until such a manager comes on, so the per-frame callers do not
/// walk the scene either way.
template <class T>
Handle<T> FindQuietly() {
  Handle<Component>& cached = Engine::Current().Service<SingleInstances>().Cached(typeid(T));
  if (cached) return cached.template As<T>();
  Handle<T> found = Engine::Current().FindObjectOfType<T>();
  if (found) cached = found;
  return found;
}

}  // namespace brevink
