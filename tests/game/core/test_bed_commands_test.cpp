// The test bench's commands run from their menu labels on a real engine: those that open a dialog,
// those that ask the server and show what it gives, the story and disconnect commands, and the key
// shortcuts and map-asset polling of the desktop editors.
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/items/mat.hpp"
#include "game/map/global_map_control.hpp"
#include "game/map/ui/global_map_ui_control.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/server/replies/reply_fixture.hpp"
#include "game/story/story_fixture.hpp"
#include "game/story/story_manager.hpp"
#include "game/ui/message_box.hpp"
#include "platform/engine/input.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"
#include "support/queued_requests.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

/// The names and bodies of the queued requests, as "Name {body}".
class TestBedReplyTest : public ReplyFixture {
 protected:
  // The bench is a member and so is made before this body runs. Clearing the queue here drops
  // whatever was queued until then, and each test sees only the requests of its own commands.
  TestBedReplyTest() { CloudSave::Instance()._sending_queue.clear(); }
  Handle<TestBed> bench = engine.CreateObject("TestBed")->AddComponent<TestBed>();
};

TEST_F(TestBedReplyTest, DialogCommandsOpenTheirDialogs) {
  // Each menu label is paired with the one dialog call it must cause. The whole list of recorded
  // calls is compared, so an additional call fails the case too.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Clear Login Token", "LoginDlg.ClearToken()"},
      {"锻造炼器", "LianQiFreeDlg.ShowUp()"},
  };
  for (const auto& [label, call] : cases) {
    SCOPED_TRACE(label);
    DialogRecorder::Current().Clear();
    ASSERT_TRUE(bench->RunCommand(label));
    EXPECT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{std::string(call)});
  }
  // These commands are purely local and ask nothing of the server.
  EXPECT_TRUE(QueuedRequests().empty());
}

TEST_F(TestBedReplyTest, ChestAndAwardCommandsShowWhatTheServerGivesInTheRewardDialog) {
  engine.CreateObject("MapUI")->AddComponent<GlobalMapUIControl>();  // opens the chests
  StepFrames(1);
  // Only the first case uses this id, which is sent as text; the second asks for "3" whatever is
  // set here. The achievement id goes out as a number.
  bench->_chest_id = 7;
  bench->_achievement_id = 1005;
  auto gained = MakeRef<Mat>(eItemType::LingShi, 0, 0, 20);
  // The reply applied below is empty. What the reward dialog shows comes from this prepared answer
  // of the bag, which stands for the items gained.
  DialogRecorder::Current().SetResult("EquipBag", "GetAddedItems", ItemList{gained});
  struct Case {
    std::string_view label;
    std::string_view request;
  };
  const Case cases[] = {
      {"测试宝箱", R"(GetMapAsset {"bl":"7"})"},
      {"测试解锁角色", R"(GetMapAsset {"bl":"3"})"},
      {"获取成就奖励", R"(GetAchievementAward {"c":1005})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Queue and recorder are emptied for each case, as the checks compare their whole contents.
    CloudSave::Instance()._sending_queue.clear();
    DialogRecorder::Current().Clear();
    ASSERT_TRUE(bench->RunCommand(c.label));
    ASSERT_EQ(QueuedRequests(), std::vector<std::string>{std::string(c.request)});
    EXPECT_TRUE(CallsOf("GetRewardDlg").empty());  // nothing shows before the reply

    // The reply carries the session id of the request just queued, which ties it to that request
    // and lets the command go on to show the reward.
    Apply({}, CloudSave::Instance()._sending_queue.back()->SessionId());
    const std::vector<std::string> shown = CallsOf("GetRewardDlg.ShowUp");
    ASSERT_EQ(shown.size(), 1u);
    // Texts alone would not show the items, so the recorded call itself is looked up for its
    // argument; the loop keeps the last one made to this dialog.
    const RecordedCall* call = nullptr;
    for (const RecordedCall& recorded : DialogRecorder::Current().Calls())
      if (recorded.dialog == "GetRewardDlg") call = &recorded;
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->Argument<ItemList>(0), ItemList{gained});
  }
}

using TestBedStoryTest = StoryFixture;

TEST_F(TestBedStoryTest, PlayStoryPlaysTheStoryOfItsId) {
  // The second script writes another value to the same variable, so playing the wrong story would
  // leave 1 instead of 7.
  Scripts({{"bench_story", "played = 7"}, {"other", "played = 1"}});
  Handle<TestBed> bench = engine.CreateObject("TestBed")->AddComponent<TestBed>();
  bench->_story_id = "bench_story";
  ASSERT_TRUE(bench->RunCommand("Test Play Story"));
  EXPECT_TRUE(runner->IsPlaying());
  EXPECT_EQ(runner->_cur_story->GetStoryId(), "bench_story");
  // The story is playing as soon as the command returns but needs frames to run to its end; four
  // are enough for this single line.
  StepFrames(4);
  EXPECT_FALSE(runner->IsPlaying());
  EXPECT_EQ(Global("played"), 7);
}

