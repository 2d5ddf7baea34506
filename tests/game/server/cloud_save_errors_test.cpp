// The failure side of the channel: reply codes, close codes and refused upgrades, against the
// loopback test server's refusing and echoing routes.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "game/core/my_player_prefs.hpp"
#include "game/core/my_time_scale.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/ui/message_box.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "platform/net/web_socket.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"
#include "support/message_box_scene.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

class CloudSaveErrorsTest : public EngineFixture {
 protected:
  CloudSaveErrorsTest() {
    GameConfig::SetInstance(MakeRef<GameConfig>());
    InstallAllRecordingDialogs();
    MyPlayerPrefs::GlobalInstance().SetString("login_token", "T");
  }

  /// Connects to `path` of the test server and steps until the box shows a message.
  Ref<MessageBoxSession> BoxAfterConnecting(std::string_view path) {
    cloud._settings._websocket = server.Url("ws", path);
    cloud.ConnectToSvr(true);
    if (!Await([&] { return box->CurrentMessage() != nullptr; })) return {};
    return box->CurrentMessage();
  }

  net_test::LoopbackServer server{engine.Service<NetService>().IoContext()};
  CloudSave& cloud = CloudSave::Instance();
  Handle<DataControl> data = AddFilled<DataControl>(*engine.CreateObject("DataControl"));
  Handle<NetworkDataManager> replies = AddFilled<NetworkDataManager>(*engine.CreateObject("NetworkDataManager"));
  Handle<MessageBoxDlg> box = AddFilled<MessageBoxDlg>(*engine.CreateObject("MessageBoxDlg"));
};

// The box template of these tests has no button slots, so showing a box logs that; the localisation
// keys stand for themselves without a table.
TEST_F(CloudSaveErrorsTest, AServerUnderMaintenanceShowsItsBoxWithOneButton) {
  Ref<MessageBoxSession> message = BoxAfterConnecting("/ws/refuse/503");
  ASSERT_TRUE(message) << log.Errors();
  EXPECT_NE(message->_content.find("tip_server_is_under_maintenance"), std::string::npos) << message->_content;
  EXPECT_EQ(ButtonTexts(*message).size(), 1u);
  EXPECT_FALSE(cloud._webSocket);
  log.Clear();
}

TEST_F(CloudSaveErrorsTest, ABanForATimeShowsItsBox) {
  Ref<MessageBoxSession> message = BoxAfterConnecting("/ws/refuse/423");
  ASSERT_TRUE(message) << log.Errors();
  EXPECT_NE(message->_content.find("ui_your_account_is_banned_for_time"), std::string::npos) << message->_content;
  log.Clear();
}

TEST_F(CloudSaveErrorsTest, KeyMaterialOfAWrongLengthSendsNothingAndClosesTheConnection) {
  // The echo route's reply carries no key material; the test gives the channel a key that no AES
  // takes, as a 20-byte material would make.
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));
  cloud._sec_key = Bytes(20, 1);
  cloud.SendMsgReal(cloud._webSocket, cloud.PrepareMsg("Test", 1, false, false), false);
  EXPECT_TRUE(log.Contains(eLogLevel::Error, "cannot encipher message Test"));
  log.Clear();
}

TEST_F(CloudSaveErrorsTest, UnknownReplyCodesShowTheServersTextOrUnknownError) {
  Ref<CloudSave::Message> msg = cloud.PrepareMsg("Sell", 1102, false, false);
  cloud._wait_message = msg;
  const std::string w = std::to_string(msg->SessionId());
  cloud.HandleReceivedMessage(R"({"c":4242,"w":)" + w + R"(,"m":"sold out"})");
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "tip: sold out"));
  EXPECT_FALSE(cloud._wait_message);  // the error reply still releases its request

  cloud._wait_message = msg;
  cloud.HandleReceivedMessage(R"({"c":4243,"w":)" + w + "}");
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "tip: unknown error!"));
}

TEST_F(CloudSaveErrorsTest, CodeEighteenResendsTheWaitingRequestWithItsOwnSessionId) {
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen() && cloud._wait_message; }));
  cloud.HandleReceivedMessage(R"({"c":18,"w":1})");  // answers a replay request, not the waiting one
  EXPECT_FALSE(log.Contains(eLogLevel::Error, "current waiting message not match"));
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "resend message LoadSchema: "));
  cloud._fast_reconnect_count = 2;
  cloud.HandleReceivedMessage(R"({"c":0,"w":)" + std::to_string(cloud._wait_message->SessionId()) + "}");
  EXPECT_EQ(cloud._fast_reconnect_count, 0);

  cloud._wait_message = {};
  log.Clear();
  cloud.HandleReceivedMessage(R"({"c":18,"w":1})");  // nothing waits: nothing is sent
  EXPECT_FALSE(log.Contains(eLogLevel::Info, "resend message"));
}

TEST_F(CloudSaveErrorsTest, WithoutAStoredTokenTheLoginDialogShowsInsteadOfConnecting) {
  MyPlayerPrefs::GlobalInstance().DeleteKey("login_token");
  cloud.ConnectToSvr(false);
  EXPECT_FALSE(cloud._webSocket);
  EXPECT_EQ(DialogRecorder::Current().Texts(), std::vector<std::string>{"LoginDlg.ShowUp()"});
  // A token that would break the upgrade request counts as none.
  MyPlayerPrefs::GlobalInstance().SetString("login_token", "a\nb");
  cloud.ConnectToSvr(false);
  EXPECT_FALSE(cloud._webSocket);
}

