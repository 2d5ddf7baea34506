// The battle tables: enemy cells, the element counters, and state and formation names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"

namespace brevink {
namespace {

class BattleTablesTest : public TableFixture {};

TEST_F(BattleTablesTest, EnemyCellsReadTheirListsAndKeepZeroForBadNumbers) {
  WriteTable("Enemy.csv",
             "id,name,model,type,skill,skill_cast_sequence,body_wuxing,linggen,gongfa_xiuwei,tipo,qigan,"
             "extra_property,force_lv\n"
             "50001,Wolf,wolf,1,101|x|102,,100,,,,,\"0:500|bad|14:30\",25\n");
  ASSERT_TRUE(LoadTable<GlobalEnemyTable>("Enemy.csv"));
  Ref<EnemyDataStatic> wolf = GlobalEnemyTable::Instance().SeekData(50001);
  // A skill that is no number keeps its place as 0, so the positions of the others do not shift.
  EXPECT_EQ(wolf->Skill(), (std::vector<int32_t>{101, 0, 102}));
  EXPECT_TRUE(wolf->SkillCastSequence().empty());
  // Here the piece without a colon is dropped instead of zeroed: of three pieces two remain, and
  // index 1 is 14:30.
  ASSERT_EQ(wolf->ExtraProperty().size(), 2u);
  EXPECT_EQ(wolf->ExtraProperty()[1]->_value, 30);
  // The body_wuxing cell holds 100, the value that reads as HunYuan.
  EXPECT_EQ(wolf->body_wuxing, eUnitWuXingType::HunYuan);
  EXPECT_EQ(wolf->force_lv, 25);
  EXPECT_EQ(EnemyDataStatic::GetXiuWeiNameByLevel(12), "12ui_ji");
}

TEST_F(BattleTablesTest, ElementCountersAnswerForMissingPairsAndTakeTheFirstCounter) {
  WriteTable("WuXingXiangKe.csv",
             "damage_wuxing,defender_wuxing,damage_factor,is_kezhi,is_be_kezhi\n"
             "1,2,1.5,1,0\n3,2,1.25,1,0\n4,1,0.75,0,1\n");
  ASSERT_TRUE(LoadTable<GlobalWuXingXiangKeTable>("WuXingXiangKe.csv"));
  const GlobalWuXingXiangKeTable& table = GlobalWuXingXiangKeTable::Instance();
  EXPECT_EQ(table.GetDamageFactor(eDamageType::Jin, eUnitWuXingType::Mu), 1.5f);
  // A pair without a row has a neutral factor of 1, so damage multiplied by it stays unchanged.
  EXPECT_EQ(table.GetDamageFactor(eDamageType::Tu, eUnitWuXingType::HunYuan), 1.0f);
  // The two flags come from separate columns: row 4,1 has is_kezhi 0 and is_be_kezhi 1, so only
  // one of the two questions is answered with yes.
  EXPECT_TRUE(table.IsBeKeZhi(eDamageType::Huo, eUnitWuXingType::Jin));
  EXPECT_FALSE(table.IsKeZhi(eDamageType::Huo, eUnitWuXingType::Jin));
  // Rows 1,2 and 3,2 both counter Mu. The earlier one in the file wins, which gives Jin, while the
  // later one can still be found by its own pair below.
  EXPECT_EQ(table.GetKeZhiWuXing(eUnitWuXingType::Mu), eDamageType::Jin);
  EXPECT_EQ(table.GetKeZhiWuXing(eUnitWuXingType::Tu), eDamageType::None);
  ASSERT_TRUE(table.SeekData(eDamageType::Shui, eUnitWuXingType::Mu));
  EXPECT_EQ(table.SeekData(eDamageType::Shui, eUnitWuXingType::Mu)->damage_factor, 1.25f);
}

TEST_F(BattleTablesTest, StateAndFormationNamesAreEmptyWithoutARow) {
  WriteTable("State.csv",
             "id,name,desc,effect,interval,duration_update_mode,value_update_mode,use_time_reduce_mode,max_use_times,"
             "default_use_times,is_show_icon,icon,is_auto_charge\n1,Burn,,fire,0.5,1,3,2,5,1,1,burn,0\n");
  ASSERT_TRUE(LoadTable<GlobalStateTable>("State.csv"));
  EXPECT_EQ(GlobalStateTable::Instance().GetName(eStateType::RanShao), "Burn");
  // RanShao is row 1, the only one written, so WuDi has no name to give. An empty string comes
  // back and callers need no null check.
  EXPECT_EQ(GlobalStateTable::Instance().GetName(eStateType::WuDi), "");
  Ref<StateStatic> burn = GlobalStateTable::Instance().SeekData(eStateType::RanShao);
  EXPECT_EQ(burn->interval, 0.5f);
  EXPECT_EQ(burn->value_update_mode, eStateValueUpdateMode::Add);
  // The formation table is not loaded in this test, and asking it for a name still gives an empty
  // string.
  EXPECT_EQ(GlobalZhenFa::Instance().GetNameByType(1), "");
}

}  // namespace
}  // namespace brevink
