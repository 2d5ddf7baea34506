// NestedRoutine: starts routines on one host component and stops them all at once, for a piece of
// work made of several routines that must end together.
#pragma once

#include <vector>

#include "platform/engine/component.hpp"

namespace brevink {

class NestedRoutine {
 public:
  /// Binds the host and starts an empty list.
  void Setup(Handle<Component> runner);
  /// Starts `routine` on the host; raises NullReferenceError when the host is gone.
  RoutineHandle Start(Routine routine);
  /// Stops every routine started here (ended ones harmlessly) and empties the list.
  void StopAll();

 private:
  std::vector<RoutineHandle> _routines;
  Handle<Component> _runner;
};

}  // namespace brevink
