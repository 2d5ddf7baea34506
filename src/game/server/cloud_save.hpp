// CloudSave: the client's link to the game server. It holds the game channel (one WebSocket that
// carries every game operation as a request with a type number, one request in flight at a time,
// enciphered once the upgrade reply supplies key material, replies compressed), its error handling
// and reconnects, and the HTTP account client (login, registration, passwords, notices, the hot-fix
// list). The request catalogue is declared in cloud_save_requests.hpp, which is included inside this
// class and belongs to the requests' owner; its bodies live in requests_*.cpp.
//
// CloudSave is a plain object of the running engine (`CloudSave::Instance()`), made on first use; it
// runs its per-frame update from an engine phase, so it needs no scene object. What a scene would set
// on it (compression, fast reconnects) comes from the server configuration through `_settings`, with
// the wire's shared secrets (signature, key offset table).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "game/core/singleton.hpp"
#include "game/server/server_callbacks.hpp"
#include "game/server/server_types.hpp"
#include "platform/base/bytes.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class HttpRequest;
class WebSocket;

class CloudSave : public ClassSingleton<CloudSave> {
 public:
  /// What the link takes from the game and server configurations, set by whoever loads them.
  struct Settings {
    std::string _client_version;
    std::string _channel_name;
    std::string _api_base;       // the account service
    std::string _websocket;      // the game channel
    std::string _api_hotfix;     // the hot-fix list request
    std::string _hotfix_assets;  // base address of the hot-fix file server
    /// Plain HTTP is taken only from loopback unless this is set: the list decides which code runs.
    bool _allow_plain_http = false;
    int32_t _server_offset_hours = 0;
    /// The 7-character text that marks a request as this client's ("s"); agreed with the server.
    std::string _signature;
    /// The 16 bytes mixed into the session key material; agreed with the server.
    Bytes _sec_key_offset = Bytes(16, 0);
    eCustomMessageCompressionMethod _compress_method = eCustomMessageCompressionMethod::Deflate;
    bool _enable_fast_reconnect = false;
    bool _silent_fast_reconnect = false;
  };

  /// Called with the parsed reply; none when there was no reply or it did not parse.
  using JsonHandler = std::function<void(const std::optional<boost::json::value>& reply)>;

  /// One game-channel request; the queue, the waiting slot and the caller share it.
  class Message {
   public:
    void InitHeader(std::string name, int32_t t, int64_t session_id, bool need_wait_block, bool immediate_show_block);
    void AddField(const std::string& name, int64_t val);
    void AddField(const std::string& name, int32_t val);
    void AddField(const std::string& name, std::string val);
    /// Registered under the session id with the reply applier; an empty callback is ignored.
    void SetCallback(OnActionOver call_back);
    void SetCallback(OnGetItemList call_back);
    /// The compact envelope, made once and cached.
    const std::string& ToJson();
    void ClearBody();
    const std::string& Name() const { return _name; }
    int64_t SessionId() const { return _session_id; }

    std::string _name;
    int64_t _session_id = 0;
    boost::json::object _header;
    boost::json::object _body;
    std::optional<std::string> _cache_json;
    std::function<void(const Ref<Message>&)> _internal_callback;
  };

  class HttpMessageBase : public std::enable_shared_from_this<HttpMessageBase> {
   public:
    virtual ~HttpMessageBase() = default;
    void AddHeader(std::string key, std::string value);
    /// Forgets the request (aborting it when asked), ends its wait and leaves the waiting list.
    void CleanUp(bool abort_request);

    std::string _url;
    std::string _name;
    int64_t _session_id = 0;
    Ref<HttpRequest> _request;
    std::optional<std::vector<std::pair<std::string, std::string>>> _headers;
  };

  class HttpGetMessage : public HttpMessageBase {
   public:
    void Send();
    std::string Tag() const;

    JsonHandler _success_handler;
    JsonHandler _fail_handler;
    bool _keep_silence = false;

   private:
    void OnResponse();
  };

  class HttpPostMessage : public HttpMessageBase {
   public:
    void AddField(const std::string& name, std::string val);
    void AddField(const std::string& name, int32_t val);
    void Send();
    std::string Tag() const;

