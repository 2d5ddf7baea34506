// The unit tables: model paths, levels, natal-treasure groups, root materials, spirit-beast grades
// and pills.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/items/item_base.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/items/mat.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"

namespace brevink {
namespace {

class UnitTablesTest : public TableFixture {};

TEST_F(UnitTablesTest, ModelPathsAreFoundBySkinAndNamesInFileOrder) {
  WriteTable("Unit.csv",
             "id,name,model,type,village,dynamic_obj,position,rotation,talk,story\n"
             "1000,main_player,A,0,0,0,1|2|3,,,\n"
             "7,Elder,\"A|3#B|5#C|x#D\",1,2,0,,,hi,\n"
             "8,Elder,E,0,0,0,,,,\n");
  ASSERT_TRUE(LoadTable<GlobalUnit>("Unit.csv"));
  const GlobalUnit& units = GlobalUnit::Instance();
  Ref<UnitDataStatic> elder = units.SeekData(7);
  // The first piece, A, is the path for skin 0, and the later ones pair a skin number with a path.
  // Skin 5 gives C; skin 4 is not listed, so the path is empty and an error is logged.
  EXPECT_EQ(elder->GetFinalPath(0), "A");
  EXPECT_EQ(elder->GetFinalPath(5), "C");
  EXPECT_EQ(elder->GetFinalPath(4), "");
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "unit skin not found:4"));
  log.Clear();
  EXPECT_EQ(elder->GetName(), "Elder");
  EXPECT_EQ(elder->type, eNpcType::XiuXianZhe);
  EXPECT_EQ(units.SeekData(1000)->position, Vector3(1, 2, 3));
  // Two rows are named Elder, and the earlier one in the file is found. An unknown name gives 0,
  // so 0 cannot serve as a real unit's id here.
  EXPECT_EQ(units.FindUnitIdByName("Elder"), 7);
  EXPECT_EQ(units.FindUnitIdByName("Nobody"), 0);
  ASSERT_EQ(units.GetAllMapUnit().size(), 3u);
  // File order is 1000, 7, 8. Sorted by id, the last would be 1000 instead.
  EXPECT_EQ(units.GetAllMapUnit()[2]->id, 8);
}

TEST_F(UnitTablesTest, TheHighestLevelIsOneAboveTheLastCost) {
  ASSERT_TRUE(LoadTable<GlobalUnitLvUpTable>("Unit_LvUp.csv"));  // missing: the hook still runs
  // With no costs the highest paid level is 0, which makes 1 the highest reachable level.
  EXPECT_EQ(GlobalUnitLvUpTable::Instance().MaxUnitLevel(), 1);
  log.Clear();
  WriteTable("Unit_LvUp.csv", "lv,cost_gold,cost_items\n1,10,\n99,500,\n7,30,\n");
  ASSERT_TRUE(LoadTable<GlobalUnitLvUpTable>("Unit_LvUp.csv"));
  // The rows are out of order, so the largest level counts and not the last row: 99 + 1 = 100.
  EXPECT_EQ(GlobalUnitLvUpTable::Instance().MaxUnitLevel(), 100);
  EXPECT_TRUE(GlobalUnitLvUpTable::Instance().SeekData(1)->CostItems().Empty());
}

