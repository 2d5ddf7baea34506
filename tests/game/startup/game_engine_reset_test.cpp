// The game engine's reset: every step runs even when one fails, each manager of the account hears it in its
// order, and a network error asks the player before it resets.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/battle/battle_manager.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/map/enemies/enemy_manager.hpp"
#include "game/map/minimap/mini_map.hpp"
#include "game/map/world/village/village_ui_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/quests/trigger_asset_manager.hpp"
#include "game/startup/game_engine.hpp"
#include "game/startup/game_engine_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/message_box.hpp"
#include "support/message_box_scene.hpp"

namespace brevink {
namespace {

using GameEngineResetTest = GameEngineFixture;

/// The managers whose reset hooks a reset runs, in their order.
const std::vector<std::string> kResetHooks = {
    "StoryManager",   "QuestDataManager",    "TalkManager",           "VillageUIManager",  "MiniMap",
    "EnemyManager",   "BattleManager",       "MenPaiBuildingManager", "TimeRewardManager", "FuLuManager",
    "ShenBaoManager", "TriggerAssetManager", "KillRewardManager"};

// The counters in kBundle tell start-up and reset apart. The title is entered once by the start-up
// and once by the reset, giving 2, while ShowUp has run only once by the end, with its quick flag
// set.
TEST_F(GameEngineResetTest, AResetRunsEveryStepResetsTheScriptsAndShowsTheTitleAgain) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  StartUp();
  // Gives the account a store, so that there is something for the reset to drop.
  MyPlayerPrefs::SetUid(1001);
  // From here on the log holds only what the reset writes.
  log.Clear();

  game->ResetGame();
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "reset game"));
  // The script sets reset_reason to -1 when it loads, so 0 shows that Reset was called and which
  // reason it got.
  EXPECT_EQ(ScriptNumber("reset_reason"), 0);
  EXPECT_EQ(ScriptNumber("title.shown"), 1);
  // Report takes a number, so the boolean is turned into 1 or 0 in the script.
  EXPECT_EQ(ScriptNumber("title.quick and 1 or 0"), 1);
  EXPECT_EQ(ScriptNumber("title.enter"), 2);
  // The account's store is gone: reading it now logs its error.
  log.Clear();
  MyPlayerPrefs::UserInstance();
  EXPECT_GT(log.Count(eLogLevel::Error), 0);
  log.Clear();
}

// This bundle's Reset raises an error. Two later effects show that the reset carried on: the title
// is entered a second time, and the account's store is dropped.
TEST_F(GameEngineResetTest, AFailingResetStepIsLoggedAndTheLaterStepsStillRun) {
  folder.Write("content/scripts/HotFix_Project.dll",
               R"({"modules": [{"name": "HotFix_Project.GameEngineHotFix", "source":
    "entered = 0\nlocal Title = {}\nTitle.__index = Title\nfunction Title:ShowEnterGame() entered = entered + 1 end\nfunction Title:ShowUp(quick) end\nlocal M = {}\nfunction M.Initialize() TitleDlg.SetInstance(setmetatable({}, Title)) end\nfunction M.Reset(reason) error('reset broke') end\nreturn M"}]})");
  StartUp();
  MyPlayerPrefs::SetUid(1001);
  log.Clear();

  game->ResetGame();
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "invoke Reset error: "));
  EXPECT_EQ(ScriptNumber("entered"), 2);  // the title shows again
  log.Clear();
  MyPlayerPrefs::UserInstance();
  EXPECT_GT(log.Count(eLogLevel::Error), 0);  // and the account's store is gone
  log.Clear();
}

// The scene has none of the thirteen managers in kResetHooks, so each lookup logs an error.
// Comparing the whole list checks the order as well, and a manager named twice would make the list
// too long and fail.
TEST_F(GameEngineResetTest, AResetTellsEveryManagerInOrderAndGoesOnPastAMissingOne) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  StartUp();
  MyPlayerPrefs::SetUid(1001);
  log.Clear();

  game->ResetGame();
  // Each manager's step looks it up, so a scene without it logs that one, and the next step still runs.
  EXPECT_EQ(NamedManagers(log, eLogLevel::Error, kResetHooks), kResetHooks);
  EXPECT_EQ(ScriptNumber("title.enter"), 2);
  log.Clear();
}

