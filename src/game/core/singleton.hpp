// The game's single instances. A `Singleton` is a scene component that is looked up, not made: each
// manager sits once in the loaded scenes. A `ClassSingleton` is a plain object made on first use.
// Both live in the running engine, so that each test starts without them.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

/// The engine's caches of single instances.
class SingleInstances {
 public:
  explicit SingleInstances(Engine&) {}

  Handle<Component>& Cached(std::type_index type) { return _components[type]; }
  template <class T>
  T& Object() {
    auto& slot = _objects[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, Handle<Component>> _components;
  std::unordered_map<std::type_index, std::shared_ptr<void>> _objects;
};

template <class T>
class Singleton : public Component {
 public:
  /// The active component of type T (or derived) in the loaded scenes, cached until it is destroyed;
  /// empty, with an error logged, when there is none.
  static Handle<T> Instance() {
    Handle<Component>& cached = Engine::Current().Service<SingleInstances>().Cached(typeid(T));
    if (cached) return cached.template As<T>();
    Handle<T> found = Engine::Current().FindObjectOfType<T>();
    cached = found;
    if (!found) {
      LogError("An instance of " + DemangledName(typeid(T)) + " is needed in the scene, but there is none.");
    }
    return found;
  }

  /// The cached instance without a look-up; empty when none was found yet.
  static Handle<T> CachedInstance() {
    return Engine::Current().Service<SingleInstances>().Cached(typeid(T)).template As<T>();
  }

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
  Handle<Component>& cached = Engine::Current().Service<SingleInstances>().Cached(typeid(T));
  if (cached) return cached.template As<T>();
  Handle<T> found = Engine::Current().FindObjectOfType<T>();
  if (found) {
    cached = found;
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
