// The failure side of the game channel: the server's error codes, its close codes, the statuses of a
// refused upgrade, and what a lost connection leads to: a fast reconnect or a game reset.
#include <exception>

#include "game/core/localization_service.hpp"
#include "game/core/test_bed.hpp"
#include "game/core/utils.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/network_block.hpp"
#include "game/server/reply_links.hpp"
#include "game/startup/game_engine.hpp"
#include "game/tables/error_code_table.hpp"
#include "game/ui/dialogs/account.hpp"
#include "game/ui/message_box.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/net/web_socket.hpp"

namespace brevink {

namespace {

// Both values lie in the 4000 to 4999 range that the WebSocket protocol leaves to applications, so
// they cannot clash with a protocol close code. A close code other than these two goes on to the
// default reconnect path.
constexpr uint16_t kOtherClientLoginClose = 4500;
constexpr uint16_t kBannedClose = 4800;

// Runs the call on the dialog's single instance and does nothing, without a log line, when there
// is none. Dialog must be named by the caller; Call is deduced.
template <class Dialog, class Call>
void WithDialog(Call&& call) {
  if (Ref<Dialog> dialog = HotFixSingleton<Dialog>::Instance()) call(*dialog);
}

// Resets at once and passes no reason, unlike RequestResetGame below, which hands the engine an
// error type. Without an engine instance both do nothing.
void ResetGame() {
  if (Handle<GameEngine> game = GameEngine::Instance()) game->ResetGame();
}

void RequestResetGame(eNetworkErrorType type) {
  if (Handle<GameEngine> game = GameEngine::Instance()) game->RequestResetGame(type);
}

void ClearToken() {
  WithDialog<LoginDlg>([](LoginDlg& dialog) { dialog.ClearToken(); });
}

void ShowBox(const Ref<MessageBoxSession>& message) {
  if (Handle<MessageBoxDlg> boxes = MessageBoxDlg::Instance()) boxes->ShowUp(message);
}

// The box is not on screen yet: the caller adds content and buttons, then hands it to ShowBox.
Ref<MessageBoxSession> NewBox() {
  auto message = Ref<MessageBoxSession>(std::make_shared<MessageBoxSession>());
  message->SetTitleLocalized("ui_common_tip_title");
  return message;
}

/// A box whose one button resets the game.
void ShowResetBox(std::string_view content_key) {
  Ref<MessageBoxSession> message = NewBox();
  message->SetContentLocalized(content_key).AddButtonLocalized("ui_ok", [] { ResetGame(); });
  ShowBox(message);
}

/// The minors' boxes: quit, or log in with another account.
void AddQuitOrChangeAccount(MessageBoxSession& message) {
  // Both buttons end in a game reset. The difference is the login token, which only the second one
  // clears, and it does so before the reset.
  message.AddButtonLocalized("ui_quit_game", [] { ResetGame(); }).AddButtonLocalized("ui_change_account", [] {
    ClearToken();
    ResetGame();
  });
}

/// A floating tip; a scene without the tip layer gets the text in the log.
void ShowTip(const std::string& tip) {
  if (Handle<Utils> utils = FindQuietly<Utils>()) {
    utils->ShowTip(tip);
  } else {
    LogInfo("tip: " + tip);
  }
}

}  // namespace

// Acts on the error code of a reply. js_rt is read only in the default case, for the server's own
// text. Code 3002 returns true and every other code returns false.
bool CloudSave::DispatchError(const boost::json::value& js_rt, int32_t rt_code) {
  switch (rt_code) {
    case 18:
      // Sends the kept message once more over the present socket; with no kept message this code
      // has no effect. The callback is set before sending so that it is in place when the answer
      // comes, and its work is to reset the fast reconnect count.
      if (_wait_message) {
        _wait_message->_internal_callback = [](const Ref<Message>&) {
          CloudSave::Instance().ResetFastReconnectCount();
        };
        SendMsgReal(_webSocket, _wait_message, true);
      }
      return false;
    case 19:
      DisconnectToServer(true);
      RequestResetGame(eNetworkErrorType::Normal);
      return false;
    case 1003:
      DisconnectToServer(true);
      WithDialog<RealNameIdentityDlg>([](RealNameIdentityDlg& dialog) {
        // The first action goes back to the title with its enter button. The second resets the
        // network state, since the connection was dropped above, and only then enters the game.
        dialog.ShowUp(Action::Keyed([] {
                        WithDialog<TitleDlg>([](TitleDlg& title) {
                          title.ShowUp(true);
                          title.ShowEnterGame();
                        });
                      }),
                      Action::Keyed([] {
                        CloudSave::Instance().ResetNetwork();
                        WithDialog<TitleDlg>([](TitleDlg& title) { title.EnterGame(); });
                      }));
      });
      return false;
    case 1004: HandleError_UnderAgeGameTimeLimit(); return false;
    case 1007: {
      DisconnectToServer(true);
      Ref<MessageBoxSession> message = NewBox();
      message->SetContentLocalized("tip_under_age_16_cannot_login");
      AddQuitOrChangeAccount(*message);
      ShowBox(message);
      return false;
    }
    case 3002:
      DisconnectToServer(true);
      // The tip goes out before the reset is started.
      ShowTip(LocalizationService::Get("tip_bag_almost_full"));
      ResetGame();
      return true;
    default: {
      // The table gets both the code and the server's "m". When it has no text for them, the fixed
      // wording keeps the tip from being blank.
      const std::string m = GetString(js_rt, "m");
      std::string text = GlobalErrorCodeTable::Instance().GetMessage(rt_code, m);
      if (text.empty()) text = "unknown error!";
      ShowTip(text);
      return false;
    }
  }
}

// Stops the periodic check before disconnecting, then puts up a box that leaves the player only
// quitting or changing account.
void CloudSave::HandleError_UnderAgeGameTimeLimit() {
  reply_links::StopFangChenMiCheck();
  DisconnectToServer(true);
  Handle<TestBed> bench = TestBed::Instance();
  const int32_t limit_type = bench ? bench->_under_age_game_time_limit_type : 0;
  Ref<MessageBoxSession> message = NewBox();
  // The limit type is appended to the localized text as plain digits: type 2 ends the text with
  // "2", and without a TestBed instance it ends with "0".
  message->SetContent(LocalizationService::Get("tip_under_age_game_time_limit") + std::to_string(limit_type));
  AddQuitOrChangeAccount(*message);
  message->_replace_all = true;
  ShowBox(message);
}

void CloudSave::OnClosed(const std::shared_ptr<WebSocket>& ws, uint16_t code, const std::string& message) {
  // During shutdown neither a reconnect nor a reset may start, so the event is dropped before any
  // state changes.
  if (ws && ws->ApplicationQuitting()) {
    LogInfo("App is quitting now: no need to process websocket event anymore.");
    return;
  }
  LogInfo(Format("WebSocket closed! Code: {0} Message: {1}", code, message));
  UnSubscribeWebSocketEvents(ws);
  // A late close of an older socket must not make the client forget a newer one, hence the
  // comparison.
  if (_webSocket == ws) ForgetWebSocket();
  // A true result means the close code has been dealt with; starting the default handling as well
  // would add a reconnect or a second reset.
  if (!DispatchWebSocketClosed(ws, code, message)) DefaultConnectionLostHandler();
}

// A ban waits for the player to press the button before the game resets, while a login from
// another client clears the token and asks for the reset straight away.
bool CloudSave::DispatchWebSocketClosed(const std::shared_ptr<WebSocket>&, uint16_t code, const std::string&) {
  switch (code) {
    case kBannedClose: ShowResetBox("ui_your_account_is_banned"); return true;
    case kOtherClientLoginClose:
      ClearToken();
      RequestResetGame(eNetworkErrorType::OtherClientLogin);
      return true;
    default: return false;
  }
}

void CloudSave::OnError(const std::shared_ptr<WebSocket>& ws, const std::string& error) {
  if (ws && ws->ApplicationQuitting()) {
    LogInfo("App is quitting now: no need to process websocket event anymore.");
    return;
  }
  LogError(Format("An error occured: <color=red>{0}</color>", error));
  UnSubscribeWebSocketEvents(ws);
  // Closing comes after unsubscribing, so that the close is not reported back to OnClosed and
  // handled as a second loss of the same connection.
  if (ws) ws->Close();
  if (_webSocket == ws) ForgetWebSocket();
  // The status is read only when the server answered the upgrade. The order of the tests also
  // keeps a null socket from being used. A plain network failure has no reply and goes to the
  // default handler.
  const bool handled =
      ws && ws->HasUpgradeReply() && DispatchWebSocketInternalResponseError(ws, error, ws->UpgradeStatus());
  if (!handled) DefaultConnectionLostHandler();
}

// True means the status has settled what happens next; false leaves it to
// DefaultConnectionLostHandler, which may reconnect.
bool CloudSave::DispatchWebSocketInternalResponseError(const std::shared_ptr<WebSocket>& ws, const std::string&,
                                                       int status) {
  switch (status) {
    case 401:
      ClearToken();
      RequestResetGame(eNetworkErrorType::Token);
      return true;
    case 403: ShowResetBox("ui_your_account_is_banned"); return true;
    case 404:
      LogInfo("web socket error 404: can not connect to server(url: " + _settings._websocket +
              "). maybe server is rebooting now.");
      // Not final: a server that is restarting can come back, so the default handler may try
      // again.
      return false;
    case 423: {
      int32_t total_seconds = 0;
      // The "lk" header holds the remaining ban in seconds. An absent or unreadable value counts
      // as 0, so the box still appears. A value of 3725 stands for 1 hour, 2 minutes and 5
      // seconds.
      if (!TryParseInt32(ws->UpgradeHeader("lk").value_or(""), total_seconds)) total_seconds = 0;
      int32_t hours = 0;
      int32_t minutes = 0;
      int32_t seconds = 0;
      Utils::ConvertTotalSecondsToHMS(total_seconds, hours, minutes, seconds);
      Ref<MessageBoxSession> message = NewBox();
      message->SetContentLocalized("ui_your_account_is_banned_for_time", {hours, minutes, seconds})
          .AddButtonLocalized("ui_ok", [] { ResetGame(); });
      ShowBox(message);
      return true;
    }
    case 503: ShowResetBox("tip_server_is_under_maintenance"); return true;
    default: LogError(Format("unhandled web socket internal response status code: {0}", status)); return false;
  }
}

void CloudSave::DefaultConnectionLostHandler() {
  // A fast reconnect carries on with the loaded game, so it needs the hero and bag data to have
  // arrived. A connection lost before that, or with the setting off, leads to a reset.
  if (_is_load_hero_and_bag_received && _settings._enable_fast_reconnect) {
    RequestFastReconnect();
  } else {
    RequestResetGame(eNetworkErrorType::Normal);
  }
}

void CloudSave::RequestFastReconnect() {
  LogInfo(Format("fast reconnect count was: {0}", _fast_reconnect_count));
  // With a maximum of 3, counts 0, 1 and 2 still lead to another attempt, and a count of 3 resets
  // the game.
  if (_fast_reconnect_count >= _max_fast_reconnect_count) {
    RequestResetGame(eNetworkErrorType::Normal);
    return;
  }
  if (!_settings._silent_fast_reconnect) {
    auto message = Ref<MessageBoxSession>(std::make_shared<MessageBoxSession>());
    message->SetTitleLocalized("tip_network_error_title")
        .SetContentLocalized("tip_network_reconnect_content")
        .AddButtonLocalized("ui_ok", [] {
          CloudSave& cloud = CloudSave::Instance();
          // The attempt is counted when the player presses the button, not when the box appears.
          ++cloud._fast_reconnect_count;
          LogInfo(Format("fast reconnect count updated to: {0}", cloud._fast_reconnect_count));
          cloud.ConnectToSvr(false);
        });
    ShowBox(message);
    return;
  }
  Handle<NetworkBlock> block = FindQuietly<NetworkBlock>();
  // Silent attempts count only while the wait panel blocks the player. Attempts in the background
  // leave the count as it is, so they can go on beyond the limit.
  if (block && block->IsBlocking()) ++_fast_reconnect_count;
  LogInfo(Format("silent fast reconnect count updated to: {0}", _fast_reconnect_count));
  // Stops a reconnect that is still waiting, so that two losses in quick succession do not lead to
  // two connection attempts.
  _delayed_reconnect.Stop();
  _delayed_reconnect = Engine::Current().Routines().Start(ConnectToSvrDelayed(1), nullptr);
}

Routine CloudSave::ConnectToSvrDelayed(float delay_seconds) {
  co_await RealSeconds(delay_seconds);
  // The singleton is looked up after the wait. The argument is true on this silent path and false
  // when the player pressed the button.
  CloudSave::Instance().ConnectToSvr(true);
}

}  // namespace brevink
