/*
 * Checks the tables for materials, forging recipes, forging materials, level groups and
 * combinations, and the parsing of the texts in their cells. Recipes get the most attention: a
 * product text is split by ForgeProduceText, turned into a tool by Produce() and compared with the
 * tool table by the forging check. Look-ups by item ignore the count and take the earliest
 * matching row. Values converted from a cell are cached in the row, so the cells should be
 * complete before an accessor is called.
 */
#include "game/tables/items/material_tables.hpp"

#include <gtest/gtest.h>

#include "../../items/item_text_parser.hpp"
#include "../table_fixture.hpp"
#include "game/items/faqi.hpp"
#include "game/tables/items/faqi_tables.hpp"

namespace brevink {
namespace {

// Recipes, combinations and their targets are read as items, which takes the installed parser.
class MaterialTablesTest : public TableFixture {
 protected:
  MaterialTablesTest() { ItemTextParser::Install(); }
};

TEST_F(MaterialTablesTest, AMaterialIsFoundByTypeAndUniqueIdAndItsNumbersAreReadOnce) {
  WriteTable("Mat.csv",
             "type,id,name,detail,v1,v2,source,batch_use\n"
             "17,3,Pill,d,x,25,shop,1\n"
             "17,4,Other,d,2,,,0\n");
  ASSERT_TRUE(LoadTable<GlobalMatTable>("Mat.csv"));
  const GlobalMatTable& table = GlobalMatTable::Instance();
  Ref<MatDataStatic> pill = table.SeekData(17, 3);
  ASSERT_TRUE(pill);
  // The key in text form is "17,3", type first. Swapping the two numbers, as in the next look-up,
  // finds nothing.
  EXPECT_EQ(table.Rows().Find(std::string_view("17,3")) != nullptr, true);
  EXPECT_FALSE(table.SeekData(3, 17));
  EXPECT_TRUE(pill->batch_use);
  // The cell holds "x", which reads as 0, and 0 in turn means CanNotUse.
  EXPECT_EQ(pill->V1AsInt(), 0);
  EXPECT_EQ(pill->V1AsItemConsumeType(), eItemConsumeType::CanNotUse);
  EXPECT_EQ(pill->V2AsInt(), 25);
  pill->v1 = "1";  // cached: not parsed again
  EXPECT_EQ(pill->V1AsInt(), 0);
  EXPECT_EQ(pill->V1AsItemConsumeType(), eItemConsumeType::CanNotUse);
  // Another row has its own cache; its cell "2" is converted on this first call.
  EXPECT_EQ(table.SeekData(17, 4)->V1AsItemConsumeType(), eItemConsumeType::UseToEquipBag);
  std::vector<Ref<MatDataStatic>> all = table.GetAll();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], pill);
}

TEST_F(MaterialTablesTest, ARejectedRecipePartIsLoggedWithTheMaterialAndLeftOut) {
  MatDataStatic empty;
  empty.id = 3;
  empty.name = "Pill";
  // Every part goes to the item parser, the empty one too; it rejects what it cannot read.
  EXPECT_TRUE(empty.V2AsDanFang().empty());
  // The empty cell counts as one empty part, which is rejected and logged, so even a material
  // without a recipe produces one error here.
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "DanFang of Mat 3,Pill is invalid: "));
  log.Clear();

  MatDataStatic recipe;
  recipe.id = 4;
  recipe.name = "Elixir";
  // The middle part is reported by its text and left out; the items on both sides keep their
  // order.
  recipe.v2 = "501^1^2^3|oops|17^1^5^1";
  const auto& items = recipe.V2AsDanFang();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_TRUE(items[0]->IsSame(static_cast<eItemType>(501), 1, 2));
  EXPECT_TRUE(items[1]->IsSame(static_cast<eItemType>(17), 1, 5));
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "DanFang of Mat 4,Elixir is invalid: oops"));
  log.Clear();
}

