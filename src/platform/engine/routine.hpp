// Routine: the one coroutine type. A routine belongs to the component that started it, runs at once up to
// its first wait, and is stopped when that component is deactivated or destroyed. Stopping destroys the
// coroutine's frame, so its locals' destructors run as clean-up. Arguments go by value; a lambda that is
// itself a coroutine captures nothing.
//
//   Routine ChestObj::OpenAsync(float delay) {
//     co_await Seconds(delay);
//     co_await FadeOutAsync();   // a nested routine, run to its end
//   }
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/handle.hpp"

namespace brevink {

class Component;
struct RoutineState;

/// What a suspended routine waits for.
struct RoutineWait {
  enum class eKind : std::uint8_t { NextFrame, EndOfFrame, ScaledTime, RealTime, Condition, Other };
  eKind kind = eKind::NextFrame;
  std::int64_t frame = 0;  // the frame in which the wait began
  double until = 0;        // for the two kinds of time
  std::function<bool()> ready;
  std::weak_ptr<RoutineState> other;
};

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // The component whose member function (or first argument) the routine is: its body may use it, so
    // it must not resume once that component is destroyed, even nested in another's routine.
    brevink::Handle<Entity> self;

    promise_type() = default;
    template <class Self, class... Args>
      requires std::is_base_of_v<Entity, Self>
    explicit promise_type(Self& owner, Args&&... /*arguments*/) : self(static_cast<Entity*>(&owner)) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(_handle); }
  /// Who this routine is, before and after it is started: stop it by this once it runs.
  const void* Identity() const { return _handle ? _handle.address() : nullptr; }
  bool Done() const { return !_handle || _handle.done(); }

  // Awaiting a routine runs it nested, at once, and resumes the caller when it ends;
  // an error inside it passes on to the caller.
  bool await_ready() const noexcept { return !_handle || _handle.done(); }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume();

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : _handle(handle) {}
  Handle _handle;
};

/// A started routine: weak, cheap to copy; stopping it twice is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}
  /// True until the routine ends or is stopped.
  bool Running() const;
  explicit operator bool() const { return Running(); }
  void Stop() const;
  bool operator==(const RoutineHandle& other) const {
    return !_state.owner_before(other._state) && !other._state.owner_before(_state);
  }
  const std::weak_ptr<RoutineState>& State() const { return _state; }

  // Awaiting a started routine waits until it has ended.
  bool await_ready() const noexcept { return !Running(); }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}

 private:
  std::weak_ptr<RoutineState> _state;
};

/// Waits until the routines' turn in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

/// Waits until the end of this frame, after everything has run; a second wait in a row takes the next frame's end.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

/// Waits for seconds of scaled game time; zero still waits for the next frame.
struct Seconds {
  float seconds = 0;
  explicit Seconds(float value) : seconds(value) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

/// Waits for seconds of real time, whatever the time scale.
struct RealSeconds {
  float seconds = 0;
  explicit RealSeconds(float value) : seconds(value) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

/// Waits, checking once a frame, until the condition holds; a condition that already holds does not wait.
struct Until {
  std::function<bool()> condition;
  explicit Until(std::function<bool()> value) : condition(std::move(value)) {}
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle caller) const;
  void await_resume() const noexcept {}
};

/// Waits, checking once a frame, while the condition holds.
inline Until While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

/// Runs the routines of one engine: started by components, resumed once a frame after the frame hooks,
/// and at the end of the frame for those that wait for it.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  /// Starts `routine` on `owner` (null for none) and runs it at once to its first wait.
  RoutineHandle Start(Routine routine, Component* owner);
  void Stop(const std::shared_ptr<RoutineState>& state);
  /// Stops the started routine whose Identity() this was; nothing when it has ended.
  void Stop(const void* identity);
  void StopAll();

  /// Resumes those whose wait is over. `frame` counts frames; the times are in seconds.
  void ResumeFrame(std::int64_t frame, double scaled_time, double real_time);
  void ResumeEndOfFrame(std::int64_t frame);
  /// Frees the states of ended routines.
  void Collect();

  std::size_t Count() const { return _states.size(); }

  // Read by the waits while a routine runs.
  std::int64_t Frame() const { return _frame; }
  double ScaledTime() const { return _scaled_time; }
  double RealTime() const { return _real_time; }
  bool InEndOfFrame() const { return _in_end_of_frame; }
  void SetClock(std::int64_t frame, double scaled_time, double real_time) {
    _frame = frame;
    _scaled_time = scaled_time;
    _real_time = real_time;
  }

 private:
  void Resume(const std::shared_ptr<RoutineState>& state);
  /// Ends the routine when a component that one of its frames belongs to is gone; true then.
  bool EndIfAComponentIsGone(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);

  std::vector<std::shared_ptr<RoutineState>> _states;
  std::int64_t _frame = 0;
  double _scaled_time = 0;
  double _real_time = 0;
  bool _in_end_of_frame = false;
};

struct RoutineState {
  RoutineScheduler* scheduler = nullptr;
  Component* owner = nullptr;
  Routine routine;                  // the outermost routine, which owns the nested ones
  std::coroutine_handle<> current;  // the innermost suspended routine
  RoutineWait wait;
  bool running = false;
  bool ended = false;
  bool stop_requested = false;
};

}  // namespace brevink
