// A lost or refused connection once the heroes and bag have arrived: a fast reconnect that the player
// confirms, a silent one a second later, the reset once three are used up, and the error codes that hang up.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "game/core/my_player_prefs.hpp"
#include "game/core/utils.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/game_config.hpp"
#include "game/server/network_block.hpp"
#include "game/server/replies/network_data_manager.hpp"
#include "game/startup/game_engine.hpp"
#include "game/ui/message_box.hpp"
#include "game/ui/ui_manager.hpp"
#include "platform/engine/camera.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/net/loopback_server.hpp"
#include "platform/net/net_service.hpp"
#include "support/engine_fixture.hpp"
#include "support/fill.hpp"
#include "support/message_box_scene.hpp"
#include "support/recording_dialog.hpp"

namespace brevink {
namespace {

// Sets up a channel for which a fast reconnect is possible. Most tests call the loss handler or
// feed in a reply directly, so they need no real network failure.
class ChannelLossPathsTest : public EngineFixture {
 protected:
  ChannelLossPathsTest() {
    GameConfig::SetInstance(MakeRef<GameConfig>());
    InstallAllRecordingDialogs();
    // ConnectToSvr needs a stored token; without one it shows the login dialog and opens no
    // socket.
    MyPlayerPrefs::GlobalInstance().SetString("login_token", "T");
    engine.CreateObject("game")->AddComponent<GameEngine>()->SetEnabled(false);
    AddFilled<Utils>(*engine.CreateObject("utils"));
    Handle<GameObject> ui = engine.CreateObject("ui");
    ui->AddComponent<UIManager>()->_ui_camera = ui->AddComponent<Camera>();
    // Showing a message box whose template has no button slots gets logged, so the box receives
    // one slot as its child.
    box->_button_slots.push_back(AddFilled<MessageBoxButtonItem>(*engine.CreateObject("slot", &box->GetTransform())));
    cloud._settings._websocket = server.Url("ws", "/ws/echo");
    cloud._settings._enable_fast_reconnect = true;
    // This flag and the enabled setting together let a loss lead to a reconnect; with the flag
    // false the handler offers the reset even though no reconnect has been used.
    cloud._is_load_hero_and_bag_received = true;
  }

  /// A request waits and the server answers it with `code`.
  void AnswerAWaitingRequestWith(int32_t code) {
    // PrepareMsg gives the request its session id. The reply must carry the same id in "w", or it
    // would be logged as a mismatch instead of answering this request.
    cloud._wait_message = cloud.PrepareMsg("Sell", 1102, false, false);
    cloud.HandleReceivedMessage("{\"c\":" + std::to_string(code) +
                                ",\"w\":" + std::to_string(cloud._wait_message->SessionId()) + "}");
  }

  // The server runs on the engine's own io context, the one the net service uses. It is declared
  // first, so it is destroyed after the other members.
  net_test::LoopbackServer server{engine.Service<NetService>().IoContext()};
  // A reference to the shared instance, not a channel owned by the fixture; tests change its
  // fields directly.
  CloudSave& cloud = CloudSave::Instance();
  Handle<DataControl> data = AddFilled<DataControl>(*engine.CreateObject("DataControl"));
  Handle<NetworkDataManager> replies = AddFilled<NetworkDataManager>(*engine.CreateObject("NetworkDataManager"));
  Handle<MessageBoxDlg> box = AddFilled<MessageBoxDlg>(*engine.CreateObject("MessageBoxDlg"));
  Handle<NetworkBlock> block = AddFilled<NetworkBlock>(*engine.CreateObject("NetworkBlock"));
};

TEST_F(ChannelLossPathsTest, AConfirmedReconnectCountsOnceAndConnectsAgain) {
  cloud.DefaultConnectionLostHandler();
  ASSERT_TRUE(box->CurrentMessage());
  EXPECT_NE(box->CurrentMessage()->_title.find("tip_network_error_title"), std::string::npos);
  EXPECT_NE(box->CurrentMessage()->_content.find("tip_network_reconnect_content"), std::string::npos);
  ASSERT_EQ(ButtonTexts(*box->CurrentMessage()).size(), 1u);
  EXPECT_FALSE(cloud._webSocket) << "nothing happens before the press";
  // Runs the button's handler without any input event. The count rises during the press, before
  // the connection is open.
  box->CurrentMessage()->_buttons[0]._on_click_handler();
  EXPECT_EQ(cloud._fast_reconnect_count, 1);
  // An open connection with no request waiting ends the row of losses at once, so the count falls
  // from 1 back to 0.
  EXPECT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));
  EXPECT_EQ(cloud._fast_reconnect_count, 0) << "no request was waiting";
}