TEST_F(MaterialTablesTest, AProductBecomesAForgedToolWhoseFirstPropertyIsTheMainOne) {
  ForgeDataStatic recipe;
  // The text reads type^level`properties^unique id. The level is in base 62, so "A" is 10, and
  // each group in parentheses starts with the number of a property kind.
  recipe.produce = "101^A`(12:x)(7:y)^5";
  Ref<FaQi> tool = recipe.Produce();
  ASSERT_TRUE(tool);
  EXPECT_TRUE(tool->IsSame(static_cast<eItemType>(101), 10, 5));
  // The text gives no count or forging level: a product is a single tool at forging level 0, with
  // -1 as its _xilian_index.
  EXPECT_EQ(tool->_count, 1);
  EXPECT_EQ(tool->_forge_lv, 0);
  EXPECT_EQ(tool->_xilian_index, -1);
  ASSERT_EQ(tool->_properties->size(), 2u);
  const FaQiProperty& main = *(*tool->_properties)[0];
  const FaQiProperty& second = *(*tool->_properties)[1];
  EXPECT_EQ(static_cast<int32_t>(main._id), 12);
  // The first property is the main one and gets a _score_times of 2; the one after it gets 1.
  EXPECT_EQ(main._score_times, 2);
  EXPECT_EQ(main._grade, 1);
  EXPECT_EQ(static_cast<int32_t>(second._id), 7);
  EXPECT_EQ(second._score_times, 1);
  EXPECT_EQ(recipe.Produce(), tool);  // cached
  log.Clear();                        // property values ask for the property table, which is not loaded
}

TEST_F(MaterialTablesTest, TheForgingCheckComparesEachProductWithItsToolRow) {
  WriteTable("FaQi.csv",
             "id,name,model,value,desc,source\n"
             "1010005,Sword,m,12-1|7-2,d,\n"
             "1010006,Spear,m,12-1,d,\n");
  WriteTable("Forge.csv",
             "id,name,produce,mat_forge,mat_unlock,shengwang_visible\n"
             "1,Good,101^A`(7:y)(12:x)^5,,,\n"
             "2,Mismatch,101^A`(7:y)(12:x)^6,,,\n"
             "3,NoTool,101^A`(7:y)^7,,,\n");
  ASSERT_TRUE(LoadTable<GlobalFaQiTable>("FaQi.csv"));
  // The tool table has to be loaded before the check runs, since the check looks the products up
  // in it.
  ASSERT_TRUE(LoadTable<GlobalForgeTable>("Forge.csv"));
  log.Clear();
  GlobalForgeTable::Instance().Check();
  // Building a product's properties also logs when their kinds have no rows; count the check's own lines.
  int check_lines = 0;
  // Keeps only the lines that begin with one of the check's own messages, so the total does not
  // depend on how many property look-ups fail.
  for (const LogEntry& entry : log.Entries()) {
    if (entry.text.starts_with("Main properties") || entry.text.starts_with("Not find") ||
        entry.text.starts_with("Produce is null")) {
      ++check_lines;
    }
  }
  // Recipe 1 has kinds 7 and 12, its tool 12 and 7: the order does not matter and nothing is
  // logged. Recipe 2 has one kind more than its tool, and recipe 3 has no tool at all.
  EXPECT_EQ(check_lines, 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Error,
                           "Main properties not match. produce in Forge.csv is not match to value in FaQi.csv. "
                           "101^A`(7:y)(12:x)^6, 12-1"));
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Not find FaQiDataStatic for id 1010007"));
  log.Clear();
}

TEST_F(MaterialTablesTest, CombinationsAreFoundByAMaterialOrByTheirTargetEarliestFirst) {
  WriteTable("MatCombine.csv",
             "id,target,mats,count,strategy,maxcount,shenbao\n"
             "1,bad,501^1^2^1,1,0,0,0\n"
             "2,17^1^9^1,501^1^3^1|501^1^2^1,1,0,0,0\n"
             "3,17^1^8^1,501^1^2^5,1,0,0,0\n");
  ASSERT_TRUE(LoadTable<GlobalMatCombineTable>("MatCombine.csv"));
  const GlobalMatCombineTable& table = GlobalMatCombineTable::Instance();
  // All three rows use this material, and the first wins. Its unreadable target does not matter
  // when searching by material, nor does the count of 7 against its 1.
  EXPECT_EQ(table.SeekByMat(MakeRef<Mat>(static_cast<eItemType>(501), 1, 2, 7))->id, 1);
  // Only the second row lists unique id 3, as the first of its two materials.
  EXPECT_EQ(table.SeekByMat(MakeRef<Mat>(static_cast<eItemType>(501), 1, 3, 1))->id, 2);
  // Type and unique id match, but the level is 2 instead of 1.
  EXPECT_FALSE(table.SeekByMat(MakeRef<Mat>(static_cast<eItemType>(501), 2, 2, 1)));
  // The row whose target does not parse is passed over.
  EXPECT_EQ(table.SeekByTarget(MakeRef<Mat>(static_cast<eItemType>(17), 1, 8, 1))->id, 3);
  EXPECT_FALSE(table.SeekByTarget(MakeRef<Mat>(static_cast<eItemType>(17), 2, 8, 1)));
}

