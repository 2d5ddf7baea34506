/*
 * Checks the tables for area points, buildings and meditation rewards, together with the lists
 * that their rows build from text cells. Some tests load CSV files and look rows up by id, level
 * or cost item; others fill a row by hand and call its accessor directly. Text cells separate
 * entries with '|' and the parts of an entry with '^', and the tests fix which malformed entries
 * are dropped and which are read with a default.
 */
#include "game/tables/items/area_tables.hpp"

#include <gtest/gtest.h>

#include "../../items/item_text_parser.hpp"
#include "../table_fixture.hpp"

namespace brevink {
namespace {

// Item cells are read through the installed parser, so it is put in place before a test body runs.
class AreaTablesTest : public TableFixture {
 protected:
  AreaTablesTest() { ItemTextParser::Install(); }
};

TEST_F(AreaTablesTest, TheGradeReachedWithTheLargestBonusWinsAndTheEarlierOnATie) {
  AreaPointDataStatic point;
  point.zhushou = "1^10^5|1^20^10|1^30^10";
  const auto& grades = point.ZhuShou();
  ASSERT_EQ(grades.size(), 3u);
  // An entry is type^required^bonus. A value of 35 meets the requirements 10, 20 and 30, whose
  // bonuses are 5, 10 and 10; the second and third tie, and the earlier wins.
  EXPECT_EQ(AreaPointZhuShouGradeData::LocateGrade(grades, 35), grades[1]);
  // Reaching the requirement exactly is enough: 10 meets the first grade, while 9 meets none and
  // gives null.
  EXPECT_EQ(AreaPointZhuShouGradeData::LocateGrade(grades, 10), grades[0]);
  EXPECT_FALSE(AreaPointZhuShouGradeData::LocateGrade(grades, 9));
  EXPECT_FALSE(AreaPointZhuShouGradeData::LocateGrade({}, 100));
}

TEST_F(AreaTablesTest, AGradeOfTheWrongShapeIsDroppedAndABadNumberGivesZero) {
  AreaPointDataStatic point;
  // The entry with two parts is dropped. The last one has the right number of parts, so it stays
  // and its unreadable requirement becomes 0.
  point.zhushou = "6^10^5|6^20|10^x^7";
  const auto& grades = point.ZhuShou();
  ASSERT_EQ(grades.size(), 2u);
  EXPECT_EQ(grades[0]->_require_type, eWuXingRequireType::JianJingTong);
  EXPECT_EQ(grades[1]->_require_type, eWuXingRequireType::TotalLingGen);
  EXPECT_EQ(grades[1]->_require_value, 0);
  EXPECT_EQ(grades[1]->_add_percent, 7);
  EXPECT_FALSE(AreaPointZhuShouGradeData::Load(""));
  AreaPointDataStatic empty;
  EXPECT_TRUE(empty.ZhuShou().empty());
}

TEST_F(AreaTablesTest, PointsAndBuildingsAreFoundByIdAndLevel) {
  WriteTable("AreaPoint.csv",
             "id,lv,area_id,name,desc,cost,produce,zhushou,xiuxing_reward\n"
             "1,1,1,Statue,d,,,,5\n"
             "1,2,1,Statue,d,,,,8\n");
  WriteTable("Building.csv",
             "id,lv,cost,costValue,produceType,producePower,produce,unlockRecipt\n"
             "3,1,,,0,1,,\n"
             "4,1,,,1,1,,\n"
             "3,2,,,0,2,,\n"
             "3,3,,,1,3,,\n");
  ASSERT_TRUE(LoadTable<GlobalAreaPointTable>("AreaPoint.csv"));
  ASSERT_TRUE(LoadTable<GlobalBuildingTable>("Building.csv"));
  const GlobalAreaPointTable& points = GlobalAreaPointTable::Instance();
  EXPECT_EQ(points.SeekData(1, 2)->xiuxing_reward, 8);
  EXPECT_FALSE(points.SeekData(1, 3));
  EXPECT_EQ(GlobalAreaPointTable::ShenNvXiangId, 1);
  EXPECT_EQ(GlobalAreaPointTable::TianShuId, 7);

  const GlobalBuildingTable& buildings = GlobalBuildingTable::Instance();
  EXPECT_EQ(buildings.SeekData(3, 3)->produceType, eBuildingProduceType::UserSelected);
  // Collects the rows of building 3 although a row of building 4 stands between them. An unknown
  // id gives an empty list, not an error.
  std::vector<Ref<BuildingDataStatic>> levels = buildings.SeekDataById(3);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[0]->lv, 1);
  EXPECT_EQ(levels[1]->lv, 2);
  EXPECT_EQ(levels[2]->lv, 3);
  EXPECT_TRUE(buildings.SeekDataById(9).empty());
}

TEST_F(AreaTablesTest, MeditationRowsAreFoundByRewardKindAndTheSameCostItem) {
  WriteTable("DaZuoXiuXing.csv",
             "type,chest_id,cost,reward_min,reward_add_by_lv\n"
             "1,1,bad,5,1\n"
             "1,2,17^2^3^1,10,2\n"
             "2,3,17^1^3^1,20,2\n"
             "1,4,17^1^3^1,30,2\n");
  ASSERT_TRUE(LoadTable<GlobalDaZuoXiuXingTable>("DaZuoXiuXing.csv"));
  const GlobalDaZuoXiuXingTable& table = GlobalDaZuoXiuXingTable::Instance();
  const eItemType pill = static_cast<eItemType>(17);
  // Of the rows of kind 1, the first has a cost that does not parse and the second asks for level
  // 2, so chest 4 is found. The count plays no part: the item passed in has 9, the cost 1.
  EXPECT_EQ(table.SeekData(1, MakeRef<Mat>(pill, 1, 3, 9))->chest_id, 4);
  EXPECT_EQ(table.SeekData(2, MakeRef<Mat>(pill, 1, 3, 1))->chest_id, 3);
  EXPECT_FALSE(table.SeekData(1, MakeRef<Mat>(pill, 3, 3, 1)));  // another level
  // With one argument the number is a chest_id; with an item after it, the first number is the
  // reward kind.
  EXPECT_EQ(table.SeekData(2)->reward_min, 10);                  // the look-up by id stays
}

TEST_F(AreaTablesTest, ItemListsOfPointsAndBuildingsSkipWhatDoesNotParse) {
  AreaPointDataStatic point;
  // The empty entry and "bad" are left out, which leaves two items.
  point.produce = "17^1^3^10||bad|501^1^2^1";
  ASSERT_EQ(point.Produce().size(), 2u);
  // Both calls return the same list object, so a reference to it can be kept while the row lives.
  EXPECT_EQ(&point.Produce(), &point.Produce());
  BuildingDataStatic building;
  building.costValue = "1^1^0^500|17^1^3^1";
  ASSERT_TRUE(building.CostValue());
  // The cell holds two items; the cost value is the first of them.
  EXPECT_TRUE(building.CostValue()->IsSame(static_cast<eItemType>(1), 1, 0));
  BuildingDataStatic free;
  EXPECT_FALSE(free.CostValue());  // no item: no cost value
}

}  // namespace
}  // namespace brevink
