// EventDispatcher: the string-keyed publish and subscribe hub of the main thread, with a queue of
// deferred actions and a list of per-frame updaters. Handlers and updaters are delegates, so that the
// same method on the same target subscribes once and unsubscribes by equality. Each frame, while it
// runs: the updaters, then the posted actions, then the queued events; its listening routine also
// publishes one queued event and all posted actions each frame.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/core/event_message.hpp"
#include "game/core/singleton.hpp"
#include "platform/base/delegate.hpp"

namespace brevink {

class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  using Handler = Delegate<void(EventMessage&)>;
  using Updater = Delegate<void()>;
  using Action = std::function<void()>;

  static void Describe(Type<EventDispatcher>& type);

  /// Starts the listening; ends at once.
  Routine Initialize();
  void StartAsyncListener();
  /// Stops the per-frame work and the listening routine; what is queued stays for the next start.
  void StopAsyncListener();

  void Post(Action action);
  void Post(EventMessagePtr msg);
  /// Publishes at once and releases the message; raises NullReferenceError for a null message or type.
  void PostSync(const EventMessagePtr& msg);

  void Subscribe(const std::string& event_type, Handler handler);
  void UnSubscribe(const std::string& event_type, const Handler& handler);

  void EnqueueUpdate(Updater updater);
  void DequeueUpdate(const Updater& updater);
  void CleanUpdate();

  bool IsRunning() const { return _is_running; }

  void Update() override;

 private:
  void Publish(const EventMessagePtr& msg);
  void RunActions();
  Routine ListenLoop();

  std::deque<Action> _actions;
  std::vector<Updater> _updaters;
  std::unordered_map<std::string, std::vector<Handler>> _event_handlers;
  std::deque<EventMessagePtr> _event_queue;
  bool _is_running = false;
  RoutineHandle _iterator;
};

}  // namespace brevink
