// A segment that ends with a boss: the boss wave is fought with the progress display hidden, then the tower's
// reward is asked for with the time-out paused, and the battle goes on three seconds after the reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json.hpp>

#include "game/battle/battle_progress_control.hpp"
#include "game/battle/enemy_group_define.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/ui/dialogs/map.hpp"
#include "platform/engine/game_object.hpp"
#include "support/recording_dialog.hpp"
#include "whole_battle_fixture.hpp"

namespace brevink {
namespace {

constexpr int32_t W = BattleWorld::kWolf;

class BossRewardPathsTest : public WholeBattleFixture {
 protected:
  BossRewardPathsTest() {
    applier = engine.CreateObject("applier")->AddComponent<NetworkDataManager>();
    world->SetParty({1000, 1, 2, 3, 4});
    world->SetWaves({{{W, W}}});
    auto boss = MakeRef<EnemyWaveDefine>();
    boss->_countdown = 30;
    auto enemy = MakeRef<EnemyDefine>();
    enemy->_lv = 1;
    enemy->_enemy_obj = world->EnemyTemplate(W);
    boss->_enemys = {enemy};
    const Ref<EnemySegmentDefine>& segment = world->group->_enemy_segments.front();
    segment->_reward_type = eEnemySegmentRewardType::Boss;
    segment->_reward = MakeRef<EnemySegmentRewardDefine>();
    segment->_reward->_boss = boss;
    segment->_reward->_reward_id = 77;  // a chest's id: never the boss's reward
    progress_part = engine.CreateObject("progress part");
    world->progress->_progress_part = progress_part;
  }

  /// The map-asset requests queued so far.
  std::vector<Ref<CloudSave::Message>> AssetRequests() const {
    std::vector<Ref<CloudSave::Message>> found;
    for (const Ref<CloudSave::Message>& message : CloudSave::Instance()._sending_queue) {
      if (message->Name() == "GetMapAsset") found.push_back(message);
    }
    return found;
  }

  /// Fights until the reward is asked for, noting whether the progress display showed during the boss wave.
  bool FightUntilTheRewardIsAsked(bool& progress_shown_for_the_boss) {
    return StepUntil(
        [&] {
          const BattleProgressControl& progress = *world->progress;
          if (progress._progress_total_enemy_count == 1 && progress_part->ActiveSelf()) {
            progress_shown_for_the_boss = true;
          }
          return !AssetRequests().empty();
        },
        120 * 30);
  }

  Handle<NetworkDataManager> applier;
  Handle<GameObject> progress_part;
};

TEST_F(BossRewardPathsTest, TheBossFallsThenTheTowersRewardIsAskedWithTheClockStoppedUntilThreeSecondsAfterTheReply) {
  InstallRecordingDialog<SuoYaoTaDlg>();
  DialogRecorder::Current().SetResult("SuoYaoTaDlg", "GetCurrentRewardId", int32_t{4321});
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  bool progress_shown_for_the_boss = false;
  ASSERT_TRUE(FightUntilTheRewardIsAsked(progress_shown_for_the_boss)) << log.Errors();

  // Asked only once the boss wave (one enemy, after the segment's two) has been cleared.
  const BattleProgressControl& progress = *world->progress;
  EXPECT_EQ(progress._progress_total_enemy_count, 1);
  EXPECT_EQ(progress._progress_killed_enemy_count, 1);
  EXPECT_TRUE(world->battle->IsEnemyListEmpty());
  EXPECT_FALSE(progress_shown_for_the_boss);
  const std::vector<Ref<CloudSave::Message>> asked = AssetRequests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(boost::json::serialize(asked[0]->_body), R"({"bl":"4321"})");

  // No reply: the battle waits and its clock stands still.
  EXPECT_TRUE(progress._is_pause_battle_timeout);
  const float left = progress._cur_battle_timeout_time;
  StepSeconds(5);
  EXPECT_EQ(State(), BattleManager::eState::InBattleLoop);
  EXPECT_FLOAT_EQ(progress._cur_battle_timeout_time, left);

  // The reply comes: three more seconds with the clock stopped, then the last segment is done and won.
  applier->InvokeActionOver(asked[0]->SessionId(), 0);
  StepSeconds(2.8f);
  EXPECT_EQ(State(), BattleManager::eState::InBattleLoop);
  EXPECT_TRUE(progress._is_pause_battle_timeout);
  EXPECT_FLOAT_EQ(progress._cur_battle_timeout_time, left);
  ASSERT_TRUE(StepUntil([&] { return State() != BattleManager::eState::InBattleLoop; }, 15));
  EXPECT_FALSE(progress._is_pause_battle_timeout);
  ASSERT_TRUE(FightToTheEnd(10)) << log.Errors();
  EXPECT_EQ(world->results, std::vector<bool>{true});
  EXPECT_EQ(AssetRequests().size(), 1u);
}

TEST_F(BossRewardPathsTest, WithoutTheTowerTheRewardIdIsZeroAndAResetEndsTheWaitForAReplyThatNeverCame) {
  world->Start();
  ASSERT_TRUE(StepUntilInLoop()) << log.Errors();
  bool progress_shown_for_the_boss = false;
  ASSERT_TRUE(FightUntilTheRewardIsAsked(progress_shown_for_the_boss)) << log.Errors();
  const std::vector<Ref<CloudSave::Message>> asked = AssetRequests();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(boost::json::serialize(asked[0]->_body), R"({"bl":"0"})");

  StepSeconds(10);
  EXPECT_EQ(State(), BattleManager::eState::InBattleLoop);
  world->battle->OnResetModule();
  EXPECT_EQ(State(), BattleManager::eState::OutOfBattle);
  // A reply after the reset changes nothing: the reward's routine is gone.
  applier->InvokeActionOver(asked[0]->SessionId(), 0);
  StepSeconds(4);
  EXPECT_EQ(State(), BattleManager::eState::OutOfBattle);
  EXPECT_TRUE(world->results.empty());
}

}  // namespace
}  // namespace brevink