// The opposite case: with all the managers present, no error may name one of them, and no hook may
// raise.
TEST_F(GameEngineResetTest, AResetWithEveryManagerInTheSceneRunsEachHookWithoutAnError) {
  folder.Write("content/scripts/HotFix_Project.dll", kBundle);
  // The managers are added before StartUp, so they live through the same frames as the engine and
  // are in place when the reset looks for them.
  Handle<GameObject> managers = engine.CreateObject("Account managers");
  managers->AddComponent<StoryManager>();
  managers->AddComponent<QuestDataManager>();
  managers->AddComponent<TalkManager>();
  managers->AddComponent<VillageUIManager>();
  managers->AddComponent<MiniMap>();
  managers->AddComponent<EnemyManager>();
  Handle<BattleManager> battle = managers->AddComponent<BattleManager>();
  managers->AddComponent<MenPaiBuildingManager>();
  managers->AddComponent<TimeRewardManager>();
  managers->AddComponent<FuLuManager>();
  managers->AddComponent<ShenBaoManager>();
  managers->AddComponent<TriggerAssetManager>();
  Handle<KillRewardManager> kill_reward = managers->AddComponent<KillRewardManager>();
  StartUp();
  MyPlayerPrefs::SetUid(1001);
  log.Clear();

  game->ResetGame();
  EXPECT_TRUE(NamedManagers(log, eLogLevel::Error, kResetHooks).empty()) << log.Errors();
  // The check above sees only the text of error entries. This one searches the context of entries
  // of every level for a name such as "MiniMap.OnResetModule".
  for (const LogEntry& entry : log.Entries()) {
    for (const std::string& hook : kResetHooks) {
      EXPECT_EQ(entry.context.find(hook + ".OnResetModule"), std::string::npos) << entry.text;  // none raised
    }
  }
  EXPECT_EQ(battle->GetBattleState(), BattleManager::eState::OutOfBattle);
  EXPECT_EQ(ScriptNumber("title.enter"), 2);
  log.Clear();
}

/// A message box of one button slot, to see what a reset request asks.
class GameEngineResetRequestTest : public GameEngineFixture {
 protected:
  // The box is built with one slot, matching the single button that each request is expected to
  // show.
  GameEngineResetRequestTest() {
    engine.CreateObject("utils")->AddComponent<Utils>();
    box = BuildMessageBox(engine, 1);
  }

  Handle<MessageBoxDlg> box;
};

// No frame is stepped here, so the engine has not started up. The request and the reset have to
// work on the bare scene.
TEST_F(GameEngineResetRequestTest, TheTextFollowsTheErrorAndThePressResets) {
  MakeScene();
  struct Case {
    eNetworkErrorType type;
    std::string_view content;
  };
  // Token and OtherClientLogin share one text; only Normal has its own.
  for (const Case& c : {Case{eNetworkErrorType::Normal, "tip_network_error_content"},
                        Case{eNetworkErrorType::Token, "tip_network_reconnect_content_token_error"},
                        Case{eNetworkErrorType::OtherClientLogin, "tip_network_reconnect_content_token_error"}}) {
    game->RequestResetGame(c.type);
    // Stops the test before the checks below would read through an empty message.
    ASSERT_TRUE(box->CurrentMessage());
    EXPECT_EQ(box->CurrentMessage()->_title, "tip_network_error_title");
    EXPECT_EQ(box->CurrentMessage()->_content, c.content);
    ASSERT_EQ(box->CurrentMessage()->_buttons.size(), 1u);
    // Asking alone must not reset; only the press that follows may.
    EXPECT_FALSE(log.Contains(eLogLevel::Info, "reset game"));
    box->OnUIButtonMessage("0");
    EXPECT_TRUE(log.Contains(eLogLevel::Info, "reset game"));
    // The next round expects no "reset game" before its press, so this round's entry has to go.
    log.Clear();
  }
}

}  // namespace
}  // namespace brevink
