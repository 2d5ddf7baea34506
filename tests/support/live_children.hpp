// The rows that a view has laid out under a parent, as a test reads them: the rows of an earlier layout
// are destroyed only at the end of the frame, so they are passed over.
#pragma once

#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {

/// The T of each child of `parent` that is not destroyed, in order.
template <class T>
std::vector<Handle<T>> LiveChildren(const Handle<Transform>& parent) {
  std::vector<Handle<T>> found;
  for (const auto& child : parent->Children())
    if (!child->Object().Destroyed()) found.push_back(child->Object().GetComponent<T>());
  return found;
}

}  // namespace brevink
