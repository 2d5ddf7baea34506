#include "platform/engine/component.hpp"

#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

Component::~Component() {
  for (auto& weak : _routines) {
    if (auto state = weak.lock()) {
      state->owner = nullptr;
      state->scheduler->Stop(state);
    }
  }
}

Transform& Component::GetTransform() const { return _object->Transform(); }
Engine& Component::GetEngine() const { return _object->GetEngine(); }
const std::string& Component::Name() const { return _object->Name(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (Destroyed() || _object->IsPrototype()) return;
  if (enabled && _object->ActiveInHierarchy()) {
    GetEngine().Activated(*this);
  } else if (!enabled && _enabled_in_hierarchy) {
    GetEngine().Deactivated(*this);
  }
}

bool Component::IsActiveAndEnabled() const { return _enabled && !Destroyed() && _object->ActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (Destroyed() || !_object->ActiveInHierarchy()) {
    LogError("a routine cannot start on an inactive or destroyed component", Name());
    return {};
  }
  return GetEngine().Routines().Start(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& routine) { routine.Stop(); }

void Component::StopRoutine(const void* routine_identity) { GetEngine().Routines().Stop(routine_identity); }

void Component::StopAllRoutines() {
  auto routines = _routines;
  for (auto& weak : routines) {
    if (auto state = weak.lock()) state->scheduler->Stop(state);
  }
}

void Component::AdoptRoutine(const std::shared_ptr<RoutineState>& state) {
  std::erase_if(_routines, [](const auto& weak) { return weak.expired(); });
  _routines.push_back(state);
}

void Component::ReleaseRoutine(RoutineState* state) {
  std::erase_if(_routines, [state](const auto& weak) {
    auto locked = weak.lock();
    return !locked || locked.get() == state;
  });
}

int Component::Invoke(std::function<void()> call, float delay) {
  int id = GetEngine().AddInvoke(*this, std::move(call), delay);
  std::erase_if(_invokes, [this](int pending) { return !GetEngine().HasInvoke(pending); });
  _invokes.push_back(id);
  return id;
}

int Component::Invoke(std::string_view method, float delay) {
  const MethodInfo* found = GetType().FindMethod(method);
  if (!found) {
    LogError("no method \"" + std::string(method) + "\" to invoke on " + GetType().name, Name());
    return 0;
  }
  Handle<Component> self(this);
  return Invoke(
      [self, call = found->call] {
        if (self) call(self->GetType().from_component(self.Get()), {});
      },
      delay);
}

void Component::CancelInvoke(int id) {
  GetEngine().CancelInvoke(id);
  std::erase(_invokes, id);
}

void Component::CancelInvokes() {
  for (int id : _invokes) GetEngine().CancelInvoke(id);
  _invokes.clear();
}

bool Component::IsInvoking() const {
  return std::any_of(_invokes.begin(), _invokes.end(), [this](int id) { return GetEngine().HasInvoke(id); });
}

void Destroy(GameObject& object, float delay) { object.GetEngine().ScheduleDestroy(object, delay); }
void Destroy(Component& component, float delay) { component.GetEngine().ScheduleDestroy(component, delay); }
void DestroyImmediate(GameObject& object) { object.GetEngine().DestroyNow(object); }
void DestroyImmediate(Component& component) { component.GetEngine().DestroyNow(component); }

}  // namespace brevink
