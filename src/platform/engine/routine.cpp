/*
 * Drives coroutines through a shared RoutineState: each wait records in it what to wait for and
 * which frame to continue, and the scheduler tests that record on later passes. Control enters
 * through Start or a pass, runs until the innermost frame suspends, and comes back to Resume,
 * which decides whether the routine goes on, has ended or must stop. Awaiting a Routine shifts
 * execution into the nested frame and back without a trip through the scheduler. Endings go
 * through Finish, which may run arbitrary destructors.
 */
#include "platform/engine/routine.hpp"

#include "platform/base/log.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {

namespace {

// The state pointer is set by Start for the outermost frame and handed down by
// Routine::await_suspend to nested ones.
RoutineState& StateOf(Routine::Handle caller) {
  RoutineState* state = caller.promise().state;
  if (!state) throw Error("a routine waited without having been started on a component");
  return *state;
}

// Stamps the clock's current frame, which keeps most waits from ending in the frame they began.
void Suspend(Routine::Handle caller, RoutineWait wait) {
  RoutineState& state = StateOf(caller);
  wait.frame = state.scheduler->Frame();
  state.wait = std::move(wait);
  state.current = caller;
}

RoutineWait WaitOf(RoutineWait::eKind kind, double until = 0) {
  RoutineWait wait;
  wait.kind = kind;
  wait.until = until;
  return wait;
}

std::string OwnerName(const RoutineState& state) { return state.owner ? state.owner->Object().Name() : std::string(); }

}  // namespace

// With no caller to continue, control returns to Resume; the frame stays suspended at its end, so
// done() and the stored error can still be read.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  if (promise.continuation) {
    if (promise.state) promise.state->current = promise.continuation;
    return promise.continuation;
  }
  return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (_handle) _handle.destroy();
    _handle = std::exchange(other._handle, {});
  }
  return *this;
}

Routine::~Routine() {
  if (_handle) _handle.destroy();
}

// Returning the nested handle starts it at once on the same state, so a wait deep inside suspends
// the whole chain.
std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  promise_type& nested = _handle.promise();
  nested.state = caller.promise().state;
  nested.continuation = caller;
  if (nested.state) nested.state->current = _handle;
  return _handle;
}

void Routine::await_resume() {
  if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
}

// Turns false as soon as a stop is requested, though the body may still be running up to its next
// wait.
bool RoutineHandle::Running() const {
  auto state = _state.lock();
  return state && !state->ended && !state->stop_requested;
}

void RoutineHandle::Stop() const {
  if (auto state = _state.lock()) state->scheduler->Stop(state);
}

void RoutineHandle::await_suspend(Routine::Handle caller) const {
  RoutineWait wait = WaitOf(RoutineWait::eKind::Other);
  wait.other = _state;
  Suspend(caller, std::move(wait));
}

void NextFrame::await_suspend(Routine::Handle caller) const { Suspend(caller, WaitOf(RoutineWait::eKind::NextFrame)); }

// A wait begun in frame 7 ends with frame 7; one begun while that end is being processed is
// stamped 8.
void EndOfFrame::await_suspend(Routine::Handle caller) const {
  RoutineState& state = StateOf(caller);
  Suspend(caller, WaitOf(RoutineWait::eKind::EndOfFrame));
  // Waiting again during the end of a frame takes the next frame's end.
  if (state.scheduler->InEndOfFrame()) state.wait.frame += 1;
}

// At scaled time 10.0, Seconds(0.5) gives 10.5: a pass at 10.48 skips it and one at 10.52 resumes
// it. The next wait counts from 10.52.
void Seconds::await_suspend(Routine::Handle caller) const {
  RoutineState& state = StateOf(caller);
  Suspend(caller, WaitOf(RoutineWait::eKind::ScaledTime, state.scheduler->ScaledTime() + seconds));
}

void RealSeconds::await_suspend(Routine::Handle caller) const {
  RoutineState& state = StateOf(caller);
  Suspend(caller, WaitOf(RoutineWait::eKind::RealTime, state.scheduler->RealTime() + seconds));
}

void Until::await_suspend(Routine::Handle caller) const {
  RoutineWait wait = WaitOf(RoutineWait::eKind::Condition);
  wait.ready = condition;
  Suspend(caller, std::move(wait));
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  state->scheduler = this;
  state->owner = owner;
  state->routine = std::move(routine);
  // Must precede Resume, since the first wait in the body looks its state up through the promise.
  state->routine._handle.promise().state = state.get();
  state->current = state->routine._handle;
  if (owner) owner->AdoptRoutine(state);
  _states.push_back(state);
  RoutineHandle handle(state);
  Resume(state);
  return handle;
}

