// Putting the free anchors back in address order after many entities went at once.
#pragma once

namespace brevink::detail {

/// Relinks the free anchors in address order. Anchors are freed in whatever order their last handles
/// let go, and handed out again last freed first; after a scene's worth of entities went, the next
/// scene's entities would take anchors scattered over every slab, each one's read a wait on memory
/// long out of the caches. In order, neighbouring entities take neighbouring anchors, which share
/// cache lines. Costs a sort of the free list.
void OrderFreeAnchors();

}  // namespace brevink::detail