TEST_F(UnitTablesTest, NatalTreasureGroupsSkipWhatDoesNotReadAndShowPercentages) {
  WriteTable("BenMingAttr.csv", "id,name,effect,is_percent\n1014,Bell,Shield {0},1\n1001,Jin,Jin +{0},0\n");
  WriteTable("BenMing.csv", "id,name,attr_groups\n0,none,\n5,Sword,\"a^1014:1250&x&1001:3|b|c^1014:1200\"\n");
  // The attribute rows supply the texts and the percent flag that the treasure's groups are shown
  // with.
  ASSERT_TRUE(LoadTable<GlobalBenMingAttrTable>("BenMingAttr.csv"));
  ASSERT_TRUE(LoadTable<GlobalBenMingTable>("BenMing.csv"));
  const GlobalBenMingTable& table = GlobalBenMingTable::Instance();
  Ref<BenMingDataStatic> sword = table.SeekData(5);
  const auto& groups = sword->AttrGroups();
  // Group b has no caret and is skipped, so c takes index 1. Within group a, x has no value and is
  // skipped too.
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1]->_name, "c");
  ASSERT_EQ(groups[0]->_attrs.size(), 2u);
  // Percent kinds are stored in hundredths of a percent: 1250 shows as 12.5 and 1200 as 12,
  // without trailing zeros. The argument decides whether the sign is added.
  EXPECT_EQ(groups[0]->_attrs[0]->GetValueStr(false), "12.5");
  EXPECT_EQ(groups[0]->_attrs[0]->GetValueStr(true), "12.5%");
  EXPECT_EQ(groups[1]->_attrs[0]->GetValueStr(true), "12%");
  // Descriptions are joined by a blank line, and the percent sign is left off.
  EXPECT_EQ(groups[0]->GetDescription(), "Shield 12.5\n\nJin +3");
  EXPECT_EQ(groups[0]->_attrs[1]->GetName(true), "Jin:Jin +3");
  EXPECT_EQ(BenMingAttr::Load("1067:4")->GetDetail(), "");  // a kind without a row
  std::vector<Ref<BenMingAttr>> bells = {BenMingAttr::Load("1014:3"), BenMingAttr::Load("1014:4")};
  // Entries of the same kind are added, 3 + 4 = 7. The list is passed by pointer, and null counts
  // as an empty list.
  EXPECT_EQ(BenMingAttr::SumValue(&bells, eBenMingAttrType::JinZhongHuShen), 7);
  EXPECT_EQ(BenMingAttr::SumValue(nullptr, eBenMingAttrType::JinZhongHuShen), 0);
  // An unknown id returns the shared empty treasure and not null.
  EXPECT_EQ(table.GetBenMingOrEmpty(77), table.GetEmpty());
  EXPECT_FALSE(table.GetEmpty()->GetIcon());
}

TEST_F(UnitTablesTest, RootMaterialsStepByTheGapAndStopAtTheLast) {
  WriteTable("LingGen_LvUp.csv", "lg_type,lv_gap,use_mat\n1,5,A|B|C\n2,0,A|B\n");
  ASSERT_TRUE(LoadTable<GlobalLingGenLvUpTable>("LingGen_LvUp.csv"));
  Ref<LingGenLvUpDataStatic> gap_five = GlobalLingGenLvUpTable::Instance().SeekData(1);
  // The index is the value divided by the gap: 4 / 5 gives 0 and 5 / 5 gives 1. For 40 it would be
  // 8, which is held at the last material, and a negative value is held at the first.
  EXPECT_EQ(gap_five->GetLingGenLvUpMat(4), "A");
  EXPECT_EQ(gap_five->GetLingGenLvUpMat(5), "B");
  EXPECT_EQ(gap_five->GetLingGenLvUpMat(40), "C");
  EXPECT_EQ(gap_five->GetLingGenLvUpMat(-7), "A");
  // A gap of 0 cannot be divided by; such a row stays at its first material.
  EXPECT_EQ(GlobalLingGenLvUpTable::Instance().SeekData(2)->GetLingGenLvUpMat(9), "A");
}

