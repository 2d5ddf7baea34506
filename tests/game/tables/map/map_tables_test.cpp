/*
 * Writes a few CSV rows per test, loads them into the map tables and checks what the getters make
 * of the cells. WriteTable puts the text down, LoadTable fills the table's singleton, and the
 * asserts read it through Instance(). Many cases use irregular cells, because the tables differ in
 * whether a bad piece becomes zero or is dropped.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "game/items/fulu_property.hpp"
#include "game/items/item_base.hpp"
#include "game/items/item_text_parser.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/map/map_place_tables.hpp"
#include "game/tables/map/quick_transport_tables.hpp"
#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

// Some cells hold items, which need a parser, so it is installed before a test body runs. The
// destructor sets the DataParse instance to null so that later tests start without one.
class MapTablesTest : public TableFixture {
 protected:
  MapTablesTest() { ItemTextParser::Install(); }
  ~MapTablesTest() override { DataParse::SetInstance(nullptr); }
};

TEST_F(MapTablesTest, AreaTipsReadTheirAssetsPositionAndRadius) {
  WriteTable("MapAreaTip.csv",
             "id,title,asset_ids,position,radius\n"
             "1,Lake,3|x||4,1.5|0|-2,12.5\n"
             "2,Hill,,1|2,3\n");
  ASSERT_TRUE(LoadTable<GlobalMapAreaTipTable>("MapAreaTip.csv"));
  std::vector<Ref<MapAreaTipDataStatic>> tips = GlobalMapAreaTipTable::Instance().GetAllTips();
  ASSERT_EQ(tips.size(), 2u);
  // A bad or empty piece keeps its place as 0, so "3|x||4" gives four ids. A wholly empty cell, as
  // in row 2, gives none.
  EXPECT_EQ(tips[0]->AssetIds(), (std::vector<int32_t>{3, 0, 0, 4}));
  EXPECT_EQ(tips[0]->position, Vector3(1.5f, 0, -2));
  // Doubling 12.5 allows an exact integer compare that still shows the fraction; a radius cut to
  // 12 would give 24.
  EXPECT_EQ(static_cast<int32_t>(2 * tips[0]->radius), 25);
  EXPECT_EQ(tips[1]->position, Vector3(0, 0, 0));  // two parts give the zero vector
  EXPECT_TRUE(tips[1]->AssetIds().empty());
}

TEST_F(MapTablesTest, AnObstacleUnlocksWithItsItemOrWithNone) {
  WriteTable("MapObstacle.csv",
             "id,name,block_talk,remove_talk,unlock_item,\n"
             "7,Gate,stop,open,1^1^3^1,\n"
             "8,Rock,stop,,,\n");
  ASSERT_TRUE(LoadTable<GlobalMapObstacleTable>("MapObstacle.csv"));
  Ref<ItemBase> key = GlobalMapObstacleTable::Instance().SeekData(7)->UnlockItem();
  ASSERT_TRUE(key);
  EXPECT_EQ(key->_uni_id, 3);
  // Asking again must give the same item, so the parsed object is kept.
  EXPECT_EQ(GlobalMapObstacleTable::Instance().SeekData(7)->UnlockItem(), key);
  EXPECT_FALSE(GlobalMapObstacleTable::Instance().SeekData(8)->UnlockItem());
}

TEST_F(MapTablesTest, DungeonChestsComeLowestLevelFirst) {
  WriteTable("FuBen.csv",
             "chest_id,fuben_id,level,reward,cost,title,tip,unlock,pre_quest_id,priority\n"
             "11,5,3,,10,c,,0,0,0\n"
             "12,5,1,,10,a,,20,0,0\n"
             "13,6,1,,10,x,,9,0,0\n"
             "14,5,2,,10,b,,0,0,0\n");
  ASSERT_TRUE(LoadTable<GlobalFuBenTable>("FuBen.csv"));
  std::vector<int32_t> chests;
  for (const auto& row : GlobalFuBenTable::Instance().GetDataByFuBenId(5)) chests.push_back(row->chest_id);
  // The file has levels 3, 1 and 2 for dungeon 5, so this order comes from sorting by level. Chest
  // 13 belongs to dungeon 6 and must not appear.
  EXPECT_EQ(chests, (std::vector<int32_t>{12, 14, 11}));
  EXPECT_EQ(GlobalFuBenTable::Instance().GetDataByFuBenId(5).front()->unlock, 20);
  EXPECT_TRUE(GlobalFuBenTable::Instance().GetDataByFuBenId(99).empty());
}

TEST_F(MapTablesTest, IllusionRealmLevelsHaveHolesAndTheirMapStates) {
  WriteTable("HuanQingMiJing.csv", "id,base_lv,boss_lv,attr\n1,10,12,3:2|bad|4:1:2\n2,20,22,\n4,40,42,\n");
  ASSERT_TRUE(LoadTable<GlobalHuanQingMiJingTable>("HuanQingMiJing.csv"));
  GlobalHuanQingMiJingTable& table = GlobalHuanQingMiJingTable::Instance();
  EXPECT_EQ(table.MaxLevel(), 4);
  std::vector<Ref<HuanQingMiJingLevelDataStatic>> levels = table.GetAllLevels();
  // There is one slot for each number up to the highest id, with id n at index n - 1. Id 3 has no
  // row, so its slot is null.
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[0]->id, 1);
  EXPECT_EQ(levels[1]->id, 2);
  EXPECT_FALSE(levels[2]);
  EXPECT_EQ(levels[3]->id, 4);
  const std::vector<Ref<FuLuProperty>>& attr = levels[0]->Attr();
  // The piece "bad" is dropped without leaving a slot, so entry 1 comes from "4:1:2": level 1 and
  // target 2.
  ASSERT_EQ(attr.size(), 2u);
  EXPECT_EQ(attr[1]->_level, 1);
  EXPECT_EQ(static_cast<int32_t>(attr[1]->_target), 2);
  EXPECT_TRUE(levels[1]->Attr().empty());
}

TEST_F(MapTablesTest, AnEmptyIllusionRealmHasTheSmallestMaxLevelAndNoLevels) {
  WriteTable("HuanQingMiJing.csv", "id,base_lv,boss_lv,attr\n");
  ASSERT_TRUE(LoadTable<GlobalHuanQingMiJingTable>("HuanQingMiJing.csv"));
  // With no rows the maximum is the lowest int32_t value, so it cannot serve as a count; the level
  // list must come out empty all the same.
  EXPECT_EQ(GlobalHuanQingMiJingTable::Instance().MaxLevel(), std::numeric_limits<int32_t>::min());
  EXPECT_TRUE(GlobalHuanQingMiJingTable::Instance().GetAllLevels().empty());
}

TEST_F(MapTablesTest, TrainingHallChestsMapToTheLastHallListingThem) {
  WriteTable("LianGongDian.csv",
             "id,name,talk_unit_model,talk,chest_ids,cost\n"
             "1,East,,,31|x|32,1^1^2^3\n"
             "2,West,,,32|33,\n");
  ASSERT_TRUE(LoadTable<GlobalLianGongDianTable>("LianGongDian.csv"));
  GlobalLianGongDianTable& table = GlobalLianGongDianTable::Instance();
  EXPECT_EQ(table.SeekData(1)->ChestIds(), (std::vector<int32_t>{31, 32}));
  EXPECT_EQ(table.FindLianGongDianByChestId(31)->id, 1);
  // Both halls list chest 32. The later row wins the lookup, though hall 1 still has the chest in
  // its own ChestIds().
  EXPECT_EQ(table.FindLianGongDianByChestId(32)->id, 2);
  EXPECT_TRUE(table.ContainsChestId(33));
  EXPECT_FALSE(table.ContainsChestId(34));
  EXPECT_FALSE(table.FindLianGongDianByChestId(34));
  EXPECT_EQ(table.SeekData(1)->Cost()->_count, 3);
  EXPECT_FALSE(table.SeekData(2)->Cost());
}

TEST_F(MapTablesTest, QuickTransportsListInFileOrder) {
  WriteTable("MenPaiQuickTransport.csv",
             "id,description,quest_ids,liangongtai_id,priority\n9,Peak,4|a|,2,1\n3,Vale,,1,2\n");
  WriteTable("VillageQuickTransport.csv", "id,description,priority,pre_quest_id\n5,Ford,1,100\n");
  WriteTable("MiJingQuickTransport.csv", "map_id,name,description,pre_quest_id\n70,Cave,dark,101\n");
  ASSERT_TRUE(LoadTable<GlobalMenPaiQuickTransportTable>("MenPaiQuickTransport.csv"));
  ASSERT_TRUE(LoadTable<GlobalVillageQuickTransportTable>("VillageQuickTransport.csv"));
  ASSERT_TRUE(LoadTable<GlobalMiJingQuickTransportTable>("MiJingQuickTransport.csv"));
  std::vector<Ref<MenPaiQuickTransportDataStatic>> sects = GlobalMenPaiQuickTransportTable::Instance().GetAll();
  ASSERT_EQ(sects.size(), 2u);
  EXPECT_EQ(sects[0]->id, 9);
  // The trailing separator adds one more empty piece, so "4|a|" has three entries, the last two 0.
  EXPECT_EQ(sects[0]->QuestIds(), (std::vector<int32_t>{4, 0, 0}));
  EXPECT_EQ(GlobalVillageQuickTransportTable::Instance().GetAll().at(0)->pre_quest_id, 100);
  EXPECT_EQ(GlobalMiJingQuickTransportTable::Instance().SeekData(70)->name, "Cave");
}

}  // namespace
}  // namespace brevink
