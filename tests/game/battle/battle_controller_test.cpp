/*
 * Drives the parts of a battle one at a time, without playing a whole battle. The fixture puts the
 * manager, progress, waves and map states on one object, with a preset list holding a single
 * group; the tests then set fields directly and call the update methods with chosen times. The
 * tests at the end need only an engine and a group. Errors that a test provokes are checked and
 * then cleared from the log.
 */
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/enemy_wave_control.hpp"
#include "game/battle/states/battle_map_state.hpp"
#include "platform/engine/game_object.hpp"
#include "support/engine_fixture.hpp"

namespace brevink {
namespace {

class BattleControllerTest : public EngineFixture {
 protected:
  BattleControllerTest() {
    Handle<GameObject> root = engine.CreateObject("battle");
    manager = root->AddComponent<BattleManager>();
    progress = root->AddComponent<BattleProgressControl>();
    waves = root->AddComponent<EnemyWaveControl>();
    map_states = root->AddComponent<BattleMapStateManager>();
    presets = root->AddComponent<EnemyGroupDefineList>();
    // The manager looks presets up through this list, so preset 0 is the group added below.
    manager->_preset_enemys = presets;
    group = engine.CreateObject("group")->AddComponent<EnemyGroupDefine>();
    // No battle map has this index, so preset 0 is found and the start fails one step later, at
    // the map.
    group->_battle_ground_index = 404;
    presets->_list.push_back(group);
  }

  Handle<BattleManager> manager;
  Handle<BattleProgressControl> progress;
  Handle<EnemyWaveControl> waves;
  Handle<BattleMapStateManager> map_states;
  Handle<EnemyGroupDefineList> presets;
  Handle<EnemyGroupDefine> group;
};

TEST_F(BattleControllerTest, ABadPresetOrAMissingBattleMapNeverLeavesTheGameInABattle) {
  struct Case {
    int32_t preset;
    const char* error;
  };
  // The list has one entry: 7 is past its end, -1 is before its start, and 0 is valid but leads to
  // the missing map.
  for (const Case& c : {Case{7, "no preset enemy group for id: 7"}, Case{-1, "no preset enemy group for id: -1"},
                        Case{0, "can not find battle map for id: 404"}}) {
    int calls = 0;
    // Starts as true so that the false expected below can only have come from the callback.
    bool won = true;
    manager->StartPresetBattle(c.preset, NotifyBattleOver::Keyed([&](bool win) {
                                 ++calls;
                                 won = win;
                               }),
                               true);
    // Checked without stepping a frame: a refused start is over, callback included, when the call
    // returns.
    EXPECT_EQ(manager->GetBattleState(), BattleManager::eState::OutOfBattle) << c.preset;
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(won);
    EXPECT_TRUE(log.Contains(eLogLevel::Error, c.error)) << log.Errors();
    log.Clear();
  }
}

TEST_F(BattleControllerTest, ASecondStartDuringABattleIsRefusedAndItsCallbackNeverRuns) {
  // Set by hand, as a real start cannot get through without a battle map.
  manager->_battle_state = BattleManager::eState::InBattleLoop;
  int calls = 0;
  manager->StartPresetBattle(0, NotifyBattleOver::Keyed([&](bool) { ++calls; }), true);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "duplicated start battle. skipped."));
  log.Clear();
  // The refusal leaves the running battle as it was and does not report a loss to the second
  // caller.
  EXPECT_EQ(manager->GetBattleState(), BattleManager::eState::InBattleLoop);
  EXPECT_EQ(calls, 0);
}

TEST_F(BattleControllerTest, TheEndCheckRanksRetreatThenTimeOutThenAllDeadThenWin) {
  group->_enemy_segments.push_back(MakeRef<EnemySegmentDefine>());
  progress->Init(group);
  log.Clear();
  // No heroes: all dead, unless time ran out or a retreat came first.
  EXPECT_EQ(progress->CheckBattleEnd(), eBattleLoopResult::LoseByAllDead);
  // Brings the remaining time to its end: the next check reports a time-out, ahead of the missing
  // heroes.
  progress->ClearBattleTimeout();
  EXPECT_EQ(progress->CheckBattleEnd(), eBattleLoopResult::LoseByTimeout);
  manager->_is_retreat_requested = true;
  EXPECT_EQ(progress->CheckBattleEnd(), eBattleLoopResult::LoseByTimeout);  // retreat not allowed
  manager->_allow_retreat = true;
  // The time is still up and there are still no heroes, so this shows the retreat ranking above
  // both.
  EXPECT_EQ(progress->CheckBattleEnd(), eBattleLoopResult::LoseByRetreat);
  progress->Stop();
}

