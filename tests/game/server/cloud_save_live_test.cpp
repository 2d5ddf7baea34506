// The game channel against the sample server over loopback sockets: login, the enciphered channel,
// and connections cut at each point of a request's road.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "game/core/my_player_prefs.hpp"
#include "game/core/test_bed.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/network_block.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "platform/base/json.hpp"
#include "platform/net/web_socket.hpp"
#include "platform/widgets/panel.hpp"
#include "server/sample_server.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

constexpr std::string_view kSignature = "test-01";

sample::ChannelConfig Channel() {
  sample::ChannelConfig config;
  config.signature = kSignature;
  for (int i = 0; i < 16; ++i) config.key_offset[i] = static_cast<uint8_t>(31 * i + 5);
  config.lose_reply_once = {23};
  config.lose_request_once = {1110};
  config.empty_heroes_and_bag = true;  // what the applier makes of it is not these tests' subject
  return config;
}

class CloudSaveLiveTest : public EngineFixture {
 protected:
  CloudSaveLiveTest() {
    GameConfig::SetInstance(MakeRef<GameConfig>());
    CloudSave::Settings& settings = cloud._settings;
    const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());
    settings._api_base = base;
    settings._websocket = "ws://127.0.0.1:" + std::to_string(server.Port()) + "/game-service/hero/v1/game";
    settings._signature = kSignature;
    settings._sec_key_offset = Channel().key_offset;
    settings._enable_fast_reconnect = true;
    settings._silent_fast_reconnect = true;
    block->_waiting_panel->Object().SetActive(false);
    InstallAllRecordingDialogs();
  }

  bool LogIn() {
    bool registered = false;
    cloud.Register("tester", "s3cret-pass", [&](const auto&) { registered = true; });
    if (!Await([&] { return registered; })) return false;
    cloud.Login("tester", "s3cret-pass", [&](const std::optional<boost::json::value>& reply) {
      const boost::json::value* data = reply ? FindField(*reply, "data") : nullptr;
      if (data) MyPlayerPrefs::GlobalInstance().SetString("login_token", GetString(*data, "token"));
    });
    if (!Await([] { return MyPlayerPrefs::GlobalInstance().HasKey("login_token"); })) return false;
    cloud.ConnectToSvr(true);
    return Await([&] { return cloud.IsLoadHeroAndBagReceived() && !cloud._wait_message; });
  }

  /// Queues a request and steps until it has been answered and nothing waits; its action-over
  /// callback counts its calls once a reply applier is in the scene.
  bool Request(int32_t type) {
    Ref<CloudSave::Message> msg = cloud.PrepareMsg("Test" + std::to_string(type), type, true, false);
    msg->SetCallback(OnActionOver::Keyed([this](int32_t code) { over_codes.push_back(code); }));
    cloud.SendMsg(msg);
    return Await([&] { return cloud.IsWebSocketOpen() && !cloud._wait_message && cloud._sending_queue.empty(); });
  }

  int Opened() const {
    int count = 0;
    for (const LogEntry& entry : log.Entries()) count += entry.text == "WebSocket Open!";
    return count;
  }

  /// Sends a request whose reply the test bench's lag holds back, and steps until the reply has come in.
  bool SendWithItsReplyHeldBack() {
    Handle<TestBed> bench = engine.CreateObject("TestBed")->AddComponent<TestBed>();
    bench->_simulate_network_lag = 5;
    Ref<CloudSave::Message> msg = cloud.PrepareMsg("Test1", 1, true, false);
    msg->SetCallback(OnActionOver::Keyed([this](int32_t code) { over_codes.push_back(code); }));
    cloud.SendMsg(msg);
    return Await([&] { return !cloud._delay_process_messages.empty(); });
  }

  /// The applier joins after the login: what it makes of the first reply needs the whole world.
  void AddApplier() { AddFilled<NetworkDataManager>(*engine.CreateObject("NetworkDataManager")); }

  sample::SampleServer server{0, Channel(), std::nullopt};
  std::vector<int32_t> over_codes;
  CloudSave& cloud = CloudSave::Instance();
  Handle<DataControl> data = AddFilled<DataControl>(*engine.CreateObject("DataControl"));
  Handle<NetworkBlock> block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
};

