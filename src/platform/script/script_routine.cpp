/*
 * Lets the engine's routines run Lua coroutines. A script yields a wait object made by one of the
 * `Wait` functions, another function or coroutine, or nothing. ScriptEnumerator resumes the
 * coroutine by one step and sorts what it yielded; ScriptRoutine awaits the matching engine wait
 * and then asks for the next step. An engine routine handle travels through scripts wrapped in a
 * ScriptWait, so scripts can yield it like the other waits.
 */
#include "platform/script/script_routine.hpp"

#include <lua.hpp>

#include "platform/base/log.hpp"
#include "platform/script/script_core.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

std::string_view ScriptWait::KindName() const {
  switch (kind) {
    case eKind::NextFrame: return "NextFrame";
    case eKind::EndOfFrame: return "EndOfFrame";
    case eKind::Seconds: return "Seconds";
    case eKind::RealSeconds: return "RealSeconds";
    case eKind::Until: return "Until";
    case eKind::While: return "While";
    case eKind::Routine: return "Routine";
  }
  return "?";
}

void ScriptWait::Describe(Type<ScriptWait>& type) {
  type.Field("seconds", &ScriptWait::seconds).Method("KindName", &ScriptWait::KindName);
}

void FieldCodec<RoutineHandle>::Push(ScriptStack& stack, const RoutineHandle& value) {
  auto wait = MakeRef<ScriptWait>();
  wait->kind = ScriptWait::eKind::Routine;
  wait->routine = value;
  FieldCodec<Ref<ScriptWait>>::Push(stack, wait);
}

RoutineHandle FieldCodec<RoutineHandle>::Pull(ScriptStack& stack, int index, std::string_view name) {
  auto wait = FieldCodec<Ref<ScriptWait>>::Pull(stack, index, name);
  // A null wait becomes an empty handle; a wait of another kind is reported as not being a
  // routine.
  if (!wait) return {};
  if (wait->kind != ScriptWait::eKind::Routine) stack.Expected(index, name, "routine");
  return wait->routine;
}

std::string_view ScriptYieldName(eScriptYield kind) {
  switch (kind) {
    case eScriptYield::Nothing: return "nothing";
    case eScriptYield::Wait: return "wait";
    case eScriptYield::Enumerator: return "enumerator";
    case eScriptYield::Object: return "object";
    case eScriptYield::Other: return "other";
  }
  return "?";
}

void WithScriptValue(const ScriptRef& value, const std::function<void(ScriptStack&, int index)>& use) {
  // The check comes first because the next line uses the locked core without testing it.
  if (!value.Alive()) throw NullReferenceError("the script value is gone with its interpreter");
  ScriptStack stack(value._data->core.lock()->current);
  ScriptStackGuard guard(stack);
  stack.Push(value);
  // The index is valid only during this call, so `use` must take its own reference to keep the
  // value.
  use(stack, stack.Top());
}

ScriptEnumerator::ScriptEnumerator(const ScriptRef& function_or_coroutine) {
  WithScriptValue(function_or_coroutine, [&](ScriptStack& stack, int index) {
    lua_State* state = stack.State();
    if (lua_isthread(state, index)) {
      // A given coroutine is shared, not copied: steps that a script takes on it itself are missed
      // here.
      _thread = function_or_coroutine;
      return;
    }
    if (!lua_isfunction(state, index)) throw ArgumentError("an enumerator needs a function or a coroutine");
    // The new coroutine gets the function on its own stack, which is where the first resume looks
    // for it. The reference then keeps the coroutine from being collected.
    lua_State* thread = lua_newthread(state);
    lua_pushvalue(state, index);
    lua_xmove(state, thread, 1);
    _thread = CoreOf(state).RefTop(state);
  });
}

// Resumes the coroutine up to its next yield and answers whether it yielded. A coroutine with two
// yields gives true, true, false, and the values it returns at its end are dropped. If the
// interpreter is gone, the enumeration just ends.
bool ScriptEnumerator::MoveNext() {
  if (_finished || !_thread.Alive()) {
    _finished = true;
    _current = {};
    return false;
  }
  std::string error;
  WithScriptValue(_thread, [&](ScriptStack& stack, int index) {
    lua_State* from = stack.State();
    lua_State* thread = lua_tothread(from, index);
    ScriptCore& core = CoreOf(from);
    _current = {};
    _kind = eScriptYield::Nothing;
    _type_name = "nil";
    const int status_before = lua_status(thread);
    // A suspended coroutine has the status LUA_YIELD. LUA_OK means either not started, with the
    // function still on the stack, or finished, with the stack empty. Other statuses are errors.
    if (status_before != LUA_YIELD && (status_before != LUA_OK || lua_gettop(thread) == 0)) {
      _finished = true;  // dead, or already run to its end
      return;
    }
    int results = 0;
    int status = LUA_OK;
    {
      // While the coroutine runs, it is the core's current state, so C++ called from it works on
      // its stack. The mark ends with this block.
      ScriptRunning running(thread);
      status = lua_resume(thread, from, 0, &results);
    }
    if (status == LUA_YIELD) {
      if (results > 0) {
        // Keeps only the first yielded value: with three on the stack and three results, the top
        // becomes 3 - 3 + 1 = 1.
        lua_settop(thread, lua_gettop(thread) - results + 1);
        ScriptStack yielded(thread);
        _type_name = yielded.TypeNameAt(-1);
        switch (yielded.TypeAt(-1)) {
          case eScriptType::Nil: break;
          case eScriptType::Function:
          case eScriptType::Thread: _kind = eScriptYield::Enumerator; break;
          case eScriptType::Object: {
            std::shared_ptr<void> keep;
            try {
              // The conversion serves as the type test: an object that is not a ScriptWait raises,
              // and the handler sorts it as a plain object.
              yielded.ToObject(-1, TypeOf<ScriptWait>(), "yield", nullptr, &keep);
              _kind = eScriptYield::Wait;
            } catch (const Error&) {
              _kind = eScriptYield::Object;
            }
            break;
          }
          default: _kind = eScriptYield::Other; break;
        }
        _current = core.RefTop(thread);
      }
      // Yielded values must be off the stack before the next resume.
      lua_settop(thread, 0);
      return;
    }
    _finished = true;
    if (status != LUA_OK) {
      const char* message = lua_tostring(thread, -1);
      // The trace is taken before the reset, which unwinds the failed calls that it lists. An
      // error value that is neither string nor number has no text, so a fixed one stands in.
      error = core.Traceback(thread, message ? message : "script error", 0);
      lua_resetthread(thread);
    }
    lua_settop(thread, 0);
  });
  // The error is raised only after the coroutine has been reset and `_finished` set, so a later
  // MoveNext answers false.
  if (!error.empty()) throw ScriptError(error);
  return !_finished;
}

