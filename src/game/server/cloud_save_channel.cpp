// The game channel: connecting, the opening, the queue with one request in flight, the heartbeat,
// and the reply handling.
#include <algorithm>
#include <exception>
#include <limits>

#include "game/core/my_player_prefs.hpp"
#include "game/core/my_time_scale.hpp"
#include "game/core/test_bed.hpp"
#include "game/server/app_data.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/log_mask.hpp"
#include "game/server/network_block.hpp"
#include "game/server/reply_links.hpp"
#include "game/ui/dialogs/account.hpp"
#include "platform/base/base64.hpp"
#include "platform/base/cipher.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/net/net_service.hpp"
#include "platform/net/web_socket.hpp"

namespace brevink {

namespace {

constexpr int64_t kEnvelopeVersion = 1;
constexpr int32_t kHeartBeatType = 1;
constexpr int32_t kGetLastMsgType = 3;
constexpr int32_t kLoadSchemaType = 8;
constexpr int32_t kLoadHeroAndBagType = 10;
// Replies with this code or the next may carry a "w" that matches no waiting message without being
// logged as a fatal mismatch.
constexpr int32_t kResendCode = 18;
constexpr int32_t kEndSessionCode = 19;
// Names the request and is also compared with the answered message's name to set
// _is_load_hero_and_bag_received, so both uses must share it.
constexpr std::string_view kLoadHeroAndBagName = "LoadHeroAndBag";
constexpr std::string_view kLoginTokenKey = "login_token";
// Fallback passed to GetInt to tell a missing or fractional number from a real one. It lies
// outside the 32-bit range, so as a reply code it ends up as kUnknownCode.
constexpr int64_t kNotAWholeNumber = std::numeric_limits<int64_t>::min();
/// What a reply code that is no 32-bit whole number counts as: no code the client knows.
constexpr int32_t kUnknownCode = -1;

// When there is no dialog instance the call is skipped silently. The Ref holds the dialog until
// the call returns.
template <class Dialog, class Call>
void WithDialog(Call&& call) {
  if (Ref<Dialog> dialog = HotFixSingleton<Dialog>::Instance()) call(*dialog);
}

/// Replies longer than this are logged by their length: the log is for reading, not for the data.
constexpr std::size_t kMaxLoggedReplyBytes = std::size_t{16} * 1024;

/// The log copy of a received text, masked, from its parse.
std::string ReplyForLog(const std::string& text, const JsonParseResult& parsed) {
  // Tested before any masking, so a long reply costs no masking work. A text of 16384 bytes is
  // still logged in full; one of 16385 is not.
  if (text.size() > kMaxLoggedReplyBytes) return Format("({0} bytes)", text.size());
  if (!parsed.value) return MaskedText(text);
  return MaskedJson(*parsed.value);
}

// The key lengths of AES-128, AES-192 and AES-256.
bool IsValidAesKeyLength(std::size_t size) { return size == 16 || size == 24 || size == 32; }

/// The text bench's switches, or none outside a scene that has the bench.
const TestBed* Bench() {
  Handle<TestBed> bench = TestBed::Instance();
  return bench ? bench.Get() : nullptr;
}

// A null socket gives false, so callers still have to deal with null themselves; AcceptFrameFrom
// does.
bool QuittingNow(const std::shared_ptr<WebSocket>& ws) {
  if (ws && ws->ApplicationQuitting()) {
    LogInfo("App is quitting now: no need to process websocket event anymore.");
    return true;
  }
  return false;
}

}  // namespace

// Hooks Update into the engine's AfterUpdate phase. The hook is kept in _update_phase because the
// destructor needs it to remove the callback.
CloudSave::CloudSave() {
  _update_phase = Engine::Current().OnPhase(
      ePhase::AfterUpdate, [] { Engine::Guarded([] { CloudSave::Instance().Update(); }, "CloudSave.Update"); });
}

CloudSave::~CloudSave() {
  // The engine may already be gone at this point, hence CurrentOrNull instead of Current.
  if (Engine* engine = Engine::CurrentOrNull()) engine->RemovePhase(_update_phase);
  // The socket's handlers call CloudSave::Instance(), so they must be detached before this object
  // goes away.
  if (_webSocket) _webSocket->DetachHandlers();
}

std::string CloudSave::StoredLoginToken() {
  // The explicit length 3 below is needed to include the NUL: a view made from the bare literal
  // would end before it.
  std::string token = MyPlayerPrefs::GlobalInstance().GetString(kLoginTokenKey);
  // A value that would break a header is no token at all.
  if (token.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) return {};
  return token;
}

void CloudSave::ConnectToSvr(bool skip_show_loading) {
  const bool has_token = MyPlayerPrefs::GlobalInstance().HasKey(kLoginTokenKey);
  const std::string token = StoredLoginToken();
  // Shows the login dialog when no token is stored, or when one is stored but StoredLoginToken
  // rejects it. A stored but empty token passes and connects with an empty header value.
  if (!has_token || (token.empty() && !MyPlayerPrefs::GlobalInstance().GetString(kLoginTokenKey).empty())) {
    WithDialog<LoginDlg>([](LoginDlg& dialog) { dialog.ShowUp(); });
    return;
  }
  if (!skip_show_loading) WithDialog<LoadingDlg>([](LoadingDlg& dialog) { dialog.ShowUp(); });
  if (_webSocket) {
    // A live connection is replaced: it must raise nothing more.
    UnSubscribeWebSocketEvents(_webSocket);
    ForgetWebSocket();
  }
  auto ws = std::make_shared<WebSocket>(Engine::Current().Service<NetService>(), _settings._websocket);
  // Set before Open because AcceptFrameFrom drops frames from any socket other than _webSocket.
  _webSocket = ws;
  // A failure while adding headers is logged and the connection is still opened.
  try {
    ws->AddHeader("token", token);
    SetupClientInfoHeader(ws.get());
  } catch (const std::exception& error) {
    LogException(error);
  }
  // Handlers are in place before Open so that no early event is missed.
  SubscribeWebSocketEvents(ws);
  ws->Open();
}

void CloudSave::SubscribeWebSocketEvents(const std::shared_ptr<WebSocket>& ws) {
  // The socket owns these handlers; capturing it by shared_ptr would form a cycle and keep it
  // alive forever.
  std::weak_ptr<WebSocket> weak = ws;
  ws->OnOpened([weak] {
    if (auto socket = weak.lock()) CloudSave::Instance().OnOpened(socket);
  });
  ws->OnText([weak](const std::string& text) {
    auto socket = weak.lock();
    if (QuittingNow(socket)) return;
    CloudSave::Instance().OnReceived(socket, text);
  });
  ws->OnBinary([weak](ByteSpan data) {
    auto socket = weak.lock();
    if (QuittingNow(socket)) return;
    CloudSave& cloud = CloudSave::Instance();
    // Checked before decoding, so no work is spent on a stale frame. OnReceived checks again
    // because text frames reach it directly.
    if (!cloud.AcceptFrameFrom(socket)) return;
    if (std::optional<std::string> text = cloud.DecodeBinaryFrame(data)) cloud.OnReceived(socket, *text);
  });
  ws->OnClosed([weak](uint16_t code, const std::string& message) {
    if (auto socket = weak.lock()) CloudSave::Instance().OnClosed(socket, code, message);
  });
  ws->OnError([weak](const std::string& error) {
    if (auto socket = weak.lock()) CloudSave::Instance().OnError(socket, error);
  });
}

void CloudSave::UnSubscribeWebSocketEvents(const std::shared_ptr<WebSocket>& ws) {
  if (ws) ws->DetachHandlers();
}

// Parks the socket until the next Update clears the list, so dropping it from inside one of its
// own handlers does not destroy it while that handler runs.
void CloudSave::ForgetWebSocket() {
  if (_webSocket) _released_sockets.push_back(std::move(_webSocket));
  _webSocket.reset();
}

void CloudSave::DisconnectToServer(bool is_initiated_by_user) {
  if (!_webSocket) return;
  if (is_initiated_by_user) {
    std::shared_ptr<WebSocket> ws = _webSocket;
    // Detached before Close, so a disconnect by the user does not reach OnClosed. In the other
    // branch the handlers stay attached and _webSocket stays set.
    UnSubscribeWebSocketEvents(ws);
    ws->Close();
    ForgetWebSocket();
    LogInfo("disconnect to server initiated by user.");
  } else {
    _webSocket->Close();
    LogInfo("disconnect to server initiated by other reason. e.g. network error simulation.");
  }
}

bool CloudSave::IsWebSocketOpen() const { return _webSocket && _webSocket->IsOpen(); }

int64_t CloudSave::AllocateCallTimestamp() {
  const int64_t base = SessionBaseOf(reply_links::GetCurrentTime(), _settings._server_offset_hours);
  // Each result is greater than the last, even if the clock stands still or steps back. With a
  // last value of 1005, a base of 1003 gives 1006 and a base of 2000 gives 2000.
  _call_timestamp = _call_timestamp < base ? base : _call_timestamp + 1;
  return _call_timestamp;
}

// Builds a message but does not send it. It then goes either through SendMsg and the queue, or
// straight out through SendMsgReal.
Ref<CloudSave::Message> CloudSave::PrepareMsg(std::string name, int32_t t, bool need_wait_block,
                                              bool immediate_show_block) {
  auto msg = MakeRef<Message>();
  msg->_header["v"] = kEnvelopeVersion;
  msg->_header["s"] = _settings._signature;
  msg->InitHeader(std::move(name), t, AllocateCallTimestamp(), need_wait_block, immediate_show_block);
  return msg;
}

// Queues only; Update sends it once the connection is open and no other message is waiting. It may
// therefore be called while disconnected.
void CloudSave::SendMsg(const Ref<Message>& msg) {
  LogInfo(Format("enter SendingQueue {0}: {1}", msg->Name(), MaskForLog(msg->ToJson())));
  _sending_queue.push_back(msg);
}

void CloudSave::LoadSchema() { SendMsg(PrepareMsg("LoadSchema", kLoadSchemaType, true, false)); }

void CloudSave::LoadHeroAndBag() {
  Ref<Message> msg = PrepareMsg(std::string(kLoadHeroAndBagName), kLoadHeroAndBagType, true, false);
  msg->SetCallback(reply_links::LoadHeroAndBagOver());
  SendMsg(msg);
}

// Drops all session state but leaves _webSocket as it is. With the load flag cleared, the next
// OnOpened loads everything again instead of resuming.
void CloudSave::ResetNetwork() {
  _is_load_hero_and_bag_received = false;
  _sending_queue.clear();
  _wait_message = {};
  _fast_reconnect_count = 0;
  // Clean-up removes each message from the list, so walk a copy.
  const std::vector<Ref<HttpMessageBase>> in_flight = _wait_http_messages;
  for (const Ref<HttpMessageBase>& message : in_flight) message->CleanUp(true);
  _wait_http_messages.clear();
  if (Handle<NetworkBlock> block = FindQuietly<NetworkBlock>()) block->CancelAllWait();
  _delayed_reconnect.Stop();
  _delayed_reconnect = {};
  // What the old session received but had not handled yet must not reach the next one.
  _delay_process_messages.clear();
}

void CloudSave::ResetFastReconnectCount() {
  _fast_reconnect_count = 0;
  LogInfo("fast reconnect count is reset to 0.");
}

void CloudSave::OnOpened(const std::shared_ptr<WebSocket>& ws) {
  if (QuittingNow(ws)) return;
  // The key belongs to one connection. Without this, a connection that brings no key would
  // encipher with the previous one's.
  _sec_key.reset();
  try {
    // The header is optional: if it is missing or empty, _sec_key stays unset and SendMsgReal
    // sends text frames.
    const std::string material = ws->UpgradeHeader("sec-wedsocket-accept").value_or("");
    if (!material.empty()) {
      std::optional<Bytes> decoded = Base64Decode(material);
      if (!decoded) throw ParseError("the key material is not Base64");
      if (decoded->empty()) {
        LogError("parse sec_key failed.");
      } else {
        _sec_key = GetRealSecKey(*decoded, _settings._sec_key_offset);
      }
    }
  } catch (const std::exception& error) {
    LogError("fail to find sec key:");
    LogException(error);
  }
  if (_sec_key && !IsValidAesKeyLength(_sec_key->size())) {
    // Nothing can be enciphered with it, and plain text is no answer: treat it as a lost connection.
    LogError(Format("the session key has {0} bytes; it needs 16, 24 or 32. closing the connection.", _sec_key->size()));
    _sec_key.reset();
    ws->Close();
    return;
  }
  try {
    const std::optional<std::string> tms = ws->UpgradeHeader("tms");
    LogInfo("server timestamp: " + tms.value_or(""));
    int64_t server_time = 0;
    // A missing or unreadable timestamp leaves the current time untouched and does not stop the
    // opening.
    if (!tms || tms->empty()) {
      LogWarning("server timestamp is empty.");
    } else if (TryParseInt64(*tms, server_time)) {
      reply_links::UpdateCurrentTime(server_time);
    }
  } catch (const std::exception& error) {
    LogError("fail to find server time:");
    LogException(error);
  }
  const std::string review = ws->UpgradeHeader("sh").value_or("");
  LogInfo("shen he flag: \"" + review + "\"");
  // Assigned on every opening that gets this far, so a missing header sets the flag back to false.
  AppData::Instance()._shenhe = review == "1";
  LogInfo("WebSocket Open!");

  // Resumes the session if LoadHeroAndBag was already answered and fast reconnect is on; otherwise
  // the data is loaded afresh.
  if (_is_load_hero_and_bag_received && _settings._enable_fast_reconnect) {
    if (_wait_message) {
      // Bypasses the queue because Update sends nothing while _wait_message is occupied. The
      // waiting message keeps its slot, so a reply bearing its SessionId can still complete it.
      Ref<Message> last = PrepareMsg("GetLastMsg", kGetLastMsgType, false, false);
      last->AddField("p", _wait_message->SessionId());
      SendMsgReal(ws, last, false);
    } else {
      ResetFastReconnectCount();
    }
    WithDialog<LoadingDlg>([](LoadingDlg& dialog) { dialog.Close(false); });
  } else {
    // Order matters: the queue is first in, first out with one request in flight, so the second
    // load leaves only after the first has released the slot.
    LoadSchema();
    LoadHeroAndBag();
  }
  // Heartbeats queued before the opening are dropped and the countdown restarts in full.
  std::erase_if(_sending_queue, [](const Ref<Message>& msg) { return msg->Name() == kHeartBeatName; });
  _heart_beat_timeout = _heart_beat_interval;
}

// Runs once per AfterUpdate phase. Held replies are handled before the send step, so a reply that
// frees the slot lets the next request leave in the same pass.
void CloudSave::Update() {
  _released_sockets.clear();
  const double now = Engine::Current().Time().GameTimeAsDouble();
  // Stops at the first text not yet due, which keeps arrival order even if the lag is lowered. A
  // text due at 10.0 holds back a later one due at 9.5.
  while (!_delay_process_messages.empty() && _delay_process_messages.front()._release_time <= now) {
    // Moved out and popped before handling, since ResetNetwork clears this queue and would destroy
    // an entry still in use.
    HeldText held = std::move(_delay_process_messages.front());
    _delay_process_messages.pop_front();
    // A text held back stands for one still on its way: it is lost with its connection.
    if (AcceptFrameFrom(held._from.lock())) HandleReceivedMessage(held._text);
  }
  if (!_wait_message && !_sending_queue.empty() && IsWebSocketOpen()) {
    // The slot is filled before sending and stays filled if the send fails, so OnOpened can ask
    // about the message after a reconnect.
    _wait_message = _sending_queue.front();
    _sending_queue.pop_front();
    SendMsgReal(_webSocket, _wait_message, false);
  }
  UpdateHeartBeat();
}

bool CloudSave::HeartBeatPending() const {
  if (_wait_message) return _wait_message->Name() == kHeartBeatName;
  return std::any_of(_sending_queue.begin(), _sending_queue.end(),
                     [](const Ref<Message>& msg) { return msg->Name() == kHeartBeatName; });
}

void CloudSave::UpdateHeartBeat() {
  // The countdown stands still while the connection is not open or a heartbeat is reported
  // pending.
  if (!IsWebSocketOpen() || HeartBeatPending()) return;
  const Time& time = Engine::Current().Time();
  const float scale = MyTimeScale::internalTimeScale();
  // Counts real time whatever the game speed: a delta of 0.032 at scale 2 counts as 0.016. At
  // scale 0 the division is impossible, so the unscaled delta is used.
  _heart_beat_timeout -= scale > 0 ? time.DeltaTime() / scale : time.UnscaledDeltaTime();
  if (_heart_beat_timeout > 0) return;
  _heart_beat_timeout = _heart_beat_interval;
  SendMsg(PrepareMsg(std::string(kHeartBeatName), kHeartBeatType, false, false));
}

// Sends at once, without touching the queue or _wait_message. The is_resend flag changes only the
// log text.
void CloudSave::SendMsgReal(const std::shared_ptr<WebSocket>& ws, const Ref<Message>& msg, bool is_resend) {
  if (!ws) {
    LogError("cannot send message: ws is null.");
    return;
  }
  if (!msg) {
    LogError("cannot send message: msg is null.");
    return;
  }
  const std::string& text = msg->ToJson();
  LogInfo(Format(is_resend ? "resend message {0}: {1}" : "send message {0}: {1}", msg->Name(), MaskForLog(text)));
  if (const TestBed* bench = Bench(); bench && bench->_simulate_websocket_send_fail) {
    LogInfo("SendMsgReal: simulate websocket send fail.");
    ws->Close();
    return;
  }
  if (!_sec_key) {
    ws->SendText(text);
    return;
  }
  // ECB takes no initialisation vector, hence the empty argument. Zero padding fills the last
  // 16-byte block, so 20 bytes of text become 32. JSON text contains no raw NUL bytes, so the
  // padding can be told from the content.
  std::optional<Bytes> frame = AesEncrypt(ToBytes(text), *_sec_key, {}, eCipherMode::Ecb, ePaddingMode::Zeros);
  if (!frame) {
    LogError(Format("cannot encipher message {0}; closing the connection.", msg->Name()));
    ws->Close();
    return;
  }
  ws->SendBinary(*frame);
}

bool CloudSave::AcceptFrameFrom(const std::shared_ptr<WebSocket>& ws) const {
  // The socket must exist, be the current one and still be open; a frame from a replaced
  // connection fails the second test.
  if (ws && ws == _webSocket && ws->IsOpen()) return true;
  LogInfo("a frame of a connection that is closing or has ended was dropped.");
  return false;
}

void CloudSave::OnReceived(const std::shared_ptr<WebSocket>& ws, const std::string& text) {
  if (!AcceptFrameFrom(ws)) return;
  const TestBed* bench = Bench();
  if (bench && bench->_simulate_network_lag > 0) {
    // The entry refers to the socket weakly, so a held text does not keep an ended connection
    // alive.
    _delay_process_messages.push_back(
        {Engine::Current().Time().GameTimeAsDouble() + bench->_simulate_network_lag, ws, text});
    return;
  }
  HandleReceivedMessage(text);
}

// Works in a fixed order: parse, update the clock, dispatch an error or the data, release the
// waiting slot, then report to the callbacks. Exceptions are caught per step, so a throwing
// handler does not keep the slot occupied.
void CloudSave::HandleReceivedMessage(const std::string& text) {
  try {
    if (const TestBed* bench = Bench(); bench && bench->_simulate_websocket_receive_lost) {
      LogInfo("HandleReceivedMessage: simulate websocket receive lost: " + MaskForLog(text));
      if (_webSocket) _webSocket->Close();
      return;
    }
    JsonParseResult parsed = ParseJson(text);
    LogInfo(Format("Message received: {0}", ReplyForLog(text, parsed)));
    if (!parsed.value || !parsed.value->is_object()) {
      LogError("a reply that is not a JSON object was ignored.");
      return;
    }
    const boost::json::value& reply = *parsed.value;
    // Without a code the text is ignored entirely, and the waiting message goes on waiting.
    if (!HasField(reply, "c")) return;
    if (const boost::json::value* p = FindField(reply, "p"); p && p->is_number()) {
      const int64_t server_time = GetInt(reply, "p", kNotAWholeNumber);
      if (server_time != kNotAWholeNumber) reply_links::UpdateCurrentTime(server_time);
    }
    const int64_t raw_code = GetInt(reply, "c", kNotAWholeNumber);
    int32_t code = static_cast<int32_t>(raw_code);
    // Comparing with the uncast value catches truncation: 4294967296 would be cut to 0 and pass
    // for success, but it differs from 0 and becomes kUnknownCode.
    if (raw_code != code) {
      LogError("a reply whose code is not a 32-bit whole number was taken as an unknown error.");
      code = kUnknownCode;
    }
    if (const TestBed* bench = Bench(); bench && bench->_enable_network_error_code_test) {
      // The bench's code replaces the real one, success included, and all the steps below act on
      // it.
      code = bench->_network_error_code;
    }
    if (code != 0) {
      try {
        // True means the game was reset, so the rest must not run against the old session's state.
        // After false or an exception, processing continues and the request is still completed.
        if (DispatchError(reply, code)) {
          LogInfo("game is reset. skip remaining process.");
          return;
        }
      } catch (const std::exception& error) {
        LogError("an exception was thrown when DispatchError.");
        LogException(error);
      }
    }
    const boost::json::value* w_field = FindField(reply, "w");
    const bool has_w = w_field && (w_field->is_int64() || w_field->is_uint64());
    if (w_field && !has_w) LogError("a reply whose \"w\" is not a whole number answers no request.");
    // The fallback 0 is never taken for a request number, because each later use of w is guarded
    // by has_w.
    const int64_t w = has_w ? GetInt(reply, "w", 0) : 0;
    // Data is handed on only for a successful reply carrying all three fields; the slot is
    // released further down regardless.
    if (code == 0 && has_w && HasField(reply, "t") && HasField(reply, "d")) {
      try {
        const std::string request_msg_name = _wait_message ? _wait_message->Name() : std::string();
        const int32_t t = static_cast<int32_t>(GetInt(reply, "t", 0));
        reply_links::DisMessage(request_msg_name, w, t, *FindField(reply, "d"));
      } catch (const std::exception& error) {
        LogError("an exception was thrown when DisMessage.");
        LogException(error);
      }
    }
    // A message without a usable "w" answers no request, so it ends here and leaves the waiting
    // slot alone.
    if (!has_w) return;
    std::string name;
    if (_wait_message && _wait_message->SessionId() == w) {
      // This reference keeps the message alive after the slot is emptied. The callback is taken
      // out and the slot cleared before it runs, so it runs at most once and already sees the slot
      // free.
      Ref<Message> answered = _wait_message;
      name = answered->Name();
      auto internal = std::move(answered->_internal_callback);
      answered->_internal_callback = nullptr;
      _wait_message = {};
      if (internal) internal(answered);
    } else if (code != kResendCode && code != kEndSessionCode) {
      LogError("fatal error: current waiting message not match server response.");
    }
    // The name is set only when "w" matched the waiting message, so an unrelated reply can't set
    // this flag. From here on OnOpened may resume instead of reloading.
    if (code == 0 && name == kLoadHeroAndBagName) _is_load_hero_and_bag_received = true;
    // Done for failed and unmatched replies too, so a block waiting on this number is lifted
    // whatever the code.
    if (Handle<NetworkBlock> block = FindQuietly<NetworkBlock>()) block->CancelWait(w);
    try {
      // Comes last, so the action already finds the slot released and the load flag up to date.
      reply_links::InvokeActionOver(w, code);
    } catch (const std::exception& error) {
      LogError("an exception was thrown when InvokeActionOver.");
      LogException(error);
    }
  } catch (const std::exception& error) {
    LogError("an exception was thrown when process web socket message.");
    LogException(error);
  }
}

}  // namespace brevink
