// The HTTP account client: each call is one request object that sends itself, keeps the wait panel
// up, shows the server's error text, and hands the parsed reply to its caller.
#include <algorithm>
#include <exception>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/server/cloud_save.hpp"
#include "game/server/log_mask.hpp"
#include "game/server/network_block.hpp"
#include "game/server/reply_links.hpp"
#include "game/startup/game_engine.hpp"
#include "game/startup/resource_manager.hpp"
#include "game/ui/dialogs/account.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/net/http.hpp"
#include "platform/net/net_service.hpp"
#include "platform/net/web_socket.hpp"

namespace brevink {

namespace {

// Both OnResponse methods test for this status before they look at the reply's code, and then show
// the update message and call no handler.
constexpr int kNeedUpdateAppStatus = 555;
// These two codes end the session, but only in a POST reply and only when the request was not
// itself a login.
constexpr int64_t kTokenErrorCode = 100;
constexpr int64_t kTokenExpiredCode = 107;

bool IsLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

void ShowNeedUpdateApp() {
  if (Handle<ResourceManager> resources = ResourceManager::Instance()) resources->ShowNeedUpdateAppMessage();
}

/// A floating tip; a scene without the tip layer gets the text in the log.
void ShowTip(const std::string& text) {
  if (Handle<Utils> utils = FindQuietly<Utils>()) {
    utils->ShowTip(text);
  } else {
    LogInfo("tip: " + text);
  }
}

/// The reply's code when it is a whole number, else none.
std::optional<int64_t> ReplyCode(const std::optional<boost::json::value>& reply) {
  // None covers three cases: no reply, a reply that is not an object, and an object without
  // "code". For example, {"code": 7} gives 7, {"code": "x"} gives -1 and {"msg": "x"} gives none.
  if (!reply || !reply->is_object()) return std::nullopt;
  const boost::json::value* code = FindField(*reply, "code");
  if (!code) return std::nullopt;
  constexpr int64_t kNotWhole = std::numeric_limits<int64_t>::min();
  const int64_t value = GetInt(*reply, "code", kNotWhole);
  // A code that is there but no whole number is some failure, never success.
  return value == kNotWhole ? -1 : value;
}

std::string ReplyMessage(const std::optional<boost::json::value>& reply) {
  return reply ? GetString(*reply, "msg") : std::string();
}

// Compared with the name given when the request was prepared, so a new login request has to be
// added here. Otherwise a token error in its reply would reset the game instead of just showing
// the tip.
bool IsLoginOperation(std::string_view name) {
  return name == "Login" || name == "LoginByWeChat" || name == "LoginByMobileAuthToken" || name == "LoginBySmsCode";
}

/// Status and body for the log; a body that is not JSON is told only by its length.
std::string ResponseForLog(const HttpResponse& response) { return MaskedText(response.body); }

/// Builds the platform request with the message's headers; none when a header would break it.
Ref<HttpRequest> BuildRequest(CloudSave::HttpMessageBase& message, eHttpMethod method) {
  auto request = MakeRef<HttpRequest>(Engine::Current().Service<NetService>(), method, message._url);
  // A header value that the platform refuses arrives here as an exception. It becomes an empty
  // reference, which both Send methods treat as a request that got no reply.
  try {
    if (method == eHttpMethod::Post) request->AddHeader("Content-Type", "application/json");
    if (message._headers) {
      for (const auto& [key, value] : *message._headers) request->AddHeader(key, value);
    }
    CloudSave::SetupClientInfoHeader(request.Get());
  } catch (const std::exception& error) {
    LogException(error);
    return {};
  }
  return request;
}

}  // namespace

// ---- messages ----

void CloudSave::HttpMessageBase::AddHeader(std::string key, std::string value) {
  // The list is created with the first header. Adding a name twice keeps both entries, in the
  // order they were added.
  if (!_headers) _headers.emplace();
  _headers->emplace_back(std::move(key), std::move(value));
}

// Ends the request: it lets go of the platform request, cancels the wait under this session id and
// leaves the waiting list. Every path through OnResponse has to reach it once.
void CloudSave::HttpMessageBase::CleanUp(bool abort_request) {
  // The waiting list may hold the last reference to this message, and the erase below would then
  // destroy it in the middle of this call.
  std::shared_ptr<HttpMessageBase> self = shared_from_this();
  if (_request) {
    // Detaching comes before the abort, so that aborting cannot call OnResponse on a message that
    // is being cleaned up.
    _request->DetachHandlers();
    if (abort_request) {
      try {
        _request->Abort();
      } catch (const std::exception& error) {
        LogError("error when abort http request:");
        LogException(error);
      }
    }
    _request = {};
  }
  if (Handle<NetworkBlock> block = FindQuietly<NetworkBlock>()) block->CancelWait(_session_id);
  auto& waiting = CloudSave::Instance()._wait_http_messages;
  // Matches by address, so exactly this message is removed and other waiting requests stay.
  std::erase_if(waiting, [this](const Ref<HttpMessageBase>& message) { return message.Get() == this; });
}

std::string CloudSave::HttpGetMessage::Tag() const { return Format("[HttpGet: {0}]", _session_id); }

// Builds the request, opens the wait unless the message is silent, and sends. The rest happens in
// OnResponse when the request finishes.
void CloudSave::HttpGetMessage::Send() {
  Ref<HttpRequest> request = BuildRequest(*this, eHttpMethod::Get);
  if (!request) {
    // A stored value that would break the request's framing: the request ends as one without a reply.
    OnResponse();
    return;
  }
  // The message owns the request and the request owns this callback. A strong pointer here would
  // close the circle and neither would be released.
  std::weak_ptr<HttpMessageBase> weak = weak_from_this();
  request->OnFinished([weak](const HttpResponse&) {
    if (auto message = std::static_pointer_cast<HttpGetMessage>(weak.lock())) message->OnResponse();
  });
  if (!_keep_silence) {
    if (Handle<NetworkBlock> block = FindQuietly<NetworkBlock>()) block->WaitNet(_session_id, true);
  }
  LogInfo(Format("{0} request {1}: {2}", Tag(), _name, _url));
  // Stored before sending, because OnResponse reads the reply from _request. If the request
  // finished during Send, an unset field would look like a lost reply.
  _request = request;
  request->Send();
}

// Sorts the outcome by the reply's "code", not by the HTTP status, apart from the update status.
// Code 0 runs the success handler; other codes, and replies without one, run the fail handler.
void CloudSave::HttpGetMessage::OnResponse() {
  // The message stays alive through its own clean-up.
  std::shared_ptr<HttpMessageBase> self = shared_from_this();
  // Taken as a copy, since CleanUp drops the request. When no request could be built, the default
  // response leads into the branch for no reply.
  const HttpResponse response = _request ? _request->Response() : HttpResponse{};
  std::optional<boost::json::value> reply;
  if (!response.received) {
    LogError(Format("{0} response is null.", Tag()));
  } else {
    LogInfo(
        Format("{0} response status code {1}, response body: {2}", Tag(), response.status, ResponseForLog(response)));
    // Text that is not JSON leaves the reply empty, and the fail handler is then called with that
    // empty reply.
    JsonParseResult parsed = ParseJson(response.body);
    if (parsed.value) {
      reply = std::move(parsed.value);
    } else {
      LogError("parse json error.");
    }
    if (response.status == kNeedUpdateAppStatus) {
      ShowNeedUpdateApp();
      CleanUp(false);
      return;
    }
  }
  // An exception from a handler is logged here so that CleanUp still runs. Otherwise the wait
  // panel would stay up and the message would stay in the waiting list.
  try {
    if (std::optional<int64_t> code = ReplyCode(reply)) {
      if (*code == 0) {
        if (_success_handler) _success_handler(reply);
      } else {
        const std::string msg = ReplyMessage(reply);
        // Silence hides the tip only; the fail handler still learns of the error.
        if (!msg.empty() && !_keep_silence) ShowTip(msg);
        if (_fail_handler) _fail_handler(reply);
      }
    } else {
      if (!_keep_silence) ShowTip(LocalizationService::Get("ui_unknown_network_error"));
      if (_fail_handler) _fail_handler(reply);
    }
  } catch (const std::exception& error) {
    LogError(Format("{0} response handler throws an exception:", Tag()));
    LogException(error);
  }
  CleanUp(false);
}

std::string CloudSave::HttpPostMessage::Tag() const { return Format("[HttpPost: {0}]", _session_id); }

// A JSON string keeps its own copy of the text: there is nothing to move into it.
void CloudSave::HttpPostMessage::AddField(const std::string& name, std::string val) {
  // The data becomes an object with the first field. Setting a name again replaces its earlier
  // value.
  if (!_post_data.is_object()) _post_data.emplace_object();
  _post_data.as_object()[name] = val;
}

void CloudSave::HttpPostMessage::AddField(const std::string& name, int32_t val) {
  if (!_post_data.is_object()) _post_data.emplace_object();
  _post_data.as_object()[name] = val;
}

// Works like the GET version, but carries a JSON body and opens the wait panel for each request
// that could be built.
void CloudSave::HttpPostMessage::Send() {
  Ref<HttpRequest> request = BuildRequest(*this, eHttpMethod::Post);
  if (!request) {
    OnResponse();
    return;
  }
  const std::string body = WriteJson(_post_data);
  request->SetBody(body);
  std::weak_ptr<HttpMessageBase> weak = weak_from_this();
  request->OnFinished([weak](const HttpResponse&) {
    if (auto message = std::static_pointer_cast<HttpPostMessage>(weak.lock())) message->OnResponse();
  });
  if (Handle<NetworkBlock> block = FindQuietly<NetworkBlock>()) block->WaitNet(_session_id, true);
  // The log gets a masked copy of the data, while the body that is sent stays as it was written
  // above.
  LogInfo(Format("{0} request {1}: {2}", Tag(), _name + " ##### " + _url + "######## ", MaskedJson(_post_data)));
  _request = request;
  request->Send();
}

// There is no fail handler here: the response handler runs only for code 0. Other outcomes end in
// a tip, the update message or a reset, and the caller is not told.
void CloudSave::HttpPostMessage::OnResponse() {
  std::shared_ptr<HttpMessageBase> self = shared_from_this();
  const HttpResponse response = _request ? _request->Response() : HttpResponse{};
  if (!response.received) {
    LogError(Format("{0} response is null.", Tag()));
    ShowTip(LocalizationService::Get("ui_unknown_network_error"));
    CleanUp(false);
    return;
  }
  LogInfo(Format("{0} response status code {1}, response body: {2}", Tag(), response.status, ResponseForLog(response)));
  JsonParseResult parsed = ParseJson(response.body);
  if (!parsed.value) {
    LogError("parse json error.");
    // The status is tested here too, because a reply that asks for an update need not carry JSON.
    if (response.status == kNeedUpdateAppStatus) {
      ShowNeedUpdateApp();
    } else {
      ShowTip(LocalizationService::Get("ui_unknown_network_error"));
    }
    CleanUp(false);
    return;
  }
  if (response.status == kNeedUpdateAppStatus) {
    ShowNeedUpdateApp();
    CleanUp(false);
    return;
  }
  const std::optional<boost::json::value> reply = std::move(parsed.value);
  const std::optional<int64_t> code = ReplyCode(reply);
  if (!code) {
    ShowTip(LocalizationService::Get("ui_unknown_network_error"));
    CleanUp(false);
    return;
  }
  if (*code != 0) {
    const std::string msg = ReplyMessage(reply);
    if (!msg.empty()) ShowTip(msg);
    // Comes before the session is torn down, so that the panel and the waiting list are already
    // clear of this request when the game resets.
    CleanUp(false);
    // A rejected token makes the whole session useless: the token is cleared, the game channel
    // closed, the periodic check stopped and a reset requested. A failed login skips this, as it
    // has no session to end.
    if (!IsLoginOperation(_name) && (*code == kTokenErrorCode || *code == kTokenExpiredCode)) {
      if (Ref<LoginDlg> login = HotFixSingleton<LoginDlg>::Instance()) login->ClearToken();
      CloudSave::Instance().DisconnectToServer(true);
      reply_links::StopFangChenMiCheck();
      if (Handle<GameEngine> game = GameEngine::Instance()) game->RequestResetGame(eNetworkErrorType::Token);
    }
    return;
  }
  try {
    if (_response_handler) _response_handler(reply);
  } catch (const std::exception& error) {
    LogError(Format("{0} response handler throws an exception:", Tag()));
    LogException(error);
  }
  CleanUp(false);
}

// ---- preparing ----

void CloudSave::SetupClientInfoHeader(HttpRequest* request) {
  // Adds the client version and channel name. The WebSocket overload below sends the same two
  // headers, so a change to one belongs in both.
  if (!request) return;
  const CloudSave& cloud = CloudSave::Instance();
  request->AddHeader("cv", cloud._settings._client_version);
  request->AddHeader("qd", cloud._settings._channel_name);
}

void CloudSave::SetupClientInfoHeader(WebSocket* request) {
  if (!request) return;
  const CloudSave& cloud = CloudSave::Instance();
  request->AddHeader("cv", cloud._settings._client_version);
  request->AddHeader("qd", cloud._settings._channel_name);
}

// Prepares the message without sending it; the caller may add fields and must then call Send. An
// empty stored token is only logged, and the message comes back without an Authorization header.
Ref<CloudSave::HttpPostMessage> CloudSave::PrepareHttpPostMessage(std::string url, std::string name,
                                                                  JsonHandler handler, bool authorize) {
  auto message = MakeRef<HttpPostMessage>();
  message->_url = std::move(url);
  message->_name = std::move(name);
  message->_session_id = AllocateCallTimestamp();
  message->_response_handler = std::move(handler);
  if (authorize) {
    const std::string token = StoredLoginToken();
    if (token.empty()) {
      LogError("login token is required to prepare http post message.");
    } else {
      message->AddHeader("Authorization", token);
    }
  }
  // This entry keeps the message alive while the request runs, since the finish callback holds
  // only a weak pointer. CleanUp takes it out again.
  _wait_http_messages.push_back(message);
  return message;
}

// Unlike the POST version it has no authorize switch, so a caller that wants the token sent adds
// the header itself before Send.
Ref<CloudSave::HttpGetMessage> CloudSave::PrepareHttpGetMessage(std::string url, std::string name,
                                                                JsonHandler on_success, JsonHandler on_fail,
                                                                bool keep_silence) {
  auto message = MakeRef<HttpGetMessage>();
  message->_url = std::move(url);
  message->_name = std::move(name);
  message->_session_id = AllocateCallTimestamp();
  message->_success_handler = std::move(on_success);
  message->_fail_handler = std::move(on_fail);
  message->_keep_silence = keep_silence;
  _wait_http_messages.push_back(message);
  return message;
}

bool CloudSave::IsAllowedAddress(const std::string& url) const {
  std::optional<NetUrl> parsed = ParseNetUrl(url);
  if (!parsed) return true;  // the request itself reports a bad address
  if (parsed->scheme == "https") return true;
  return parsed->scheme == "http" && (IsLoopbackHost(parsed->host) || _settings._allow_plain_http);
}

// ---- the GET operations ----

void CloudSave::GetHotFixInfo(std::string client_version, JsonHandler on_success_callback,
                              JsonHandler on_fail_callback) {
  const std::string url = _settings._api_hotfix + "?cv=" + UrlEncode(client_version);
  if (!IsAllowedAddress(url)) {
    // The list decides which code runs, so it is not taken from an address anyone on the way can answer.
    LogError(Format("GetHotFixInfo refused: plain HTTP to {0} is not allowed by the settings.", url));
    // Called before this method returns and with no reply, so a caller must be ready for its fail
    // handler to run during the call itself.
    if (on_fail_callback) on_fail_callback(std::nullopt);
    return;
  }
  Ref<HttpGetMessage> message =
      PrepareHttpGetMessage(url, "GetHotFixInfo", std::move(on_success_callback), std::move(on_fail_callback), false);
  const std::string token = StoredLoginToken();
  // The token is optional here. It is added before Send because the headers are copied into the
  // platform request there.
  if (!token.empty()) message->AddHeader("Authorization", token);
  message->Send();
}

void CloudSave::GetHotFixInfo(JsonHandler on_success_callback, JsonHandler on_fail_callback) {
  GetHotFixInfo(_settings._client_version, std::move(on_success_callback), std::move(on_fail_callback));
}

// Runs silently: no wait panel and no tip, so a failure shows only through the fail handler and
// the log.
void CloudSave::GetNoticeSummary(JsonHandler on_success_callback, JsonHandler on_fail_callback) {
  PrepareHttpGetMessage(_settings._api_base + "/notice/summary", "GetNoticeSummary", std::move(on_success_callback),
                        std::move(on_fail_callback), true)
      ->Send();
}

void CloudSave::GetNoticeDetail(std::vector<int32_t> ids, JsonHandler on_success_callback,
                                JsonHandler on_fail_callback) {
  std::string url = _settings._api_base + "/notice/detail";
  // Ids 3 and 7 give "?data=3,7". An empty list adds no query at all.
  if (!ids.empty()) {
    url += "?data=";
    for (std::size_t i = 0; i < ids.size(); ++i) url += (i ? "," : "") + std::to_string(ids[i]);
  }
  PrepareHttpGetMessage(std::move(url), "GetNoticeDetail", std::move(on_success_callback), std::move(on_fail_callback),
                        true)
      ->Send();
}

}  // namespace brevink
