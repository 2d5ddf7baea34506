// A stack of released objects for reuse: the last released is handed out first.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"

namespace brevink {

template <class T>
class ObjectPool {
 public:
  using Pointer = std::shared_ptr<T>;

  ObjectPool(std::function<Pointer()> on_get, std::function<void(T&)> on_release)
      : _action_on_get(std::move(on_get)), _action_on_release(std::move(on_release)) {}

  Pointer Get() {
    if (!_pool.empty()) {
      Pointer element = std::move(_pool.back());
      _pool.pop_back();
      return element;
    }
    ++_count_all;
    return _action_on_get();
  }

  /// Runs the reset and keeps the object. An object already in the pool is refused, wherever it lies,
  /// so that one object never goes to two users; no object at all raises NullReferenceError.
  void Release(const Pointer& element) {
    if (!element) throw NullReferenceError("element");
    if (std::find(_pool.begin(), _pool.end(), element) != _pool.end()) {
      LogError("Trying to destroy object that is already released to pool.");
      return;
    }
    if (_action_on_release) _action_on_release(*element);
    _pool.push_back(element);
  }

  std::int32_t CountAll() const { return _count_all; }
  std::int32_t CountInactive() const { return static_cast<std::int32_t>(_pool.size()); }
  std::int32_t CountActive() const { return _count_all - CountInactive(); }
  /// The released objects, the next to be reused last.
  const std::vector<Pointer>& GetPool() const { return _pool; }

 private:
  std::vector<Pointer> _pool;
  std::function<Pointer()> _action_on_get;
  std::function<void(T&)> _action_on_release;
  std::int32_t _count_all = 0;
};

}  // namespace brevink
