// A single instance looked up without the error of a missing one, for the map's per-frame checks that
// also run in scenes without that manager.
#pragma once

#include "platform/engine/engine.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

template <class T>
Handle<T> FindQuietly() {
  Handle<T> cached = T::CachedInstance();
  return cached ? cached : Engine::Current().FindObjectOfType<T>();
}

}  // namespace brevink
