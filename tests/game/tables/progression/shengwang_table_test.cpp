/*
 * Checks how a faction's value is turned into a level, an interval and a reward by its list of
 * thresholds. One table, loaded in the fixture's constructor, serves all the tests; its five rows
 * cover a full list, two thresholds, one, a bad one and none.
 */
#include "game/tables/progression/shengwang_table.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/items/item_base.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

class ShengWangTableTest : public TableFixture {
 protected:
  ShengWangTableTest() {
    ItemTextParser::Install();
    // In the lv and reward cells "#" separates the levels, and in reward "|" separates the items
    // of one level. Row 1 has three thresholds but only two rewards.
    WriteTable("ShengWang.csv",
               "id,name,village_id,menpai_info,lv,reward,desc,source\n"
               "1,Cloud Sea,10,,0#100#300,1^1^1^5#1^1^1^6|1^1^2^7,,\n"
               "2,Hill,20,,50#80,,,\n"
               "3,Lone,20,,7,,,\n"
               "4,Broken,30,,10#x#30,,,\n"
               "5,Bare,40,,,,,\n");
    // EXPECT is used because a constructor cannot hold gtest's ASSERT macros, which return from
    // the function.
    EXPECT_TRUE(LoadTable<GlobalShengWangTable>("ShengWang.csv"));
  }
  ~ShengWangTableTest() override { DataParse::SetInstance(nullptr); }

  // Bound before the constructor body loads the rows, so it relies on loading to fill the
  // singleton in place.
  GlobalShengWangTable& table = GlobalShengWangTable::Instance();
};

struct LevelCase {
  int32_t id;
  int32_t value;
  int32_t level;
  int32_t lower;
  int32_t upper;
};

TEST_F(ShengWangTableTest, ValuesFallIntoTheLevelsOfTheirThresholds) {
  // A value equal to a threshold already belongs to the level that starts there: with 0, 100, 300
  // the value 100 is level 2. At the top level both bounds are the last threshold.
  const LevelCase cases[] = {
      {1, 0, 1, 0, 100},
      {1, 99, 1, 0, 100},
      {1, 100, 2, 100, 300},
      {1, 150, 2, 100, 300},
      {1, 299, 2, 100, 300},
      {1, 300, 3, 300, 300},
      {1, 500, 3, 300, 300},
      // below the first threshold: level 1 and the first interval
      {2, 20, 1, 50, 80},
      {2, 80, 2, 80, 80},
      // one threshold: always level 1, an empty interval
      {3, 2, 1, 7, 7},
      {3, 9, 1, 7, 7},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "faction " << c.id << " value " << c.value);
    EXPECT_EQ(table.GetlvByValue(c.id, c.value), c.level);
    int32_t lower = -1;
    int32_t upper = -1;
    EXPECT_TRUE(table.GetBelongInterval(c.id, c.value, lower, upper));
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
  }
  EXPECT_EQ(table.GetlvByValue(1, -5), 1);
}

TEST_F(ShengWangTableTest, UnknownFactionsAndFactionsWithoutThresholdsAnswerAlike) {
  for (int32_t id : {99, 5}) {
    int32_t lower = -1;
    int32_t upper = -1;
    EXPECT_EQ(table.GetlvByValue(id, 50), 1);
    EXPECT_FALSE(table.GetBelongInterval(id, 50, lower, upper));
    // A failed lookup must overwrite both outputs with 0, which is why they start at -1.
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 0);
    EXPECT_FALSE(table.GetLastInterval(id, lower, upper));
  }
  EXPECT_TRUE(table.GetRewardByValue(99, 50).empty());
  log.Clear();  // the empty thresholds of faction 5
}

TEST_F(ShengWangTableTest, ABadThresholdIsLoggedAndLeftOutForGood) {
  EXPECT_EQ(table.SeekData(4)->Lv(), (std::vector<int32_t>{10, 30}));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "\"x\""));
  log.Clear();
  // The list is now 10, 30, so 30 reaches level 2. No second error may appear, since the parsed
  // list is kept.
  EXPECT_EQ(table.GetlvByValue(4, 30), 2);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0);
}

TEST_F(ShengWangTableTest, LastIntervalNeedsTwoThresholds) {
  int32_t lower = -1;
  int32_t upper = -1;
  EXPECT_TRUE(table.GetLastInterval(1, lower, upper));
  EXPECT_EQ(lower, 100);
  EXPECT_EQ(upper, 300);
  // A single threshold has no last interval, although GetBelongInterval accepts it and gives 7 to
  // 7.
  EXPECT_FALSE(table.GetLastInterval(3, lower, upper));
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 0);
}

TEST_F(ShengWangTableTest, TopLevelsShareTheLastReward) {
  std::vector<Ref<ItemBase>> first = table.GetRewardByValue(1, 50);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0]->_count, 5);
  EXPECT_EQ(table.GetRewardByValue(1, 150).size(), 2u);
  // 900 is level 3, which has no reward of its own, so it gets the two items of level 2.
  std::vector<Ref<ItemBase>> top = table.GetRewardByValue(1, 900);
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[1]->_count, 7);
  EXPECT_EQ(table.SeekData(2)->Reward().size(), 1u);  // an empty cell: one empty entry
}

TEST_F(ShengWangTableTest, AVillageGivesItsFirstFaction) {
  // Factions 2 and 3 both name village 20, and the earlier row wins. A village without a faction
  // gives 0.
  EXPECT_EQ(table.GetZhenYingIdByVillageId(20), 2);
  EXPECT_EQ(table.GetZhenYingIdByVillageId(77), 0);
  EXPECT_EQ(GlobalShengWangTable::YunHaiZhouZhenYingId, 1);
}

}  // namespace
}  // namespace brevink