TEST_F(CloudSaveErrorsTest, HeartbeatsFollowRealTimeAndQueueBehindASlowRequest) {
  // The echo route answers no envelope, so the schema request waits for good.
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen() && cloud._wait_message; }));
  const auto heartbeats = [&] {
    return std::count_if(cloud._sending_queue.begin(), cloud._sending_queue.end(),
                         [](const Ref<CloudSave::Message>& msg) { return msg->Name() == "HeartBeat"; });
  };
  MyTimeScale::timeScale(2);
  StepSeconds(44.5f);  // 89 s of game time, 44.5 s of real time
  EXPECT_EQ(heartbeats(), 0);
  StepSeconds(46);
  EXPECT_EQ(heartbeats(), 1);
  StepSeconds(90);
  EXPECT_EQ(heartbeats(), 2);  // the countdown runs on while another request waits
  MyTimeScale::timeScale(1);
}

TEST_F(CloudSaveErrorsTest, TheUpgradeCarriesTokenAndClientInfoAndThePlainChannelSendsTheSchemaRequestFirst) {
  cloud._settings._signature = "abcdefg";
  cloud._settings._server_offset_hours = 8;
  cloud._settings._client_version = "1.2.3";
  cloud._settings._channel_name = "tap";
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen() && cloud._wait_message; }));

  const net_test::ReceivedRequest& upgrade = server.Requests().back();
  std::vector<std::string> ours;
  for (const HttpHeader& header : upgrade.headers) {
    if (header.name == "token" || header.name == "cv" || header.name == "qd")
      ours.push_back(header.name + "=" + header.value);
  }
  EXPECT_EQ(ours, (std::vector<std::string>{"token=T", "cv=1.2.3", "qd=tap"}));
  EXPECT_FALSE(FindHeader(upgrade.headers, "Sec-WebSocket-Extensions"));  // no per-message compression
  EXPECT_FALSE(FindHeader(upgrade.headers, "Sec-WebSocket-Protocol"));

  // The echo route's "tms: 12345" is 12.345 s after 2022 began in the server's zone, so the ids of
  // that second start at 12000. No key material: the requests go out as text.
  EXPECT_FALSE(cloud._sec_key);
  EXPECT_EQ(cloud._wait_message->ToJson(), R"({"v":1,"s":"abcdefg","t":8,"p":12000})");
  ASSERT_EQ(cloud._sending_queue.size(), 1u);
  EXPECT_EQ(cloud._sending_queue.front()->ToJson(), R"({"v":1,"s":"abcdefg","t":10,"p":12001})");
  // The echoed envelope has no "c": it is no reply, and the schema request keeps waiting.
  ASSERT_TRUE(Await([&] { return log.Contains(eLogLevel::Info, "Message received: "); }));
  EXPECT_EQ(cloud._wait_message->Name(), "LoadSchema");
}

TEST_F(CloudSaveErrorsTest, AFastReconnectAsksForTheWaitingRequestsReplyOutsideTheQueue) {
  cloud._settings._signature = "abcdefg";
  cloud._settings._server_offset_hours = 8;
  cloud._settings._enable_fast_reconnect = true;
  cloud._is_load_hero_and_bag_received = true;
  Ref<CloudSave::Message> waiting = cloud.PrepareMsg("Sell", 1102, false, false);
  cloud._wait_message = waiting;
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));
  // "tms: 12345" puts the new id at 12000; the body names the waiting request's id.
  EXPECT_TRUE(log.Contains(eLogLevel::Info, R"(send message GetLastMsg: {"v":1,"s":"***","t":3,"p":12000,"d":{"p":)" +
                                                std::to_string(waiting->SessionId()) + "}}"));
  EXPECT_EQ(cloud._wait_message, waiting);
  EXPECT_TRUE(cloud._sending_queue.empty());  // neither the schema nor the heroes are asked again
}

TEST_F(CloudSaveErrorsTest, AReplyThatArrivesAfterTheClientCutTheConnectionIsLostWithIt) {
  cloud._settings._enable_fast_reconnect = true;
  cloud._settings._silent_fast_reconnect = true;
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen() && cloud._wait_message; }));
  Ref<CloudSave::Message> waiting = cloud._wait_message;
  cloud._is_load_hero_and_bag_received = true;  // so that the loss leads to a fast reconnect
  // The echo route sends this reply back only after the client has begun to close.
  cloud._webSocket->SendText(R"({"c":0,"w":)" + std::to_string(waiting->SessionId()) + "}");
  cloud.DisconnectToServer(false);
  ASSERT_TRUE(Await([&] { return !cloud._webSocket; })) << log.Errors();
  EXPECT_EQ(cloud._wait_message, waiting);  // the replay of the next connection answers it
  EXPECT_TRUE(log.Contains(eLogLevel::Info, "a frame of a connection that is closing or has ended was dropped."));
}

TEST_F(CloudSaveErrorsTest, CloseCodeOfABannedAccountShowsTheBannedBox) {
  cloud._settings._websocket = server.Url("ws", "/ws/echo");
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));
  cloud._webSocket->SendText("close 4800 banned");
  ASSERT_TRUE(Await([&] { return box->CurrentMessage() != nullptr; })) << log.Errors();
  EXPECT_NE(box->CurrentMessage()->_content.find("ui_your_account_is_banned"), std::string::npos);
  EXPECT_FALSE(cloud._webSocket);
  log.Clear();
}

}  // namespace
}  // namespace brevink
