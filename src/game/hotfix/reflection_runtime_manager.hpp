// ReflectionRuntimeManager: the second host of the hot-update assembly, for builds that ship it as a
// native shared library. The library exports the entry class's "Initialize" and "Reset" and a factory
// of its classes by full name (see hotfix_native_abi.hpp). It loads native code, so a scene uses it
// only where it selects it, and it gets the same digest checks as the script bundle.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "game/core/singleton.hpp"
#include "game/hotfix/hotfix_object.hpp"
#include "platform/base/bytes.hpp"

namespace brevink {

class ReflectionRuntimeManager : public Singleton<ReflectionRuntimeManager> {
 public:
  static void Describe(Type<ReflectionRuntimeManager>& type);

  /// Loads the library from its bytes and calls the entry's "Initialize". Debug information lives in
  /// the library itself, so `pdb` is not needed. An error is logged; what was loaded before stays.
  void LoadHotFixAssembly(const std::optional<Bytes>& dll, const std::optional<Bytes>& pdb);
  /// Loads the library from its file, so that a debugger sees the file, and calls the entry.
  void LoadHotFixAssembly(const std::filesystem::path& path);
  /// Calls the entry's "Reset" with `reason`.
  void ResetModules(int32_t reason);
  /// A new object of the class `full_name`; empty without a library or such a class.
  HotFixObject CreateHotFixObject(const std::string& full_name);

  bool IsLoaded() const { return static_cast<bool>(_assembly); }

  /// Set in the scene; with it, the editor loads the library from its file.
  bool _enable_debugger = false;

 private:
  void InvokeEntry();

  std::shared_ptr<void> _assembly;  // the library handle, closed when the last object made by it goes
};

}  // namespace brevink
