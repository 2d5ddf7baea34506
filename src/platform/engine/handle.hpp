// Handle<T>: the weak, checked reference to a scene object or component. It is cheap to copy and tests
// false once its target is destroyed; `->` on it then raises NullReferenceError. The scene owns the
// targets; everyone else holds handles. Handles are for the main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "platform/base/ref.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define BREVINK_ADDRESS_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVINK_ADDRESS_CHECKS 1
#endif
#endif
#ifndef BREVINK_ADDRESS_CHECKS
#define BREVINK_ADDRESS_CHECKS 0
#endif

namespace brevink {

namespace detail {

/// Shared by an entity and every handle to it; outlives the entity while handles remain.
struct Anchor {
  void* entity = nullptr;  // the Entity, null once its memory is released
  bool alive = true;       // false from the moment it is destroyed
  std::uint32_t references = 1;
};

/// Anchors come from slabs kept for the whole run rather than one allocation each: a map makes
/// thousands of entities at once, and every check of a handle reads its anchor, so dense anchors share
/// cache lines. Freed anchors are reused first.
struct AnchorPool {
  Anchor* free = nullptr;  // linked through `entity`
  Anchor* next = nullptr;  // the unused rest of the newest slab
  Anchor* end = nullptr;
};
inline AnchorPool anchor_pool;
/// Starts a new slab and takes its first anchor.
Anchor* TakeFromNewSlab();
/// Under the address checker a pooled anchor is out of bounds while free.
#if BREVINK_ADDRESS_CHECKS
void MarkAnchorFree(Anchor* anchor);
void MarkAnchorInUse(Anchor* anchor);
#else
inline void MarkAnchorFree(Anchor* /*anchor*/) {}
inline void MarkAnchorInUse(Anchor* /*anchor*/) {}
#endif

inline Anchor* NewAnchor(void* entity) {
  Anchor* anchor = anchor_pool.free;
  if (anchor) {
    MarkAnchorInUse(anchor);
    anchor_pool.free = static_cast<Anchor*>(anchor->entity);
  } else if (anchor_pool.next != anchor_pool.end) {
    anchor = anchor_pool.next++;
  } else {
    anchor = TakeFromNewSlab();
  }
  *anchor = Anchor{entity};
  return anchor;
}

inline void Retain(Anchor* anchor) {
  if (anchor) ++anchor->references;
}
inline void Release(Anchor* anchor) {
  if (anchor && --anchor->references == 0) {
    anchor->entity = anchor_pool.free;
    anchor_pool.free = anchor;
    MarkAnchorFree(anchor);
  }
}

}  // namespace detail

namespace detail {
/// `target` as a U, or null. A target that is exactly a U (as most handles turned into their own type
/// are) is told by its type's identity rather than by a search of its class hierarchy.
template <class U, class T>
U* CastTo(T* target) {
  if constexpr (std::is_convertible_v<T*, U*>) {
    return target;
  } else {
    if (target == nullptr) return nullptr;
    if constexpr (std::is_polymorphic_v<T> && requires { static_cast<U*>(target); }) {
      // One program holds one description of each type; where another copy of it is seen, the search
      // below still answers.
      if (&typeid(*target) == &typeid(U)) return static_cast<U*>(target);
    }
    return dynamic_cast<U*>(target);
  }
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
    return Handle<U>(detail::CastTo<U>(Get()));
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
  Entity() : _anchor(detail::NewAnchor(this)) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() {
    _anchor->entity = nullptr;
    _anchor->alive = false;
    detail::Release(_anchor);
  }

  /// True from the moment of destruction, although the memory lives until the end of the frame.
  bool Destroyed() const { return _destroyed; }

  /// Entities are made side by side in memory of their own (entity_memory.hpp).
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size) noexcept;

 protected:
  void MarkDestroyed() {
    _destroyed = true;
    _anchor->alive = false;
  }

 private:
  template <class T>
  friend class Handle;
  detail::Anchor* _anchor;
  // The anchor's flag, kept here too: the passes that switch thousands of objects ask each of them and
  // each of their components, and need not reach every anchor for it.
  bool _destroyed = false;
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
