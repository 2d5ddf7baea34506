/*
 * Plays whole battles frame by frame on a scene with no heroes, from the start through
 * preparation, loop and clean-up back to the map. Start records each result and StepUntilState
 * advances the engine until the manager reaches a state. Where a win is wanted, a test either lets
 * an idle hero join during preparation or calls LeaveBattle itself with the result. The last two
 * tests also play the server: they read the messages queued in CloudSave and answer them by
 * session id.
 */
#include <gtest/gtest.h>

#include "game/battle/battle_manager.hpp"
#include "game/battle/battle_map_define.hpp"
#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/map/world/places/fuben_define.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/startup/game_engine.hpp"
#include "game/tables/map/dungeon_tables.hpp"
#include "game/tables/table_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "support/bare_battle.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

/// A battle scene without heroes: enough for the start, the loop, the end check and the leave.
class BattleFlowTest : public TableFixture {
 protected:
  BattleFlowTest() {
    BareBattle battle = BuildBareBattle(engine, folder);
    manager = battle.manager;
    progress = battle.progress;
    group = battle.group;
  }

  // Preset 0 is the bare battle's group. The callback writes to the fixture, so it may run many
  // frames after this returns.
  void Start(bool allow_retreat = false) {
    manager->StartPresetBattle(0, NotifyBattleOver::Keyed([this](bool win) { results.push_back(win); }), allow_retreat);
  }
  // Gives up at the limit of 200 and returns false, so a battle that hangs fails the test instead
  // of blocking it.
  bool StepUntilState(BattleManager::eState state) {
    return StepUntil([&] { return manager->GetBattleState() == state; }, 200);
  }

  Handle<BattleManager> manager;
  Handle<BattleProgressControl> progress;
  Handle<EnemyGroupDefine> group;
  // One entry for each finished battle, in order; it stays empty while no callback has run.
  std::vector<bool> results;
};

TEST_F(BattleFlowTest, WithoutHeroesTheBattleStartsLosesAndHandsBackToTheMap) {
  Start();
  // The start returns with the preparation still under way; the scenes change over in later
  // frames.
  EXPECT_EQ(manager->GetBattleState(), BattleManager::eState::PrepareOrCleanUp);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::InBattleLoop)) << log.Errors();
  EXPECT_TRUE(manager->_battle_scene->ActiveSelf());
  EXPECT_FALSE(manager->_map_scene->ActiveSelf());
  ASSERT_TRUE(manager->_cur_map);
  EXPECT_FLOAT_EQ(progress->_battle_timeout_seconds, 180);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle)) << log.Errors();
  // With no heroes the end check finds all of them dead, so the battle is lost without a fight.
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(manager->_map_scene->ActiveSelf());
  EXPECT_FALSE(manager->_battle_scene->ActiveSelf());
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "leave battle async complete."));
  log.Clear();
}

TEST_F(BattleFlowTest, AHeroStandingWhenTheLastSegmentEndsWinsOverSeveralWaves) {
  // The waves hold no enemies, so each can end without a fight.
  group->_enemy_segments[0]->_waves = {MakeRef<EnemyWaveDefine>(), MakeRef<EnemyWaveDefine>(),
                                       MakeRef<EnemyWaveDefine>()};
  group->_enemy_segments.push_back(MakeRef<EnemySegmentDefine>());
  Start();
  // The hero has to join in this gap: the segments are set up, but the loop, whose first check
  // would lose without a hero, has not begun.
  ASSERT_TRUE(StepUntil(
      [&] {
        return manager->GetBattleState() == BattleManager::eState::PrepareOrCleanUp && progress->_segments.size() == 2;
      },
      50));
  JoinIdleHero(engine, manager);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle)) << log.Errors();
  EXPECT_EQ(results, std::vector<bool>{true});
  // Both segments counted, the second without any waves.
  EXPECT_EQ(progress->_total_segment_count, 2);
  log.Clear();
}

