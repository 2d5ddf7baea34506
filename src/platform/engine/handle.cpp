/*
 * Supplies the anchor pool with slabs and can relink its free list by address, so that entities
 * made afterwards take anchors in memory order. NewAnchor asks for a slab only when the free list
 * and the newest slab are both used up.
 */
#include "platform/engine/handle.hpp"

#include "platform/engine/anchor_order.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#if BREVINK_ADDRESS_CHECKS
#include <sanitizer/asan_interface.h>
#endif

namespace brevink::detail {

namespace {

constexpr std::size_t kAnchorsPerSlab = 4096;

/// Never released: handles in static storage may let go of their anchors after every other static
/// is gone.
std::vector<std::unique_ptr<Anchor[]>>& Slabs() {
  static auto* slabs = new std::vector<std::unique_ptr<Anchor[]>>();
  return *slabs;
}

}  // namespace

Anchor* TakeFromNewSlab() {
  auto& slab = Slabs().emplace_back(std::make_unique<Anchor[]>(kAnchorsPerSlab));
  // Anchor 0 goes to the caller, which leaves 4095 for NewAnchor.
  anchor_pool.next = slab.get() + 1;
  anchor_pool.end = slab.get() + kAnchorsPerSlab;
  return slab.get();
}

void OrderFreeAnchors() {
  std::vector<Anchor*> free;
  for (Anchor* anchor = anchor_pool.free; anchor; anchor = static_cast<Anchor*>(anchor->entity)) {
    // The link to the next free anchor lies inside this one, so it must be readable before the
    // loop steps on.
    MarkAnchorInUse(anchor);
    free.push_back(anchor);
  }
  std::sort(free.begin(), free.end(), std::less<>());
  Anchor* next = nullptr;
  // Linked from the highest address down, so the list starts at the lowest.
  for (auto anchor = free.rbegin(); anchor != free.rend(); ++anchor) {
    (*anchor)->entity = next;
    MarkAnchorFree(*anchor);
    next = *anchor;
  }
  anchor_pool.free = next;
}

#if BREVINK_ADDRESS_CHECKS
void MarkAnchorFree(Anchor* anchor) { ASAN_POISON_MEMORY_REGION(anchor, sizeof(Anchor)); }
void MarkAnchorInUse(Anchor* anchor) { ASAN_UNPOISON_MEMORY_REGION(anchor, sizeof(Anchor)); }
#endif

}  // namespace brevink::detail
