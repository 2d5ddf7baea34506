/*
 * Loads a script bundle into the ScriptHost service, starts its entry class and later makes
 * further calls into it. LoadHotFixAssembly has to come first: it loads the bytes, may wait for a
 * debugger, registers the host-side helpers and then calls Initialize. ResetModules and
 * CreateHotFixObject go through the same host. Standard exceptions from these script calls are
 * logged and not passed on, so a caller gets no error from them.
 */
#include "game/hotfix/hot_fix_runtime_manager.hpp"

#include <exception>
#include <string_view>

#include "game/hotfix/hotfix_registrations.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/script/script_debug_service.hpp"
#include "platform/script/script_host.hpp"

namespace brevink {

namespace {

constexpr std::string_view kEntryClass = "HotFix_Project.GameEngineHotFix";
constexpr std::string_view kLoadFailed = "加载热更代码失败。";

// A view, not a copy: the bytes must outlive its use.
std::string_view AsText(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

}  // namespace

void HotFixRuntimeManager::Describe(Type<HotFixRuntimeManager>& type) {
  type.Base<Component>()
      .Field("_enable_debugger", &HotFixRuntimeManager::_enable_debugger)
      .Field("_debugger_port", &HotFixRuntimeManager::_debugger_port);
}
BREVINK_TYPE(HotFixRuntimeManager)

Routine HotFixRuntimeManager::LoadHotFixAssembly(std::optional<Bytes> dll, std::optional<Bytes> pdb) {
  ScriptHost& host = GetEngine().Service<ScriptHost>();
  try {
    // Thrown inside the try so that missing bytes take the same logged exit as a bundle that fails
    // to load.
    if (!dll) throw ArgumentError("there are no bytes of the hot-update assembly");
    host.LoadBundle(AsText(*dll));
    if (pdb) host.LoadSymbols(AsText(*pdb));
  } catch (const std::exception& error) {
    LogError(std::string(kLoadFailed));
    LogException(error);
    co_return;
  }
  // Set before the debugger wait and Initialize, so it tells that the bundle is loaded, not that
  // its entry class has started.
  _is_loaded = true;

  if (_enable_debugger) {
    ScriptDebugService& debugger = host.Debugger();
    if (debugger.Start(_debugger_port)) {
      LogInfo(Format("waiting for the script debugger to attach on port {0}...", _debugger_port));
      while (!debugger.Attached()) co_await NextFrame();
      LogInfo("Debugger attached!");
    } else {
      LogError(Format("the script debugger cannot listen on port {0}; starting without it", _debugger_port));
    }
  }

  // Registered before Initialize, the first script call made here, so that script code finds them
  // in place.
  HotFixDelegateHelper::Register(host);
  HotFixAdaptorHelper::Register(host);
  HotFixRedirectionHelper::Register(host);
  HotFixBindings::Register(host);

  LogInfo("hotfix mode: interpreter");
  try {
    host.CallStatic(kEntryClass, "Initialize");
  } catch (const std::exception& error) {
    LogException(error, "GameEngineHotFix.Initialize");
  }
}

void HotFixRuntimeManager::ResetModules(int32_t reason) {
  try {
    GetEngine().Service<ScriptHost>().CallStatic(kEntryClass, "Reset", reason);
  } catch (const std::exception& error) {
    LogError("invoke Reset error: " + std::string(error.what()));
    LogException(error);
  }
}

HotFixObject HotFixRuntimeManager::CreateHotFixObject(const std::string& full_name) {
  try {
    HotFixObject made;
    made._script = GetEngine().Service<ScriptHost>().CreateObject(full_name);
    return made;
  } catch (const std::exception& error) {
    LogError("create hotfix object failed for type: " + full_name);
    LogException(error);
    // An object without a script stands for failure.
    return {};
  }
}

}  // namespace brevink
