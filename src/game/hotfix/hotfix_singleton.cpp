#include "game/hotfix/hotfix_singleton.hpp"

#include <string>
#include <vector>

#include "game/core/singleton.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

/// The registered instances of the running engine, by slot. They go in the reverse order of their
/// classes' first use, as single instances do.
class RegisteredInstances {
 public:
  RegisteredInstances() = default;
  RegisteredInstances(const RegisteredInstances&) = delete;
  RegisteredInstances& operator=(const RegisteredInstances&) = delete;
  ~RegisteredInstances() {
    while (!_first_use.empty()) {
      std::shared_ptr<void> instance = std::move(_instances[_first_use.back()]);
      _first_use.pop_back();
      instance.reset();
    }
  }

  std::shared_ptr<void>& At(std::size_t slot) {
    if (slot >= _instances.size()) {
      _instances.resize(slot + 1);
      _asked.resize(slot + 1, false);
    }
    if (!_asked[slot]) {
      _asked[slot] = true;
      _first_use.push_back(slot);
    }
    return _instances[slot];
  }

 private:
  std::vector<std::shared_ptr<void>> _instances;
  std::vector<bool> _asked;             // by slot: whether the class was asked for yet
  std::vector<std::size_t> _first_use;  // the slots in the order of first use
};

}  // namespace

std::shared_ptr<void>& hotfix_detail::RegisteredInstance(std::size_t slot) {
  return ClassSingleton<RegisteredInstances>::Instance().At(slot);
}

void hotfix_detail::ReportMissingInstance(const std::type_info& type) {
  LogError("instance of type HotFixSingleton<" + DemangledName(type) + "> is not initialized");
}

}  // namespace brevink
