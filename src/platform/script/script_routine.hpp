// Script coroutines as routines. A script yields what it waits for — nothing (one frame), a wait object
// made by `Wait.NextFrame()`, `Wait.EndOfFrame()`, `Wait.Seconds(s)`, `Wait.RealSeconds(s)`,
// `Wait.Until(f)`, `Wait.While(f)`, a running C++ routine's handle, or a function or coroutine run as a
// nested routine to its end — and ScriptRoutine awaits it:
//
//   local function Open(chest)
//     coroutine.yield(Wait.Seconds(0.5))
//     chest:Play("Open")
//   end
//
// ScriptEnumerator is the step-by-step view of the same coroutine, for callers that look at each
// yielded value themselves: advance, read the current value and test its kind.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/routine.hpp"
#include "platform/engine/type.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

/// What a script waits for; scripts make these through the `Wait` table.
class ScriptWait {
 public:
  enum class eKind : std::uint8_t { NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While, Routine };

  eKind kind = eKind::NextFrame;
  float seconds = 0;
  ScriptRef condition;    // for Until and While: a script function; one that raises ends the routine
  RoutineHandle routine;  // for Routine

  std::string_view KindName() const;
  static void Describe(Type<ScriptWait>& type);
};

/// A running routine's handle crosses to scripts as a wait for its end.
template <>
struct FieldCodec<RoutineHandle> {
  static void Push(ScriptStack& stack, const RoutineHandle& value);
  static RoutineHandle Pull(ScriptStack& stack, int index, std::string_view name);
};

/// The kinds of value that a script coroutine yields.
enum class eScriptYield : std::uint8_t { Nothing, Wait, Enumerator, Object, Other };
std::string_view ScriptYieldName(eScriptYield kind);

class ScriptEnumerator {
 public:
  ScriptEnumerator() = default;
  /// Over a script function, run as a new coroutine, or over a coroutine of the script's own.
  explicit ScriptEnumerator(const ScriptRef& function_or_coroutine);

  explicit operator bool() const { return static_cast<bool>(_thread); }
  /// Runs the script to its next yield; false once it has ended. Raises ScriptError, with the stack
  /// trace, when the script does; it has ended then.
  bool MoveNext();
  bool Finished() const { return _finished; }

  const ScriptRef& Current() const { return _current; }
  eScriptYield CurrentKind() const { return _kind; }
  /// The current value's type, as a script writer names it ("number", "table", an object's class).
  const std::string& CurrentTypeName() const { return _type_name; }
  /// The current value as a C++ value; raises ArgumentError when it is not one.
  template <class T>
  T CurrentAs() const;

 private:
  ScriptRef _thread;
  ScriptRef _current;
  eScriptYield _kind = eScriptYield::Nothing;
  std::string _type_name = "nil";
  bool _finished = false;
};

/// A value converted from a script reference, through a stack of the interpreter that holds it.
void WithScriptValue(const ScriptRef& value, const std::function<void(ScriptStack&, int index)>& use);

template <class T>
T ScriptEnumerator::CurrentAs() const {
  T result{};
  WithScriptValue(_current,
                  [&](ScriptStack& stack, int index) { result = FieldCodec<T>::Pull(stack, index, "current value"); });
  return result;
}

template <>
struct FieldCodec<ScriptEnumerator> {
  static ScriptEnumerator Pull(ScriptStack& stack, int index, std::string_view name) {
    const eScriptType type = stack.TypeAt(index);
    if (type == eScriptType::Nil) return {};
    if (type != eScriptType::Function && type != eScriptType::Thread) stack.Expected(index, name, "coroutine");
    return ScriptEnumerator(stack.ToRef(index));
  }
};

/// Runs a script coroutine as a routine, awaiting each value that it yields; an error ends it and
/// passes on like any routine's.
Routine ScriptRoutine(ScriptEnumerator enumerator);

}  // namespace brevink
