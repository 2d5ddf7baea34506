// HotFixSingleton: the one instance of a contract class (an abstract dialog, the parsing hooks) that
// the hot-update assembly implements and registers. The system never makes one; it only asks.
#pragma once

#include <cstddef>
#include <memory>
#include <typeinfo>

#include "game/core/singleton.hpp"
#include "platform/base/log.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_slot.hpp"

namespace brevink {

namespace hotfix_detail {
/// The registered instance of the contract class whose type slot is `slot`, held by the running
/// engine; empty while none is registered. Every contract class keeps its instance here, so that only
/// the cast back to the class is made for each.
std::shared_ptr<void>& RegisteredInstance(std::size_t slot);
/// Logs that the contract class `type` is asked for before an instance is registered.
void ReportMissingInstance(const std::type_info& type);
}  // namespace hotfix_detail

template <class T>
class HotFixSingleton {
 public:
  virtual ~HotFixSingleton() = default;

  /// The registered implementation; empty, with an error logged, while none is registered.
  static Ref<T> Instance() {
    Ref<T> instance(std::static_pointer_cast<T>(Slot()));
    if (!instance) hotfix_detail::ReportMissingInstance(typeid(T));
    return instance;
  }
  /// Registration, done by the hot-update side.
  static void SetInstance(Ref<T> instance) { Slot() = instance.Shared(); }
  static bool HasInstance() { return static_cast<bool>(Slot()); }

 private:
  static std::shared_ptr<void>& Slot() { return hotfix_detail::RegisteredInstance(TypeSlot<T>()); }

  HotFixSingleton() = default;
  friend T;
};

}  // namespace brevink
