// Sect buildings and their products, the sect level that a cost asks for, area profit and the
// talismans' daily limit steps.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "game/items/mat.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "progression_tables_fixture.hpp"

namespace brevink {
namespace {

// The text is split at underscores, and the kind in the second field decides what follows the
// experience. A store's fifth field is its product index, whereas a hall's fifth is a list of ids
// and its sixth the index.
TEST_F(ProgressionTest, SectBuildingsReadTheirFieldsByKind) {
  Ref<MenPaiBuildingData> store = MenPaiBuildingData::Load("800_Store_3_120_2");
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->_fabaos.empty());
  EXPECT_EQ(store->_produce_index, 2);
  Ref<MenPaiBuildingData> hall = MenPaiBuildingData::Load("300_Hall_2_50__1");
  ASSERT_TRUE(hall);
  // The empty list field between the two underscores reads as a single id 0, not as an empty list.
  EXPECT_EQ(hall->_fabaos, std::vector<int32_t>({0}));
  EXPECT_EQ(hall->_produce_index, 1);
  EXPECT_EQ(MenPaiBuildingData::Load("300_Hall_2_50_7|9_1")->_fabaos, std::vector<int32_t>({7, 9}));
  // A hall with only four fields gives a null reference, so callers have to check the result.
  EXPECT_FALSE(MenPaiBuildingData::Load("300_Hall_2_50"));
}

TEST_F(ProgressionTest, ABuildingsReadyProductsComeFromItsExperienceAndTheCostsOfItsProducts) {
  // Building 100 has the fixed kind of production and 600 the chosen one. Fixed products are paid
  // at the first value of their material row (100 for id 1, 30 for id 2), a chosen one at the
  // second (0 for id 1, -1 for id 3). With 250 experience building 100 makes 250 / 100 = 2 of the
  // first, then the remaining 50 / 30 = 1 of the second, 3 in total.
  folder.Write("content/GlobalTables/Building.csv",
               "id,lv,cost,costValue,produceType,producePower,produce,unlockRecipt\n"
               "100,1,,,0,,17^1^1^1|17^1^2^1,\n"
               "600,1,,,1,,17^1^1^1|17^1^3^1,\n");
  folder.Write("content/GlobalTables/Mat.csv",
               "type,id,name,detail,v1,v2,source,batch_use\n"
               "17,1,Pill,,100,0,,0\n"
               "17,2,Tonic,,30,,,0\n"
               "17,3,Seed,,,-1,,0\n");
  Load<GlobalBuildingTable>("Building.csv");
  Load<GlobalMatTable>("Mat.csv");
  auto building = [](int32_t id, int32_t exp, int32_t produce_index) {
    auto data = MakeRef<MenPaiBuildingData>();
    data->_id = id;
    data->_level = 1;
    data->_exp = exp;
    data->_produce_index = produce_index;
    return data->CalculateProductCount();
  };
  // Fixed: each product in turn takes what the remaining experience pays for.
  EXPECT_EQ(building(100, 250, 0), 3);
  EXPECT_EQ(building(100, 200, 0), 2);
  EXPECT_EQ(building(100, 0, 0), 0);
  // Chosen product: its cost 0 gives nothing; an index outside the list gives nothing.
  EXPECT_EQ(building(600, 250, 0), 0);
  EXPECT_EQ(building(600, 250, 5), 0);
  // A negative cost is divided like any other: 250 / -1 = -250, with no clamp to zero.
  EXPECT_EQ(building(600, 250, 1), -250);
  // The one quotient that overflows wraps instead of stopping the program.
  EXPECT_EQ(building(600, std::numeric_limits<int32_t>::min(), 1), std::numeric_limits<int32_t>::min());
  // Id 999 has no building row, and the count is then 0.
  EXPECT_EQ(building(999, 250, 0), 0);
}

TEST_F(ProgressionTest, ALevelUpCostOfTheSectLevelIsMetFromThatLevelOn) {
  // The cost is created before any sect is loaded, and each call afterwards reflects the manager's
  // level at that moment.
  auto sect = engine.CreateObject("sect")->AddComponent<MenPaiBuildingManager>();
  BuildingLevelUpCostData cost(5);
  sect->LoadMenPai("Cloud_4_10");
  EXPECT_EQ(cost.GetOwnCount(), 4);
  EXPECT_FALSE(cost.CheckEnough());
  sect->UpdateMenPai("Cloud_5_10");
  EXPECT_TRUE(cost.CheckEnough());
  // An update with too few fields is ignored as a whole, so the level stays 5 and does not become
  // 9.
  sect->UpdateMenPai("Cloud_9");
  EXPECT_EQ(sect->_menpai->_level, 5);
  EXPECT_EQ(cost.GetCount(), 5);
}

TEST_F(ProgressionTest, AreaProfitCountsOnlyWhatGrewAndTheStatueRaisesCountsInSinglePrecision) {
  auto mat = [](int32_t uni_id, int32_t count) {
    return Ref<ItemBase>(MakeRef<Mat>(eItemType::LingShi, 1, uni_id, count));
  };
  // Items are matched by their unique id: id 1 grew by 12 - 10 = 2, id 2 did not change and drops
  // out, and id 3 is new and counts with its full 3.
  std::vector<Ref<ItemBase>> added =
      TimeRewardManager::CalculateAddedProfit({mat(1, 10), mat(2, 5)}, {mat(1, 12), mat(2, 5), mat(3, 3)});
  ASSERT_EQ(added.size(), 2u);
  EXPECT_EQ(added[0]->_uni_id, 1);
  EXPECT_EQ(added[0]->_count, 2);
  EXPECT_EQ(added[1]->_count, 3);
  EXPECT_TRUE(TimeRewardManager::CalculateAddedProfit({mat(1, 10)}, {mat(1, 8)}).empty());
  // The second argument is a percentage and the result is cut to a whole number: 7 * 1.15 = 8.05
  // gives 8. Single precision stores 1.05 slightly too low, so 100 * 1.05 ends just under 105 and
  // gives 104; double precision or rounding would change this result.
  EXPECT_EQ(TimeRewardManager::ApplyShenNvXiang(7, 15), 8);
  EXPECT_EQ(TimeRewardManager::ApplyShenNvXiang(100, 5), 104);
}

TEST_F(ProgressionTest, ADailyLimitStepFallsAsTheAllowanceIsUsed) {
  auto record = MakeRef<DailyLimitFuLuData>();
  record->_id = 206;
  record->_limit = 100;
  // The count is what has been used out of 100. Having 70 follow 75 shows that the step depends on
  // the current count alone, not on earlier calls.
  const std::vector<std::pair<int32_t, std::string>> cases = {{30, "High"}, {50, "Mid"}, {75, "Low"}, {70, "Low"}};
  for (const auto& [count, step] : cases) {
    record->_count = count;
    ASSERT_TRUE(record->GetRewardScale()) << count;
    EXPECT_EQ(record->GetRewardScale()->name, step) << count;
  }
  // The count is still 70 from the last case; a limit of 0 must still give a step, the lowest one.
  record->_limit = 0;
  EXPECT_EQ(record->GetRewardScale()->name, "Low");
}

}  // namespace
}  // namespace brevink