TEST_F(MaterialTablesTest, AProductTextNeedsThreePartsAndALevelWithProperties) {
  std::optional<ForgeProduceText> text = ForgeProduceText::Parse("101^A`(12:x)(7:y)^5");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->type, 101);
  EXPECT_EQ(text->level, 10);  // "A" is ten in base 62
  EXPECT_EQ(text->uni_id, 5);
  EXPECT_EQ(text->properties, "(12:x)(7:y)");
  // Digits are followed by capital and then small letters, so "z" is 61 and "1z" is 1 × 62 + 61 =
  // 123. The properties may be empty as long as the grave accent is there.
  EXPECT_EQ(ForgeProduceText::Parse("101^1z`^0")->level, 1 * 62 + 61);
  // The part with the unique id is missing, so there are only two parts.
  EXPECT_FALSE(ForgeProduceText::Parse("101^A`(12:x)"));
  EXPECT_FALSE(ForgeProduceText::Parse("101^A(12:x)^5"));  // no grave accent
  // Two grave accents are as wrong as none: the middle part must split into exactly a level and
  // its properties.
  EXPECT_FALSE(ForgeProduceText::Parse("101^A`b`c^5"));
}

TEST_F(MaterialTablesTest, PropertyGroupsAreScannedInOrderUntilOneIsIncomplete) {
  struct Case {
    const char* props;
    std::vector<int32_t> kinds;
  };
  // The kind is the number between '(' and the next ':'. Text in front of a group is passed over,
  // and a second ':' inside it is ignored.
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
  // Asked twice because the result is cached: a failed parse must stay null on the later call as
  // well.
  EXPECT_FALSE(table.SeekData(9)->Produce());
  EXPECT_FALSE(table.SeekData(9)->Produce());
  table.Check();
  // A total of one error means that the failed calls of Produce() above log nothing, and that the
  // check writes a single line for such a row.
  EXPECT_EQ(log.Count(eLogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "Produce is null for Forge.csv at id 9"));
  log.Clear();
}

TEST_F(MaterialTablesTest, ElementContributionsKeepOnlyWellFormedPairs) {
  ForgeMatDataStatic mat;
  // An entry is element^value. The one with three parts and the empty one are dropped; "x^5" has
  // two parts and stays, with its element read as 0.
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
  // An empty text gives an empty list from LoadItems but null from Load, which reads a single
  // entry.
  EXPECT_FALSE(ForgeMatWuXingData::Load(""));
}

TEST_F(MaterialTablesTest, LevelGroupsAndCombinationsAreFoundByTheirKeys) {
  WriteTable("MatLvGroup.csv", "groupId,lv,mats\n2,1,\n2,3,\n");
  WriteTable("MatCombine.csv", "id,target,mats,count,strategy,maxcount,shenbao\n5,1^1^2^1,,3,0,9,0\n");
  ASSERT_TRUE(LoadTable<GlobalMatLvGroupTable>("MatLvGroup.csv"));
  ASSERT_TRUE(LoadTable<GlobalMatCombineTable>("MatCombine.csv"));
  EXPECT_EQ(GlobalMatLvGroupTable::Instance().SeekData(2, 3)->lv, 3);
  // The group has rows for levels 1 and 3. Level 2 finds neither of them, as the key has to match
  // exactly.
  EXPECT_FALSE(GlobalMatLvGroupTable::Instance().SeekData(2, 2));
  // A combination is keyed by the text of its target cell, so this look-up compares text and does
  // not parse an item, unlike SeekByTarget.
  Ref<MatCombineDataStatic> combine = GlobalMatCombineTable::Instance().SeekData("1^1^2^1");
  ASSERT_TRUE(combine);
  EXPECT_EQ(combine->id, 5);
  EXPECT_EQ(combine->count, 3);
  EXPECT_EQ(combine->maxcount, 9);
}

}  // namespace
}  // namespace brevink