namespace {

/// Calls a script condition; raises ScriptError when it does.
bool Holds(const ScriptRef& condition) {
  ScriptCall call(condition);
  // Raises out of the wait that polls the condition when the script fails.
  call.InvokeOrRaise(1);
  return call.Stack().ToBool(call.Result());
}

}  // namespace

// Takes the enumerator by value, so it lives in the routine's own frame across the waits. For
// `Wait.Seconds(2)`, MoveNext reports a Wait, the inner switch awaits Seconds(2), and the loop
// then resumes the script.
Routine ScriptRoutine(ScriptEnumerator enumerator) {
  while (enumerator.MoveNext()) {
    switch (enumerator.CurrentKind()) {
      case eScriptYield::Nothing: co_await NextFrame(); break;
      // The nested function or coroutine runs to its end, with its own waits, before the outer one
      // is resumed.
      case eScriptYield::Enumerator: co_await ScriptRoutine(enumerator.CurrentAs<ScriptEnumerator>()); break;
      case eScriptYield::Wait: {
        // This reference keeps the wait object alive while the routine is suspended on it.
        const Ref<ScriptWait> wait = enumerator.CurrentAs<Ref<ScriptWait>>();
        switch (wait->kind) {
          case ScriptWait::eKind::NextFrame: co_await NextFrame(); break;
          case ScriptWait::eKind::EndOfFrame: co_await EndOfFrame(); break;
          case ScriptWait::eKind::Seconds: co_await Seconds(wait->seconds); break;
          case ScriptWait::eKind::RealSeconds: co_await RealSeconds(wait->seconds); break;
          case ScriptWait::eKind::Until:
            // The closure holds its own reference to the script function, which is called anew at
            // each check.
            co_await Until([condition = wait->condition] { return Holds(condition); });
            break;
          case ScriptWait::eKind::While:
            co_await While([condition = wait->condition] { return Holds(condition); });
            break;
          case ScriptWait::eKind::Routine: co_await wait->routine; break;
        }
        break;
      }
      case eScriptYield::Object:
      case eScriptYield::Other:
        LogWarning("a script routine yielded a " + enumerator.CurrentTypeName() + ", which it cannot wait for; " +
                   "it waits a frame");
        // Waiting a frame keeps a script that goes on yielding such values from looping within one
        // frame.
        co_await NextFrame();
        break;
    }
  }
}

void ScriptHost::RegisterWaits() {
  using eKind = ScriptWait::eKind;
  // Fields that a kind does not use stay at 0 or empty; ScriptRoutine reads only those that belong
  // to the kind.
  auto make = [](eKind kind, float seconds, ScriptRef condition) {
    auto wait = MakeRef<ScriptWait>();
    wait->kind = kind;
    wait->seconds = seconds;
    wait->condition = std::move(condition);
    return wait;
  };
  Function("Wait.NextFrame", [make] { return make(eKind::NextFrame, 0, {}); });
  Function("Wait.EndOfFrame", [make] { return make(eKind::EndOfFrame, 0, {}); });
  Function("Wait.Seconds", [make](float seconds) { return make(eKind::Seconds, seconds, {}); }, {"seconds"});
  Function("Wait.RealSeconds", [make](float seconds) { return make(eKind::RealSeconds, seconds, {}); }, {"seconds"});
  for (eKind kind : {eKind::Until, eKind::While}) {
    Stack().PushCallable(
        [make, kind](ScriptStack& stack) {
          // Checked when the script makes the wait, so a wrong argument is reported at that call
          // and not later, when the routine polls the condition.
          if (stack.TypeAt(1) != eScriptType::Function) stack.Expected(1, "condition", "function");
          FieldCodec<Ref<ScriptWait>>::Push(stack, make(kind, 0, stack.ToRef(1)));
          return 1;
        },
        "condition wait");
    SetGlobalFromTop(kind == eKind::Until ? "Wait.Until" : "Wait.While");
  }
}

}  // namespace brevink
