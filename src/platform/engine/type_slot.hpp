// A small number of a type's own, for tables indexed by type: the engine's services, the game's single
// instances and the types known to be absent from the scene. Asking for a type by its `type_index`
// hashes or compares its mangled name; a slot is one load, taken once per type on first use.
#pragma once

#include <cstddef>
#include <type_traits>

namespace brevink {

namespace detail {
/// The next unused slot; slots count up from 0 and are never given back.
std::size_t NextTypeSlot();
}  // namespace detail

namespace detail {
template <class T>
std::size_t SlotOf() {
  static const std::size_t slot = NextTypeSlot();
  return slot;
}
}  // namespace detail

/// The slot of T: the same for the whole run, dense among the types that asked for one. Like a
/// `type_index`, it ignores const and volatile.
template <class T>
std::size_t TypeSlot() {
  return detail::SlotOf<std::remove_cv_t<T>>();
}

}  // namespace brevink
