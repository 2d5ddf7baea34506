// A roaming enemy touched while the demon-slaying token is held: with its switch on, on a map that allows
// it, one token is spent in a kill request instead of a battle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/enemy_group_define.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/items/mat.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/enemies/map_enemy_define.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/map_test_scenes.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/ui/progression/progression_fixture.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/transform.hpp"
#include "support/queued_requests.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class TokenKillPathsTest : public ProgressionFixture {
 protected:
  // The bag is only a set of recorded answers here: two tokens counted, and one mat to be found at
  // bag position 6. They are set before the auto-use display is refreshed and the enemy's hud is
  // set up, so both steps run with the token held.
  TokenKillPathsTest() {
    MyPlayerPrefs::SetUid(5);
    WriteTable("FuLu.csv",
               "id,name,icon,attr,category,daily_limit,item,reward_scale,sw_add,state,achieve_add\n"
               "101,Token,,,1,0,15^1^1^1,,,0,\n");
    EXPECT_TRUE(LoadTable<GlobalFuLuTable>("FuLu.csv"));
    WriteEnemyGroupTemplate(folder, "content/");
    map = MakeEnemyMapScene(engine).map;
    fulus = engine.CreateObject("fulus")->AddComponent<FuLuManager>();
    enemy = MakeRoamingEnemy(engine, 8001);
    StepFrames(1);
    DialogRecorder::Current().SetResult("EquipBag", "GetItemCount", 2);
    auto held = MakeRef<Mat>(eItemType::TuMoLing, 1, 1, 2);
    held->_bag_pos = 6;
    DialogRecorder::Current().SetResult("EquipBag", "SeekMat", Ref<ItemBase>(held));
    fulus->RefreshAutoUseShow();
    enemy->SetupHud();
    // Drops whatever the setup queued, so the requests counted in a test come from the touch
    // alone.
    CloudSave::Instance()._sending_queue.clear();
  }
  // Prefs and uid are static state, so they are reset here to keep one test's settings out of the
  // next.
  ~TokenKillPathsTest() override {
    MyPlayerPrefs::DeleteAll();
    MyPlayerPrefs::ClearUid();
  }

  Handle<GlobalMapControl> map;
  Handle<FuLuManager> fulus;
  Handle<MapEnemyDefine> enemy;
};

TEST_F(TokenKillPathsTest, ASwitchedOnTokenIsSpentInAKillRequestInsteadOfABattle) {
  ASSERT_TRUE(fulus->SeekMatCountFuLuData(101));
  ASSERT_TRUE(enemy->_in_enemy);
  // The walk goes on because no battle opens; the two other tests get StopWalk from the same call.
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::ContinueWalk);
  EXPECT_TRUE(enemy->_is_wait_kill_enemy_response);
  ASSERT_EQ(QueuedRequests().size(), 1u);
  // A find result of 0 means the text starts with the request's name.
  EXPECT_EQ(QueuedRequests()[0].rfind("KillEnemy ", 0), 0u) << QueuedRequests()[0];
  // The cost is written as bag position and count: 6 is the position given to the held mat, 1 the
  // single token spent out of two.
  EXPECT_NE(QueuedRequests()[0].find("6^1"), std::string::npos)
      << "one token from its bag position: " << QueuedRequests()[0];
  // Hands in the server's answer directly, with 0 for success, which ends the wait.
  enemy->OnTuMoLingKillEnemyOver(0);
  EXPECT_FALSE(enemy->_is_wait_kill_enemy_response);
}

TEST_F(TokenKillPathsTest, ASwitchedOffTokenLeavesTheBattle) {
  // The switch is on after the setup, as the kill request without any toggle shows, so one toggle
  // turns it off.
  fulus->SeekMatCountFuLuData(101)->ToggleAutoUse();
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_FALSE(enemy->_is_wait_kill_enemy_response);
  EXPECT_TRUE(QueuedRequests().empty());
  // The battle starts and refuses at once: this scene has no battle map.
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find battle map for id: 0"));
  log.Clear();
}

TEST_F(TokenKillPathsTest, ATokenTheBagNoLongerHoldsLeavesTheBattle) {
  ASSERT_TRUE(fulus->SeekMatCountFuLuData(101));
  // The bag still reports a count of 2 and the switch is untouched; only the lookup of the mat
  // comes back empty. Without the mat there is no bag position to pay from, so the touch falls
  // back to the battle.
  DialogRecorder::Current().SetResult("EquipBag", "SeekMat", Ref<ItemBase>());
  EXPECT_EQ(enemy->OnPlayerMeetMapPoint(), ePlayerMeetMapPointPostProcess::StopWalk);
  EXPECT_FALSE(enemy->_is_wait_kill_enemy_response);
  EXPECT_TRUE(QueuedRequests().empty()) << "no kill request paid from a missing bag position";
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "can not find battle map for id: 0"));
  log.Clear();
}

}  // namespace
}  // namespace brevink
