// ScriptHost: the engine's one script interpreter (Lua 5.4), sandboxed. Scripts get the base library
// without file access or the loading of precompiled chunks, and `string`, `table`, `math`, `utf8`,
// `coroutine`; no `io`, `os` or `debug`, and `require` finds modules only in the loaded bundle.
//
// The bundle is one JSON document of script source modules:
//
//   {"modules": [{"name": "HotFix_Project.GameEngineHotFix", "source": "local M = {} ... return M"}, ...]}
//
// A class is the table that the module of its full name returns; an object of it is `Class.new()`
// where the class has `new`, else an empty table whose metatable is the class. The symbols, also JSON,
// map module names to the files they were built from, so that stack traces name files:
//
//   {"files": {"HotFix_Project.GameEngineHotFix": "game_engine_hotfix.lua", ...}}
//
// Without them, traces name the modules. Every call into scripts is protected: an error raises
// ScriptError (from the calls that say so) or is logged with its stack trace, and the client goes on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/type.hpp"
#include "platform/script/script_stack.hpp"

namespace brevink {

class Engine;
class ScriptDebugService;

class ScriptHost {
 public:
  explicit ScriptHost(Engine& engine);
  ~ScriptHost();
  ScriptHost(const ScriptHost&) = delete;
  ScriptHost& operator=(const ScriptHost&) = delete;

  /// Takes the modules of a bundle, in addition to those loaded before; raises ParseError for bytes
  /// that are not a bundle. Modules run when first required.
  void LoadBundle(std::string_view bytes);
  /// Takes the map from module names to files; raises ParseError for bytes that are not one.
  void LoadSymbols(std::string_view bytes);
  bool HasModule(std::string_view name) const;

  /// Runs `source` as a chunk named `chunk` and answers its first result; raises ScriptError.
  ScriptRef Run(std::string_view source, std::string_view chunk);
  /// The value of a module, run on first use; raises ScriptError, also for a module not in the bundle.
  ScriptRef Require(std::string_view module);

  /// Calls the function `function` of the class `class_name`, without an object; raises ScriptError
  /// when the class or the function is missing or the call fails.
  template <class... A>
  void CallStatic(std::string_view class_name, std::string_view function, const A&... arguments);

  /// A new object of the class `class_name`; empty when the bundle has no such class. Raises ScriptError
  /// when making it fails.
  ScriptRef CreateObject(std::string_view class_name);

  /// Makes a C++ callable reachable at `path` ("Utils.GetBattleNumberStr"): arguments and result convert
  /// through their FieldCodec; `parameters` names the arguments in errors.
  template <class F>
  void Function(std::string_view path, F call, std::vector<std::string> parameters = {});
  /// One function at `path` for several callables, chosen per call by the arguments' count and kinds;
  /// a call that fits none, or more than one, raises an error that names them all.
  void Overloaded(std::string_view path, ScriptOverloads overloads);
  /// The converter `name(f)`, which makes the script function f a callback of type D: it passes where
  /// a D is taken, and tells apart overloads that differ only in their callback's type.
  template <class D>
  void Converter(const std::string& name);
  /// Makes `value` reachable at `path`.
  template <class T>
  void SetGlobal(std::string_view path, const T& value);
  /// The value at `path`, empty for nil.
  ScriptRef Global(std::string_view path);

  /// The stack of the script code running now; for converters and tests.
  ScriptStack Stack();
  /// The stack trace of the script code that called into C++ now ("stack traceback:" and a line per
  /// call, files named through the symbols); just the heading when no script is running.
  std::string StackTrace() const;
  ScriptDebugService& Debugger() { return *_debugger; }

 private:
  /// The converter of Converter<D>, for the callback type `type`.
  void AddConverter(const std::string& name, const std::type_info& type);
  /// Pops the value on top into `path`, making the tables on the way.
  void SetGlobalFromTop(std::string_view path);
  void RegisterWaits();

  std::shared_ptr<struct ScriptCore> _core;
  ScriptRef _create_object;
  std::unique_ptr<ScriptDebugService> _debugger;
};

template <class... A>
void ScriptHost::CallStatic(std::string_view class_name, std::string_view function, const A&... arguments) {
  ScriptRef type = Require(class_name);
  ScriptCall call(type, function, ScriptCall::eSelf::Omit, static_cast<int>(sizeof...(A)));
  if (!call.Ready()) throw ScriptError("the script interpreter cannot take the call");
  (FieldCodec<std::remove_cvref_t<A>>::Push(call.Stack(), arguments), ...);
  call.InvokeOrRaise(0);
}

template <class F>
void ScriptHost::Function(std::string_view path, F call, std::vector<std::string> parameters) {
  Stack().PushCallable(ScriptCallable(std::move(call), std::move(parameters)), std::string(path));
  SetGlobalFromTop(path);
}

template <class D>
void ScriptHost::Converter(const std::string& name) {
  static_assert(ScriptPullable<D>, "a converter makes a callback type that scripts can pass");
  AddConverter(name, typeid(D));
}

template <class T>
void ScriptHost::SetGlobal(std::string_view path, const T& value) {
  ScriptStack stack = Stack();
  FieldCodec<T>::Push(stack, value);
  SetGlobalFromTop(path);
}

}  // namespace brevink
