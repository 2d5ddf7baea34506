// Inner state of the script host, shared by the sources of this folder; nothing outside it includes
// this header. It owns the interpreter, the loaded modules and the map from module names to files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/script/script_stack.hpp"

namespace brevink {

struct ScriptCore : std::enable_shared_from_this<ScriptCore> {
  struct Module {
    std::string source;
  };

  lua_State* state = nullptr;
  /// The coroutine that is running script code now; the main state when none is.
  lua_State* current = nullptr;
  std::unordered_map<std::string, Module> modules;
  /// Module name to the file it was built from, from the symbols; empty without them.
  std::unordered_map<std::string, std::string> files;
  /// Registry references of the dispatchers of ScriptCall, made once: by whether the object is passed,
  /// then for any number of arguments and for each number up to kFixedArity.
  static constexpr int kFixedArity = 4;
  int dispatchers[2][kFixedArity + 2] = {};

  ~ScriptCore();

  /// The name that a stack trace shows for a chunk: the module's file where the symbols know it.
  std::string SourceName(std::string_view source) const;
  /// `message` with its leading chunk name mapped, and the stack trace of `thread` from `level` on.
  std::string Traceback(lua_State* thread, std::string_view message, int level) const;
  /// A reference to the value on top of `thread`'s stack, which it pops.
  ScriptRef RefTop(lua_State* thread);
};

/// The core that owns `state` (any of its coroutines).
ScriptCore& CoreOf(lua_State* state);

/// Marks `thread` as the one running script code while it lives.
class ScriptRunning {
 public:
  explicit ScriptRunning(lua_State* thread);
  ~ScriptRunning();
  ScriptRunning(const ScriptRunning&) = delete;
  ScriptRunning& operator=(const ScriptRunning&) = delete;

 private:
  ScriptCore& _core;
  lua_State* _previous;
};

struct ScriptRef::Data {
  std::weak_ptr<ScriptCore> core;
  ScriptCore* owner = nullptr;  // the same core, for use after checking `core`
  int reference = 0;
  const void* identity = nullptr;
  bool gone_reported = false;  // a call after the interpreter went has been logged
  ~Data();
};

/// Installs the metatables of objects and the limited standard library.
void OpenScriptObjects(lua_State* state);
void OpenScriptSandbox(lua_State* state);

}  // namespace brevink
