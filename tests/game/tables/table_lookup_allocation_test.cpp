// Look-ups run every frame, so a look-up by key must allocate nothing. This file replaces the global
// allocation functions of the test program with ones that count, and checks the count around look-ups.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <tuple>

#include "game/items/item_types.hpp"
#include "game/tables/global_table.hpp"
#include "platform/base/bytes.hpp"

namespace {

// Only ever grows, as freeing does not lower it, so the difference of two readings counts each
// allocation in between, even one already freed again.
std::size_t allocations = 0;

// malloc(0) may return null, which the throwing forms would take for exhausted memory, so a size
// of zero asks for one byte.
void* CountedAllocation(std::size_t size) {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

// Replacement allocation functions must stand in the global namespace, and they then serve the
// whole test program. The throwing forms turn null into std::bad_alloc; the nothrow forms hand the
// null back.
void* operator new(std::size_t size) {
  if (void* memory = CountedAllocation(size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* memory = CountedAllocation(size)) return memory;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedAllocation(size); }
// Memory from each form of new above comes from malloc, so each form of delete has to end in free.
// Leaving one of them to the library could pair malloc with a different release function.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace brevink {
namespace {

// Covers the plain number key.
struct CountRow {
  int32_t id = 0;
  std::string name;
  static constexpr auto kColumns = std::tuple(Column("id", &CountRow::id), Column("name", &CountRow::name));
  static constexpr auto kKey = TableKey(&CountRow::id);
};

// Covers the text key, where a look-up that built a std::string from its argument could allocate.
struct CountTextRow {
  std::string key;
  static constexpr auto kColumns = std::tuple(Column("key", &CountTextRow::key));
  static constexpr auto kKey = TableKey(&CountTextRow::key);
};

// Covers a key joined from three columns, one of them an enumeration.
struct CountPriceRow {
  eItemType item_type = eItemType::None;
  int32_t level = 0;
  int32_t uid_min = 0;
  static constexpr auto kColumns =
      std::tuple(Column("item_type", &CountPriceRow::item_type), Column("level", &CountPriceRow::level),
                 Column("uid_min", &CountPriceRow::uid_min));
  static constexpr auto kKey = TableKey(&CountPriceRow::item_type, &CountPriceRow::level, &CountPriceRow::uid_min);
};

/// A table filled straight from text, without the engine.
template <class TKey, class TRow>
class FilledTable : public GlobalTable<TKey, TRow, FilledTable<TKey, TRow>> {
 public:
  // Parses directly into the table's own storage, with no file or load routine involved. The
  // this-> is required because the base class depends on the template parameters.
  explicit FilledTable(std::string_view text) { this->_table = TableParser<TRow>::Parse(ToBytes(text)); }
  // Exists only when the key is a union key. Declaring it hides the base class's SeekData, which
  // is why the using declaration below brings the single-key form back.
  Ref<TRow> SeekData(eItemType item_type, int32_t level, int32_t uid_min) const
    requires IsUnionKey<TKey>
  {
    return this->InternalSeekData(item_type, level, uid_min);
  }
  using GlobalTable<TKey, TRow, FilledTable<TKey, TRow>>::SeekData;
};

TEST(TableLookupAllocationTest, LookingUpByKeyAllocatesNothing) {
  const FilledTable<int32_t, CountRow> numbers("id,name\n1,a\n2,b\n-3,c\n");
  // Too long for the string's inner buffer, so any copy of it made during a look-up would show in
  // the count. A short key could be copied unnoticed.
  const std::string long_key = "a key much longer than any text kept inside the string object itself";
  const FilledTable<std::string, CountTextRow> texts("key\nshort\n" + long_key + "\n");
  const FilledTable<UnionKey<eItemType, int32_t, int32_t>, CountPriceRow> prices(
      "item_type,level,uid_min\n901,3,0\n-7,1,2\n");
  ASSERT_TRUE(prices.SeekData(eItemType::ZhenFa, 3, 0));  // the enumeration's names are made on first use

  // Only look-ups may stand between the two readings. The checks wait until after the second one,
  // because an assertion may allocate on its own.
  const std::size_t before = allocations;
  Ref<CountRow> hit = numbers.SeekData(-3);
  Ref<CountRow> miss = numbers.SeekData(4);
  Ref<CountTextRow> long_hit = texts.SeekData(long_key);
  // The view is cut without copying, whereas substr on the std::string itself would allocate and
  // spoil the count.
  Ref<CountTextRow> text_miss = texts.SeekData(std::string_view(long_key).substr(1));
  Ref<CountPriceRow> union_hit = prices.SeekData(eItemType::ZhenFa, 3, 0);
  Ref<CountPriceRow> unnamed_hit = prices.SeekData(static_cast<eItemType>(-7), 1, 2);
  // Differs from the row only in uid_min, 1 instead of 0, so all three parts must take part in the
  // match.
  Ref<CountPriceRow> union_miss = prices.SeekData(eItemType::ZhenFa, 3, 1);
  const std::size_t after = allocations;

  EXPECT_EQ(after - before, 0u);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name, "c");
  EXPECT_FALSE(miss);
  ASSERT_TRUE(long_hit);
  EXPECT_EQ(long_hit->key, long_key);
  EXPECT_FALSE(text_miss);
  EXPECT_TRUE(union_hit);
  EXPECT_TRUE(unnamed_hit);
  EXPECT_FALSE(union_miss);
  EXPECT_GT(before, 0u);  // the counting functions are the ones in use
}

}  // namespace
}  // namespace brevink
