// The script side of a value, without the interpreter's headers: ScriptStack is the interpreter's value
// stack as the converters see it (push a value, read argument `index` as a kind, raising an error that
// names the parameter), ScriptRef keeps a script value (a table, a function, a coroutine) alive for C++.
// Converters are the `Push` and `Pull` members of FieldCodec (platform/engine/type.hpp); a new kind of
// value gets script access by adding those two lines to its codec.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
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
template <class T>
const TypeInfo& TypeOf();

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
  /// Logs, the first time only, that `what` was called for this value after its interpreter had gone.
  void ReportGone(std::string_view what) const;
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
  /// `function` (a script function, or empty for none) marked as a callback of C++ type `type`.
  void PushCallback(ScriptRef function, const std::type_info& type);
  /// A C++ callable; it reads its arguments from position 1 and answers how many results it pushed.
  void PushCallable(std::function<int(ScriptStack&)> call, std::string name);

  // Reading argument `index` for the parameter `name`; a value of another kind raises ArgumentError.
  bool ToBool(int index) const;  // the script's truth: all but nil and false
  std::int64_t ToInteger(int index, std::string_view name) const;
  double ToNumber(int index, std::string_view name) const;
  std::string ToString(int index, std::string_view name) const;
  /// The script's own text, valid while the value stays on the stack (an argument: for the call).
  std::string_view ToView(int index, std::string_view name) const;
  /// The script function that a callback of C++ type `type` takes: a function, or one that the type's
  /// converter marked (`OnGetItemList(f)`); empty for nil, also marked. ArgumentError for any other
  /// value, a function marked as another callback type among them.
  ScriptRef ToCallback(int index, std::type_index type, std::string_view name) const;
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

/// An argument as a call reads it: a text view looks at the script's own string, which the stack
/// keeps for the whole call; every other kind converts through its codec.
template <class T>
ScriptArgument<T> PullArgument(ScriptStack& stack, int index, const std::string& name) {
  if constexpr (std::is_same_v<ScriptArgument<T>, std::string_view>) {
    return stack.ToView(index, name);
  } else {
    return FieldCodec<ScriptArgument<T>>::Pull(stack, index, name);
  }
}

/// Whether the arguments from `first` on convert to the parameters A: exactly as many as there are
/// parameters, or, unless `exact`, fewer, a missing one read as nil.
template <class... A, std::size_t... I>
bool ArgumentsConvert(ScriptStack& stack, int first, bool exact, std::index_sequence<I...>) {
  const int given = stack.Top() - first + 1;
  if (given > static_cast<int>(sizeof...(A)) || (exact && given != static_cast<int>(sizeof...(A)))) return false;
  const ScriptStackGuard guard(stack);  // a conversion that fails half-way leaves values behind
  try {
    (static_cast<void>(PullArgument<A>(stack, first + static_cast<int>(I), std::string())), ...);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
template <class... A>
bool ArgumentsConvert(ScriptStack& stack, int first, bool exact) {
  return ArgumentsConvert<A...>(stack, first, exact, std::index_sequence_for<A...>{});
}

/// Calls `call` with arguments read from the stack, starting at `first`, and pushes its result.
template <class R, class... A, class F, std::size_t... I>
int InvokeFromStack(ScriptStack& stack, int first, const std::vector<std::string>& names, F& call,
                    std::index_sequence<I...>) {
  std::tuple<ScriptArgument<A>...> arguments{
      PullArgument<A>(stack, first + static_cast<int>(I), ParameterName(names, I))...};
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

/// A C++ callable as scripts call it: reads the arguments, calls, pushes the result. Only Call and the
/// callable's own copy differ from one callable to the next; what holds and reaches it (the
/// std::function that a script function keeps) is compiled once, in script_stack.cpp.
class ScriptBinding {
 public:
  explicit ScriptBinding(std::vector<std::string> names) : _names(std::move(names)) {}
  virtual ~ScriptBinding() = default;
  ScriptBinding(const ScriptBinding&) = delete;
  ScriptBinding& operator=(const ScriptBinding&) = delete;
  virtual int Call(ScriptStack& stack) = 0;

 protected:
  std::vector<std::string> _names;  // of the parameters, for errors
};

template <class F, class R, class... A>
class CallableBinding final : public ScriptBinding {
 public:
  CallableBinding(F call, std::vector<std::string> names) : ScriptBinding(std::move(names)), _call(std::move(call)) {}
  int Call(ScriptStack& stack) override { return InvokeFromStack<R, A...>(stack, 1, _names, _call); }

 private:
  F _call;
};

/// The script function that runs `binding`.
std::function<int(ScriptStack&)> BindingFunction(std::unique_ptr<ScriptBinding> binding);

template <class F, class R, class... A>
std::function<int(ScriptStack&)> StackCallable(F call, std::vector<std::string> names, std::tuple<A...>*) {
  return BindingFunction(
      std::unique_ptr<ScriptBinding>(new CallableBinding<F, R, A...>(std::move(call), std::move(names))));
}

}  // namespace detail

/// Wraps any C++ callable for scripts: arguments and result convert through their FieldCodec.
template <class F>
std::function<int(ScriptStack&)> ScriptCallable(F call, std::vector<std::string> names = {}) {
  using Traits = detail::CallableTraits<std::decay_t<F>>;
  return detail::StackCallable<std::decay_t<F>, typename Traits::Result>(
      std::move(call), std::move(names), static_cast<typename Traits::Arguments*>(nullptr));
}

/// The name of a callback type in messages: the name its converter was registered under
/// (`OnGetItemList`), else "function".
std::string ScriptCallbackName(std::type_index type);
/// Registers `name` as the converter name of the callback type `type`.
void NameScriptCallback(std::type_index type, std::string name);

/// How messages name the kind of a parameter.
template <class M>
struct ScriptKind {
  static std::string Name() {
    if constexpr (std::is_same_v<M, bool>) {
      return "boolean";
    } else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) {
      return "integer";
    } else if constexpr (std::is_floating_point_v<M>) {
      return "number";
    } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
      return "string";
    } else {
      return "value";
    }
  }
};
template <class R, class... A>
struct ScriptKind<Delegate<R(A...)>> {
  static std::string Name() { return ScriptCallbackName(typeid(Delegate<R(A...)>)); }
};

