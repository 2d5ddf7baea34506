#include "platform/engine/entity_memory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace brevink {
namespace {

bool OnALine(const void* memory) { return reinterpret_cast<std::uintptr_t>(memory) % EntityMemory::kLine == 0; }

TEST(EntityMemoryTest, EveryPieceStartsOnALineAndNoneOverlapAcrossBlocks) {
  EntityMemory memory;
  // Sizes of every kind, a line, less and more, and past the largest kept by size; enough of them
  // to fill more than one block.
  const std::size_t sizes[] = {1, 63, 64, 65, 120, 304, EntityMemory::kLargest, EntityMemory::kLargest + 1, 5000};
  std::vector<std::pair<unsigned char*, std::size_t>> pieces;
  std::size_t carved = 0;
  while (carved < 2 * EntityMemory::kBlockBytes) {
    for (std::size_t size : sizes) {
      auto* piece = static_cast<unsigned char*>(memory.Allocate(size));
      ASSERT_TRUE(OnALine(piece)) << size;
      std::memset(piece, static_cast<int>(pieces.size() % 251), size);
      pieces.emplace_back(piece, size);
      carved += size;
    }
  }
  // Each piece still holds what was written into it, so no later one was laid over it.
  for (std::size_t index = 0; index < pieces.size(); ++index) {
    const auto [piece, size] = pieces[index];
    const auto expected = static_cast<unsigned char>(index % 251);
    ASSERT_TRUE(std::all_of(piece, piece + size, [expected](unsigned char byte) { return byte == expected; }))
        << "piece " << index << " of " << size << " bytes";
  }
  for (const auto& [piece, size] : pieces) memory.Free(piece, size);
  // The rests of the full blocks, kept for later, were never given out.
  EXPECT_EQ(memory.BytesInUse(), 0u);
}

TEST(EntityMemoryTest, FreedPiecesGoToTheNextOfTheirSizeLastFreedFirst) {
  EntityMemory memory;
  void* first = memory.Allocate(300);
  void* second = memory.Allocate(300);
  void* other_size = memory.Allocate(100);
  EXPECT_EQ(memory.BytesInUse(), 5u * 64 + 5 * 64 + 2 * 64);  // whole lines
  memory.Free(first, 300);
  memory.Free(second, 300);
  EXPECT_EQ(memory.BytesInUse(), 2u * 64);
  EXPECT_NE(memory.Allocate(100), first);   // another size does not take it
  EXPECT_EQ(memory.Allocate(290), second);  // the same number of lines does
  EXPECT_EQ(memory.Allocate(320), first);
  memory.Free(other_size, 100);
  void* large = memory.Allocate(EntityMemory::kLargest + 64);  // the general heap's, and counted there
  EXPECT_EQ(memory.BytesInUse(), 5u * 64 + 5 * 64 + 2 * 64);
  memory.Free(large, EntityMemory::kLargest + 64);
}

}  // namespace
}  // namespace brevink
