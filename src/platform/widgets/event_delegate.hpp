// EventDelegate: one entry of a click list — a handler named on a target object, found among its
// components' described methods, or a function bound in code. Handlers that take an object receive
// the sender (the object whose event it is).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/game_object.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

struct EventDelegate {
  static void Describe(Type<EventDelegate>& type);

  Handle<GameObject> target;
  std::string method;
  std::function<void()> callback;

  /// Runs the handler; false when the target is gone or none of its components has the method (logged).
  bool Execute(const Handle<GameObject>& sender) const;
};

/// Runs every delegate of `list` in order; one that raises is logged and the rest still run.
void ExecuteAll(const std::vector<EventDelegate>& list, const Handle<GameObject>& sender);

}  // namespace brevink
