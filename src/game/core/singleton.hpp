// The game's single instances. A `Singleton` is a scene component that is looked up, not made: each
// manager sits once in the loaded scenes. A `ClassSingleton` is a plain object made on first use.
// Both live in the running engine, so that each test starts without them.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"
#include "platform/engine/type_slot.hpp"

namespace brevink {

/// The engine's caches of single instances, each type's by its slot.
class SingleInstances {
 public:
  explicit SingleInstances(Engine&) {}
  SingleInstances(const SingleInstances&) = delete;
  SingleInstances& operator=(const SingleInstances&) = delete;
  /// The objects go in the reverse order of making, each no longer found while it goes.
  ~SingleInstances() {
    while (!_made.empty()) {
      std::shared_ptr<void> object = std::move(_made.back().second);
      _objects[_made.back().first] = nullptr;
      _made.pop_back();
      object.reset();
    }
  }

  /// The component cached as the single T (a T or derived); empty when none is, or it was destroyed.
  template <class T>
  Handle<T> Cached() const {
    const std::size_t slot = TypeSlot<T>();
    if (slot >= _components.size() || !_components[slot]) return {};
    // Only Cache<T> fills the slot, so it holds a T.
    return Handle<T>(static_cast<T*>(_components[slot].Unchecked()));
  }
  template <class T>
  void Cache(const Handle<T>& instance) {
    const std::size_t slot = TypeSlot<T>();
    if (slot >= _components.size()) _components.resize(slot + 1);
    _components[slot] = instance;
  }

  /// The plain object T, made with its constructor on first use.
  template <class T>
  T& Object() {
    const std::size_t slot = TypeSlot<T>();
    if (slot < _objects.size() && _objects[slot]) return *static_cast<T*>(_objects[slot]);
    return Make<T>(slot);
  }

 private:
  template <class T>
  [[gnu::noinline]] T& Make(std::size_t slot) {
    auto object = std::make_shared<T>();
    T& made = *object;
    if (slot >= _objects.size()) _objects.resize(slot + 1, nullptr);
    _objects[slot] = object.get();
    _made.emplace_back(slot, std::move(object));
    return made;
  }

  std::vector<Handle<Component>> _components;
  std::vector<void*> _objects;                                       // by slot, null where none was made
  std::vector<std::pair<std::size_t, std::shared_ptr<void>>> _made;  // in the order of making
};

template <class T>
class Singleton : public Component {
 public:
  /// The active component of type T (or derived) in the loaded scenes, cached until it is destroyed;
  /// empty, with an error logged, when there is none.
  static Handle<T> Instance() {
    SingleInstances& instances = Engine::Current().Service<SingleInstances>();
    if (Handle<T> cached = instances.Cached<T>()) return cached;
    Handle<T> found = Engine::Current().FindObjectOfType<T>();
    instances.Cache(found);
    if (!found) {
      LogError("An instance of " + DemangledName(typeid(T)) + " is needed in the scene, but there is none.");
    }
    return found;
  }

  /// The cached instance without a look-up; empty when none was found yet.
  static Handle<T> CachedInstance() { return Engine::Current().Service<SingleInstances>().Cached<T>(); }

 private:
  // Only T itself derives from Singleton<T>.
  Singleton() = default;
  friend T;
};

/// The single instance of type T without the error of a missing one, for callers that also run in
/// scenes without that manager. A found instance is cached as `Singleton<T>::Instance` caches it; a
/// missing one is remembered by the scene's look-up until such a manager comes on, so frequent callers
/// do not walk the scene either way. With `include_inactive`, an
/// inactive T is returned too when no active one exists, but not cached: the single instance is an
/// active one.
template <class T>
Handle<T> FindQuietly(bool include_inactive = false) {
  SingleInstances& instances = Engine::Current().Service<SingleInstances>();
  if (Handle<T> cached = instances.Cached<T>()) return cached;
  Handle<T> found = Engine::Current().FindObjectOfType<T>();
  if (found) {
    instances.Cache(found);
    return found;
  }
  return include_inactive ? Engine::Current().FindObjectOfType<T>(true) : found;
}

template <class T>
class ClassSingleton {
 public:
  /// Made with its constructor on first use; lives as long as the engine.
  static T& Instance() { return Engine::Current().Service<SingleInstances>().Object<T>(); }

 private:
  ClassSingleton() = default;
  friend T;
};

}  // namespace brevink
