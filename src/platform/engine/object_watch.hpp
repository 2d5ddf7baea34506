// ObjectWatch: hears, as it happens, that a watched object was switched on or off or that its world pose
// changed (also through a parent). A system that keeps many objects which mostly stand still and
// switched off can then look at the few that changed instead of at every one of them each step.
#pragma once

#include <cstdint>

namespace brevink {

class ObjectWatch {
 public:
  ObjectWatch() = default;
  ObjectWatch(const ObjectWatch&) = delete;
  ObjectWatch& operator=(const ObjectWatch&) = delete;
  virtual ~ObjectWatch() = default;

  /// The object's own switch changed to `active`; told before its components hear of it, so that a
  /// component that switches it back is told last.
  virtual void OnActiveSelfChanged(std::uint32_t key, bool active) = 0;
  /// The object's world pose changed.
  virtual void OnMoved(std::uint32_t key) = 0;
};

}  // namespace brevink
