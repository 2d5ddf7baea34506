/*
 * Checks the tables for magic tools, their properties, the score weights of those properties and
 * the level limits of equipment. Look-ups are tried with matching, absent and out-of-range keys,
 * and the log is checked where a bad key or a missing row has to be reported. The parsing tests
 * work on rows filled by hand or on static functions, and fix how ranges, empty pieces and
 * unreadable numbers in a cell are treated.
 */
#include "game/tables/items/faqi_tables.hpp"

#include <gtest/gtest.h>

#include <set>

#include "../table_fixture.hpp"

namespace brevink {
namespace {

class FaQiTablesTest : public TableFixture {};

// Turns the parsed kinds into plain integers, so that the expected sets can be written as numbers,
// including ones that may have no named member.
std::set<int32_t> Numbers(const std::set<eFaQiPropertyType>& types) {
  std::set<int32_t> numbers;
  for (eFaQiPropertyType type : types) numbers.insert(static_cast<int32_t>(type));
  return numbers;
}

TEST_F(FaQiTablesTest, AToolIsFoundByTypeAndUniqueIdOnlyWithinTheUniqueIdRange) {
  WriteTable("FaQi.csv",
             "id,name,model,value,desc,source\n"
             "1010005,Sword,jian_01,12-1-3|120-5,a sword,shop|quest\n"
             "1020000,Spear,qiang_01,,a spear,\n");
  ASSERT_TRUE(LoadTable<GlobalFaQiTable>("FaQi.csv"));
  const GlobalFaQiTable& table = GlobalFaQiTable::Instance();

  // A full id is type × 10000 + unique id: 101 × 10000 + 5 = 1010005, the first row of the file.
  Ref<FaQiDataStatic> sword = table.SeekData(101, 5);
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->name, "Sword");
  EXPECT_EQ(table.SeekData(1010005), sword);  // the look-up by full id stays
  EXPECT_EQ(GlobalFaQiTable::MakeFullId(101, 5), 1010005);

  // 101 × 10000 + 10000 is the spear's full id, but 10000 is no unique id.
  EXPECT_FALSE(table.SeekData(101, 10000));
  // Without the range check, -1 would give 1009999, an id that belongs to type 100.
  EXPECT_FALSE(table.SeekData(101, -1));
  // One error for each of the two rejected ids; the successful look-ups above add none.
  EXPECT_EQ(log.Count(eLogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "FaQi uni_id(10000) is out of range."));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "FaQi uni_id(-1) is out of range."));
  log.Clear();
  // The valid unique ids run from 0 to 9999, both ends included.
  EXPECT_TRUE(GlobalFaQiTable::CheckUniIdRange(0));
  EXPECT_TRUE(GlobalFaQiTable::CheckUniIdRange(9999));
  EXPECT_FALSE(table.SeekData(101, 6));  // absent: null without a message
}

TEST_F(FaQiTablesTest, AToolContainsAPropertyOnlyWhenAnItemBeginsWithExactlyItsNumber) {
  FaQiDataStatic tool;
  tool.value = "120-5|7-1-2";
  EXPECT_EQ(tool.Value(), (std::vector<std::string>{"120-5", "7-1-2"}));
  // "12" is a textual prefix of "120-5", but the number in front of the '-' has to match as a
  // whole.
  EXPECT_FALSE(tool.ContainsProperty("12"));
  EXPECT_TRUE(tool.ContainsProperty("120"));
  EXPECT_TRUE(tool.ContainsProperty("7"));

  FaQiDataStatic other;
  other.value = "12-9";
  EXPECT_TRUE(other.ContainsProperty("12"));

  FaQiDataStatic empty;
  EXPECT_TRUE(empty.Value().empty());
  // A row without a value contains no property, not even for an empty search text.
  EXPECT_FALSE(empty.ContainsProperty(""));
}

TEST_F(FaQiTablesTest, InscriptionKindsAreTheRowsOfQualityTwoInFileOrder) {
  WriteTable("FaQiProperty.csv",
             "id,base_value,is_fixed,desc,title,value,is_percent,quality,fit_type\n"
             "30,0,0,d,t,v,1,2,101|102\n"
             "1,100,1,d,t,v,0,0,\n"
             "20,0,0,d,t,v,x,2,103\n");
  ASSERT_TRUE(LoadTable<GlobalFaQiPropertyTable>("FaQiProperty.csv"));
  const GlobalFaQiPropertyTable& table = GlobalFaQiPropertyTable::Instance();
  // Rows 30 and 20 have quality 2 and keep the order of the file; row 1 has quality 0 and is left
  // out.
  std::vector<Ref<FaQiPropertyStatic>> qiwen = table.GetAllQiWenProperty();
  ASSERT_EQ(qiwen.size(), 2u);
  EXPECT_EQ(static_cast<int32_t>(qiwen[0]->id), 30);
  EXPECT_EQ(static_cast<int32_t>(qiwen[1]->id), 20);
  EXPECT_TRUE(qiwen[0]->is_percent);
  EXPECT_FALSE(qiwen[1]->is_percent);  // a flag that is no integer is false
  EXPECT_TRUE(FaQiPropertyStatic::IsQiWenProperty(qiwen[0]));
  EXPECT_FALSE(FaQiPropertyStatic::IsQiWenProperty(table.SeekData(static_cast<eFaQiPropertyType>(1))));
  // Null is accepted and counts as not an inscription, so the result of a failed look-up can be
  // passed straight in.
  EXPECT_FALSE(FaQiPropertyStatic::IsQiWenProperty(nullptr));
}