    JsonHandler _response_handler;
    /// Null until a field is added, so that an empty body is written as null.
    boost::json::value _post_data;

   private:
    void OnResponse();
  };

  CloudSave();
  ~CloudSave();
  CloudSave(const CloudSave&) = delete;
  CloudSave& operator=(const CloudSave&) = delete;

  // ---- the game channel ----
  static constexpr std::string_view kHeartBeatName = "HeartBeat";
  /// 2022-01-01 00:00:00, read in the server's time zone.
  static const DateTime Epoch2022;
  static constexpr float kHeartBeatInterval = 90;
  /// No reply frame inflates to more than this.
  static constexpr std::size_t kMaxInflatedFrameBytes = std::size_t{64} << 20;

  void ConnectToSvr(bool skip_show_loading);
  void DisconnectToServer(bool is_initiated_by_user);
  bool IsWebSocketOpen() const;
  bool IsLoadHeroAndBagReceived() const { return _is_load_hero_and_bag_received; }
  int32_t ServerOffsetHours() const { return _settings._server_offset_hours; }
  int64_t AllocateCallTimestamp();
  Ref<Message> PrepareMsg(std::string name, int32_t t, bool need_wait_block, bool immediate_show_block);
  void SendMsg(const Ref<Message>& msg);
  void LoadSchema();
  void LoadHeroAndBag();
  void ResetNetwork();
  void ResetFastReconnectCount();

  /// The per-frame work: held-back texts, the next request, the heartbeat.
  void Update();
  /// Sends one request now; logs and sends nothing without a connection or a message.
  void SendMsgReal(const std::shared_ptr<WebSocket>& ws, const Ref<Message>& msg, bool is_resend);
  /// The reply handling of one received text.
  void HandleReceivedMessage(const std::string& text);
  /// The text of a binary reply frame: deciphered, inflated (bounded), decoded; none when it fails.
  std::optional<std::string> DecodeBinaryFrame(ByteSpan frame);

  /// Byte i is material[i] + offset[i mod 16], modulo 256.
  static Bytes GetRealSecKey(ByteSpan sec_key, ByteSpan sec_key_offset);
  /// The session id of a server "now" in Unix seconds: milliseconds since Epoch2022 in the server's zone.
  static int64_t SessionBaseOf(int64_t unix_seconds, int32_t offset_hours);
  /// A copy of an envelope or reply text fit for the log: the signature and secret fields masked.
  static std::string MaskForLog(const std::string& text);

  // ---- errors and reconnects ----
  /// Handles a non-zero reply code; true when it has reset the game.
  bool DispatchError(const boost::json::value& js_rt, int32_t rt_code);
  void HandleError_UnderAgeGameTimeLimit();
  void OnClosed(const std::shared_ptr<WebSocket>& ws, uint16_t code, const std::string& message);
  bool DispatchWebSocketClosed(const std::shared_ptr<WebSocket>& ws, uint16_t code, const std::string& message);
  void OnError(const std::shared_ptr<WebSocket>& ws, const std::string& error);
  bool DispatchWebSocketInternalResponseError(const std::shared_ptr<WebSocket>& ws, const std::string& error,
                                              int status);
  void DefaultConnectionLostHandler();
  void RequestFastReconnect();
  Routine ConnectToSvrDelayed(float delay_seconds);

  // ---- the HTTP account client ----
  /// Adds "cv" and "qd"; nothing without a request.
  static void SetupClientInfoHeader(HttpRequest* request);
  static void SetupClientInfoHeader(WebSocket* request);

  Ref<HttpPostMessage> PrepareHttpPostMessage(std::string url, std::string name, JsonHandler handler, bool authorize);
  Ref<HttpGetMessage> PrepareHttpGetMessage(std::string url, std::string name, JsonHandler on_success,
                                            JsonHandler on_fail, bool keep_silence);