TEST_F(BattleControllerTest, TheTimeOutCountsDownFromTheGroupOrTheDefault) {
  progress->Init(group);
  // The group sets no time of its own, so the default of 180 seconds applies.
  EXPECT_FLOAT_EQ(progress->_battle_timeout_seconds, 180);
  EXPECT_TRUE(progress->IsProgressFull());  // no segments: the first end check wins
  group->_battle_timeout_seconds = 30;
  progress->Init(group);
  // 30 − 4.5 leaves 25.5. The whole-second value rounds up to 26, and the elapsed time is 30 −
  // 25.5 = 4.5.
  progress->OnUpdateBattleTimeout(4.5f);
  EXPECT_FLOAT_EQ(progress->_cur_battle_timeout_time, 25.5f);
  EXPECT_EQ(progress->_cur_battle_timeout_time_int, 26);
  EXPECT_FLOAT_EQ(progress->GetElapsedSeconds(), 4.5f);
  progress->_is_pause_battle_timeout = true;
  // Without the pause this would leave 15.5; paused, the time passed in is ignored.
  progress->OnUpdateBattleTimeout(10);
  EXPECT_FLOAT_EQ(progress->_cur_battle_timeout_time, 25.5f);
  progress->Stop();
  log.Clear();
}

TEST_F(BattleControllerTest, MapStatesSumPerSideAndRunOut) {
  auto state = [](eBattleMapStateType type, eBattleMapStateTarget target, int32_t value, float duration) {
    auto data = MakeRef<BattleMapStateData>();
    data->_type = type;
    data->_target = target;
    data->_value = value;
    data->_duration = duration;
    return data;
  };
  // One state for the players, one for all and one for the enemies, which lasts 1.5 seconds.
  map_states->Setup({state(eBattleMapStateType::AddHpMax, eBattleMapStateTarget::PlayerSideAll, 2000, 99999),
                     state(eBattleMapStateType::AddHpMax, eBattleMapStateTarget::All, 500, 99999),
                     state(eBattleMapStateType::AddHpMax, eBattleMapStateTarget::EnemySideAll, 300, 1.5f)});
  // The state for all counts on both sides: 2000 + 500 for the players, 500 + 300 for the enemies,
  // and 0 for a type that no state has.
  EXPECT_EQ(map_states->SumPropertyValue(eBattleMapStateType::AddHpMax, true), 2500);
  EXPECT_EQ(map_states->SumPropertyValue(eBattleMapStateType::AddHpMax, false), 800);
  EXPECT_EQ(map_states->SumPropertyValue(eBattleMapStateType::MoYan, false), 0);
  // The short state has 0.5 seconds left after this and stays; the next second takes it below zero
  // and it is removed.
  map_states->OnBattleUpdate(1.0f);
  EXPECT_EQ(map_states->_states.size(), 3u);
  map_states->OnBattleUpdate(1.0f);
  EXPECT_EQ(map_states->_states.size(), 2u);
  EXPECT_EQ(map_states->SumPropertyValue(eBattleMapStateType::AddHpMax, false), 500);
  // A duration of 0 and one above the maximum both end up as 99999.
  BattleMapStateList list{state(eBattleMapStateType::MoYan, eBattleMapStateTarget::All, 1, 0),
                          state(eBattleMapStateType::MoYan, eBattleMapStateTarget::All, 1, 200000)};
  BattleManager::FixBattleMapStateDuration(list);
  EXPECT_FLOAT_EQ(list[0]->_duration, 99999);
  EXPECT_FLOAT_EQ(list[1]->_duration, 99999);
}

