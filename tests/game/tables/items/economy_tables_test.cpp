/*
 * Checks the tables for stamina refills, sell values, treasures, unit offers and alchemy targets.
 * Most tests load a short CSV file and compare what the look-ups return, including the row that
 * wins when several match and the null result when none does. Others read values that are computed
 * or parsed on first use and kept afterwards, so for these it matters whether the table was loaded
 * before the first call.
 */
#include "game/tables/items/economy_tables.hpp"

#include <gtest/gtest.h>

#include "../../items/item_text_parser.hpp"
#include "../table_fixture.hpp"

namespace brevink {
namespace {

// The material cells of alchemy targets need the item parser, so it is installed before a test
// body runs.
class EconomyTablesTest : public TableFixture {
 protected:
  EconomyTablesTest() { ItemTextParser::Install(); }
};

TEST_F(EconomyTablesTest, RefillsADayAreTheLargestKeyPlusOneComputedOnce) {
  WriteTable("BuyTiLi.csv", "buy_time,cost,get_tili\n1,10,60\n5,50,60\n2,20,60\n");
  ASSERT_TRUE(LoadTable<GlobalBuyTiLiTable>("BuyTiLi.csv"));
  GlobalBuyTiLiTable& table = GlobalBuyTiLiTable::Instance();
  // The largest buy_time is 5, although it is not in the last row, so the result is 5 + 1 = 6.
  EXPECT_EQ(table.MaxBuyTimes(), 6);
  // A recomputation would give 9 + 1 = 10. The table object keeps its first answer across a
  // reload, so the first call has to come after the data is loaded.
  WriteTable("BuyTiLi.csv", "buy_time,cost,get_tili\n9,10,60\n");
  ASSERT_TRUE(LoadTable<GlobalBuyTiLiTable>("BuyTiLi.csv"));
  EXPECT_EQ(table.MaxBuyTimes(), 6);  // kept, not recomputed
  EXPECT_EQ(GlobalBuyTiLiTable::MaxAutoGenerateTiLi(), 180);
  EXPECT_EQ(GlobalBuyTiLiTable::AutoGenerateInterval(), 480);
}

TEST_F(EconomyTablesTest, AnEmptyStaminaTableAllowsOneRefill) {
  // Without rows the largest key counts as 0, and 0 + 1 gives one refill.
  EXPECT_EQ(GlobalBuyTiLiTable::Instance().MaxBuyTimes(), 1);
}

TEST_F(EconomyTablesTest, ASellValueRowServesEveryTypeItListsAtItsLevel) {
  // The type cell "101|x||102" yields 101 and 102, skipping the letter and the empty piece. The
  // third row repeats type 101 at level 1 and is hidden by the first.
  WriteTable("Item_SellValue.csv",
             "item_type,level,value_base,value_quality_multi,value_plus_add\n"
             "101|x||102,1,10,2,1\n"
             "101,2,20,2,1\n"
             "101,1,99,2,1\n");
  ASSERT_TRUE(LoadTable<GlobalItemSellValueTable>("Item_SellValue.csv"));
  const GlobalItemSellValueTable& table = GlobalItemSellValueTable::Instance();
  Ref<ItemSellValueStatic> first = table.FindSellValue(static_cast<eItemType>(101), 1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->value_base, 10);  // the earlier of two rows
  EXPECT_EQ(first->ItemType().size(), 2u);
  // The same row object is returned for both types, not a copy per type.
  EXPECT_EQ(table.FindSellValue(static_cast<eItemType>(102), 1), first);
  EXPECT_EQ(table.FindSellValue(static_cast<eItemType>(101), 2)->value_base, 20);
  // Type 102 is listed at level 1 only, and there is no fallback to another level.
  EXPECT_FALSE(table.FindSellValue(static_cast<eItemType>(102), 2));
}

TEST_F(EconomyTablesTest, APropSellValueRangeIncludesBothEnds) {
  // The two ranges adjoin without overlapping: 20 still belongs to the first row and 21 is the
  // start of the second.
  WriteTable("Item_SellValue_daoju.csv", "item_type,level,uid_min,uid_max,value\n1,1,10,20,7\n1,1,21,30,8\n");
  ASSERT_TRUE(LoadTable<GlobalItemSellValueDaoJuTable>("Item_SellValue_daoju.csv"));
  const GlobalItemSellValueDaoJuTable& table = GlobalItemSellValueDaoJuTable::Instance();
  const eItemType type = static_cast<eItemType>(1);
  EXPECT_EQ(table.FindSellValue(type, 1, 10)->value, 7);
  EXPECT_EQ(table.FindSellValue(type, 1, 20)->value, 7);
  EXPECT_EQ(table.FindSellValue(type, 1, 21)->value, 8);
  EXPECT_FALSE(table.FindSellValue(type, 1, 9));
  // The unique id 15 lies inside a range, but the level and then the type differ, so neither call
  // finds a row.
  EXPECT_FALSE(table.FindSellValue(type, 2, 15));
  EXPECT_FALSE(table.FindSellValue(static_cast<eItemType>(2), 1, 15));
}

TEST_F(EconomyTablesTest, TreasuresAreFoundByTypeAndUnitOffersAreTheTablesOwnRows) {
  WriteTable("ShenBao.csv",
             "id,name,lvup_tip,cost,exp,desc,effect_desc,effect_data_base,effect_data_add,use_type\n"
             "2,PanYunLv,t,,10|20,d,e,5,1,0\n");
  WriteTable("ShopUnitInfo.csv", "asset_id,type,price,unit_id,skin_id,gongfas\n7,1,100,1001,0,\n");
  ASSERT_TRUE(LoadTable<GlobalShenBaoTable>("ShenBao.csv"));
  ASSERT_TRUE(LoadTable<GlobalShopUnitInfoTable>("ShopUnitInfo.csv"));
  EXPECT_EQ(GlobalShenBaoTable::Instance().SeekByType(eShenBaoType::PanYunLv)->name, "PanYunLv");
  // The file has a single treasure row, so any other type gives null.
  EXPECT_FALSE(GlobalShenBaoTable::Instance().SeekByType(eShenBaoType::WanMoTu));
  const GlobalShopUnitInfoTable& units = GlobalShopUnitInfoTable::Instance();
  // Compares addresses: the offers are the table's row container itself, so what holds for Rows()
  // holds for this reference too.
  EXPECT_EQ(&units.GetAllShopUnit(), &units.Rows());
}

TEST_F(EconomyTablesTest, AlchemyTargetsAreListedInFileOrderAndAnEmptyMaterialCellGivesNone) {
  WriteTable("LianDanTarget.csv", "id,name,icon_mat,mats,desc,grade\n5,B,b,,d,3\n2,A,a,,d,1\n");
  ASSERT_TRUE(LoadTable<GlobalLianDanTargetTable>("LianDanTarget.csv"));
  std::vector<Ref<LianDanTargetDataStatic>> all = GlobalLianDanTargetTable::Instance().GetAll();
  ASSERT_EQ(all.size(), 2u);
  // Id 5 comes before id 2 because the list follows the file and is not sorted by id.
  EXPECT_EQ(all[0]->id, 5);
  EXPECT_EQ(all[1]->id, 2);
  EXPECT_TRUE(all[0]->Mats().empty());
}

TEST_F(EconomyTablesTest, AlchemyMaterialsKeepTheItemsThatParse) {
  LianDanTargetDataStatic target;
  // The empty piece and "x" are skipped. In an item text the fourth part is the count, hence 3 for
  // the first item.
  target.mats = "501^1^2^3||x|17^1^4^1";
  const auto& mats = target.Mats();
  ASSERT_EQ(mats.size(), 2u);
  EXPECT_EQ(mats[0]->_count, 3);
  // The list is built once; a second call returns the same object.
  EXPECT_EQ(&target.Mats(), &mats);
}

}  // namespace
}  // namespace brevink
