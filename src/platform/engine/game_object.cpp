#include "platform/engine/game_object.hpp"

#include <array>
#include <span>

#include "platform/engine/engine.hpp"
#include "platform/engine/object_watch.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

GameObject::GameObject(Engine& engine, std::string name) : _engine(&engine), _name(std::move(name)) {
  // Room for the transform and two more components: no larger a block than one, and most copies of a
  // template then fill their list without growing it.
  _components.reserve(3);
  auto transform = std::make_unique<brevink::Transform>();
  transform->_object = this;
  transform->_type = &TypeOf<brevink::Transform>();
  _transform = transform.get();
  _components.push_back(std::move(transform));
}

GameObject::~GameObject() = default;

Component& GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
  component->_object = this;
  component->_type = &type;
  Component& attached = *component;
  _components.push_back(std::move(component));
  _engine->NoteReachable(attached);  // also on a template, which the look-ups reach while inactive
  if (_active_in_hierarchy && _in_scene) _engine->Activated(attached);
  return attached;
}

Handle<Component> GameObject::AddComponent(const TypeInfo& type) {
  if (!type.create_component) return {};
  return Handle<Component>(&Attach(type.create_component(), type));
}

Component* GameObject::FindComponent(const TypeInfo& type) const {
  for (const auto& component : _components) {
    if (!component->Destroyed() && component->GetType().IsA(type)) return component.get();
  }
  return nullptr;
}

void GameObject::AddWatch(const std::shared_ptr<ObjectWatch>& watch, std::uint32_t key) {
  if (!watch) return;
  _watchers.push_back({watch, key});
  _transform->_watched = true;
}

namespace {

/// Tells every live watch; by index, since a watch may start watching more while it is told.
template <class Watchers, class Tell>
void TellWatchers(Watchers& watchers, const Tell& tell) {
  std::erase_if(watchers, [](const auto& watcher) { return watcher.watch.expired(); });
  for (std::size_t index = 0; index < watchers.size(); ++index) {
    const std::uint32_t key = watchers[index].key;
    if (std::shared_ptr<ObjectWatch> watch = watchers[index].watch.lock()) tell(*watch, key);
  }
}

}  // namespace

void GameObject::NotifyMoved() {
  TellWatchers(_watchers, [](ObjectWatch& watch, std::uint32_t key) { watch.OnMoved(key); });
  _transform->_watched = !_watchers.empty();  // the watches that have gone cost no more moves
}

void GameObject::SetActive(bool active) {
  if (_active_self == active) return;
  _active_self = active;
  if (!_watchers.empty()) {
    TellWatchers(_watchers,
                 [active](ObjectWatch& watch, std::uint32_t key) { watch.OnActiveSelfChanged(key, active); });
  }
  // As the parent's handle would tell, without taking one: a map switches thousands of objects at once.
  const brevink::Transform* parent = _transform->_parent;
  UpdateActiveInHierarchy(parent && !parent->Destroyed() ? parent->Object().ActiveInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parent_active) {
  const bool active = parent_active && _active_self && !Destroyed();
  if (active != _active_in_hierarchy) {
    _active_in_hierarchy = active;
    if (_in_scene) {
      // A copy: a hook may add components. Most objects have a few, which stay off the heap: a map
      // switches thousands of objects at once.
      constexpr std::size_t kInline = 8;
      std::array<Component*, kInline> inline_components{};
      std::vector<Component*> many;
      std::span<Component*> components;
      if (_components.size() <= kInline) {
        for (std::size_t index = 0; index < _components.size(); ++index)
          inline_components[index] = _components[index].get();
        components = std::span<Component*>(inline_components.data(), _components.size());
      } else {
        many.reserve(_components.size());
        for (auto& component : _components) many.push_back(component.get());
        components = many;
      }
      // The look-ups see the whole object at once, before any of its hooks runs.
      if (active) {
        for (Component* component : components) _engine->NoteReachable(*component);
      }
      for (Component* component : components) {
        // The transform has no hooks and runs no routines: switching it would only touch its memory,
        // which a map switching thousands of objects at once need not read.
        if (component == _transform) continue;
        if (active) {
          _engine->Activated(*component);
        } else {
          _engine->Deactivated(*component);
        }
        if (_active_in_hierarchy != active) return;  // a hook switched it back
      }
    }
  }
  if (_transform->_children.empty()) return;
  auto children = _transform->_children;  // a copy: a hook may move them
  for (brevink::Transform* child : children) child->Object().UpdateActiveInHierarchy(_active_in_hierarchy);
}

void GameObject::SendMessage(std::string_view method, std::string_view argument, eSendMessage options) {
  bool received = false;
  std::vector<Handle<Component>> components;
  components.reserve(_components.size());
  for (auto& component : _components) components.emplace_back(component.get());
  for (auto& component : components) {
    if (!component || !component->Enabled()) continue;
    const MethodInfo* found = component->GetType().FindMethod(method);
    if (!found) continue;
    received = true;
    Engine::Guarded([&] { found->call(component->GetType().from_component(component.Get()), {argument, Self()}); },
                    _name);
  }
  if (!received && options == eSendMessage::RequireReceiver) {
    LogError("SendMessage " + std::string(method) + " has no receiver", _name);
  }
}

namespace detail {
Handle<GameObject> CreateChildObject(GameObject& owner, std::string_view name) {
  return owner.GetEngine().CreateObject(std::string(name), &owner.Transform());
}
}  // namespace detail

}  // namespace brevink
