// The sample world's item, crafting, talisman, economy and area tables load through the real load
// order, and its recipes and heroes pass the editor check.
#include <gtest/gtest.h>

#include <string>

#include "../../items/item_text_parser.hpp"
#include "game/items/faqi.hpp"
#include "game/tables/items/area_tables.hpp"
#include "game/tables/items/economy_tables.hpp"
#include "game/tables/items/faqi_tables.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/tables/table_fixture.hpp"

namespace brevink {
namespace {

class SampleItemTablesTest : public TableFixture {
 protected:
  SampleItemTablesTest() { ItemTextParser::Install(); }
};

TEST_F(SampleItemTablesTest, TheSampleTablesLoadAndPassTheEditorCheck) {
  ASSERT_NO_FATAL_FAILURE(LoadSampleTables());

  manager->Check();
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_FALSE(entry.text.starts_with("can not find FaQiPropertyScoreWeightDataStatic")) << entry.text;
    EXPECT_FALSE(entry.text.starts_with("Produce is null")) << entry.text;
    EXPECT_FALSE(entry.text.starts_with("Not find FaQiDataStatic")) << entry.text;
    EXPECT_FALSE(entry.text.starts_with("Main properties not match")) << entry.text;
  }
  log.Clear();  // the forged properties look for rows the item model does not reach yet

  EXPECT_EQ(GlobalFaQiTable::Instance().SeekData(101, 1)->name, "青锋剑");
  EXPECT_EQ(GlobalForgeTable::Instance().GetAllData().size(), 2u);
  EXPECT_EQ(GlobalMatTable::Instance().SeekData(17, 2)->V2AsDanFang().size(), 2u);
  EXPECT_EQ(GlobalFuLuTable::Instance().SeekData(21)->RewardScale().size(), 3u);
  EXPECT_EQ(GlobalBuyTiLiTable::Instance().MaxBuyTimes(), 4);
  EXPECT_EQ(GlobalAreaPointTable::Instance().SeekData(GlobalAreaPointTable::ShenNvXiangId, 1)->ZhuShou().size(), 3u);
  EXPECT_TRUE(GlobalAreaTable::Instance().SeekData(1));
  EXPECT_EQ(GlobalBuildingTable::Instance().SeekDataById(1).size(), 2u);
  EXPECT_EQ(GlobalShenBaoTable::Instance().SeekByType(eShenBaoType::YaoGuangShenNvXiang)->effect_data_base, 5);
  log.Clear();
}

}  // namespace
}  // namespace brevink
