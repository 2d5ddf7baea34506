// Gives a component's empty references something to point at, from its description, so that a
// fixture states only what its case is about.
#pragma once

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

/// Each empty Handle field of `component` gets a new child object of its object (with the component
/// that the field wants), named like the field. References already set are kept.
void FillUnsetReferences(Component& component);

/// Adds a T to `object` and fills its unset references.
template <class T>
Handle<T> AddFilled(GameObject& object) {
  Handle<T> added = object.AddComponent<T>();
  FillUnsetReferences(*added);
  return added;
}

}  // namespace brevink
