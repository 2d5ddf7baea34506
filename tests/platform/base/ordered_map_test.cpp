/*
 * Checks a map that iterates in insertion order while still finding values by key. Add refuses a
 * duplicate, Set replaces in place or appends, and stored values must keep their addresses as the
 * map grows.
 */
#include "platform/base/ordered_map.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brevink {
namespace {

template <class Map>
std::vector<std::string> Keys(const Map& map) {
  std::vector<std::string> keys;
  for (auto [key, value] : map) keys.push_back(key);
  return keys;
}

TEST(OrderedMap, IteratesInInsertionOrderAndSetKeepsThePosition) {
  OrderedMap<std::string, int> map;
  map.Add("c", 1);
  map.Add("a", 2);
  map.Add("b", 3);
  map.Set("a", 20);
  map.Set("d", 4);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b", "d"}));
  EXPECT_EQ(map.At("a"), 20);
  EXPECT_TRUE(map.Erase("c"));
  EXPECT_FALSE(map.Erase("c"));
  // Erasing gives up the old position, so a key added again goes to the end.
  map.Add("c", 5);
  EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b", "d", "c"}));
  // The binding has no ampersand, yet the additions reach the map, so what the iterator yields
  // must refer to the stored value.
  for (auto [key, value] : map) value += 100;
  EXPECT_EQ(map.At("d"), 104);
  EXPECT_EQ(map.Size(), 4u);
}

TEST(OrderedMap, DuplicateAddRaisesAndKeepsTheFirstValue) {
  OrderedMap<int, std::string> map;
  map.Add(-1, "first");
  try {
    map.Add(-1, "second");
    FAIL() << "no error";
  } catch (const ArgumentError& error) {
    // The message has to name the offending key.
    EXPECT_NE(std::string(error.what()).find("-1"), std::string::npos);
  }
  EXPECT_EQ(map.At(-1), "first");
  EXPECT_EQ(map.Size(), 1u);
}

TEST(OrderedMap, LookupsOfMissingKeysGiveNullOrRaise) {
  OrderedMap<std::string, int> map;
  map.Add("FaQi.csv", 1);
  // Lookups work with a string_view, and keys are case-sensitive.
  std::string_view view = "FaQi.csv";
  ASSERT_NE(map.Find(view), nullptr);
  EXPECT_EQ(*map.Find("FaQi.csv"), 1);
  EXPECT_EQ(map.Find("faqi.csv"), nullptr);
  EXPECT_TRUE(map.Contains(view));
  EXPECT_FALSE(map.Contains("x"));
  EXPECT_THROW(map.At("x"), IndexError);
  const auto& constant = map;
  EXPECT_EQ(constant.Find("x"), nullptr);
  EXPECT_EQ(constant.At("FaQi.csv"), 1);
}

TEST(OrderedMap, ValueAddressesSurviveGrowth) {
  OrderedMap<int, int> map;
  // Add returns a reference to the stored value, and callers may keep its address through later
  // additions.
  int* first = &map.Add(0, 0);
  for (int i = 1; i < 10000; ++i) map.Add(i, i);
  EXPECT_EQ(first, map.Find(0));
  EXPECT_EQ(*map.Find(9999), 9999);
}

}  // namespace
}  // namespace brevink
