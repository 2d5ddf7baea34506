#include "game/core/behaviours/collider_event.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void ColliderEvent::OnTriggerEnter(Collider& other) {
  // The callback may replace itself or destroy this component while it runs: call a copy.
  TriggerCallback callback = _trigger_enter_callback;
  if (callback) callback(other);
}
BREVINK_TYPE(ColliderEvent)

}  // namespace brevink