TEST_F(BattleFlowTest, ARetreatOrATimeOutEndsTheLoopBeforeTheDeadCount) {
  Start(true);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::InBattleLoop));
  // The click only files a request; the loop acts on it in the frame stepped next.
  manager->OnClickRetreat();
  StepFrames(1);
  EXPECT_EQ(manager->GetBattleState(), BattleManager::eState::PrepareOrCleanUp);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle));
  EXPECT_EQ(results, std::vector<bool>{false});

  // Shorter than a frame, so the first update of the loop uses it up.
  group->_battle_timeout_seconds = 0.001f;
  Start();
  ASSERT_TRUE(StepUntilState(BattleManager::eState::InBattleLoop));
  StepFrames(1);
  EXPECT_TRUE(progress->IsBattleTimeout());
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle));
  // The retreat's result is still in the list, so the time-out adds the second entry.
  EXPECT_EQ(results, (std::vector<bool>{false, false}));
  log.Clear();
}

TEST_F(BattleFlowTest, AResetInTheMiddleEndsTheBattleAtOnceWithoutTheCallback) {
  Start();
  // A few frames in, so the reset interrupts a battle that has begun and not finished.
  StepFrames(3);
  manager->OnResetModule();
  EXPECT_EQ(manager->GetBattleState(), BattleManager::eState::OutOfBattle);
  EXPECT_TRUE(manager->_map_scene->ActiveSelf());
  EXPECT_FALSE(manager->_battle_scene->ActiveSelf());
  // Gives anything left over from the interrupted battle time to run; it must neither change the
  // state nor call back.
  StepSeconds(1);
  EXPECT_EQ(manager->GetBattleState(), BattleManager::eState::OutOfBattle);
  EXPECT_TRUE(results.empty());
  // The next battle starts normally.
  Start();
  EXPECT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle));
  EXPECT_EQ(results, std::vector<bool>{false});
  log.Clear();
}

TEST_F(BattleFlowTest, NoDialogShowsWhileABattleRunsAndTheyComeBackAfterItOrAReset) {
  Handle<GameEngine> game = engine.CreateObject("game")->AddComponent<GameEngine>();
  game->SetEnabled(false);  // its start-up is not under test
  game->_dlgs_p = Handle<Transform>(&engine.CreateObject("dialogs")->Transform());
  // Taken before the battle, so that the object can be checked while it is inactive.
  Handle<GameObject> dialogs(&game->_dlgs_p->Object());
  Start();
  ASSERT_TRUE(StepUntilState(BattleManager::eState::InBattleLoop));
  EXPECT_FALSE(dialogs->ActiveSelf());
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle));
  EXPECT_TRUE(dialogs->ActiveSelf());

  Start();
  ASSERT_TRUE(StepUntilState(BattleManager::eState::InBattleLoop));
  // Unlike a normal end, the reset brings the dialogs back within the call, with no frame stepped.
  manager->OnResetModule();
  EXPECT_TRUE(dialogs->ActiveSelf());
  log.Clear();
}

