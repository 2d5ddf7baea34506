/*
 * Registers the empty handlers under their event names, so that an event is matched to a method
 * that takes its text and ignores it.
 */
#include "game/core/behaviours/anim_event_receivers.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void RecvAnimEvent::Describe(Type<RecvAnimEvent>& type) { type.Method("preAction", &RecvAnimEvent::PreAction); }
BREVINK_TYPE(RecvAnimEvent)

void ActionEventRecv::Describe(Type<ActionEventRecv>& type) {
  type.Method("ActionStart", &ActionEventRecv::ActionStart)
      .Method("preAction", &ActionEventRecv::PreAction)
      .Method("ActionDone", &ActionEventRecv::ActionDone);
}
BREVINK_TYPE(ActionEventRecv)

}  // namespace brevink
