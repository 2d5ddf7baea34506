/*
 * Runs the HTTP GET side of the server link, used here to fetch the hot-fix list. GetHotFixInfo
 * checks the address, PrepareHttpGetMessage makes a message and puts it in _wait_http_messages,
 * and Send starts the request. The finished request leads to OnResponse, which parses the JSON
 * reply, calls the success or fail handler and ends in CleanUp, which takes the message off the
 * list. That list keeps a message alive while its request runs.
 */
#include "game/server/cloud_save.hpp"

#include <algorithm>
#include <exception>

#include "game/core/localization_service.hpp"
#include "game/core/my_player_prefs.hpp"
#include "game/startup/resource_manager.hpp"
#include "platform/base/format.hpp"
#include "platform/base/json.hpp"
#include "platform/base/log.hpp"
#include "platform/base/unfinished.hpp"
#include "platform/net/http.hpp"
#include "platform/net/net_service.hpp"

namespace brevink {

namespace {

constexpr int kNeedUpdateAppStatus = 555;
constexpr std::string_view kLoginTokenKey = "login_token";

bool IsLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

void ShowNeedUpdateApp() {
  if (Handle<ResourceManager> resources = ResourceManager::Instance()) resources->ShowNeedUpdateAppMessage();
}

void ShowTip(const std::string& text) {
  LogInfo(text);
  Unfinished("tips");
}

}  // namespace

void CloudSave::HttpMessageBase::AddHeader(std::string key, std::string value) {
  if (!_headers) _headers.emplace();
  // Pairs are appended, so adding the same key twice keeps both entries.
  _headers->emplace_back(std::move(key), std::move(value));
}

void CloudSave::HttpMessageBase::CleanUp(bool abort_request) {
  if (_request) {
    // Handlers are detached before the abort, so that aborting cannot call back into a message
    // that is being cleaned up.
    _request->DetachHandlers();
    if (abort_request) {
      try {
        _request->Abort();
      } catch (const std::exception& error) {
        // A failed abort is only logged, because the message must still leave the waiting list
        // below.
        LogError("error when abort http request:");
        LogException(error);
      }
    }
    _request = {};
  }
  Unfinished("the wait panel");
  auto& waiting = CloudSave::Instance()._wait_http_messages;
  // This may release the last reference to the message, so it comes last, and a caller that goes
  // on using the message must hold its own reference, as OnResponse does.
  std::erase_if(waiting, [this](const Ref<HttpMessageBase>& message) { return message.Get() == this; });
}

std::string CloudSave::HttpGetMessage::Tag() const { return Format("[HttpGet: {0}]", _session_id); }

void CloudSave::HttpGetMessage::Send() {
  auto request = MakeRef<HttpRequest>(Engine::Current().Service<NetService>(), eHttpMethod::Get, _url);
  try {
    if (_headers) {
      for (const auto& [key, value] : *_headers) request->AddHeader(key, value);
    }
    SetupClientInfoHeader(request.Get());
  } catch (const std::exception& error) {
    // A stored value that would break the request's framing: the request ends as one without a reply.
    LogException(error);
    // _request is not set yet, so OnResponse works from a default HttpResponse. The fail handler
    // still hears of it and the message still leaves the waiting list.
    OnResponse();
    return;
  }
  // The message owns the request, so a strong reference in the request's callback would form a
  // cycle and neither would be freed. If the message is gone when the request finishes, the
  // callback does nothing.
  std::weak_ptr<HttpMessageBase> weak = weak_from_this();
  request->OnFinished([weak](const HttpResponse&) {
    if (auto message = std::static_pointer_cast<HttpGetMessage>(weak.lock())) message->OnResponse();
  });
  if (!_keep_silence) Unfinished("the wait panel");
  LogInfo(Format("{0} request {1}: {2}", Tag(), _name, _url));
  // Stored before sending, since OnResponse reads the reply through _request.
  _request = request;
  request->Send();
}

void CloudSave::HttpGetMessage::OnResponse() {
  // The message stays alive through its own clean-up.
  std::shared_ptr<HttpMessageBase> self = shared_from_this();
  const HttpResponse response = _request ? _request->Response() : HttpResponse{};
  std::optional<boost::json::value> reply;
  if (!response.received) {
    LogError(Format("{0} response is null.", Tag()));
  } else {
    LogInfo(Format("{0} response status code {1}, response body: {2}", Tag(), response.status, response.body));
    JsonParseResult parsed = ParseJson(response.body);
    if (parsed) {
      reply = std::move(parsed.value);
    } else {
      LogError("parse json error.");
      LogError(parsed.error);
    }
    // This status ends the exchange with the update message alone; neither handler is called,
    // whatever the body holds.
    if (response.status == kNeedUpdateAppStatus) {
      ShowNeedUpdateApp();
      CleanUp(false);
      return;
    }
  }
  // An exception from a handler is caught here so that CleanUp still runs.
  try {
    if (reply && reply->is_object() && HasField(*reply, "code")) {
      // Success rests on the body, not the HTTP status: a status of 500 with {"code":0} still
      // succeeds. {"code":3,"msg":"x"} shows x and fails, and {"code":"0"} fails because the code
      // must be a number. A body that is no object, or has no code, fails with the general network
      // error.
      if (GetInt(*reply, "code", -1) == 0 && FindField(*reply, "code")->is_number()) {
        if (_success_handler) _success_handler(reply);
      } else {
        const std::string msg = GetString(*reply, "msg");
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

void CloudSave::SetupClientInfoHeader(HttpRequest* request) {
  if (!request) return;
  const CloudSave& cloud = CloudSave::Instance();
  request->AddHeader("cv", cloud._settings._client_version);
  request->AddHeader("qd", cloud._settings._channel_name);
}

Ref<CloudSave::HttpGetMessage> CloudSave::PrepareHttpGetMessage(std::string url, std::string name,
                                                                JsonHandler on_success, JsonHandler on_fail,
                                                                bool keep_silence) {
  auto message = MakeRef<HttpGetMessage>();
  message->_url = std::move(url);
  message->_name = std::move(name);
  message->_session_id = ++_last_session_id;
  message->_success_handler = std::move(on_success);
  message->_fail_handler = std::move(on_fail);
  message->_keep_silence = keep_silence;
  // From here the list holds the message until CleanUp, so a prepared message has to be sent or
  // cleaned up, or it stays there.
  _wait_http_messages.push_back(message);
  return message;
}

void CloudSave::GetHotFixInfo(std::string client_version, JsonHandler on_success_callback,
                              JsonHandler on_fail_callback) {
  // The query is appended with "?", so _api_hotfix must not carry a query of its own.
  const std::string url = _settings._api_hotfix + "?cv=" + UrlEncode(client_version);
  if (!IsAllowedAddress(url)) {
    // The list decides which code runs, so it is not taken from an address anyone on the way can answer.
    LogError(Format("GetHotFixInfo refused: plain HTTP to {0} is not allowed by the settings.", url));
    // The fail handler runs before this method returns, with no reply, and no message has been
    // made.
    if (on_fail_callback) on_fail_callback(std::nullopt);
    return;
  }
  Ref<HttpGetMessage> message =
      PrepareHttpGetMessage(url, "GetHotFixInfo", std::move(on_success_callback), std::move(on_fail_callback), false);
  const std::string token = MyPlayerPrefs::GlobalInstance().GetString(kLoginTokenKey);
  // The stored token is the whole header value, with no scheme word before it. It is added only
  // after the address check, so a refused address never receives it.
  if (!token.empty()) message->AddHeader("Authorization", token);
  message->Send();
}

void CloudSave::GetHotFixInfo(JsonHandler on_success_callback, JsonHandler on_fail_callback) {
  GetHotFixInfo(_settings._client_version, std::move(on_success_callback), std::move(on_fail_callback));
}

bool CloudSave::IsAllowedAddress(const std::string& url) const {
  std::optional<NetUrl> parsed = ParseNetUrl(url);
  if (!parsed) return true;  // the request itself reports a bad address
  // With https any host passes. With http, "localhost" passes, and another host passes only when
  // _allow_plain_http is set. Other schemes are refused, even to loopback.
  if (parsed->scheme == "https") return true;
  return parsed->scheme == "http" && (IsLoopbackHost(parsed->host) || _settings._allow_plain_http);
}

}  // namespace brevink
