// Handle<T>: the weak, checked reference to a scene object or component. It is cheap to copy and tests
// false once its target is destroyed; `->` on it then raises NullReferenceError. The scene owns the
// targets; everyone else holds handles. Handles are for the main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <typeinfo>

#include "platform/base/ref.hpp"

namespace brevink {

namespace detail {

/// Shared by an entity and every handle to it; outlives the entity while handles remain.
struct Anchor {
  void* entity = nullptr;  // the Entity, null once its memory is released
  bool alive = true;       // false from the moment it is destroyed
  std::uint32_t references = 1;
};

inline void Retain(Anchor* anchor) {
  if (anchor) ++anchor->references;
}
inline void Release(Anchor* anchor) {
  if (anchor && --anchor->references == 0) delete anchor;
}

}  // namespace detail

class Entity;

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  /// A handle to a live entity; null gives an empty handle.
  explicit Handle(T* target);
  Handle(const Handle& other) : _anchor(other._anchor), _target(other._target) { detail::Retain(_anchor); }
  Handle(Handle&& other) noexcept : _anchor(other._anchor), _target(other._target) {
    other._anchor = nullptr;
    other._target = nullptr;
  }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other)  // NOLINT(google-explicit-constructor)
      : _anchor(other.AnchorOf()), _target(other.Unchecked()) {
    detail::Retain(_anchor);
  }
  Handle& operator=(Handle other) noexcept {
    std::swap(_anchor, other._anchor);
    std::swap(_target, other._target);
    return *this;
  }
  ~Handle() { detail::Release(_anchor); }

  explicit operator bool() const { return _anchor && _anchor->alive; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!*this) ThrowNullReference(typeid(T));
    return *_target;
  }
  /// The target, or null once it is destroyed.
  T* Get() const { return *this ? _target : nullptr; }

  /// The same target as another type; empty when it is not one.
  template <class U>
  Handle<U> As() const {
    return Handle<U>(dynamic_cast<U*>(Get()));
  }

  /// Identity comparison; two handles to one destroyed target stay equal.
  template <class U>
  bool operator==(const Handle<U>& other) const {
    return _anchor == other.AnchorOf();
  }
  bool operator==(std::nullptr_t) const { return !*this; }

  detail::Anchor* AnchorOf() const { return _anchor; }
  T* Unchecked() const { return _target; }

 private:
  detail::Anchor* _anchor = nullptr;
  T* _target = nullptr;
};

/// Base of scene objects and components: what a handle points at.
class Entity {
 public:
  Entity() : _anchor(new detail::Anchor{this}) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() {
    _anchor->entity = nullptr;
    _anchor->alive = false;
    detail::Release(_anchor);
  }

  /// True from the moment of destruction, although the memory lives until the end of the frame.
  bool Destroyed() const { return !_anchor->alive; }

 protected:
  void MarkDestroyed() { _anchor->alive = false; }

 private:
  template <class T>
  friend class Handle;
  detail::Anchor* _anchor;
};

template <class T>
Handle<T>::Handle(T* target) {
  if (!target) return;
  const Entity* entity = target;
  _anchor = entity->_anchor;
  _target = target;
  detail::Retain(_anchor);
}

/// The handle of an entity, typed as the entity's own class.
template <class T>
Handle<T> HandleTo(T* target) {
  return Handle<T>(target);
}

}  // namespace brevink

template <class T>
struct std::hash<brevink::Handle<T>> {
  std::size_t operator()(const brevink::Handle<T>& handle) const noexcept {
    return std::hash<const void*>()(handle.AnchorOf());
  }
};
