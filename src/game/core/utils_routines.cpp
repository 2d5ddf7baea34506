// Utils: routines started and stopped on the Utils component.
#include "game/core/utils.hpp"

namespace brevink {

RoutineHandle Utils::StartRoutine_(Routine enumerator) { return Instance()->StartRoutine(std::move(enumerator)); }

void Utils::StopRoutine_(RoutineHandle& handle) { StopRoutine_(Instance(), handle); }

void Utils::StopRoutine_(const Handle<Component>& runner, RoutineHandle& handle) {
  if (handle && runner) runner->StopRoutine(handle);
  handle = RoutineHandle();
}

}  // namespace brevink