  void Register(std::string user_name, std::string password, JsonHandler handler);
  void Login(std::string user_name, std::string password, JsonHandler handler);
  void LoginByWeChat(std::string auth_code, JsonHandler handler);
  void LoginByMobileAuthToken(std::string token, JsonHandler handler);
  void SendSmsCode(std::string phone_number, JsonHandler handler);
  void LoginBySmsCode(std::string phone_number, std::string sms_code, JsonHandler handler);
  void LoginByTap(std::string kid, std::string access_token, std::string token_type, std::string mac_key,
                  std::string mac_algorithm, JsonHandler handler);
  void GetWxQrCodeParams(JsonHandler handler);
  void ChangePassword(std::string old_password, std::string new_password, JsonHandler handler);
  void RealNameIdentity(std::string real_name, std::string id_card_number, JsonHandler handler);
  void RealNameIdentityByTap(int32_t age_range, JsonHandler handler);
  void Unregister(std::string password, std::string id_card_last8, JsonHandler handler);
  void ResetPassword(std::string account_name, std::string id_card_last8, std::string new_password,
                     JsonHandler handler);
  void SubmitFeedBack(std::string content, JsonHandler handler);

  void GetHotFixInfo(std::string client_version, JsonHandler on_success_callback, JsonHandler on_fail_callback);
  void GetHotFixInfo(JsonHandler on_success_callback, JsonHandler on_fail_callback);
  void GetNoticeSummary(JsonHandler on_success_callback, JsonHandler on_fail_callback);
  void GetNoticeDetail(std::vector<int32_t> ids, JsonHandler on_success_callback, JsonHandler on_fail_callback);

  /// True when the address may be fetched: https, or http to loopback or where the settings allow it.
  bool IsAllowedAddress(const std::string& url) const;
  /// The stored login token; empty when none, or when it holds a character that would break a header.
  static std::string StoredLoginToken();

  // ---- the request catalogue (declarations owned by the requests' files) ----
#include "game/server/cloud_save_requests.hpp"

  // ---- state ----
  Settings _settings;

  std::shared_ptr<WebSocket> _webSocket;
  std::optional<Bytes> _sec_key;
  /// The buffer through which the decompressors pass their output.
  std::vector<uint8_t> _byte_buffer = std::vector<uint8_t>(4096);
  int64_t _call_timestamp = 0;
  bool _is_load_hero_and_bag_received = false;
  std::deque<Ref<Message>> _sending_queue;
  Ref<Message> _wait_message;
  int32_t _fast_reconnect_count = 0;
  int32_t _max_fast_reconnect_count = 3;
  float _heart_beat_timeout = kHeartBeatInterval;
  float _heart_beat_interval = kHeartBeatInterval;
  std::vector<Ref<HttpMessageBase>> _wait_http_messages;
  RoutineHandle _delayed_reconnect;
  /// A received text held back by the test bench's simulated lag, with the connection it came by.
  struct HeldText {
    double _release_time = 0;  // game time
    std::weak_ptr<WebSocket> _from;
    std::string _text;
  };
  std::deque<HeldText> _delay_process_messages;

 private:
  void SubscribeWebSocketEvents(const std::shared_ptr<WebSocket>& ws);
  void UnSubscribeWebSocketEvents(const std::shared_ptr<WebSocket>& ws);
  void OnOpened(const std::shared_ptr<WebSocket>& ws);
  void OnReceived(const std::shared_ptr<WebSocket>& ws, const std::string& text);
  /// Whether a frame of `ws` still counts: it is the current connection and open. A connection that is
  /// closing, closed or replaced delivers nothing more, so no reply of it reaches a later session; such a
  /// frame is logged as dropped.
  bool AcceptFrameFrom(const std::shared_ptr<WebSocket>& ws) const;
  /// Forgets the connection; the socket itself is dropped at the next update, never inside its event.
  void ForgetWebSocket();
  bool HeartBeatPending() const;
  void UpdateHeartBeat();
  Ref<HttpPostMessage> PostAccount(std::string_view path, std::string name, JsonHandler handler, bool authorize);

  std::vector<std::shared_ptr<WebSocket>> _released_sockets;
  int _update_phase = -1;
};

}  // namespace brevink