namespace detail {

/// "name(asset_id: integer, callback: OnActionOver)" from the parameters' names and the functions that
/// name their kinds.
std::string FormatScriptSignature(std::string_view name, const std::vector<std::string>& parameters,
                                  std::initializer_list<std::string (*)()> kinds);

/// The signature of a callable with parameters A, for messages about a choice among overloads.
template <class... A>
std::string ScriptSignature(std::string_view name, const std::vector<std::string>& parameters) {
  return FormatScriptSignature(name, parameters, {&ScriptKind<ScriptArgument<A>>::Name...});
}

/// ScriptSignature and ArgumentsConvert for the parameters of a callable's argument tuple.
template <class Arguments>
struct ScriptParameters;
template <class... A>
struct ScriptParameters<std::tuple<A...>> {
  static std::string Signature(std::string_view name, const std::vector<std::string>& parameters) {
    return ScriptSignature<A...>(name, parameters);
  }
  static bool Convert(ScriptStack& stack, int first, bool exact) { return ArgumentsConvert<A...>(stack, first, exact); }
};

/// The one of `count` candidates whose `accepts` (index, exact) holds for the arguments from `first`
/// on: the one that takes exactly as many arguments, else the one that takes them with the missing
/// ones nil. None, or more than one, raises ArgumentError naming every candidate by its `signature`.
std::size_t ChooseOverload(ScriptStack& stack, int first, std::size_t count,
                           const std::function<bool(std::size_t, bool)>& accepts,
                           const std::function<std::string(std::size_t)>& signature);

}  // namespace detail

/// The C++ callables that one script function stands for, told apart by their parameters: a call
/// takes the one that its arguments convert to. Callbacks that differ only in their own parameters
/// are told apart by wrapping the script function in its converter (`OnGetItemList(f)`).
class ScriptOverloads {
 public:
  explicit ScriptOverloads(std::string name) : _name(std::move(name)) {}

  template <class F>
  ScriptOverloads& Add(F call, std::vector<std::string> names = {}) {
    using Parameters = detail::ScriptParameters<typename detail::CallableTraits<std::decay_t<F>>::Arguments>;
    // The signature is made when a message needs it: callback kinds are named by converters registered later.
    _candidates.push_back(Candidate{names, &Parameters::Signature, &Parameters::Convert,
                                    ScriptCallable(std::move(call), std::move(names))});
    return *this;
  }

  /// The script function: it chooses, then calls.
  std::function<int(ScriptStack&)> Callable() &&;

 private:
  struct Candidate {
    std::vector<std::string> parameters;
    std::string (*signature)(std::string_view name, const std::vector<std::string>& parameters);
    bool (*accepts)(ScriptStack& stack, int first, bool exact);
    std::function<int(ScriptStack&)> call;
  };
  std::string _name;
  std::vector<Candidate> _candidates;
};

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
/// function unsubscribes what it subscribed; delegates handed to scripts become callables. A delegate
/// holds its function as long as it lives; called after the interpreter has gone, it does nothing.
template <class R, class... A>
struct FieldCodec<Delegate<R(A...)>> {
  static void Push(ScriptStack& stack, const Delegate<R(A...)>& value) {
    if (!value) return stack.PushNil();
    stack.PushCallable(ScriptCallable([value](A... arguments) -> R { return value(arguments...); }), "delegate");
  }
  static Delegate<R(A...)> Pull(ScriptStack& stack, int index, std::string_view name) {
    ScriptRef function = stack.ToCallback(index, typeid(Delegate<R(A...)>), name);
    if (!function) return {};
    const void* key = function.Identity();
    return Delegate<R(A...)>::Keyed(
        [function = std::move(function)](A... arguments) -> R {
          ScriptCall call(function);
          if (!call.Ready()) {
            function.ReportGone("script callback");
            return NeutralValue<R>();
          }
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
