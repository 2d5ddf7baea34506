/*
 * Records the handle of each routine it starts so that StopAll can end them together; Setup must
 * bind a host before Start.
 */
#include "game/core/nested_routine.hpp"

namespace brevink {

void NestedRoutine::Setup(Handle<Component> runner) {
  _runner = std::move(runner);
  // Only forgets the handles; StopAll is what ends running routines.
  _routines.clear();
}

RoutineHandle NestedRoutine::Start(Routine routine) {
  RoutineHandle handle = _runner->StartRoutine(std::move(routine));
  _routines.push_back(handle);
  return handle;
}

void NestedRoutine::StopAll() {
  for (const RoutineHandle& routine : _routines) {
    if (_runner) _runner->StopRoutine(routine);
  }
  _routines.clear();
}

}  // namespace brevink