class TestBedChannelTest : public EngineFixture {
 protected:
  TestBedChannelTest() {
    GameConfig::SetInstance(MakeRef<GameConfig>());
    InstallAllRecordingDialogs();
    MyPlayerPrefs::GlobalInstance().SetString("login_token", "T");
  }

  // The server shares the engine's io context, so both ends of the connection make progress only
  // while that context runs. The tests therefore use Await instead of checking at once.
  net_test::LoopbackServer server{engine.Service<NetService>().IoContext()};
  CloudSave& cloud = CloudSave::Instance();
  Handle<DataControl> data = AddFilled<DataControl>(*engine.CreateObject("DataControl"));
  Handle<NetworkDataManager> replies = AddFilled<NetworkDataManager>(*engine.CreateObject("NetworkDataManager"));
  Handle<MessageBoxDlg> box = AddFilled<MessageBoxDlg>(*engine.CreateObject("MessageBoxDlg"));
  Handle<TestBed> bench = engine.CreateObject("TestBed")->AddComponent<TestBed>();
};

TEST_F(TestBedChannelTest, DisconnectClosesTheChannelAsALostConnection) {
  // A new bench in the editor simulates a lag of 5; this test wants none.
  bench->_simulate_network_lag = 0;
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  // Connecting takes several turns of the network, and the command needs an open channel to close.
  // On a timeout the logged errors are printed with the failure.
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); })) << log.Errors();
  ASSERT_TRUE(bench->RunCommand("断开与服务器的连接"));
  // The log line tells the two kinds of close apart: the command must take the path of a lost
  // connection, not that of a player who disconnects.
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "initiated by other reason"));
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "initiated by user"));
  // Not the user's close: the channel hears the close itself, as for any lost connection.
  ASSERT_TRUE(Await([&] { return !cloud._webSocket; })) << log.Errors();
  log.Clear();
}

class TestBedShortcutTest : public EngineFixture {
 protected:
  // Map and bench are already made at this point, so requests queued by their making are dropped
  // as well.
  TestBedShortcutTest() { CloudSave::Instance()._sending_queue.clear(); }

  Handle<GlobalMapControl> map = engine.CreateObject("map")->AddComponent<GlobalMapControl>();
  Handle<TestBed> bench = engine.CreateObject("TestBed")->AddComponent<TestBed>();
};

TEST_F(TestBedShortcutTest, KeysAndPollingActOnlyInADesktopEditorOnceTheMapStatesAreKnown) {
  // The last field is the expected outcome. Key and polling act together or not at all, and only
  // the two desktop editors with known map states let them act.
  struct Case {
    const char* what;
    bool editor;
    ePlatform platform;
    bool map_states_done;
    bool acts;
  };
  const Case cases[] = {
      {"windows editor", true, ePlatform::WindowsEditor, true, true},
      {"mac editor", true, ePlatform::OSXEditor, true, true},
      {"a phone", false, ePlatform::Android, true, false},
      {"map states not yet known", true, ePlatform::WindowsEditor, false, false},
  };
  Input& input = engine.Service<Input>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One engine serves all cases, so each sets every input again: the platform, the map state,
    // the bench's flags and the queue.
    engine.App().SetEditor(c.editor);
    engine.App().SetPlatform(c.platform);
    map->_map_asset_state_init_done = c.map_states_done;
    bench->_is_test_enemy = false;
    bench->_repeat_get_map_asset_enabled = true;
    bench->_repeat_get_map_asset_cd = 1;
    // With the countdown at 0 the first poll is due in the very next frame, and later ones follow
    // at the interval of 1 set above.
    bench->_repeat_get_map_asset_cur_cd = 0;
    CloudSave::Instance()._sending_queue.clear();

    // The press is queued before the frame that is to see it. The release queued after that frame
    // is taken up by the next ones, so the key is up again when the following case presses it.
    input.QueueKey(eKeyCode::B, true);
    StepFrames(1, 0.25f);
    input.QueueKey(eKeyCode::B, false);
    EXPECT_EQ(bench->_is_test_enemy, c.acts);
    // The test battle asks the scene's battle, which this scene lacks.
    EXPECT_EQ(log.Contains(eLogLevel::Error, "BattleManager is needed in the scene"), c.acts);
    log.Clear();

    // Polled at once, then each second of game time: at 0, 1 and 2 seconds within nine quarter frames.
    StepFrames(8, 0.25f);
    // With the one frame above, polls fall into frames 1, 5 and 9. For the other cases the count
    // is 0, which makes an empty list.
    const std::vector<std::string> polls(c.acts ? 3 : 0, R"(GetMapAsset {"bl":"1111"})");
    EXPECT_EQ(QueuedRequests(), polls);
  }
}

}  // namespace
}  // namespace brevink
