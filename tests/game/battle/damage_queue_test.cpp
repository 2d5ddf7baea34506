#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

class DamageQueueTest : public TableFixture {
 protected:
  void SetUp() override {
    // Burn: every 1 s, one use a trigger; a mark of at most 3 uses; a stun that never ticks here.
    WriteTable("State.csv",
               "id,name,desc,effect,interval,duration_update_mode,value_update_mode,use_time_reduce_mode,"
               "max_use_times,default_use_times,is_show_icon,icon,is_auto_charge\n"
               "1,Burn,,,1,0,3,1,5,2,0,,0\n11,Metal,,,0,0,0,0,3,1,0,,0\n500,Guard,,,0,0,0,0,1,1,0,,0\n");
    ASSERT_TRUE(LoadTable<GlobalStateTable>("State.csv"));
    battle = engine.CreateObject("battle")->AddComponent<BattleManager>();
    battle->SetEnabled(false);
    MyPlayerPrefs::GlobalInstance().SetInt("battle_damage_show", 0);
    hero = AddUnit(true, 1000);
    enemy = AddUnit(false, 10000);
  }

  Handle<UnitBattleControl> AddUnit(bool player_side, int64_t hp) {
    auto object = engine.CreateObject(player_side ? "hero" : "enemy");
    auto unit = object->AddComponent<UnitBattleControl>();
    unit->_unit_state = MakeRef<UnitState>();
    unit->_unit_state->_hp = unit->_unit_state->_hp_max = hp;
    unit->_unit_state->_mp_max = 100;
    unit->_in_global_map = false;
    unit->SetPlayerSide(player_side);
    unit->_battle_unit_hud = engine.CreateObject("hud")->AddComponent<UnitHudInfoControl>();
    (player_side ? battle->_hero_list : battle->_enemy_list).push_back(unit);
    return unit;
  }

  Ref<DamageInfo> Hit(int64_t power, eDamageType type = eDamageType::None) {
    auto info = MakeRef<DamageInfo>();
    info->_attacker = hero;
    info->_defender = enemy;
    info->_tags = {eDamageInfoTag::Direct};
    auto damage = MakeRef<Damage>();
    damage->_type = type;
    damage->_value = power;
    info->_damage.push_back(damage);
    return info;
  }

  Ref<StateData> State(eStateType type, int32_t uses, int64_t value, float duration) {
    auto state = MakeRef<StateData>();
    state->_type = type;
    state->_use_time = uses;
    state->_value = value;
    state->_duration = duration;
    return state;
  }

  Handle<BattleManager> battle;
  Handle<UnitBattleControl> hero;
  Handle<UnitBattleControl> enemy;
};

TEST_F(DamageQueueTest, AHitMeetsTheDefendersResistanceAndCountsForTheAttacker) {
  enemy->State()._physic_resist = 100;  // halves
  battle->AddDamageInfo(Hit(1000));
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9500) << log.Errors();
  EXPECT_EQ(hero->TotalDamagePoint(), 500);
  EXPECT_TRUE(battle->_damage_infos.empty());
}

TEST_F(DamageQueueTest, InvincibilityVoidsEveryHitAndAGoneDefenderDropsItQuietly) {
  enemy->GetBuffController()->AddState(enemy, State(eStateType::WuDi, 1, 0, 0), nullptr);
  Ref<DamageInfo> tick = Hit(1000);
  tick->_tags = {eDamageInfoTag::Period};
  battle->AddDamageInfo(Hit(1000));
  battle->AddDamageInfo(tick);
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 10000);

  Ref<DamageInfo> late = Hit(1000);
  DestroyImmediate(enemy->Object());
  battle->AddDamageInfo(late);
  battle->AddDamageAction([&] {
    auto action = MakeRef<DA_ReduceHpPercent>();
    action->_unit = late->_defender;
    action->_reduce_rate = 0.5f;
    return action;
  }());
  battle->DrainDamageQueue();
  EXPECT_TRUE(battle->_damage_infos.empty());
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(DamageQueueTest, ABurnTicksThroughTheQueueAndEndsWithItsUses) {
  Handle<UnitHudInfoControl> hud = enemy->GetBuffController();
  EXPECT_TRUE(hud->AddState(enemy, State(eStateType::RanShao, 2, 100, 1), nullptr));
  EXPECT_FALSE(hud->AddState(enemy, State(eStateType::RanShao, 1, 50, 1), nullptr));  // merges: uses and value add
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RanShao), 3);
  EXPECT_FLOAT_EQ(hud->GetStateValue(eStateType::RanShao), 150);
  hud->BattleUpdate(1.0f, enemy);
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9850) << log.Errors();
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RanShao), 2);
  hud->BattleUpdate(2.5f, enemy);  // one trigger per update; the overshoot carries
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9700);
  hud->BattleUpdate(1.0f, enemy);
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9550);
  EXPECT_FALSE(hud->HaveState(eStateType::RanShao));
}

TEST_F(DamageQueueTest, AMarkPastItsMaximumIsCappedAfterTheRecordAndBursts) {
  Handle<UnitHudInfoControl> hud = enemy->GetBuffController();
  hud->AddState(enemy, State(eStateType::AttachJin, 2, 0, 0), nullptr);
  hud->AddState(enemy, State(eStateType::AttachJin, 2, 0, 0), nullptr);
  EXPECT_EQ(hud->GetStateUseTime(eStateType::AttachJin), 4);  // no cap while merging
  battle->AddDamageInfo(Hit(1));
  battle->DrainDamageQueue();
  // The burst removes the mark and takes a tenth of current health, in the same frame.
  EXPECT_FALSE(hud->HaveState(eStateType::AttachJin));
  EXPECT_LT(enemy->State()._hp, 9100);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

}  // namespace
}  // namespace brevink
