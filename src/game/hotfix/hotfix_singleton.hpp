// HotFixSingleton: the one instance of a contract class (an abstract dialog, the parsing hooks) that
// the hot-update assembly implements and registers. The system never makes one; it only asks.
#pragma once

#include <memory>
#include <string>

#include "game/core/singleton.hpp"
#include "platform/base/log.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

template <class T>
class HotFixSingleton {
 public:
  virtual ~HotFixSingleton() = default;

  /// The registered implementation; empty, with an error logged, while none is registered.
  static Ref<T> Instance() {
    Ref<T> instance = Slot();
    if (!instance) {
      LogError("instance of type HotFixSingleton<" + DemangledName(typeid(T)) + "> is not initialized");
    }
    return instance;
  }
  /// Registration, done by the hot-update side.
  static void SetInstance(Ref<T> instance) { Slot() = std::move(instance); }
  static bool HasInstance() { return static_cast<bool>(Slot()); }

 private:
  struct Holder {
    Ref<T> instance;
  };
  static Ref<T>& Slot() { return ClassSingleton<Holder>::Instance().instance; }

  HotFixSingleton() = default;
  friend T;
};

}  // namespace brevink
