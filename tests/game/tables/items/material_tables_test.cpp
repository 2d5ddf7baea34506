#include "game/tables/items/material_tables.hpp"

#include <gtest/gtest.h>

#include "../table_fixture.hpp"

namespace brevink {
namespace {

class MaterialTablesTest : public TableFixture {};

TEST_F(MaterialTablesTest, AMaterialIsFoundByTypeAndUniqueIdAndItsNumbersAreReadOnce) {
  WriteTable("Mat.csv",
             "type,id,name,detail,v1,v2,source,batch_use\n"
             "17,3,Pill,d,x,25,shop,1\n"
             "17,4,Other,d,2,,,0\n");
  ASSERT_TRUE(LoadTable<GlobalMatTable>("Mat.csv"));
  const GlobalMatTable& table = GlobalMatTable::Instance();
  Ref<MatDataStatic> pill = table.SeekData(17, 3);
  ASSERT_TRUE(pill);
  EXPECT_EQ(table.Rows().Find(std::string_view("17,3")) != nullptr, true);
  EXPECT_FALSE(table.SeekData(3, 17));
  EXPECT_TRUE(pill->batch_use);
  EXPECT_EQ(pill->V1AsInt(), 0);
  EXPECT_EQ(pill->V1AsItemConsumeType(), eItemConsumeType::CanNotUse);
  EXPECT_EQ(pill->V2AsInt(), 25);
  pill->v1 = "1";  // cached: not parsed again
  EXPECT_EQ(pill->V1AsInt(), 0);
  EXPECT_EQ(pill->V1AsItemConsumeType(), eItemConsumeType::CanNotUse);
  EXPECT_EQ(table.SeekData(17, 4)->V1AsItemConsumeType(), eItemConsumeType::UseToEquipBag);
  std::vector<Ref<MatDataStatic>> all = table.GetAll();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], pill);
}

TEST_F(MaterialTablesTest, ARejectedRecipePartIsLoggedWithTheMaterialAndLeftOut) {
  MatDataStatic mat;
  mat.id = 3;
  mat.name = "Pill";
  log.Clear();
  // Every part goes to the item parser, the empty one too; it rejects what it cannot read.
  EXPECT_TRUE(mat.V2AsDanFang().empty());
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "DanFang of Mat 3,Pill is invalid: "));
  log.Clear();
}

TEST_F(MaterialTablesTest, AProductTextNeedsThreePartsAndALevelWithProperties) {
  std::optional<ForgeProduceText> text = ForgeProduceText::Parse("101^A`(12:x)(7:y)^5");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->type, 101);
  EXPECT_EQ(text->level, 10);  // "A" is ten in base 62
  EXPECT_EQ(text->uni_id, 5);
  EXPECT_EQ(text->properties, "(12:x)(7:y)");
  EXPECT_EQ(ForgeProduceText::Parse("101^1z`^0")->level, 1 * 62 + 61);
  EXPECT_FALSE(ForgeProduceText::Parse("101^A`(12:x)"));
  EXPECT_FALSE(ForgeProduceText::Parse("101^A(12:x)^5"));  // no grave accent
  EXPECT_FALSE(ForgeProduceText::Parse("101^A`b`c^5"));
}

TEST_F(MaterialTablesTest, PropertyGroupsAreScannedInOrderUntilOneIsIncomplete) {
  struct Case {
    const char* props;
    std::vector<int32_t> kinds;
  };
  const Case cases[] = {
      {"(12:x)(7:y)", {12, 7}},
      {"(12:x)(7:y", {12}},     // a group without ')' ends the scan
      {"(a:x)(3:y)", {3}},      // a kind that is no number is skipped
      {"junk(4:a:b)(5)", {4}},  // the ':' of "(5)" is missing
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ForgeProduceText::PropertyKinds(c.props), c.kinds) << c.props;
}

TEST_F(MaterialTablesTest, AMalformedProductIsNullOnEveryCallAndTheCheckSaysSo) {
  WriteTable("Forge.csv",
             "id,name,produce,mat_forge,mat_unlock,shengwang_visible\n"
             "9,Bad,101^A`(12:x),,,\n");
  ASSERT_TRUE(LoadTable<GlobalForgeTable>("Forge.csv"));
  const GlobalForgeTable& table = GlobalForgeTable::Instance();
  EXPECT_FALSE(table.SeekData(9)->Produce());
  EXPECT_FALSE(table.SeekData(9)->Produce());
  table.Check();
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Produce is null for Forge.csv at id 9"));
  log.Clear();
}

TEST_F(MaterialTablesTest, ElementContributionsKeepOnlyWellFormedPairs) {
  ForgeMatDataStatic mat;
  mat.wuxing = "1^2^3|4^30||x^5";
  const auto& entries = mat.WuXing();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0]->_wuxing, eDamageType::Huo);
  EXPECT_EQ(entries[0]->_value, 30);
  EXPECT_EQ(entries[1]->_wuxing, eDamageType::None);  // a bad number gives 0
  EXPECT_EQ(entries[1]->_value, 5);
  EXPECT_TRUE(mat.ContainsWuXing(eDamageType::Huo));
  EXPECT_FALSE(mat.ContainsWuXing(eDamageType::Jin));
  EXPECT_TRUE(ForgeMatWuXingData::LoadItems("").empty());
  EXPECT_FALSE(ForgeMatWuXingData::Load(""));
}

TEST_F(MaterialTablesTest, LevelGroupsAndCombinationsAreFoundByTheirKeys) {
  WriteTable("MatLvGroup.csv", "groupId,lv,mats\n2,1,\n2,3,\n");
  WriteTable("MatCombine.csv", "id,target,mats,count,strategy,maxcount,shenbao\n5,1^1^2^1,,3,0,9,0\n");
  ASSERT_TRUE(LoadTable<GlobalMatLvGroupTable>("MatLvGroup.csv"));
  ASSERT_TRUE(LoadTable<GlobalMatCombineTable>("MatCombine.csv"));
  EXPECT_EQ(GlobalMatLvGroupTable::Instance().SeekData(2, 3)->lv, 3);
  EXPECT_FALSE(GlobalMatLvGroupTable::Instance().SeekData(2, 2));
  Ref<MatCombineDataStatic> combine = GlobalMatCombineTable::Instance().SeekData("1^1^2^1");
  ASSERT_TRUE(combine);
  EXPECT_EQ(combine->id, 5);
  EXPECT_EQ(combine->count, 3);
  EXPECT_EQ(combine->maxcount, 9);
}

}  // namespace
}  // namespace brevink
