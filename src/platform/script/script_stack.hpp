// The script side of a value, without the interpreter's headers: ScriptStack is the interpreter's value
// stack as the converters see it (push a value, read argument `index` as a kind, raising an error that
// names the parameter), ScriptRef keeps a script value (a table, a function, a coroutine) alive for C++.
// Converters are the `Push` and `Pull` members of FieldCodec (platform/engine/type.hpp); a new kind of
// value gets script access by adding those two lines to its codec.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/delegate.hpp"
#include "platform/base/error.hpp"
#include "platform/engine/handle.hpp"

struct lua_State;

namespace brevink {

class TypeInfo;
struct ScriptCore;
class ScriptStack;

template <class M>
struct FieldCodec;

/// An error raised by a script, or while calling one; its text ends with the script's stack trace.
class ScriptError : public Error {
 public:
  using Error::Error;
};

/// A script value held from C++; empty, or alive as long as a copy exists and the interpreter does.
class ScriptRef {
 public:
  ScriptRef() = default;
  explicit operator bool() const { return static_cast<bool>(_data); }
  /// The value's identity in the interpreter: the same function or table gives the same key.
  const void* Identity() const;
  /// False once the interpreter that holds the value has gone.
  bool Alive() const;
  bool operator==(const ScriptRef& other) const { return Identity() == other.Identity(); }

  struct Data;

 private:
  friend class ScriptStack;
  friend class ScriptCall;
  friend struct ScriptCore;
  friend void WithScriptValue(const ScriptRef& value, const std::function<void(ScriptStack&, int index)>& use);
  std::shared_ptr<Data> _data;
};

/// The kind of a script value, for conversions and messages.
enum class eScriptType : std::uint8_t { Nil, Boolean, Number, String, Table, Function, Object, Thread, Other };

class ScriptStack {
 public:
  explicit ScriptStack(lua_State* state) : _state(state) {}
  lua_State* State() const { return _state; }

  int Top() const;
  void SetTop(int top);
  /// The absolute position of a relative index.
  int Absolute(int index) const;
  eScriptType TypeAt(int index) const;
  /// The kind's name as a script writer knows it ("number", "table", or the object's class name).
  std::string TypeNameAt(int index) const;

  void PushNil();
  void PushBool(bool value);
  void PushInteger(std::int64_t value);
  void PushNumber(double value);
  void PushString(std::string_view value);
  void Push(const ScriptRef& value);
  /// Copies the value at `index` to the top.
  void PushCopy(int index);
  /// A scene object or component; it reads as destroyed once `handle` is.
  void PushEntity(const Handle<Entity>& handle, const TypeInfo& type, void* object);
  /// A shared record, kept alive by the script while it holds it.
  void PushShared(std::shared_ptr<void> keep, const TypeInfo& type, void* object);
  /// A C++ callable; it reads its arguments from position 1 and answers how many results it pushed.
  void PushCallable(std::function<int(ScriptStack&)> call, std::string name);

  // Reading argument `index` for the parameter `name`; a value of another kind raises ArgumentError.
  bool ToBool(int index) const;  // the script's truth: all but nil and false
  std::int64_t ToInteger(int index, std::string_view name) const;
  double ToNumber(int index, std::string_view name) const;
  std::string ToString(int index, std::string_view name) const;
  /// The object at `index` as an instance of `wanted`; null for nil. Raises ArgumentError for another
  /// kind, NullReferenceError for a destroyed object. `handle` or `keep` receive what holds it.
  void* ToObject(int index, const TypeInfo& wanted, std::string_view name, Handle<Entity>* handle,
                 std::shared_ptr<void>* keep) const;
  ScriptRef ToRef(int index) const;
  [[noreturn]] void Expected(int index, std::string_view name, std::string_view expected) const;

  // Tables.
  void NewTable(int array_size = 0, int field_count = 0);
  /// Pops a value into field `key` of the table at `table`.
  void SetField(int table, const char* key);
  /// Pushes field `key` of the table at `table`; false when it is nil.
  bool GetField(int table, const char* key);
  void SetIndex(int table, std::int64_t index);
  void GetIndex(int table, std::int64_t index);
  std::int64_t Length(int index) const;
  void Pop(int count = 1);

 private:
  lua_State* _state;
};

/// Keeps the stack's height across a scope, whatever was pushed inside it.
class ScriptStackGuard {
 public:
  explicit ScriptStackGuard(ScriptStack stack) : _stack(stack), _top(stack.Top()) {}
  ~ScriptStackGuard() { _stack.SetTop(_top); }
  ScriptStackGuard(const ScriptStackGuard&) = delete;
  ScriptStackGuard& operator=(const ScriptStackGuard&) = delete;

 private:
  ScriptStack _stack;
  int _top;
};

/// One protected call from C++ into a script function: push the arguments on Stack(), then Invoke.
/// An error is logged with its stack trace (context names the caller), never passed on.
class ScriptCall {
 public:
  /// Calls `function` itself.
  explicit ScriptCall(const ScriptRef& function);
  enum class eSelf : std::uint8_t { Pass, Omit };
  /// Calls the function `name` of the table `object`; with eSelf::Pass as a method, `object` first.
  /// `arguments`, when known, is how many will be pushed.
  ScriptCall(const ScriptRef& object, std::string_view name, eSelf self = eSelf::Pass, int arguments = -1);
  ~ScriptCall();
  ScriptCall(const ScriptCall&) = delete;
  ScriptCall& operator=(const ScriptCall&) = delete;

