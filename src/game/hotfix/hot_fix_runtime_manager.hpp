// HotFixRuntimeManager: the host that runs the hot-update assembly (a bundle of script modules) in the
// engine's script interpreter: it loads the bundle, registers what scripts need of the system, calls
// the entry class, and makes objects of hot-update classes by name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/core/singleton.hpp"
#include "game/hotfix/hotfix_object.hpp"
#include "platform/base/bytes.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class HotFixRuntimeManager : public Singleton<HotFixRuntimeManager> {
 public:
  static void Describe(Type<HotFixRuntimeManager>& type);

  static constexpr int32_t kDefaultDebuggerPort = 56000;

  /// Loads the bundle (with its symbols when given), waits for the debugger when asked, registers the
  /// bridges and calls the entry's "Initialize". A bundle that cannot be loaded is logged and ends it.
  Routine LoadHotFixAssembly(std::optional<Bytes> dll, std::optional<Bytes> pdb);
  /// Calls the entry's "Reset" with `reason`; an error is logged.
  void ResetModules(int32_t reason);
  /// A new object of the class `full_name`; empty when the bundle has no such class or making it fails.
  HotFixObject CreateHotFixObject(const std::string& full_name);

  bool IsLoaded() const { return _is_loaded; }

  /// Set in the scene. The debug service listens on loopback only.
  bool _enable_debugger = false;
  int32_t _debugger_port = kDefaultDebuggerPort;

 private:
  bool _is_loaded = false;
};

}  // namespace brevink
