// The sample world's tables of units, techniques and battle load through the real load order.
#include <gtest/gtest.h>

#include <string>

#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/danyao_table.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/tables/units/lingshou_table.hpp"
#include "game/tables/units/unit_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "platform/base/text.hpp"

namespace brevink {
namespace {

class SampleTablesTest : public TableFixture {};

TEST_F(SampleTablesTest, EveryUnitAndBattleTableOfTheSampleWorldLoadsCleanly) {
  // A fatal assertion inside a helper only leaves that helper. The macro ends the test here as
  // well, so the lookups below do not run on tables that failed to load.
  ASSERT_NO_FATAL_FAILURE(LoadSampleTables());

  Ref<CharacterDataStatic> player = GlobalCharacterTable::Instance().SeekData(1000);
  ASSERT_TRUE(player);
  ASSERT_TRUE(player->benming);
  // The main player's treasure has the same id as the unit, so the sample BenMing table must
  // contain row 1000.
  EXPECT_EQ(player->benming->id, 1000);
  EXPECT_EQ(player->GetLingGenFromBenMing(2).size(), 5u);
  // Template and skill table are filled separately. These three lookups check that each first
  // starting technique has a row to refer to.
  EXPECT_TRUE(GlobalGongFaTable::Instance().SeekData(player->gongfa[0]->_type));
  EXPECT_TRUE(GlobalGongFaTable::Instance().SeekData(player->beidong[0]->_type));
  EXPECT_TRUE(GlobalGongFaTable::Instance().SeekData(player->jueji[0]->_type));
  EXPECT_EQ(GlobalUnit::Instance().SeekData(1000)->name, "main_player");
  EXPECT_EQ(GlobalUnitLvUpTable::Instance().MaxUnitLevel(), 60);
  // Follows the enemy's skill ids into the enemy skill table; a failure prints the id that has no
  // row.
  for (int32_t skill : GlobalEnemyTable::Instance().SeekData(50001)->Skill()) {
    EXPECT_TRUE(GlobalEnemySkillTable::Instance().SeekData(skill)) << skill;
  }
  EXPECT_EQ(Split(GlobalZhenFa::Instance().SeekData(1)->slot_info, ',').size(), 3u);  // quoted, commas and all
  EXPECT_EQ(GlobalWuXingXiangKeTable::Instance().GetKeZhiWuXing(eUnitWuXingType::Mu), eDamageType::Jin);
  EXPECT_EQ(GlobalDanYaoTable::Instance().GetAll().size(), 2u);
  // Two attributes looked up by enum value, which only succeeds if the ids in the sample file
  // match the enumerators.
  EXPECT_TRUE(GlobalLingShouAttrTable::Instance().SeekData(eLingShouAttr::ZaoYiPercent));
  EXPECT_TRUE(GlobalLingShouAttrTable::Instance().SeekData(eLingShouAttr::ZaoYiPerTuLingGen));
  EXPECT_FALSE(GlobalXinFaTable::Instance().SeekData(6001)->Attr().empty());
  EXPECT_EQ(GlobalGongFaTiXi::Instance().SeekData(1)->TeZhiList().size(), 3u);
}

}  // namespace
}  // namespace brevink
