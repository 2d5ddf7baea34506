// Ref<T>: a shared, checked reference to a record with identity (an item, a quest, a table row).
// `->` on an empty Ref raises NullReferenceError instead of crashing. Back links use WeakRef.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

#include "platform/base/error.hpp"

namespace brevink {

[[noreturn]] void ThrowNullReference(const std::type_info& type);

template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  explicit Ref(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : _pointer(other.Shared()) {}  // NOLINT(google-explicit-constructor)

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_pointer) ThrowNullReference(typeid(T));
    return *_pointer;
  }
  explicit operator bool() const { return _pointer != nullptr; }

  /// The pointer, null when empty; for tests of identity and optional use.
  T* Get() const { return _pointer.get(); }
  const std::shared_ptr<T>& Shared() const { return _pointer; }

  /// The same record as a derived type, empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(std::dynamic_pointer_cast<U>(_pointer));
  }
  template <class U>
  bool Is() const {
    return dynamic_cast<U*>(_pointer.get()) != nullptr;
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _pointer == other.Shared();
  }
  bool operator==(std::nullptr_t) const { return _pointer == nullptr; }

 private:
  std::shared_ptr<T> _pointer;
};

template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// A back link to a Ref's record that does not keep it alive.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(const Ref<T>& ref) : _pointer(ref.Shared()) {}  // NOLINT(google-explicit-constructor)
  Ref<T> Lock() const { return Ref<T>(_pointer.lock()); }
  bool Expired() const { return _pointer.expired(); }

 private:
  std::weak_ptr<T> _pointer;
};

}  // namespace brevink

template <class T>
struct std::hash<brevink::Ref<T>> {
  std::size_t operator()(const brevink::Ref<T>& ref) const noexcept { return std::hash<T*>()(ref.Get()); }
};
