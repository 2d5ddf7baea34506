// EntityMemory: where scene objects and components live. A crowd's frame walks thousands of them, each
// through a few pointers, so they are carved side by side out of large blocks in the order they are made,
// each starting on a cache line of its own so that the fields a walk reads share as few lines as the
// class lays them out, and the blocks ask for large pages, so that a walk over them is not also a walk
// over thousands of page-table entries. Freed memory is kept, by size, for the next entity of that size.
// For the main thread only, as handles are.
#pragma once

#include <cstddef>
#include <vector>

namespace brevink {

class EntityMemory {
 public:
  /// Every entity starts on a line of this many bytes and takes a whole number of them.
  static constexpr std::size_t kLine = 64;
  /// Larger entities come from the general heap.
  static constexpr std::size_t kLargest = 2048;
  static constexpr std::size_t kBlockBytes = std::size_t{2} << 20;

  EntityMemory() = default;
  EntityMemory(const EntityMemory&) = delete;
  EntityMemory& operator=(const EntityMemory&) = delete;
  ~EntityMemory();

  /// `size` bytes, aligned to a line.
  void* Allocate(std::size_t size);
  /// Takes back what Allocate gave for the same `size`.
  void Free(void* memory, std::size_t size);
  /// The bytes of the pieces given out of the blocks and not yet taken back, counted by whole lines: with
  /// the general heap's own count, what the entities hold.
  std::size_t BytesInUse() const { return _in_use; }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static std::size_t ClassOf(std::size_t size) { return (size + kLine - 1) / kLine; }
  void* Carve(std::size_t bytes);
  void Keep(void* memory, std::size_t size_class);

  FreeBlock* _free[kLargest / kLine + 1] = {};
  char* _next = nullptr;  // the unused rest of the newest block
  char* _end = nullptr;
  std::vector<void*> _blocks;
  std::size_t _in_use = 0;
};

namespace detail {
/// The one run-wide store of entities; never destroyed, since entities in static storage may outlive
/// every other static.
EntityMemory& Entities();
}  // namespace detail

}  // namespace brevink
