// The template bodies of GameObject's component look-ups.
#pragma once

#include <type_traits>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace detail {
/// Whether a look-up for T can skip the transform: it is final, so no T that is not one of its bases
/// can be a transform.
template <class T>
inline constexpr bool kSkipsTransform = !std::is_base_of_v<T, brevink::Transform>;
}  // namespace detail

template <class T>
Handle<T> GameObject::GetComponent() const {
  for (const auto& component : _components) {
    if (detail::kSkipsTransform<T> && component.get() == _transform) continue;
    if (component->Destroyed()) continue;
    if (auto* found = ComponentAs<T>(component.get())) return Handle<T>(found);
  }
  return {};
}

// Matches come in the order of _components, so the transform is first when T covers it.
template <class T>
std::vector<Handle<T>> GameObject::GetComponents() const {
  std::vector<Handle<T>> found;
  for (const auto& component : _components) {
    if (detail::kSkipsTransform<T> && component.get() == _transform) continue;
    if (component->Destroyed()) continue;
    if (auto* typed = ComponentAs<T>(component.get())) found.emplace_back(typed);
  }
  return found;
}

// Visits the object's own matches, then each child's branch. False means `visit` asked to stop and
// unwinds the whole recursion; true lets the caller go on with the next sibling, also when this
// branch was skipped.
template <class T, class Visit>
bool GameObject::Walk(const GameObject& object, bool include_inactive, Visit&& visit) {
  // An inactive object closes its whole branch, since descendants are active only when all their
  // ancestors are. A prototype passes by its flag even while inactive.
  if (!include_inactive && !object._active_in_hierarchy && !object._prototype) return true;
  if (object.Destroyed()) return true;
  for (const auto& component : object._components) {
    if (detail::kSkipsTransform<T> && component.get() == object._transform) continue;
    if (component->Destroyed()) continue;
    if (auto* typed = ComponentAs<T>(component.get())) {
      if (!visit(typed)) return false;
    }
  }
  // Components and children are iterated in place, so `visit` must not add components or move
  // children; the two callers below only store handles.
  for (const brevink::Transform* child : object._transform->Children()) {
    if (!Walk<T>(child->Object(), include_inactive, visit)) return false;
  }
  return true;
}

template <class T>
Handle<T> GameObject::GetComponentInChildren(bool include_inactive) const {
  Handle<T> result;
  Walk<T>(*this, include_inactive, [&](T* found) {
    result = Handle<T>(found);
    return false;
  });
  return result;
}

template <class T>
std::vector<Handle<T>> GameObject::GetComponentsInChildren(bool include_inactive) const {
  std::vector<Handle<T>> result;
  Walk<T>(*this, include_inactive, [&](T* found) {
    result.emplace_back(found);
    return true;
  });
  return result;
}

template <class T>
Handle<T> GameObject::GetComponentInParent(bool include_inactive) const {
  for (const GameObject* object = this; object;) {
    if (include_inactive || object->_active_in_hierarchy || object->_prototype) {
      if (auto found = object->GetComponent<T>()) return found;
    }
    // Get() is null for a root and for a destroyed parent, which ends the climb. An inactive
    // object is only passed over: its ancestors are still searched.
    const brevink::Transform* parent = object->_transform->Parent().Get();
    object = parent ? &parent->Object() : nullptr;
  }
  return {};
}

template <class T>
Handle<T> GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>();
  T* added = component.get();
  // `added` is taken before the move empties `component`. On an object active in the scene, Attach
  // has run Engine::Activated before the handle is returned.
  Attach(std::move(component), TypeOf<T>());
  return Handle<T>(added);
}

namespace detail {
Handle<GameObject> CreateChildObject(GameObject& owner, std::string_view name);
}

template <class T>
void FieldCodec<Handle<T>>::FillUnset(Handle<T>& field, GameObject& owner, std::string_view name) {
  // A handle to a destroyed target also tests false, so such a field is filled anew.
  if (field) return;
  if constexpr (std::is_same_v<T, GameObject>) {
    field = detail::CreateChildObject(owner, name);
  } else if constexpr (std::is_same_v<T, brevink::Transform>) {
    field = Handle<T>(&detail::CreateChildObject(owner, name)->Transform());
  } else if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    // A T that is abstract or has no default constructor matches no branch, and its field stays
    // empty.
    field = detail::CreateChildObject(owner, name)->template AddComponent<T>();
  }
}

template <class T>
Handle<T> Component::GetComponent() const {
  // Attach sets _object, so this must not be called from a component's constructor.
  return _object->GetComponent<T>();
}

}  // namespace brevink
