/*
 * Delivers messages and actions on the frame loop. Post only stores its argument; Update and
 * ListenLoop both draw on the same two queues while `_is_running` is set, so an item goes to
 * whichever comes first. Publish calls the handlers of a message's type and then releases the
 * message. Nothing here takes a lock, so calls belong on one thread.
 */
#include "game/core/event_dispatcher.hpp"

#include <algorithm>

#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void EventDispatcher::Describe(Type<EventDispatcher>& type) { type.Base<Component>(); }

Routine EventDispatcher::Initialize() {
  StartAsyncListener();
  co_return;
}

void EventDispatcher::StartAsyncListener() {
  _is_running = false;
  // Stopping the old loop first means that a second start leaves one loop running, not two.
  if (_iterator) StopRoutine(_iterator);
  _is_running = true;
  _iterator = StartRoutine(ListenLoop());
}

void EventDispatcher::StopAsyncListener() {
  // The flag also makes Update return early, so updaters pause and posted items wait in their
  // queues.
  _is_running = false;
  if (_iterator) StopRoutine(_iterator);
}

void EventDispatcher::Post(Action action) { _actions.push_back(std::move(action)); }

void EventDispatcher::Post(EventMessagePtr msg) { _event_queue.push_back(std::move(msg)); }

void EventDispatcher::PostSync(const EventMessagePtr& msg) {
  if (!msg) throw NullReferenceError("msg");
  // Post does not check the type, so for a queued message this error comes at delivery, not at the
  // call that posted it.
  if (msg->EventType().empty()) throw NullReferenceError("EventType");
  Publish(msg);
}

void EventDispatcher::Publish(const EventMessagePtr& msg) {
  auto found = _event_handlers.find(msg->EventType());
  if (found != _event_handlers.end()) {
    // Over a copy: a handler may subscribe or unsubscribe while the message is out.
    const std::vector<Handler> handlers = found->second;
    for (const Handler& handler : handlers) {
      if (handler) handler(*msg);
    }
  } else {
    LogWarning(Format("no event handler for event type: {0}.", msg->EventType()));
  }
  msg->Release();
}

void EventDispatcher::Subscribe(const std::string& event_type, Handler handler) {
  std::vector<Handler>& handlers = _event_handlers[event_type];
  if (std::find(handlers.begin(), handlers.end(), handler) != handlers.end()) {
    // The first registration stays, so the handler still runs once per message.
    LogError(Format("event handler for event type {0} is already registered.", event_type));
    return;
  }
  handlers.push_back(std::move(handler));
}

void EventDispatcher::UnSubscribe(const std::string& event_type, const Handler& handler) {
  auto found = _event_handlers.find(event_type);
  if (found == _event_handlers.end()) return;
  auto& handlers = found->second;
  auto position = std::find(handlers.begin(), handlers.end(), handler);
  if (position != handlers.end()) handlers.erase(position);
}

void EventDispatcher::EnqueueUpdate(Updater updater) {
  if (std::find(_updaters.begin(), _updaters.end(), updater) != _updaters.end()) return;
  _updaters.push_back(std::move(updater));
}

void EventDispatcher::DequeueUpdate(const Updater& updater) {
  auto position = std::find(_updaters.begin(), _updaters.end(), updater);
  if (position != _updaters.end()) _updaters.erase(position);
}

void EventDispatcher::CleanUpdate() { _updaters.clear(); }

void EventDispatcher::RunActions() {
  // An action posted by a running action runs in this same call.
  while (!_actions.empty()) {
    Action action = std::move(_actions.front());
    _actions.pop_front();
    if (action) action();
  }
}

void EventDispatcher::Update() {
  if (!_is_running) return;
  // By position, the count read afresh each time: an updater added meanwhile runs in this pass.
  for (std::size_t index = 0; index < _updaters.size(); ++index) {
    // A copy, because the updater may remove itself from the list while it runs.
    const Updater updater = _updaters[index];
    if (updater) updater();
  }
  RunActions();
  // Messages that handlers post meanwhile go out in this pass too.
  while (!_event_queue.empty()) {
    EventMessagePtr msg = std::move(_event_queue.front());
    _event_queue.pop_front();
    PostSync(msg);
  }
}

Routine EventDispatcher::ListenLoop() {
  co_await NextFrame();
  while (_is_running) {
    // One message per frame is taken here, whereas Update empties the queue.
    if (!_event_queue.empty()) {
      EventMessagePtr msg = std::move(_event_queue.front());
      _event_queue.pop_front();
      PostSync(msg);
    }
    RunActions();
    co_await NextFrame();
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::EventDispatcher)
