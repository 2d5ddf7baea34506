/*
 * Checks that the lookup set behind Contains stays in step with the _types list, both after the
 * list is filled directly and after additions made once the set is in use.
 */
#include "game/ui/items/filter_panel.hpp"

#include <gtest/gtest.h>

namespace brevink {
namespace {

TEST(FilterByFaQiPropertyCollection, TheSetFollowsTheListAfterEveryAddition) {
  FilterByFaQiPropertyCollection collection;
  collection._types = {static_cast<eFaQiPropertyType>(3)};
  EXPECT_TRUE(collection.Contains(static_cast<eFaQiPropertyType>(3)));
  EXPECT_FALSE(collection.Contains(static_cast<eFaQiPropertyType>(6)));
  // Both ends are included, so 5 to 7 adds three entries to the one already there.
  collection.AddRange(static_cast<eFaQiPropertyType>(5), static_cast<eFaQiPropertyType>(7));
  EXPECT_TRUE(collection.Contains(static_cast<eFaQiPropertyType>(6))) << "the set was built again";
  EXPECT_EQ(collection._types.size(), 4u);
  EXPECT_EQ(collection._types.back(), static_cast<eFaQiPropertyType>(7));
  const std::vector<eFaQiPropertyType> more{static_cast<eFaQiPropertyType>(9)};
  collection.Add(&more);
  // A null list is accepted and adds nothing, which leaves the size at 4 + 1 = 5.
  collection.Add(nullptr);
  EXPECT_TRUE(collection.Contains(static_cast<eFaQiPropertyType>(9)));
  EXPECT_EQ(collection._types.size(), 5u);
}

}  // namespace
}  // namespace brevink