TEST_F(BattleControllerTest, WavesCountDownAndSpawnEveryEnemyAfterItsDelay) {
  auto wave = [](float countdown, int enemies) {
    auto w = MakeRef<EnemyWaveDefine>();
    w->_countdown = countdown;
    w->_max_delay = 0.5f;
    for (int i = 0; i < enemies; ++i) w->_enemys.push_back(MakeRef<EnemyDefine>());
    return w;
  };
  // The first wave starts inside this call, without waiting for its countdown: its two enemies are
  // already queued.
  waves->InitWaves({wave(2, 2), wave(5, 1)}, false);
  EXPECT_EQ(waves->_cur_wave_index, 0);
  EXPECT_EQ(manager->_delay_spawn_enemy_list.size(), 2u);
  // Queued enemies count as present, so a wave is not taken for beaten before they appear.
  EXPECT_FALSE(manager->IsEnemyListEmpty());
  // Just past the longest delay of 0.5 seconds, so both enemies have come due.
  StepSeconds(0.6f);
  // The definitions have no template: each is logged and dropped, so the wave can still end.
  EXPECT_TRUE(manager->_delay_spawn_enemy_list.empty());
  EXPECT_EQ(log.Count(eLogLevel::Error), 2) << log.Errors();
  log.Clear();
  // The countdown of 2 goes to 1 here, and the next 1.5 seconds carry it below zero, which starts
  // the second wave.
  waves->OnUpdate(1.0f);
  EXPECT_EQ(waves->_cur_countdown_int, 1);
  waves->OnUpdate(1.5f);
  EXPECT_EQ(waves->_cur_wave_index, 1);
  // True once the last wave has started; no frame has been stepped since for its own enemy.
  EXPECT_TRUE(waves->CheckEnd());
  EXPECT_FALSE(waves->SpawnNextEnemyWave());
  StepSeconds(0.6f);
  log.Clear();
}

TEST(EnemyGroupTest, TheIdTakesTheLevelBandAndTheRewardFallsBackToIt) {
  Engine engine;
  Handle<EnemyGroupDefine> group = engine.CreateObject("g")->AddComponent<EnemyGroupDefine>();
  group->_uni_id = 1234;
  group->SetLv(45);
  // The level adds one digit to the id, here a 3: 1234 becomes 12343.
  EXPECT_EQ(group->_uni_id, 12343);
  // With no reward id set, the group's own id is used; one that is set wins, as below.
  EXPECT_EQ(group->GetRewardID(), 12343);
  group->_reward_id = 77;
  EXPECT_EQ(group->GetRewardID(), 77);
  // A constant id takes no digit from the level, so level 99 leaves it as it was.
  group->_const_id = true;
  group->SetLv(99);
  EXPECT_EQ(group->_uni_id, 12343);
  EXPECT_EQ(group->GetCostTiLi(), 2);
  group->_type = eEnemyGroupType::Rare;
  EXPECT_EQ(group->GetCostTiLi(), 5);
}

TEST(EnemyGroupTest, SettingTheLevelReachesEveryWaveAndClearsTheTemplateChoice) {
  Engine engine;
  Handle<EnemyGroupDefine> group = engine.CreateObject("g")->AddComponent<EnemyGroupDefine>();
  auto enemy = MakeRef<EnemyDefine>();
  // Stands for a template chosen at the old level; setting a level must drop it so that it is not
  // reused.
  enemy->_real_enemy_obj = engine.CreateObject("cached");
  auto wave = MakeRef<EnemyWaveDefine>();
  wave->_enemys = {enemy};
  auto boss_enemy = MakeRef<EnemyDefine>();
  auto boss = MakeRef<EnemyWaveDefine>();
  boss->_enemys = {boss_enemy};
  auto segment = MakeRef<EnemySegmentDefine>();
  segment->_waves = {wave};
  segment->_reward_type = eEnemySegmentRewardType::Boss;
  segment->_reward = MakeRef<EnemySegmentRewardDefine>();
  // The boss hangs on the segment's reward and not in its waves, so the level has to reach it by a
  // second path.
  segment->_reward->_boss = boss;
  group->_enemy_segments = {segment};
  group->SetLevel(30);
  EXPECT_EQ(enemy->_lv, 30);
  EXPECT_EQ(boss_enemy->_lv, 30);
  EXPECT_FALSE(enemy->_real_enemy_obj);
  EXPECT_EQ(group->GetMaxLevel(), 30);
  EXPECT_EQ(EnemyGroupDefine::GetMaxLevel(*wave), 30);
}

}  // namespace
}  // namespace brevink
