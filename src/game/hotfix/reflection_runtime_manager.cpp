#include "game/hotfix/reflection_runtime_manager.hpp"

#include <dlfcn.h>
#include <sys/mman.h>
#include <unistd.h>

#include <exception>
#include <string_view>

#include "game/hotfix/hotfix_native_abi.hpp"
#include "platform/base/error.hpp"
#include "platform/base/log.hpp"

namespace brevink {

namespace {

constexpr std::string_view kLoadFailed = "加载热更代码失败。";

/// An error of the native loader, with its message.
class LibraryError : public Error {
 public:
  using Error::Error;
};

std::shared_ptr<void> OpenLibrary(const std::string& path) {
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* message = dlerror();
    throw LibraryError(message ? message : "the library cannot be loaded");
  }
  return std::shared_ptr<void>(library, [](void* handle) { dlclose(handle); });
}

/// Loads a library from memory through an anonymous file, so that nothing is written to disk.
std::shared_ptr<void> OpenLibraryFromBytes(const Bytes& bytes) {
  const int file = memfd_create("HotFix_Project", MFD_CLOEXEC);
  if (file < 0) throw LibraryError("no anonymous file for the library");
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(file, bytes.data() + written, bytes.size() - written);
    if (count <= 0) {
      close(file);
      throw LibraryError("the library cannot be written to its anonymous file");
    }
    written += static_cast<std::size_t>(count);
  }
  try {
    auto library = OpenLibrary("/proc/self/fd/" + std::to_string(file));
    close(file);
    return library;
  } catch (...) {
    close(file);
    throw;
  }
}

template <class F>
F Symbol(const std::shared_ptr<void>& library, const char* name) {
  return reinterpret_cast<F>(dlsym(library.get(), name));
}

}  // namespace

void ReflectionRuntimeManager::Describe(Type<ReflectionRuntimeManager>& type) {
  type.Base<Component>().Field("_enable_debugger", &ReflectionRuntimeManager::_enable_debugger);
}
BREVINK_TYPE(ReflectionRuntimeManager)

void ReflectionRuntimeManager::LoadHotFixAssembly(const std::optional<Bytes>& dll, const std::optional<Bytes>&) {
  try {
    if (!dll) throw ArgumentError("there are no bytes of the hot-update assembly");
    _assembly = OpenLibraryFromBytes(*dll);
    InvokeEntry();
  } catch (const std::exception& error) {
    LogError(std::string(kLoadFailed));
    LogException(error);
  }
}

void ReflectionRuntimeManager::LoadHotFixAssembly(const std::filesystem::path& path) {
  try {
    _assembly = OpenLibrary(std::filesystem::absolute(path).string());
    InvokeEntry();
  } catch (const std::exception& error) {
    LogError(std::string(kLoadFailed));
    LogException(error);
  }
}

void ReflectionRuntimeManager::InvokeEntry() {
  auto initialize = Symbol<HotFixInitializeFunction>(_assembly, kHotFixInitializeSymbol);
  if (!initialize) throw LibraryError("the library has no entry HotFix_Project.GameEngineHotFix.Initialize");
  LogInfo("hotfix mode: native library");
  initialize();
}

void ReflectionRuntimeManager::ResetModules(int32_t reason) {
  if (!_assembly) {
    LogError("can not reset modules: assembly is null.");
    return;
  }
  try {
    auto reset = Symbol<HotFixResetFunction>(_assembly, kHotFixResetSymbol);
    if (!reset) throw LibraryError("the library has no HotFix_Project.GameEngineHotFix.Reset");
    reset(reason);
  } catch (const std::exception& error) {
    LogError("invoke Reset error: " + std::string(error.what()));
    LogException(error);
  }
}

HotFixObject ReflectionRuntimeManager::CreateHotFixObject(const std::string& full_name) {
  if (!_assembly) {
    LogError("can not create hotfix object: assembly is null.");
    return {};
  }
  try {
    auto create = Symbol<HotFixCreateFunction>(_assembly, kHotFixCreateSymbol);
    auto destroy = Symbol<HotFixDestroyFunction>(_assembly, kHotFixDestroySymbol);
    if (!create || !destroy) throw LibraryError("the library has no object factory");
    void* object = create(full_name.c_str());
    if (!object) return {};
    // The object keeps its library loaded.
    HotFixObject made;
    made._native = std::shared_ptr<void>(object, [destroy, library = _assembly](void* native) {
      destroy(native);
      (void)library;
    });
    return made;
  } catch (const std::exception& error) {
    LogError("create hotfix object failed for type: " + full_name);
    LogException(error);
    return {};
  }
}

}  // namespace brevink
