// States that charge over time and spend their uses: charging up to the cap, the low-mana trigger, triggers
// from outside and uses spent by other effects.
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/battle_state_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"

namespace brevink {
namespace {

class StateChargePathsTest : public TableFixture {
 protected:
  void SetUp() override {
    // Low-mana guard: charges one use every 2 s up to 2, spends one a trigger, recovers half the mana.
    // Last stand: three uses at most, one spent a trigger. Burn: spends one use a trigger, every second.
    WriteTable("State.csv",
               "id,name,desc,effect,interval,duration_update_mode,value_update_mode,use_time_reduce_mode,"
               "max_use_times,default_use_times,is_show_icon,icon,is_auto_charge\n"
               "508,Guard,,,2,0,0,1,2,0,0,,1\n509,LastStand,,,0,0,0,1,3,1,0,,0\n1,Burn,,,1,0,0,1,5,1,0,,0\n");
    ASSERT_TRUE(LoadTable<GlobalStateTable>("State.csv"));
    battle = engine.CreateObject("battle")->AddComponent<BattleManager>();
    battle->SetEnabled(false);
    MyPlayerPrefs::GlobalInstance().SetInt("battle_damage_show", 0);
    hero = engine.CreateObject("hero")->AddComponent<UnitBattleControl>();
    hero->_unit_state = MakeRef<UnitState>();
    hero->_unit_state->_hp = hero->_unit_state->_hp_max = 1000;
    hero->_unit_state->_mp = hero->_unit_state->_mp_max = 100;
    hero->_in_global_map = false;
    hero->SetPlayerSide(true);
    hud = engine.CreateObject("hud")->AddComponent<UnitHudInfoControl>();
    hero->_battle_unit_hud = hud;
    battle->_hero_list.push_back(hero);
  }

  void Add(eStateType type, int32_t use_time, float duration, int64_t value = 0) {
    auto state = MakeRef<StateData>();
    state->_type = type;
    state->_use_time = use_time;
    state->_duration = duration;
    state->_value = value;
    hud->AddState(hero, state, nullptr);
  }

  Handle<BattleManager> battle;
  Handle<UnitBattleControl> hero;
  Handle<UnitHudInfoControl> hud;
};

TEST_F(StateChargePathsTest, AChargingStateGainsAUseEachIntervalUpToItsCapAndStays) {
  Add(eStateType::RecoverMpOnMpLow, 0, 2, 5000);
  ASSERT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 0);
  const int32_t want[] = {0, 1, 1, 2, 2, 2};  // after every further second
  for (int32_t uses : want) {
    hud->BattleUpdate(1, hero);
    EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), uses);
  }
  battle->DrainDamageQueue();
  EXPECT_EQ(hero->State()._mp, 100);  // full mana: charging alone triggers nothing
  EXPECT_TRUE(hud->HaveState(eStateType::RecoverMpOnMpLow));
}

TEST_F(StateChargePathsTest, AChargeOnLowManaSpendsTheUseAtOnceToRecoverHalfTheMana) {
  Add(eStateType::RecoverMpOnMpLow, 0, 2, 5000);
  hero->_unit_state->_mp = 10;  // 10 % of the maximum, below the fifth that sets it off
  hud->BattleUpdate(2, hero);
  battle->DrainDamageQueue();
  EXPECT_EQ(hero->State()._mp, 60);
  // The charge was spent at once, yet a charging state outlives its last use.
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 0);
  EXPECT_TRUE(hud->HaveState(eStateType::RecoverMpOnMpLow));
  // Above the fifth the next charge is kept; a trigger from outside then spends it and keeps the state.
  hud->BattleUpdate(2, hero);
  battle->DrainDamageQueue();
  EXPECT_EQ(hero->State()._mp, 60);
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 1);
  hero->_unit_state->_mp = 0;
  hud->TriggerState(hero, eStateType::RecoverMpOnMpLow);
  battle->DrainDamageQueue();
  EXPECT_EQ(hero->State()._mp, 50);
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 0);
  EXPECT_TRUE(hud->HaveState(eStateType::RecoverMpOnMpLow));
}

TEST_F(StateChargePathsTest, ATriggerFromOutsideWithNoChargeLeftOwesNothingToTheNextCharge) {
  Add(eStateType::RecoverMpOnMpLow, 0, 2, 5000);
  hud->TriggerState(hero, eStateType::RecoverMpOnMpLow);
  battle->DrainDamageQueue();
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 0);
  EXPECT_TRUE(hud->HaveState(eStateType::RecoverMpOnMpLow));
  hud->BattleUpdate(2, hero);
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 1);
}

TEST_F(StateChargePathsTest, ATriggeredStateEndsWithItsLastUseOrAtOnceOnADeadUnit) {
  Add(eStateType::RanShao, 2, 1);
  hud->TriggerState(hero, eStateType::RanShao);
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RanShao), 1);
  hud->TriggerState(hero, eStateType::RanShao);
  EXPECT_FALSE(hud->HaveState(eStateType::RanShao));
  EXPECT_TRUE(hud->_state_list.empty());

  Add(eStateType::RanShao, 3, 1);
  hero->_unit_state->_hp = 0;
  hud->TriggerState(hero, eStateType::RanShao);
  EXPECT_FALSE(hud->HaveState(eStateType::RanShao));
}

TEST_F(StateChargePathsTest, SpendingUsesKeepsTheStateUntilTheLastThenEndsItAfterTheDelay) {
  Add(eStateType::BuXiZhiYan, 2, 0);
  hud->ReduceStateUseTime(eStateType::BuXiZhiYan, 0.5f);
  EXPECT_EQ(hud->GetStateUseTime(eStateType::BuXiZhiYan), 1);
  ASSERT_EQ(hud->_state_list.size(), 1u);
  Handle<BattleStateControl> entry = hud->_state_list.front();

  hud->ReduceStateUseTime(eStateType::BuXiZhiYan, 0.5f);
  EXPECT_TRUE(hud->_state_list.empty());  // out of the list at once
  EXPECT_FALSE(entry->IsDestroyed());     // the widget ends only after the delay
  StepSeconds(0.6f);
  EXPECT_TRUE(!entry || entry->IsDestroyed());

  // A charging state keeps its entry even when a use is spent with none left.
  Add(eStateType::RecoverMpOnMpLow, 1, 2, 5000);
  hud->ReduceStateUseTime(eStateType::RecoverMpOnMpLow, 0);
  EXPECT_TRUE(hud->HaveState(eStateType::RecoverMpOnMpLow));
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 0);
  hud->ReduceStateUseTime(eStateType::RecoverMpOnMpLow, 0);  // none left: stays at none, owes nothing
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 0);
  hud->BattleUpdate(2, hero);
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RecoverMpOnMpLow), 1);
  hud->ReduceStateUseTime(eStateType::LiuXue, 0);  // a type the unit lacks: nothing happens
  EXPECT_EQ(hud->_state_list.size(), 1u);
}

}  // namespace
}  // namespace brevink