  /// False when there is nothing to call (the interpreter is gone, or the object lacks the method).
  bool Ready() const { return _ready; }
  ScriptStack& Stack() { return _stack; }
  /// Runs the call; on success the results lie from Result() on. False after an error, which is logged
  /// with `context` ("context.operation" when an operation is named).
  bool Invoke(int results, std::string_view context, std::string_view operation = {});
  /// As Invoke, but raises ScriptError instead of logging.
  void InvokeOrRaise(int results);
  int Result() const { return _base; }

 private:
  bool Run(int results, std::string* error);
  ScriptCore* _core = nullptr;  // alive through the call: only the script host's end destroys it
  ScriptStack _stack{nullptr};
  int _top = 0;   // the height before the call
  int _base = 0;  // where the function sat
  bool _ready = false;
};

/// The value that a failed or missing script operation gives: nothing, zero, false, empty.
template <class R>
R NeutralValue() {
  if constexpr (!std::is_void_v<R>) return R{};
}

namespace detail {

/// Logs a failure to convert a script function's result and returns a neutral value.
void LogScriptResultError(std::string_view context, const std::exception& error);

/// The name of parameter `index` (from 0): the one given, or its position.
inline std::string ParameterName(const std::vector<std::string>& names, std::size_t index) {
  return index < names.size() ? names[index] : "#" + std::to_string(index + 1);
}

template <class T>
using ScriptArgument = std::remove_cvref_t<T>;

/// Calls `call` with arguments read from the stack, starting at `first`, and pushes its result.
template <class R, class... A, class F, std::size_t... I>
int InvokeFromStack(ScriptStack& stack, int first, const std::vector<std::string>& names, F& call,
                    std::index_sequence<I...>) {
  std::tuple<ScriptArgument<A>...> arguments{
      FieldCodec<ScriptArgument<A>>::Pull(stack, first + static_cast<int>(I), ParameterName(names, I))...};
  if constexpr (std::is_void_v<R>) {
    call(std::get<I>(arguments)...);
    return 0;
  } else {
    R result = call(std::get<I>(arguments)...);
    FieldCodec<std::remove_cvref_t<R>>::Push(stack, result);
    return 1;
  }
}

template <class R, class... A, class F>
int InvokeFromStack(ScriptStack& stack, int first, const std::vector<std::string>& names, F& call) {
  return InvokeFromStack<R, A...>(stack, first, names, call, std::index_sequence_for<A...>{});
}

template <class F>
struct CallableTraits : CallableTraits<decltype(&F::operator())> {};
template <class R, class... A>
struct CallableTraits<R (*)(A...)> {
  using Result = R;
  using Arguments = std::tuple<A...>;
};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...)> : CallableTraits<R (*)(A...)> {};

template <class F, class R, class... A>
std::function<int(ScriptStack&)> StackCallable(F call, std::vector<std::string> names, std::tuple<A...>*) {
  return [call = std::move(call), names = std::move(names)](ScriptStack& stack) mutable {
    return InvokeFromStack<R, A...>(stack, 1, names, call);
  };
}

}  // namespace detail

/// Wraps any C++ callable for scripts: arguments and result convert through their FieldCodec.
template <class F>
std::function<int(ScriptStack&)> ScriptCallable(F call, std::vector<std::string> names = {}) {
  using Traits = detail::CallableTraits<std::decay_t<F>>;
  return detail::StackCallable<std::decay_t<F>, typename Traits::Result>(
      std::move(call), std::move(names), static_cast<typename Traits::Arguments*>(nullptr));
}

/// Any script value, held as it is.
template <>
struct FieldCodec<ScriptRef> {
  static void Push(ScriptStack& stack, const ScriptRef& value) { stack.Push(value); }
  static ScriptRef Pull(ScriptStack& stack, int index, std::string_view) {
    if (stack.TypeAt(index) == eScriptType::Nil) return {};
    return stack.ToRef(index);
  }
};

/// Script functions handed to C++ become delegates equal by the function's identity, so that the same
/// function unsubscribes what it subscribed; delegates handed to scripts become callables.
template <class R, class... A>
struct FieldCodec<Delegate<R(A...)>> {
  static void Push(ScriptStack& stack, const Delegate<R(A...)>& value) {
    if (!value) return stack.PushNil();
    stack.PushCallable(ScriptCallable([value](A... arguments) -> R { return value(arguments...); }), "delegate");
  }
  static Delegate<R(A...)> Pull(ScriptStack& stack, int index, std::string_view name) {
    if (stack.TypeAt(index) == eScriptType::Nil) return {};
    if (stack.TypeAt(index) != eScriptType::Function && stack.TypeAt(index) != eScriptType::Object) {
      stack.Expected(index, name, "function");
    }
    ScriptRef function = stack.ToRef(index);
    const void* key = function.Identity();
    return Delegate<R(A...)>::Keyed(
        [function = std::move(function)](A... arguments) -> R {
          ScriptCall call(function);
          if (!call.Ready()) return NeutralValue<R>();
          (FieldCodec<std::remove_cvref_t<A>>::Push(call.Stack(), arguments), ...);
          if (!call.Invoke(std::is_void_v<R> ? 0 : 1, "script callback")) return NeutralValue<R>();
          if constexpr (!std::is_void_v<R>) {
            try {
              return FieldCodec<std::remove_cvref_t<R>>::Pull(call.Stack(), call.Result(), "result");
            } catch (const std::exception& error) {
              detail::LogScriptResultError("script callback", error);
              return NeutralValue<R>();
            }
          }
        },
        key, "script");
  }
};

}  // namespace brevink
