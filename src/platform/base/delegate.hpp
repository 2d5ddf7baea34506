// Delegate: a callable that knows what it calls, so that two delegates compare equal when they call
// the same method on the same target — what handler lists need to subscribe and unsubscribe, which
// std::function cannot tell. A delegate made from a plain function object compares by the key it is
// given (a script function's identity, say), or never equals another.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace brevink {

template <class Signature>
class Delegate;

template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)

  /// Calls `method` on the object that `target` points to, while it lives; equal per target and method.
  /// `Target` is anything with `Get()` returning the object or null: a Handle, a Ref, a weak handle.
  template <class Target, class Object>
  static Delegate Bind(Target target, R (Object::*method)(Args...)) {
    Delegate delegate;
    const void* identity = static_cast<const void*>(target.Get());
    delegate._call = [target = std::move(target), method](Args... args) -> R {
      auto* object = target.Get();
      if (!object) {
        if constexpr (std::is_void_v<R>) {
          return;
        } else {
          return R{};
        }
      }
      return (object->*method)(std::forward<Args>(args)...);
    };
    delegate._target = identity;
    delegate._method.assign(reinterpret_cast<const char*>(&method), sizeof(method));
    return delegate;
  }

  /// A free function, equal per function.
  static Delegate Function(R (*function)(Args...)) {
    Delegate delegate;
    delegate._call = function;
    delegate._method.assign(reinterpret_cast<const char*>(&function), sizeof(function));
    return delegate;
  }

  /// A function object that equals another only when both carry the same non-null `key`.
  static Delegate Keyed(std::function<R(Args...)> call, const void* key = nullptr, std::string tag = {}) {
    Delegate delegate;
    delegate._call = std::move(call);
    delegate._target = key;
    delegate._method = key ? "key:" + tag : std::string();
    return delegate;
  }

  explicit operator bool() const { return static_cast<bool>(_call); }
  R operator()(Args... args) const { return _call(std::forward<Args>(args)...); }

  bool operator==(const Delegate& other) const {
    if (_method.empty() || other._method.empty()) return this == &other;
    return _target == other._target && _method == other._method;
  }

 private:
  std::function<R(Args...)> _call;
  const void* _target = nullptr;
  std::string _method;  // the method pointer's bytes, or a key's tag
};

}  // namespace brevink
