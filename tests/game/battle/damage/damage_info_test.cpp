/*
 * Covers the records that carry damage and healing through a battle: how a DamageInfo merges the
 * states it will put on a target, what its clone shares, and how a HealInfo gets its value.
 * Durations and default use counts come from the State table, so SetUp first loads two rows with
 * different merge modes.
 */
#include "game/battle/damage/damage_info.hpp"

#include <gtest/gtest.h>

#include "game/battle/states/state_data.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"

namespace brevink {
namespace {

class DamageInfoTest : public TableFixture {
 protected:
  void SetUp() override {
    // RanShao: interval 2, override if shorter; LiuXue: interval 1, override if longer; default uses 3.
    WriteTable("State.csv",
               "id,name,desc,effect,interval,duration_update_mode,value_update_mode,use_time_reduce_mode,"
               "max_use_times,default_use_times,is_show_icon,icon,is_auto_charge\n"
               "1,Burn,,,2,2,3,1,5,3,0,,0\n2,Bleed,,,1,1,0,1,5,2,0,,0\n");
    ASSERT_TRUE(LoadTable<GlobalStateTable>("State.csv"));
  }
};

TEST_F(DamageInfoTest, AddingOneStateTwiceMergesChanceValueUseTimesAndDurationByMode) {
  DamageInfo info;
  // The row's interval is the base of the duration: 2 + 0 = 2 here, then 2 − 1.5 = 0.5 from the
  // second call. Chances add up to 5000, the larger use count of 4 is kept, and the value stays at
  // 100.
  info.AddState(eStateType::RanShao, 3000, 0, 100, 1);
  info.AddState(eStateType::RanShao, 2000, -1.5f, 50, 4);
  ASSERT_EQ(info._add_states->size(), 1u);
  Ref<AddStateInfo> burn = info.FindAddStateInfo(eStateType::RanShao);
  EXPECT_EQ(burn->_chance, 5000);
  EXPECT_EQ(burn->_value, 100);
  EXPECT_EQ(burn->_use_time, 4);
  EXPECT_FLOAT_EQ(burn->_duration, 0.5f);  // the shorter wins

  info.AddState(eStateType::LiuXue, 100, -5, 1, 1);  // interval + offset below 0 gives 0
  EXPECT_FLOAT_EQ(info.FindAddStateInfo(eStateType::LiuXue)->_duration, 0.0f);
  info.AddState(eStateType::LiuXue, 100, 1, 1, 1);
  EXPECT_FLOAT_EQ(info.FindAddStateInfo(eStateType::LiuXue)->_duration, 2.0f);  // the longer wins
  EXPECT_FALSE(info.FindAddStateInfo(eStateType::YunXuan));
}

TEST_F(DamageInfoTest, BurnLikeStatesTakeHalfTheBaseAndTheDefaultUseTimes) {
  DamageInfo info;
  // Half of 1001 truncates to 500, 10 is added, and the rate of 10000 doubles that to 1020. No use
  // count is passed, so the row's 3 is taken.
  info.AddStateLikeRanShao(eStateType::RanShao, 10000, 1001, 10, 10000);
  Ref<AddStateInfo> burn = info.FindAddStateInfo(eStateType::RanShao);
  EXPECT_EQ(burn->_value, 1020);
  EXPECT_EQ(burn->_use_time, 3);
  EXPECT_EQ(StateData::GetDefaultUseTimes(eStateType::YunXuan), 1);  // no row
}

TEST_F(DamageInfoTest, ACloneCopiesItsComponentsButSharesItsStatesAndTriggers) {
  auto info = MakeRef<DamageInfo>();
  auto damage = MakeRef<Damage>();
  damage->_value = 7;
  info->_damage.push_back(damage);
  info->_tags = {eDamageInfoTag::Direct};
  info->AddState(eStateType::RanShao, 1, 0, 1, 1);
  info->_trigger_state_after_damage_times = MakeRef<std::map<eStateType, int32_t>>();
  Ref<DamageInfo> copy = info->Clone().As<DamageInfo>();
  ASSERT_TRUE(copy);
  EXPECT_NE(copy->_damage[0].Get(), damage.Get());
  EXPECT_EQ(copy->_damage[0]->_value, 7);
  copy->_damage[0]->_resist = 50;
  EXPECT_EQ(damage->_resist, 0);
  // Both records point to one state list, so a state added through the clone would show up in the
  // original too.
  EXPECT_EQ(copy->_add_states.Get(), info->_add_states.Get());
  EXPECT_EQ(copy->_trigger_state_after_damage_times.Get(), info->_trigger_state_after_damage_times.Get());
  EXPECT_TRUE(copy->ContainsTag(eDamageInfoTag::Direct));
  EXPECT_FALSE(copy->ContainsTag(eDamageInfoTag::Period));
}

TEST_F(DamageInfoTest, HealRecordsComputeAndApplyTheirValue) {
  HealInfo heal;
  heal.SetValue(int64_t{50000}, 1000, 0);
  EXPECT_EQ(heal._value, 5000);
  // Without a third argument the rate is a bonus on the whole: 2000 × 1.25 = 2500, which replaces
  // the earlier 5000.
  heal.SetValue(int64_t{2000}, 2500);
  EXPECT_EQ(heal._value, 2500);
  EXPECT_EQ(heal.CalculateTotalValue(), 2500);
  EXPECT_EQ(heal._total_value, 2500);
  EXPECT_FLOAT_EQ(heal._damage_scale_factor, 1.0f);
}

}  // namespace
}  // namespace brevink