TEST_F(BattleFlowTest, ANormalWinReportsTheBestDamageAndTheKillAndWaitsForTheKillsReply) {
  Handle<NetworkDataManager> applier = engine.CreateObject("applier")->AddComponent<NetworkDataManager>();
  StepFrames(1);
  CloudSave& cloud = CloudSave::Instance();
  // Empties the queue so that the positions checked below count from the leave alone.
  cloud._sending_queue.clear();
  // LeaveBattle is called without a start, so the group and the battle type it works from are set
  // by hand.
  manager->_cur_enemy_group = group;
  manager->_battle_type = eBattleType::Normal;
  manager->_max_avg_damage = int64_t{5} << 32;  // beyond 32 bits: sent as the largest
  manager->_max_direct_damage = 7;
  // The best single hit on record is already higher: only the damage per second is submitted.
  Handle<AchievementManager> achievements = engine.CreateObject("achievements")->AddComponent<AchievementManager>();
  // The records are 100 for 1005 and 9 for 1006. The damage per second beats its record, while the
  // hit of 7 stays under 9 and is not sent.
  achievements->_achievements = {MakeRef<AchievementData>(1005, 100, 0, 0), MakeRef<AchievementData>(1006, 9, 0, 0)};
  group->_lv = 3;
  manager->LeaveBattle(eBattleLoopResult::Win);
  auto body = [&](size_t i) { return boost::json::serialize(cloud._sending_queue.at(i)->_body); };
  ASSERT_EQ(cloud._sending_queue.size(), 1u);
  // 5 × 2^32 is 21474836480, so the value sent is the largest signed 32-bit one, 2147483647.
  EXPECT_EQ(body(0), R"({"c":1005,"v":2147483647})");
  // The kill is not sent by the leave call itself but follows while frames are stepped.
  ASSERT_TRUE(StepUntil([&] { return cloud._sending_queue.size() == 2; }, 100));
  // Held by its own reference, as the session id is needed later for the reply.
  const Ref<CloudSave::Message> kill = cloud._sending_queue.back();
  EXPECT_EQ(kill->Name(), "KillEnemy");
  EXPECT_EQ(body(1), R"({"id":)" + std::to_string(group->GetRewardID()) + R"(,"lv":3})");
  EXPECT_EQ(group->CurState(), eMapAssetState::Disable);  // shown beaten before the reply
  StepSeconds(1);
  EXPECT_EQ(manager->GetBattleState(), BattleManager::eState::PrepareOrCleanUp);  // still waiting
  // Plays the server's reply to the kill, with code 0; only then does the clean-up go on to its
  // end.
  applier->InvokeActionOver(kill->SessionId(), 0);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle));
}

TEST_F(BattleFlowTest, ADungeonWinClaimsItsChestWhenTheStaminaIsThereAndElseShowsTheHarvest) {
  InstallAllRecordingDialogs();
  Handle<NetworkDataManager> applier = engine.CreateObject("applier")->AddComponent<NetworkDataManager>();
  StepFrames(1);
  CloudSave& cloud = CloudSave::Instance();
  // One level object serves both halves of the test; only its cost changes between them.
  auto level = MakeRef<FuBenDataStatic>();
  level->chest_id = 9101;
  manager->_cur_enemy_group = group;
  manager->_battle_type = eBattleType::Normal;
  // Belonging to a dungeon changes the win: the chest is claimed here and no kill message is
  // expected.
  group->_belong_fuben = engine.CreateObject("dungeon")->AddComponent<FuBenDefine>();
  group->_selected_fuben_level = level;

  cloud._sending_queue.clear();
  manager->LeaveBattle(eBattleLoopResult::Win);  // a cost of 0 needs no stamina
  // Two achievements and the claim. No achievement manager exists here to hold a higher record, so
  // both damage values are sent.
  ASSERT_TRUE(StepUntil([&] { return cloud._sending_queue.size() == 3; }, 100));
  const Ref<CloudSave::Message> claim = cloud._sending_queue.back();
  EXPECT_EQ(claim->Name(), "GetMapAsset");
  EXPECT_EQ(boost::json::serialize(claim->_body), R"({"bl":"9101"})");
  // The battle ends after the claim has been answered.
  applier->InvokeActionOver(claim->SessionId(), 0);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle));

  // The player has no stamina in this test, so a cost of 5 cannot be paid and the claim is not
  // sent.
  level->cost = 5;
  cloud._sending_queue.clear();
  // Forgets the dialogs of the first win, so the list below belongs to the second alone.
  DialogRecorder::Current().Clear();
  manager->LeaveBattle(eBattleLoopResult::Win);
  ASSERT_TRUE(StepUntilState(BattleManager::eState::OutOfBattle));
  EXPECT_EQ(cloud._sending_queue.size(), 2u);  // the achievements only
  EXPECT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"FuBenShouHuoDlg.ShowUp(handle, ref)"});
}

}  // namespace
}  // namespace brevink