TEST_F(FaQiTablesTest, WeightCellsListKindsAndInclusiveRanges) {
  struct Case {
    const char* cell;
    std::set<int32_t> kinds;
  };
  const Case cases[] = {
      {"3-5|9", {3, 4, 5, 9}},
      {"5-3", {}},       // a range written downwards adds nothing
      {"1||2", {1, 2}},  // an empty item is skipped
      {"", {}},
      {"x|4", {0, 4}},       // a number that does not parse counts as 0
      {"2-4-9", {2, 3, 4}},  // the range ends at the number after the first '-'
  };
  for (const Case& c : cases) {
    // Prints the cell with a failure, since all the cases share this one line.
    EXPECT_EQ(Numbers(FaQiPropertyScoreWeightDataStatic::ParseTypes(c.cell)), c.kinds) << c.cell;
  }
}

TEST_F(FaQiTablesTest, ARangeWiderThanTheEnumerationAddsItsDeclaredKindsWithoutFillingTheMemory) {
  // The upper end is the largest int32_t. Storing every number up to it would take billions of
  // entries, and an int32_t counter could not step past it without overflowing. The result holds
  // just the declared members.
  std::set<eFaQiPropertyType> all = FaQiPropertyScoreWeightDataStatic::ParseTypes("0-2147483647");
  EXPECT_EQ(all.size(), EnumMembers<eFaQiPropertyType>().size());
  // Limiting the range to declared kinds must not lose its lower end: Slot is at or above 100 and
  // stays, QiDamagePercent is below and is left out.
  std::set<eFaQiPropertyType> upper = FaQiPropertyScoreWeightDataStatic::ParseTypes("100-2147483647");
  EXPECT_TRUE(upper.contains(eFaQiPropertyType::Slot));
  EXPECT_FALSE(upper.contains(eFaQiPropertyType::QiDamagePercent));
}

TEST_F(FaQiTablesTest, AKindInBothWeightListsWeighsNothingAndAnUnlistedOneWeighsTwo) {
  FaQiPropertyScoreWeightDataStatic row;
  // Kinds in w0 weigh 0, those in w2 weigh 3 and unlisted ones 2, so w2 does not stand for a
  // weight of 2. Kind 5 is in both lists, and w0 takes precedence.
  row.w0 = "3-5";
  row.w2 = "5|7";
  EXPECT_EQ(row.GetWeight(static_cast<eFaQiPropertyType>(5)), 0);
  EXPECT_EQ(row.GetWeight(static_cast<eFaQiPropertyType>(7)), 3);
  EXPECT_EQ(row.GetWeight(static_cast<eFaQiPropertyType>(8)), 2);
}

TEST_F(FaQiTablesTest, TheWeightCheckNamesEveryHeroWithoutARowAndSkipsEnemies) {
  WriteTable("FaQiPropertyScoreWeight.csv", "unit_id,w0,w2\n1000,,\n");
  ASSERT_TRUE(LoadTable<GlobalFaQiPropertyScoreWeightTable>("FaQiPropertyScoreWeight.csv"));
  // Unit 1000 has a row and unit 1 has none, which gives the one error. 20001 has no row either
  // but is passed over as an enemy.
  GlobalFaQiPropertyScoreWeightTable::Instance().Check({1000, 1, 20001});
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find FaQiPropertyScoreWeightDataStatic for unit id: 1."));
  log.Clear();
}

TEST_F(FaQiTablesTest, EquipmentLevelsAreFoundByCoveredTypeAndLevelEarliestFirst) {
  WriteTable("Equip_MaxLv.csv",
             "equip_type,level,max_lv,lvup_mat_base,lvup_mat_add,lvup_score_base,lvup_score_add\n"
             "101|a|102,1,10,m,n,5,1\n"
             "101,1,20,m,n,5,1\n"
             "103,2,30,m,n,5,1\n");
  ASSERT_TRUE(LoadTable<GlobalEquipMaxLvTable>("Equip_MaxLv.csv"));
  const GlobalEquipMaxLvTable& table = GlobalEquipMaxLvTable::Instance();
  // Rows one and two both cover type 101 at level 1. The earlier one is returned, so its max_lv of
  // 10 counts and not 20.
  Ref<EquipMaxLvDataStatic> first = table.SeekData(101, 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->max_lv, 10);
  EXPECT_EQ(first->EquipType(), (std::vector<int32_t>{101, 102}));
  EXPECT_EQ(table.SeekData(102, 1), first);
  EXPECT_EQ(table.SeekData(103, 2)->max_lv, 30);
  // Type 103 is covered, but only at level 2; the level has to match exactly.
  EXPECT_FALSE(table.SeekData(103, 1));
  EXPECT_FALSE(table.SeekData(0, 1));  // the letter is skipped, not read as 0
}

}  // namespace
}  // namespace brevink