TEST_F(ChannelLossPathsTest, TheFourthLossInARowResetsTheGame) {
  // Three reconnects are already used up. The handler must then show the error text instead of the
  // reconnect text and leave the count at 3.
  cloud._fast_reconnect_count = 3;
  cloud.DefaultConnectionLostHandler();
  ASSERT_TRUE(box->CurrentMessage());
  EXPECT_NE(box->CurrentMessage()->_content.find("tip_network_error_content"), std::string::npos);
  EXPECT_EQ(cloud._fast_reconnect_count, 3);
}

TEST_F(ChannelLossPathsTest, ALossBeforeTheHeroesArriveResetsTheGame) {
  // The count is still below the limit here, so the missing hero and bag data alone rules out the
  // reconnect.
  cloud._is_load_hero_and_bag_received = false;
  cloud.DefaultConnectionLostHandler();
  ASSERT_TRUE(box->CurrentMessage());
  EXPECT_NE(box->CurrentMessage()->_content.find("tip_network_error_content"), std::string::npos);
}

TEST_F(ChannelLossPathsTest, ASilentReconnectWaitsASecondAndCountsOnlyWhileThePanelBlocks) {
  cloud._settings._silent_fast_reconnect = true;
  cloud.DefaultConnectionLostHandler();
  EXPECT_FALSE(box->CurrentMessage());
  EXPECT_EQ(cloud._fast_reconnect_count, 0);
  // Still short of the one-second delay, so no socket may exist yet; Await then steps on until the
  // connection opens.
  StepSeconds(0.9f);
  EXPECT_FALSE(cloud._webSocket);
  EXPECT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));

  // A stamp put in by hand makes the panel count as blocking. The same loss now raises the count
  // immediately, without a frame being stepped, while the loss above left it at 0.
  block->_waiting_stamp.push_back(1);
  cloud.DefaultConnectionLostHandler();
  EXPECT_EQ(cloud._fast_reconnect_count, 1);
  block->_waiting_stamp.clear();
}

TEST_F(ChannelLossPathsTest, ReplayRefusedByCodeNineteenHangsUpAndOffersTheReset) {
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));
  // The code is acted on although the id 1 was not taken from a prepared request. The socket is
  // gone as soon as the call returns.
  cloud.HandleReceivedMessage(R"({"c":19,"w":1})");
  EXPECT_FALSE(cloud._webSocket);
  ASSERT_TRUE(box->CurrentMessage());
  EXPECT_NE(box->CurrentMessage()->_content.find("tip_network_error_content"), std::string::npos);
}

TEST_F(ChannelLossPathsTest, AnAccountUnderSixteenHangsUpAndOffersQuitOrAnotherAccount) {
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));
  AnswerAWaitingRequestWith(1007);
  EXPECT_FALSE(cloud._webSocket);
  ASSERT_TRUE(box->CurrentMessage());
  EXPECT_NE(box->CurrentMessage()->_content.find("tip_under_age_16_cannot_login"), std::string::npos);
  // The order matters as well as the texts, because the press below picks the account change by
  // its index, 1.
  ASSERT_EQ(ButtonTexts(*box->CurrentMessage()), (std::vector<std::string>{"ui_quit_game", "ui_change_account"}));
  // Drops what was recorded up to here, so that a ClearToken call found below can only come from
  // the press.
  DialogRecorder::Current().Clear();
  box->CurrentMessage()->_buttons[1]._on_click_handler();
  const std::vector<std::string> calls = DialogRecorder::Current().Texts();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "LoginDlg.ClearToken()"), calls.end());
  log.Clear();  // the reset that follows finds none of the game's managers in this bare scene
}

TEST_F(ChannelLossPathsTest, AnAccountWithoutRealNameHangsUpAndAsksForIt) {
  cloud.ConnectToSvr(true);
  ASSERT_TRUE(Await([&] { return cloud.IsWebSocketOpen(); }));
  // Connecting may have recorded dialog calls; clearing them lets the size check prove that the
  // reply caused exactly one.
  DialogRecorder::Current().Clear();
  AnswerAWaitingRequestWith(1003);
  EXPECT_FALSE(cloud._webSocket);
  ASSERT_EQ(DialogRecorder::Current().Calls().size(), 1u);
  // Taken as a copy because the recorder is cleared before the callback stored in this call is
  // run.
  const RecordedCall call = DialogRecorder::Current().Calls()[0];
  EXPECT_EQ(call.dialog + "." + call.operation, "RealNameIdentityDlg.ShowUp");
  DialogRecorder::Current().Clear();
  // Argument 0 is the callback to run when the player cancels. It should lead to exactly two title
  // calls, in this order.
  call.Argument<Action>(0)();
  EXPECT_EQ(DialogRecorder::Current().Texts(),
            (std::vector<std::string>{"TitleDlg.ShowUp(true)", "TitleDlg.ShowEnterGame()"}))
      << "cancelled: back to the title, no reset";
}

}  // namespace
}  // namespace brevink
