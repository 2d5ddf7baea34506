/*
 * Ties routines and delayed calls to the component that started them, and passes changes of its
 * enabled state to the engine. The engine runs the work; the component keeps only weak references
 * to routines and the ids of delayed calls, in a `Timers` block made on first use. Those lists may
 * hold finished entries, so they are pruned when something is added and checked when read.
 */
#include "platform/engine/component.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

Component::~Component() {
  if (!_timers) return;
  for (auto& weak : _timers->routines) {
    if (auto state = weak.lock()) {
      // Cleared before the stop, so that the scheduler cannot reach this dying component through
      // it; a call to `ReleaseRoutine` would erase from the list being walked.
      state->owner = nullptr;
      state->scheduler->Stop(state);
    }
  }
}

Component::Timers& Component::MakeTimers() {
  if (!_timers) _timers = std::make_unique<Timers>();
  return *_timers;
}

Transform& Component::GetTransform() const { return _object->Transform(); }
Engine& Component::GetEngine() const { return _object->GetEngine(); }
const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  // The new flag is kept even here, but the engine is not told.
  if (Destroyed() || _object->IsPrototype()) return;
  // Under an inactive object only the flag changes. Switching off goes by `_enabled_in_hierarchy`,
  // so a component not marked so is not deactivated.
  if (enabled && _object->ActiveInHierarchy()) {
    GetEngine().Activated(*this);
  } else if (!enabled && _enabled_in_hierarchy) {
    GetEngine().Deactivated(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && !Destroyed() && _object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  // The component's own enabled flag is not asked: a disabled component on an active object can
  // start routines.
  if (Destroyed() || !_object->ActiveInHierarchy()) {
    LogError("a routine cannot start on an inactive or destroyed component", Name());
    return {};
  }
  return GetEngine().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void Component::StopRoutine(const void* routine_identity) { GetEngine().Routines().Stop(routine_identity); }

void Component::StopAllRoutines() {
  if (!_timers || _timers->routines.empty()) return;
  // Walks a copy, because `ReleaseRoutine` erases from the live list while routines stop.
  auto routines = _timers->routines;
  for (auto& weak : routines) {
    if (auto state = weak.lock()) state->scheduler->Stop(state);
  }
}

void Component::AdoptRoutine(const std::shared_ptr<RoutineState>& state) {
  auto& routines = MakeTimers().routines;
  // Dropping finished routines at each addition keeps the list from growing without end.
  std::erase_if(routines, [](const auto& weak) { return weak.expired(); });
  routines.push_back(state);
}

void Component::ReleaseRoutine(RoutineState* state) {
  if (!_timers) return;
  std::erase_if(_timers->routines, [state](const auto& weak) {
    auto locked = weak.lock();
    return !locked || locked.get() == state;
  });
}

int Component::Invoke(std::function<void()> call, float delay) {
  int id = GetEngine().AddInvoke(*this, std::move(call), delay);
  auto& invokes = MakeTimers().invokes;
  // Ids the engine no longer holds are dropped before the new one joins, which bounds the list.
  std::erase_if(invokes, [this](int pending) { return !GetEngine().HasInvoke(pending); });
  invokes.push_back(id);
  return id;
}

// Looks the method up at once, so an unknown name is logged here and returns 0 instead of failing
// after the delay.
int Component::Invoke(std::string_view method, float delay) {
  const MethodInfo* found = GetType().FindMethod(method);
  if (!found) {
    LogError("no method \"" + std::string(method) + "\" to invoke on " + GetType().name, Name());
    return 0;
  }
  // The call holds a handle instead of `this`, so it does nothing if the component is gone when
  // the delay ends.
  Handle<Component> self(this);
  return Invoke(
      [self, call = found->call] {
        if (self) call(self->GetType().from_component(self.Get()), {});
      },
      delay);
}

void Component::CancelInvoke(int id) {
  GetEngine().CancelInvoke(id);
  if (_timers) std::erase(_timers->invokes, id);
}

void Component::CancelInvokes() {
  if (!_timers) return;
  for (int id : _timers->invokes) GetEngine().CancelInvoke(id);
  _timers->invokes.clear();
}

bool Component::IsInvoking() const {
  if (!_timers) return false;
  const auto& invokes = _timers->invokes;
  // Asks the engine about each id, since a call that has already run may still be listed.
  return std::any_of(invokes.begin(), invokes.end(), [this](int id) { return GetEngine().HasInvoke(id); });
}

void Destroy(GameObject& object, float delay) { object.GetEngine().ScheduleDestroy(object, delay); }
void Destroy(Component& component, float delay) { component.GetEngine().ScheduleDestroy(component, delay); }
void DestroyImmediate(GameObject& object) { object.GetEngine().DestroyNow(object); }
void DestroyImmediate(Component& component) { component.GetEngine().DestroyNow(component); }

}  // namespace brevink
