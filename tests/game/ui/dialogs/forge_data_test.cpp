/*
 * Checks how a recipe is read from text such as "12^0", how its costs turn into a number of
 * copies, and what an update may change. ParseText judges only the shape, while Load also needs a
 * table row for the id and logs why it refuses. The cost rules are static functions over plain
 * pairs, so they are tested without a bag or tables.
 */
#include "game/ui/dialogs/forge_data.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/tables/items/material_tables.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class ForgeDataTest : public EngineFixture {};

// A missing flag means unlocked, and so does a flag other than 0 in these cases: "12^-3" is
// unlocked, "12^0" is not. Ids may be negative.
TEST(ForgeData, ReadsAnIdWithAnOptionalUnlockedFlag) {
  struct Case {
    std::string text;
    int32_t id;
    bool is_unlock;
  };
  for (const Case& c : std::vector<Case>{
           {"12^0", 12, false}, {"12", 12, true}, {"12^1", 12, true}, {"12^-3", 12, true}, {"-4^0", -4, false}}) {
    std::optional<ForgeData::Text> text = ForgeData::ParseText(c.text);
    ASSERT_TRUE(text) << c.text;
    EXPECT_EQ(text->id, c.id) << c.text;
    EXPECT_EQ(text->is_unlock, c.is_unlock) << c.text;
  }
}

TEST_F(ForgeDataTest, RefusesEveryOtherShapeWithTheText) {
  for (std::string text : {"12^x", "12^0^1", "", "^", "12^", "^0", "x", "1.5"}) {
    EXPECT_FALSE(ForgeData::Load(text)) << text;
    EXPECT_TRUE(log.Contains(eLogLevel::Error, "ForgeData format error: " + text)) << text;
  }
  log.Clear();
}

// The text is well formed, so the refusal comes from the row lookup and must not be reported as a
// format error.
TEST_F(ForgeDataTest, RefusesAnIdWithoutARow) {
  EXPECT_FALSE(ForgeData::Load("987654^1"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Not find ForgeDataStatic for id 987654"));
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "format error"));
  log.Clear();
}

// Each pair is the cost of one copy, then the amount held. {3, 7} pays for 2 copies and {5, 20}
// for 4, so the lesser, 2, counts. A cost of 0 yields 0 instead of a division by zero. The last
// pair's quotient would be 2147483648, one more than int32_t holds, and the result stays at
// 2147483647.
TEST(ForgeData, ForgeableCopiesAreTheLeastWholePaymentOverTheCost) {
  using Cost = std::vector<ForgeData::Cost>;
  EXPECT_EQ(ForgeData::AffordableCopies(Cost{}), 2147483647);
  EXPECT_EQ(ForgeData::AffordableCopies(Cost{{3, 7}, {5, 20}}), 2);
  EXPECT_EQ(ForgeData::AffordableCopies(Cost{{3, 7}, {0, 20}}), 0);
  EXPECT_EQ(ForgeData::AffordableCopies(Cost{{4, 3}}), 0);
  EXPECT_EQ(ForgeData::AffordableCopies(Cost{{-1, -2147483647 - 1}}), 2147483647);
}

// Holding exactly the count is enough, as {3, 3} shows, and one short item such as {2, 1} fails
// the whole cost.
TEST(ForgeData, AnUnlockCostIsMetWhenEveryItemIsHeldInItsCount) {
  using Cost = std::vector<ForgeData::Cost>;
  EXPECT_TRUE(ForgeData::HoldsAll(Cost{}));
  EXPECT_TRUE(ForgeData::HoldsAll(Cost{{3, 3}, {1, 9}}));
  EXPECT_FALSE(ForgeData::HoldsAll(Cost{{3, 3}, {2, 1}}));
}

TEST(ForgeData, AnUnlockedRecipeIsShownAndNotUnlockableAndALockedOneForgesNothing) {
  ForgeData unlocked;
  unlocked._is_unlock = true;
  EXPECT_TRUE(unlocked.IsVisible());
  EXPECT_FALSE(unlocked.IsUnlockable());

  // A default recipe is locked and has no static data; the count must come out as 0 without
  // needing that data.
  ForgeData locked;
  EXPECT_EQ(locked.AvailableForgeCount(), 0);
}

// A recipe whose cost lists no item is paid without looking into the bag, so it is unlimited (or
// unlockable) even before the hot-update side has registered one.
TEST_F(ForgeDataTest, ACostOfNoItemsNeedsNoBag) {
  ForgeData unlocked;
  unlocked._is_unlock = true;
  unlocked._static_data = MakeRef<ForgeDataStatic>();
  EXPECT_EQ(unlocked.AvailableForgeCount(), 2147483647);

  ForgeData locked;
  locked._static_data = MakeRef<ForgeDataStatic>();
  EXPECT_TRUE(locked.IsUnlockable());
  // A lookup of the unregistered bag would have logged an error, so an empty log shows that none
  // took place.
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

// Neither the id nor the cached visibility is taken over, so the recipe keeps its identity and its
// own cache.
TEST(ForgeData, AnUpdateTakesOnlyTheUnlockedFlag) {
  ForgeData recipe;
  recipe._id = 12;
  ForgeData update;
  update._id = 13;
  update._is_unlock = true;
  update._is_visible_cached = true;
  recipe.Update(update);
  EXPECT_TRUE(recipe._is_unlock);
  EXPECT_EQ(recipe._id, 12);
  EXPECT_FALSE(recipe._is_visible_cached);
}

}  // namespace
}  // namespace brevink