// No fixture is needed, as these functions read no table. The rate is rounded down to the nearest
// half, so 1.4 gives Grade100, and the way back from a grade gives its lower bound.
TEST(LingShouGradeTest, GradesStepByHalvesOfTheRate) {
  EXPECT_EQ(LingShouAttrDataStatic::GetQiHeGradeFromRate(0.49f), eLingShouAttrQiHeGrade::Grade0);
  EXPECT_EQ(LingShouAttrDataStatic::GetQiHeGradeFromRate(0.5f), eLingShouAttrQiHeGrade::Grade50);
  EXPECT_EQ(LingShouAttrDataStatic::GetQiHeGradeFromRate(1.4f), eLingShouAttrQiHeGrade::Grade100);
  EXPECT_EQ(LingShouAttrDataStatic::GetQiHeGradeFromRate(2.0f), eLingShouAttrQiHeGrade::Grade200);
  EXPECT_EQ(LingShouAttrDataStatic::GetQiHeRateFromGrade(eLingShouAttrQiHeGrade::Grade50), 0.5f);
  EXPECT_EQ(LingShouAttrDataStatic::GetQiHeRateFromGrade(eLingShouAttrQiHeGrade::Grade150), 1.5f);
  LingShouAttrDataStatic percent;
  percent.is_percent = true;
  EXPECT_EQ(percent.GetValueStr(1250), "12.5%");
  EXPECT_EQ(LingShouAttrDataStatic().GetValueStr(1250), "1250");
  // Without a beast to measure, the required value is 0.
  EXPECT_EQ(percent.CalculateRequireValue({}), 0);
}

TEST_F(UnitTablesTest, PillsSortByIdAndDescribeTheirGain) {
  WriteTable("DanYao.csv",
             "danyao_id,require_lv,show_type,max_use_count,danyao_mat,add_attr\n"
             "3,30,1,5,,11^500\n1,0,0,1,,1^500\n2,0,0,1,,1^2^3\n");
  WriteTable("DanYaoAttr.csv", "id,description,title,value,is_percent\n11,HP +{0}%,,,1\n1,HP +{0},,,0\n");
  ASSERT_TRUE(LoadTable<GlobalDanYaoTable>("DanYao.csv"));
  ASSERT_TRUE(LoadTable<GlobalDanYaoAttrTable>("DanYaoAttr.csv"));
  std::vector<Ref<DanYaoDataStatic>> pills = GlobalDanYaoTable::Instance().GetAll();
  ASSERT_EQ(pills.size(), 3u);
  // The file lists 3, 1, 2, while GetAll returns them by id.
  EXPECT_EQ(pills[0]->danyao_id, 1);
  EXPECT_EQ(pills[2]->danyao_id, 3);
  EXPECT_EQ(pills[2]->show_type, eUseDanYaoShowType::VisibleWhenHaveOrUsed);
  // The attribute's percent flag divides 500 by 100; the sign itself comes from the description
  // text. The same 500 under the plain kind stays 500.
  EXPECT_EQ(pills[2]->AddAttr()->GetDescription(), "HP +5%");
  EXPECT_EQ(pills[0]->AddAttr()->GetDescription(), "HP +500");
  // The gain must have exactly two parts. 1^2^3 has three, so the pill remains in the table but
  // has no gain.
  EXPECT_FALSE(pills[1]->AddAttr());
  EXPECT_EQ(DanYaoAttr::GetDescription(eDanYaoAttrType::JiQi, 5), "");
  EXPECT_EQ(GlobalDanYaoAttrTable::Instance().GetAll()[0]->id, eDanYaoAttrType::Hp);
}

TEST_F(UnitTablesTest, APillsMaterialIsReadUntilItParsesAndThenKept) {
  // Material texts are read through the item parser, so it is installed before the first DanYaoMat
  // call.
  ItemTextParser::Install();
  WriteTable("DanYao.csv",
             "danyao_id,require_lv,show_type,max_use_count,danyao_mat,add_attr\n1,0,0,1,601^1^7^1,1^5\n"
             "2,0,0,1,bad,1^5\n");
  ASSERT_TRUE(LoadTable<GlobalDanYaoTable>("DanYao.csv"));
  Ref<DanYaoDataStatic> pill = GlobalDanYaoTable::Instance().SeekData(1);
  ASSERT_TRUE(pill->DanYaoMat());
  EXPECT_EQ(pill->DanYaoMat(), pill->DanYaoMat());  // one material for every caller
  // A material that does not parse gives null, and its row stays loaded.
  EXPECT_FALSE(GlobalDanYaoTable::Instance().SeekData(2)->DanYaoMat());
}

}  // namespace
}  // namespace brevink
