// GameObject: a named node of the scene with a transform and components. The scene owns it; hold it
// by Handle<GameObject>. An object is active in the hierarchy when it and all its ancestors are active.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class ObjectWatch;
class Transform;
class TypeInfo;

/// Whether SendMessage insists on a receiver.
enum class eSendMessage : std::uint8_t { RequireReceiver, DontRequireReceiver };

class GameObject final : public Entity {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject() override;

  Engine& GetEngine() const { return *_engine; }
  Handle<GameObject> Self() { return Handle<GameObject>(this); }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  std::int32_t Layer() const { return _layer; }
  void SetLayer(std::int32_t layer) { _layer = layer; }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return _tag == tag; }

  bool ActiveSelf() const { return _active_self; }
  bool ActiveInHierarchy() const { return _active_in_hierarchy; }
  void SetActive(bool active);

  /// A template's prototype: loaded and readable, but never part of the running scene.
  bool IsPrototype() const { return _prototype; }

  brevink::Transform& Transform() const { return *_transform; }

  /// The first component of type T (derived types included) on this object.
  template <class T>
  Handle<T> GetComponent() const;
  template <class T>
  std::vector<Handle<T>> GetComponents() const;
  /// On this object or its descendants, depth first in child order.
  template <class T>
  Handle<T> GetComponentInChildren(bool include_inactive = false) const;
  template <class T>
  std::vector<Handle<T>> GetComponentsInChildren(bool include_inactive = false) const;
  /// On this object or the nearest ancestor that has one.
  template <class T>
  Handle<T> GetComponentInParent(bool include_inactive = false) const;

  template <class T>
  Handle<T> AddComponent();
  /// Adds a component of a described type; empty when the type is not a component.
  Handle<Component> AddComponent(const TypeInfo& type);
  Component* FindComponent(const TypeInfo& type) const;

  /// Calls the described method `method` with `argument` on every component that has it.
  /// With RequireReceiver, an object without any receiver logs an error.
  void SendMessage(std::string_view method, std::string_view argument = {},
                   eSendMessage options = eSendMessage::RequireReceiver);

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Tells `watch`, with `key`, of every later change of this object's own switch and of its world
  /// pose, for as long as the watch lives.
  void AddWatch(const std::shared_ptr<ObjectWatch>& watch, std::uint32_t key);

 private:
  struct Watcher {
    std::weak_ptr<ObjectWatch> watch;
    std::uint32_t key = 0;
  };
  friend class Engine;
  friend class Scene;
  friend class SceneBuilder;
  friend class Component;
  friend class brevink::Transform;

  Component& Attach(std::unique_ptr<Component> component, const TypeInfo& type);
  void UpdateActiveInHierarchy(bool parent_active);
  void NotifyMoved();
  template <class T, class Visit>
  static bool Walk(const GameObject& object, bool include_inactive, Visit&& visit);

  // What switching an object reads comes first, the flags where they share the entity's last word.
  bool _active_self = true;
  bool _active_in_hierarchy = false;
  bool _prototype = false;
  bool _in_scene = false;
  std::int32_t _layer = 0;
  Engine* _engine;
  brevink::Transform* _transform = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<Watcher> _watchers;
  std::string _name;
  std::string _tag = "Untagged";
};

}  // namespace brevink

#include "platform/engine/game_object_inl.hpp"
