/*
 * Execute picks one way to run an entry: the bound function if there is one, otherwise the named
 * method on the target's components. ExecuteAll runs a list through it, guarding each entry
 * separately.
 */
#include "platform/widgets/event_delegate.hpp"

#include <fmt/format.h>

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void EventDelegate::Describe(Type<EventDelegate>& type) {
  type.Field("target", &EventDelegate::target).Field("method", &EventDelegate::method);
}

bool EventDelegate::Execute(const Handle<GameObject>& sender) const {
  if (callback) {
    callback();
    return true;
  }
  // An entry with neither function nor method counts as unset and fails without a log line.
  if (method.empty()) return false;
  if (!target) {
    LogWarning(fmt::format("click handler \"{}\" has no target", method));
    return false;
  }
  // The first component whose type has the method wins; later ones with the same method are not
  // called.
  for (const auto& component : target->Components()) {
    const MethodInfo* found = component->GetType().FindMethod(method);
    if (!found) continue;
    void* self = component->GetType().from_component(component.get());
    found->call(self, MethodArguments{{}, sender});
    return true;
  }
  LogError(fmt::format("no component of {} has a handler \"{}\"", target->Name(), method));
  return false;
}

void ExecuteAll(const std::vector<EventDelegate>& list, const Handle<GameObject>& sender) {
  // A handler may add to or clear the list it was called from, which would invalidate the
  // iteration, so a copy is walked.
  auto copy = list;
  for (const EventDelegate& entry : copy) {
    Engine::Guarded([&] { entry.Execute(sender); }, entry.method.empty() ? "click handler" : entry.method);
  }
}

}  // namespace brevink
