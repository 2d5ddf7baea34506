#include "platform/engine/entity_memory.hpp"

#include "platform/engine/handle.hpp"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace brevink {
namespace {

/// A block of `EntityMemory::kBlockBytes` aligned to its size, so that the system can back it with
/// large pages; null when none can be had.
void* TakeBlock() {
  constexpr std::size_t kBytes = EntityMemory::kBlockBytes;
#if defined(__linux__)
  // Twice the size, and the ends trimmed, for an aligned block.
  void* mapped = ::mmap(nullptr, 2 * kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  // Trimmed by pointer steps, so that the block keeps the provenance of the mapping.
  char* const start = static_cast<char*>(mapped);
  const std::size_t misalignment = reinterpret_cast<std::uintptr_t>(start) & (kBytes - 1);
  const std::size_t before = misalignment == 0 ? 0 : kBytes - misalignment;
  char* const block = start + before;
  if (before > 0) ::munmap(start, before);
  if (const std::size_t after = kBytes - before; after > 0) ::munmap(block + kBytes, after);
  ::madvise(block, kBytes, MADV_HUGEPAGE);  // a hint: without large pages the block works the same
  return block;
#else
  return ::operator new(kBytes, std::align_val_t{kBytes}, std::nothrow);
#endif
}

void GiveBackBlock(void* block) {
#if defined(__linux__)
  ::munmap(block, EntityMemory::kBlockBytes);
#else
  ::operator delete(block, std::align_val_t{EntityMemory::kBlockBytes});
#endif
}

}  // namespace

EntityMemory::~EntityMemory() {
  for (void* block : _blocks) GiveBackBlock(block);
}

void* EntityMemory::Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (size > kLargest) return ::operator new(size, std::align_val_t{kLine});
  const std::size_t size_class = ClassOf(size);
  _in_use += size_class * kLine;
  if (FreeBlock* reused = _free[size_class]) {
    _free[size_class] = reused->next;
    return reused;
  }
  return Carve(size_class * kLine);
}

void EntityMemory::Free(void* memory, std::size_t size) {
  if (memory == nullptr) return;
  if (size == 0) size = 1;
  if (size > kLargest) {
    ::operator delete(memory, std::align_val_t{kLine});
    return;
  }
  const std::size_t size_class = ClassOf(size);
  _in_use -= size_class * kLine;
  Keep(memory, size_class);
}

void EntityMemory::Keep(void* memory, std::size_t size_class) {
  auto* kept = static_cast<FreeBlock*>(memory);
  kept->next = _free[size_class];
  _free[size_class] = kept;
}

void* EntityMemory::Carve(std::size_t bytes) {
  if (static_cast<std::size_t>(_end - _next) < bytes) {
    // The rest of the old block is given to the free lists, largest pieces first.
    for (std::size_t size_class = kLargest / kLine; size_class > 0; --size_class) {
      while (static_cast<std::size_t>(_end - _next) >= size_class * kLine) {
        Keep(_next, size_class);
        _next += size_class * kLine;
      }
    }
    _blocks.reserve(_blocks.size() + 1);
    void* block = TakeBlock();
    if (block == nullptr) throw std::bad_alloc();
    _blocks.push_back(block);
    _next = static_cast<char*>(block);
    _end = _next + kBlockBytes;
  }
  void* carved = _next;
  _next += bytes;
  return carved;
}

EntityMemory& detail::Entities() {
  static auto* entities = new EntityMemory();
  return *entities;
}

// Under the address checker every entity has the heap's own guarded allocation, so that a read of one
// after it was freed is caught however soon its memory would have been reused.
#if BREVINK_ADDRESS_CHECKS
void* Entity::operator new(std::size_t size) { return ::operator new(size); }
void Entity::operator delete(void* memory, std::size_t /*size*/) noexcept { ::operator delete(memory); }
#else
void* Entity::operator new(std::size_t size) { return detail::Entities().Allocate(size); }
void Entity::operator delete(void* memory, std::size_t size) noexcept { detail::Entities().Free(memory, size); }
#endif

}  // namespace brevink