bool RoutineScheduler::EndIfAComponentIsGone(const std::shared_ptr<RoutineState>& state) {
  if (state->ended || !state->current) return false;
  // Every frame of a routine is a Routine; the chain runs from the innermost out to the outermost.
  for (auto frame = Routine::Handle::from_address(state->current.address()); frame;) {
    const auto& promise = frame.promise();
    // A frame that never had a component has no anchor and passes; one whose component has gone
    // ends the whole chain, callers included.
    if (promise.self.AnchorOf() && !promise.self) {
      Finish(state);
      return true;
    }
    frame = promise.continuation ? Routine::Handle::from_address(promise.continuation.address()) : Routine::Handle();
  }
  return false;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->ended || EndIfAComponentIsGone(state)) return;
  state->running = true;
  // One resume may run through several frames, as a nested routine that ends continues its caller
  // directly.
  state->current.resume();
  state->running = false;
  auto& promise = state->routine._handle.promise();
  if (state->routine._handle.done()) {
    if (promise.error) {
      try {
        std::rethrow_exception(promise.error);
      } catch (...) {
        // Logged here rather than thrown on, so a failing routine doesn't keep the others from
        // their turn.
        LogCurrentException(OwnerName(*state));
      }
    }
    Finish(state);
  } else if (state->stop_requested) {
    Finish(state);
  }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->ended) return;
  // Set before the frame is destroyed: destructors of its locals may call Stop again, which then
  // returns at once. From here on `current` no longer points to a live frame, so ended is tested
  // first.
  state->ended = true;
  if (state->owner) state->owner->ReleaseRoutine(state.get());
  state->owner = nullptr;
  state->wait = {};
  // Destroying the outermost frame destroys the nested ones that it awaits.
  Routine finished = std::move(state->routine);
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (state->ended) return;
  if (state->running) {
    // Stopped from inside itself or from a routine it runs: it ends at its next wait.
    state->stop_requested = true;
    // A frame must not be destroyed while its body is executing.
    return;
  }
  Finish(state);
}

void RoutineScheduler::Stop(const void* identity) {
  if (!identity) return;
  for (std::size_t index = 0; index < _states.size(); ++index) {
    auto state = _states[index];
    if (!state->ended && state->routine.Identity() == identity) Stop(state);
  }
}

void RoutineScheduler::StopAll() {
  // The size is read again each time round, so routines started by clean-up code are stopped too.
  for (std::size_t index = 0; index < _states.size(); ++index) {
    auto state = _states[index];
    Stop(state);
  }
  Collect();
}

void RoutineScheduler::ResumeFrame(std::int64_t frame, double scaled_time, double real_time) {
  // Comes first because resumed routines compute their new deadlines from this clock.
  SetClock(frame, scaled_time, real_time);
  const std::size_t count = _states.size();  // those started now have run already
  for (std::size_t index = 0; index < count; ++index) {
    // Holds its own reference, since a resumed routine may start another and make the vector
    // reallocate.
    auto state = _states[index];
    if (state->ended || state->running || EndIfAComponentIsGone(state)) continue;
    const RoutineWait& wait = state->wait;
    bool ready = false;
    switch (wait.kind) {
      case RoutineWait::eKind::NextFrame: ready = frame > wait.frame; break;
      case RoutineWait::eKind::EndOfFrame: ready = false; break;
      case RoutineWait::eKind::ScaledTime: ready = frame > wait.frame && scaled_time >= wait.until; break;
      case RoutineWait::eKind::RealTime: ready = frame > wait.frame && real_time >= wait.until; break;
      case RoutineWait::eKind::Condition:
        if (frame > wait.frame) {
          try {
            // A copy: the condition may end this routine, which clears the wait that holds it.
            const std::function<bool()> condition = wait.ready;
            ready = condition();
          } catch (...) {
            // The name is taken before Finish clears the owner.
            LogCurrentException(OwnerName(*state));
            Finish(state);
            continue;
          }
        }
        break;
      case RoutineWait::eKind::Other: {
        auto other = wait.other.lock();
        // No frame test here: if the awaited routine sits earlier in the list and ends in this
        // pass, the waiter goes on in the same pass. A state already freed counts as ended.
        ready = !other || other->ended;
        break;
      }
    }
    // A condition may have stopped its own routine and still returned true; Resume sees that it
    // has ended and does nothing.
    if (ready) Resume(state);
  }
}

void RoutineScheduler::ResumeEndOfFrame(std::int64_t frame) {
  _in_end_of_frame = true;
  const std::size_t count = _states.size();
  for (std::size_t index = 0; index < count; ++index) {
    auto state = _states[index];
    if (state->ended || state->running) continue;
    if (state->wait.kind == RoutineWait::eKind::EndOfFrame && frame >= state->wait.frame) Resume(state);
  }
  _in_end_of_frame = false;
}

// Not to be called from inside a pass, which indexes up to a count taken at its start.
void RoutineScheduler::Collect() {
  std::erase_if(_states, [](const auto& state) { return state->ended; });
}

}  // namespace brevink
