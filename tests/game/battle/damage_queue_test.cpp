/*
 * Runs damage, heals and actions through the BattleManager queue and checks what is left on the
 * units. A test fills a record, adds it with AddDamageInfo or AddDamageAction, then calls
 * DrainDamageQueue to apply it. Handling a record can read the defender's stats and states, write
 * results back into the record and queue further actions, which the same drain also applies.
 * States are reached through the unit's HUD control, and burn ticks go through the queue as well.
 * Because records are shared by reference, a test can inspect one after the drain.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage_action.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/hud/unit_hud_info_control.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/tables/table_fixture.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/base/random.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace brevink {
namespace {

class DamageQueueTest : public TableFixture {
 protected:
  void SetUp() override {
    // Burn: every 1 s, one use a trigger; a mark of at most 3 uses; sinking and melting of at most 5;
    // a stun that never ticks here.
    WriteTable("State.csv",
               "id,name,desc,effect,interval,duration_update_mode,value_update_mode,use_time_reduce_mode,"
               "max_use_times,default_use_times,is_show_icon,icon,is_auto_charge\n"
               "1,Burn,,,1,0,3,1,5,2,0,,0\n11,Metal,,,0,0,0,0,3,1,0,,0\n18,Sink,,,0,0,0,0,5,1,0,,0\n"
               "20,Melt,,,0,0,0,0,5,1,0,,0\n500,Guard,,,0,0,0,0,1,1,0,,0\n");
    ASSERT_TRUE(LoadTable<GlobalStateTable>("State.csv"));
    battle = engine.CreateObject("battle")->AddComponent<BattleManager>();
    // The tests drain the queue themselves, so the manager's own updates are kept out of the way.
    battle->SetEnabled(false);
    MyPlayerPrefs::GlobalInstance().SetInt("battle_damage_show", 0);
    hero = AddUnit(true, 1000);
    enemy = AddUnit(false, 10000);
  }

  // Builds a unit at full health and lists it with its side. The listing matters, because the
  // capping of marks goes by the manager's lists. The HUD control gives the tests a place to put
  // states on the unit.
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

  // A plain hit from hero on enemy with one component and no miss, critical or knock-back chance
  // set, so the health lost equals power unless the target or the test changes something.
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

  // What the value means depends on the type: damage per tick for a burn, a rate for the
  // vulnerability states.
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
  // Tagged as a tick, which a forced miss would let through; invincibility stops it too.
  tick->_tags = {eDamageInfoTag::Period};
  battle->AddDamageInfo(Hit(1000));
  battle->AddDamageInfo(tick);
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 10000);

  Ref<DamageInfo> late = Hit(1000);
  // The record is built first, while the unit still exists, so both queued entries name a unit
  // that is gone by the time of the drain.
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
  // The interval is 1 s, so this fires one tick of 100 + 50 = 150, and the uses drop from 3 to 2.
  hud->BattleUpdate(1.0f, enemy);
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9850) << log.Errors();
  EXPECT_EQ(hud->GetStateUseTime(eStateType::RanShao), 2);
  hud->BattleUpdate(2.5f, enemy);  // one trigger per update; the overshoot carries
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9700);
  // The last of the three uses is spent here, which removes the state: 10000 − 3 × 150 = 9550.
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
  // The hit itself costs only 1, so falling below 9100 shows that the burst took about 1000 more.
  EXPECT_LT(enemy->State()._hp, 9100);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(DamageQueueTest, MarksPastTheirMaximumBurstAfterTheNextRecordWhenTheyComeLateOrWithALateUnit) {
  battle->AddDamageInfo(Hit(1));
  battle->DrainDamageQueue();  // nothing to correct
  const int64_t before = enemy->State()._hp;
  // A mark over its maximum put on between records, on a listed unit.
  Handle<UnitHudInfoControl> hud = enemy->GetBuffController();
  hud->AddState(enemy, State(eStateType::AttachJin, 2, 0, 0), nullptr);
  hud->AddState(enemy, State(eStateType::AttachJin, 2, 0, 0), nullptr);
  battle->AddDamageInfo(Hit(1));
  battle->DrainDamageQueue();
  EXPECT_FALSE(hud->HaveState(eStateType::AttachJin));
  // The hit takes exactly 1, so a result below before − 1 can only come from the burst.
  EXPECT_LT(enemy->State()._hp, before - 1);

  // A unit marked over its maximum before it joins a side: a record drained before it joins leaves
  // the mark alone, the first one after takes it.
  Handle<UnitBattleControl> late = AddUnit(false, 10000);
  // AddUnit has already listed the unit, so it is taken off again to act as one that has not
  // joined.
  std::erase(battle->_enemy_list, late);
  late->GetBuffController()->AddState(late, State(eStateType::AttachJin, 2, 0, 0), nullptr);
  late->GetBuffController()->AddState(late, State(eStateType::AttachJin, 2, 0, 0), nullptr);
  battle->AddDamageInfo(Hit(1));
  battle->DrainDamageQueue();
  EXPECT_TRUE(late->GetBuffController()->HaveState(eStateType::AttachJin));
  battle->_enemy_list.push_back(late);
  // This hit is aimed at enemy, not at late: the check after a record covers listed units, not
  // just the one that was hit. Late loses only the burst, a tenth of 10000, and ends on 9000.
  battle->AddDamageInfo(Hit(1));
  battle->DrainDamageQueue();
  EXPECT_FALSE(late->GetBuffController()->HaveState(eStateType::AttachJin));
  EXPECT_EQ(late->State()._hp, 9000);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(DamageQueueTest, TargetBonusesAndDefencesAreWrittenIntoTheRecordBeforeItIsTaken) {
  enemy->_unit_type = eUnitType::Boss;
  UnitState& s = enemy->State();
  s._level = 7;
  s._huo_resist = 100;
  s._huo_damage_reduce = 40;
  s._wuxing_resist = 30;
  Handle<UnitHudInfoControl> hud = enemy->GetBuffController();
  // Seven debuffs; the two resist states are buffs.
  for (eStateType type : {eStateType::ZhuoShang, eStateType::LiuXue, eStateType::JinChen}) {
    hud->AddState(enemy, State(type, 1, 0, 0), nullptr);
  }
  // Two metal marks are below the maximum of 3, so they count towards the bonus without bursting.
  hud->AddState(enemy, State(eStateType::AttachJin, 2, 0, 0), nullptr);
  hud->AddState(enemy, State(eStateType::RongHui, 2, 0, 0), nullptr);
  hud->AddState(enemy, State(eStateType::HuoVulnerable, 1, 300, 0), nullptr);
  hud->AddState(enemy, State(eStateType::WuXingVulnerable, 1, 200, 0), nullptr);
  hud->AddState(enemy, State(eStateType::HuoResist, 1, 500, 0), nullptr);
  hud->AddState(enemy, State(eStateType::WuXingResist, 1, 50, 0), nullptr);

  Ref<DamageInfo> hit = Hit(1000, eDamageType::Huo);
  // The second type brings in its own resistance and gains, kept apart from the first in
  // _resist_second and _gain_b.
  hit->_damage[0]->_type_second = eDamageTypeSecond::WuXing;
  hit->_add_damage_to_boss = 5000;
  hit->_add_damage_to_liuxue_target = 1000;
  hit->_add_damage_to_ranshao_target = 700;  // no burn on the target: not added
  hit->_add_damage_to_debuff_target = 100;
  battle->AddDamageInfo(hit);
  battle->DrainDamageQueue();

  EXPECT_EQ(hit->_defender_level, 7);
  // boss 5000 + bleeding target 1000 + 7 debuffs × 100 + 2 metal marks × 100 + scorch 2000
  EXPECT_EQ(hit->_damage_enhance, 8900);
  const Damage& c = *hit->_damage[0];
  // Each melt takes 10 % off the resistance, 100 × 0.8 = 80, while the second resistance stays at
  // its full 30.
  EXPECT_EQ(c._resist, 80);  // two melts keep 80 % of the resistance
  EXPECT_EQ(c._reduce, 40);
  // Comes to 2800: gains from several states land in one sum, with the resist state counted as
  // negative.
  EXPECT_EQ(c._gain_a, -500 + 300 + 1000 + 2 * 1000);  // resist, vulnerability, one sinking, two melts
  EXPECT_EQ(c._resist_second, 30);
  EXPECT_EQ(c._gain_b, -50 + 200);
  EXPECT_EQ(c._reduce_d, 0);
  EXPECT_LT(enemy->State()._hp, 10000);
}

TEST_F(DamageQueueTest, TheBenchForcesMissesOfOneSideButNeverOnTicks) {
  auto bench = engine.CreateObject("bench")->AddComponent<TestBed>();
  TestBed::SetInstance(bench);
  // The flag concerns attacks by the hero's side: the direct hit misses, the tick still takes 100,
  // and the enemy's hit on the hero lands for 100.
  bench->_player_side_attack_force_miss = true;
  battle->AddDamageInfo(Hit(100));
  Ref<DamageInfo> tick = Hit(100);
  tick->_tags = {eDamageInfoTag::Period};
  battle->AddDamageInfo(tick);
  Ref<DamageInfo> back = Hit(100);
  back->_attacker = enemy;
  back->_defender = hero;
  battle->AddDamageInfo(back);
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9900) << log.Errors();  // only the tick landed
  EXPECT_EQ(hero->State()._hp, 900);
  // The instance is static, so it is cleared here; a bench left set would reach into later tests.
  TestBed::SetInstance({});
}

TEST_F(DamageQueueTest, AShieldAndAManaShieldTakeTheirSharesInSinglePrecision) {
  // 300 on a shield of 200: the shield takes 200; the body part keeps 1 − 200/300 of the hit, which in
  // single precision is 0.33333331, so 99 (not 100) reaches health.
  enemy->AddHuDun(eUnitWuXingType::Jin, 200);
  battle->AddDamageInfo(Hit(300));
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->GetHuDunValue(), 0);
  EXPECT_EQ(enemy->State()._hp, 10000 - 99) << log.Errors();
  // What the shield absorbs counts for the attacker too: 200 + 99 = 299, one less than the 300
  // dealt because of the truncation.
  EXPECT_EQ(hero->TotalDamagePoint(), 200 + 99);

  // Half of a body part of 300 would go to mana, but only 100 MP are there: 200 reach health.
  enemy->State()._lingli_hudun = 5000;
  enemy->State()._mp = 100;
  battle->AddDamageInfo(Hit(300));
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._mp, 0);
  EXPECT_EQ(enemy->State()._hp, 10000 - 99 - 200);
  EXPECT_EQ(hero->TotalDamagePoint(), 299 + 200);  // mana absorbed does not count
}

TEST_F(DamageQueueTest, HealsAreEnhancedThenHalvedByWeaknessAndTheirOverflowBecomesEarthShield) {
  UnitState& s = hero->State();
  s._hp = 500;
  s._hp_recover_enhance = 5000;
  // A rate of 10000 turns the whole overflow into shield: 990 + 75 = 1065 against a maximum of
  // 1000 leaves 65.
  s._add_tu_hudun_on_charge_hp_overflow = 10000;
  hero->GetBuffController()->AddState(hero, State(eStateType::RuoLiao, 1, 0, 0), nullptr);
  auto heal = [&] {
    auto info = MakeRef<HealInfo>();
    info->_defender = hero;
    info->_value = 101;
    return info;
  };
  battle->AddDamageInfo(heal());
  battle->DrainDamageQueue();
  EXPECT_EQ(s._hp, 500 + 75) << log.Errors();  // trunc(1.5 × 101) = 151, halved to 75
  s._hp = 990;
  battle->AddDamageInfo(heal());
  battle->DrainDamageQueue();  // the shield action it queues is applied in the same drain
  EXPECT_EQ(s._hp, 1000);
  EXPECT_EQ(hero->GetHuDunType(), eUnitWuXingType::Tu);
  EXPECT_EQ(hero->GetHuDunValue(), 65);

  // A heal that saturated to the 64-bit maximum fills the bar instead of wrapping round to empty.
  s._hp = 10;
  hero->ChargeHp(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(s._hp, 1000);
  s._mp = 10;
  hero->ChargeMana(std::numeric_limits<int64_t>::max(), "test");
  EXPECT_EQ(s._mp, 100);
}

TEST_F(DamageQueueTest, RecordsBehindALethalHitOrForAGoneAttackerCauseNoError) {
  hero->State()._hp = 500;
  hero->State()._recover_hp_after_kill_enemy = 1000;  // a tenth of 1000 max HP
  battle->AddDamageInfo(Hit(20000));
  // Sits behind the killing blow, so it meets a dead target and must add neither damage nor an
  // error; the total stays at 10000.
  battle->AddDamageInfo(Hit(100));
  battle->AddDamageAction([&] {
    auto action = MakeRef<DA_AddState>();
    action->_unit = enemy;
    action->_chance = 10000;
    action->_state_type = eStateType::RanShao;
    action->_use_times = 1;
    return action;
  }());
  Ref<DamageInfo> with_empty_slot = Hit(100);
  with_empty_slot->_damage.push_back(nullptr);
  battle->AddDamageInfo(with_empty_slot);
  battle->DrainDamageQueue();
  EXPECT_TRUE(enemy->IsDead());
  EXPECT_TRUE(battle->_enemy_list.empty());
  EXPECT_FALSE(enemy->GetBuffController()->HaveState(eStateType::RanShao));
  EXPECT_EQ(hero->State()._hp, 600);           // the kill reward, queued by the hit, applied in the same drain
  EXPECT_EQ(hero->TotalDamagePoint(), 10000);  // the HP part counts up to the HP the target had

  // A hit whose attacker is destroyed before the queue reaches it still lands.
  Handle<UnitBattleControl> other = AddUnit(false, 1000);
  Ref<DamageInfo> orphan = Hit(100);
  orphan->_defender = other;
  // Here the target is alive, so the empty slot has to be passed over while the record is handled,
  // and the first component still deals its 100.
  orphan->_damage.push_back(nullptr);
  battle->AddDamageInfo(orphan);
  // Destroyed between queueing and draining, so the handling finds no attacker to credit.
  DestroyImmediate(hero->Object());
  battle->DrainDamageQueue();
  EXPECT_EQ(other->State()._hp, 900);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(DamageQueueTest, ASureKnockBackWithoutDistanceMovesOnePointTwoUnlessImmuneOrResisted) {
  auto push = [&] {
    Ref<DamageInfo> hit = Hit(1);
    hit->_knock_back_chance = 10000;
    // The direction has length 2 but the move is 1.2, not 2.4, so only its heading counts.
    hit->_knock_back_dir = Vector3(0, 0, 2);
    battle->AddDamageInfo(hit);
    battle->DrainDamageQueue();
    // Gives the move time to finish before the position is read.
    StepSeconds(0.5f);
    return enemy->Position().z;
  };
  EXPECT_NEAR(push(), 1.2f, 1e-4f);
  enemy->State()._immune_to_knock_back = true;
  // The position carries over between pushes, so an unchanged 1.2 means this push moved nothing;
  // another full move would give 2.4.
  EXPECT_NEAR(push(), 1.2f, 1e-4f);
  enemy->State()._immune_to_knock_back = false;
  enemy->State()._resist_to_knock_back = 10000;
  EXPECT_NEAR(push(), 1.2f, 1e-4f);
  EXPECT_EQ(log.Count(eLogLevel::Error), 0) << log.Errors();
}

TEST_F(DamageQueueTest, AnAlwaysCounteringComponentTakesTheCounterOfTheBodyOrTheSkillsOwnElement) {
  WriteTable("WuXingXiangKe.csv",
             "damage_wuxing,defender_wuxing,damage_factor,is_kezhi,is_be_kezhi\n"
             "1,2,1.5,1,0\n");  // metal counters wood
  ASSERT_TRUE(LoadTable<GlobalWuXingXiangKeTable>("WuXingXiangKe.csv"));
  enemy->State()._body_wuxing = static_cast<int32_t>(eUnitWuXingType::Mu);
  Ref<DamageInfo> hit = Hit(1000, eDamageType::AlwaysKeZhiTarget);
  // Not used for this target: the wood body has a counter in the table, so the component becomes
  // Jin and deals 1000 × 1.5 = 1500.
  hit->_original_damage_type = eDamageType::Shui;
  battle->AddDamageInfo(hit);
  battle->DrainDamageQueue();
  EXPECT_EQ(hit->_damage[0]->_type, eDamageType::Jin);
  EXPECT_EQ(enemy->State()._hp, 10000 - 1500) << log.Errors();

  // No row in the table counters this body, and the component takes the skill's own Shui instead,
  // at the plain factor of 1.
  enemy->State()._body_wuxing = static_cast<int32_t>(eUnitWuXingType::HunYuan);
  hit = Hit(1000, eDamageType::AlwaysKeZhiTarget);
  hit->_original_damage_type = eDamageType::Shui;
  battle->AddDamageInfo(hit);
  battle->DrainDamageQueue();
  EXPECT_EQ(hit->_damage[0]->_type, eDamageType::Shui);
  EXPECT_EQ(enemy->State()._hp, 10000 - 1500 - 1000);
}

TEST_F(DamageQueueTest, ChancesOfZeroDrawNoRandomNumber) {
  engine.Random().Seed(7);
  battle->AddDamageInfo(Hit(100));  // no miss, critical or knock-back chance
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 9900);
  Random fresh(7);
  // Equal first draws from equal seeds show that the drain took none; a draw for a chance of 0
  // would shift the random sequence for everything after it.
  EXPECT_EQ(engine.Random().Value(), fresh.Value());
}

TEST_F(DamageQueueTest, AMissChanceAboveNinetyPercentStillLetsATenthThrough) {
  engine.Random().Seed(11);
  enemy->State()._dodge_chance = 4000;
  for (int i = 0; i < 2000; ++i) {
    // Each landed hit takes 1, so the health lost counts the hits, and 10000 health outlasts all
    // 2000.
    Ref<DamageInfo> hit = Hit(1);
    hit->_miss_chance = 8000;  // 12000 with the dodge, capped at 9000
    battle->AddDamageInfo(hit);
  }
  battle->DrainDamageQueue();
  const int64_t landed = 10000 - enemy->State()._hp;
  // The standard deviation for 2000 rolls at 10 % is about 13, so bounds of 60 either side are
  // wide; without the cap nothing would land.
  EXPECT_GT(landed, 140);  // about 200 of 2000
  EXPECT_LT(landed, 260);
}

TEST_F(DamageQueueTest, ARevivedTargetStaysListedAndGivesNoKillReward) {
  enemy->State()._revive_hp_when_zero = 5000;
  hero->State()._hp = 500;
  hero->State()._recover_hp_after_kill_enemy = 1000;
  // The blow takes all 10000 health, which the attacker's total still counts, and the revive then
  // leaves the target on 5000.
  Ref<DamageInfo> hit = Hit(20000);
  hit->AddState(eStateType::RanShao, 10000, 0, 10, 1);  // the alive branch still puts the record's states on
  battle->AddDamageInfo(hit);
  battle->DrainDamageQueue();
  EXPECT_EQ(enemy->State()._hp, 5000) << log.Errors();
  EXPECT_FALSE(enemy->IsDead());
  EXPECT_EQ(battle->_enemy_list.size(), 1u);
  EXPECT_TRUE(enemy->GetBuffController()->HaveState(eStateType::RanShao));
  // A kill would have brought this to 600 through the reward.
  EXPECT_EQ(hero->State()._hp, 500);
  EXPECT_EQ(hero->TotalDamagePoint(), 10000);
}

}  // namespace
}  // namespace brevink