TEST_F(CloudSaveLiveTest, LoginOpensAnEncipheredChannelAndLoadsTheSchemaThenTheHeroes) {
  ASSERT_TRUE(LogIn()) << log.Errors();
  EXPECT_TRUE(cloud._sec_key.has_value());
  EXPECT_EQ(server.World().Applied(8), 1);
  EXPECT_EQ(server.World().Applied(10), 1);
  EXPECT_FALSE(block->IsBlocking());
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find("s3cret-pass"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find(MyPlayerPrefs::GlobalInstance().GetString("login_token")), std::string::npos);
  }
}

TEST_F(CloudSaveLiveTest, ARequestWhoseReplyIsLostTakesEffectOnceThroughTheReplay) {
  ASSERT_TRUE(LogIn()) << log.Errors();
  AddApplier();
  ASSERT_TRUE(Request(23)) << log.Errors();
  EXPECT_EQ(server.World().Applied(23), 1);
  EXPECT_EQ(over_codes, std::vector<int32_t>{0});
  EXPECT_EQ(Opened(), 2);
  EXPECT_FALSE(block->IsBlocking());
  EXPECT_EQ(cloud._fast_reconnect_count, 1);  // a replayed reply leaves the count
}

TEST_F(CloudSaveLiveTest, ARequestLostOnTheWayIsSentAgainAndTakesEffectOnce) {
  ASSERT_TRUE(LogIn()) << log.Errors();
  AddApplier();
  ASSERT_TRUE(Request(1110)) << log.Errors();
  EXPECT_EQ(server.World().Applied(1110), 1);
  EXPECT_EQ(over_codes, std::vector<int32_t>{0});
  EXPECT_EQ(Opened(), 2);
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "resend message Test1110"));
  EXPECT_EQ(cloud._fast_reconnect_count, 0);  // the reply to the resend resets it
}

TEST_F(CloudSaveLiveTest, ARequestQueuedWhileTheConnectionIsDownLeavesOnceItIsBack) {
  ASSERT_TRUE(LogIn()) << log.Errors();
  cloud.SendMsg(cloud.PrepareMsg("Test1", 1, false, false));
  cloud._webSocket->Close(4000);  // before the next frame's update could send it
  ASSERT_TRUE(Await([&] { return Opened() == 2 && !cloud._wait_message && cloud._sending_queue.empty(); }))
      << log.Errors();
  EXPECT_EQ(server.World().Applied(1), 1);
}

TEST_F(CloudSaveLiveTest, AReplyHeldBackWhenTheConnectionIsCutIsLostWithItAndTheReplayTakesItsPlace) {
  ASSERT_TRUE(LogIn()) << log.Errors();
  AddApplier();
  ASSERT_TRUE(SendWithItsReplyHeldBack());
  cloud.DisconnectToServer(false);
  ASSERT_TRUE(Await([&] { return Opened() == 2 && cloud.IsWebSocketOpen() && !cloud._wait_message; })) << log.Errors();
  StepSeconds(6);  // long past the release time of the held-back reply
  EXPECT_EQ(over_codes, std::vector<int32_t>{0});
  EXPECT_EQ(server.World().Applied(1), 1);
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "not match"));
}

TEST_F(CloudSaveLiveTest, AReplyHeldBackAcrossAGameResetNeverReachesTheNextSession) {
  ASSERT_TRUE(LogIn()) << log.Errors();
  ASSERT_TRUE(SendWithItsReplyHeldBack());
  cloud.DisconnectToServer(true);
  cloud.ResetNetwork();
  EXPECT_TRUE(cloud._delay_process_messages.empty());
  // The new session logs in again while the old reply would have come due.
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsLoadHeroAndBagReceived() && !cloud._wait_message; })) << log.Errors();
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "not match"));
}

TEST_F(CloudSaveLiveTest, ARequestWithoutARuleGetsAnErrorReplyThatReleasesIt) {
  ASSERT_TRUE(LogIn()) << log.Errors();
  AddApplier();
  ASSERT_TRUE(Request(9999)) << log.Errors();
  EXPECT_EQ(over_codes, std::vector<int32_t>{1});
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "no rule for request type 9999"));
}

}  // namespace
}  // namespace brevink
