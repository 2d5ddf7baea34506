// CloudSave: the client's requests to the game server. So far the HTTP side that the start-up needs:
// the hot-fix file list, asked for with a GET whose parsed reply goes to a success or a fail handler.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/json/value.hpp>

#include "game/core/singleton.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class HttpRequest;

class CloudSave : public ClassSingleton<CloudSave> {
 public:
  /// What the requests take from the game configuration, set by whoever loads it.
  struct Settings {
    std::string _client_version;
    std::string _channel_name;
    std::string _api_hotfix;     // the hot-fix list request
    std::string _hotfix_assets;  // base address of the hot-fix file server
    /// Plain HTTP is taken only from loopback unless this is set: the list decides which code runs.
    bool _allow_plain_http = false;
  };

  /// Called with the parsed reply; none when there was no reply or it did not parse.
  using JsonHandler = std::function<void(const std::optional<boost::json::value>& reply)>;

  class HttpMessageBase : public std::enable_shared_from_this<HttpMessageBase> {
   public:
    virtual ~HttpMessageBase() = default;
    void AddHeader(std::string key, std::string value);
    /// Forgets the request (aborting it when asked) and removes the message from the waiting list.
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

  /// Adds "cv" and "qd"; nothing without a request.
  static void SetupClientInfoHeader(HttpRequest* request);

  Ref<HttpGetMessage> PrepareHttpGetMessage(std::string url, std::string name, JsonHandler on_success,
                                            JsonHandler on_fail, bool keep_silence);

  void GetHotFixInfo(std::string client_version, JsonHandler on_success_callback, JsonHandler on_fail_callback);
  void GetHotFixInfo(JsonHandler on_success_callback, JsonHandler on_fail_callback);

  /// True when the address may be fetched: https, or http to loopback or where the settings allow it.
  bool IsAllowedAddress(const std::string& url) const;

  Settings _settings;

  std::vector<Ref<HttpMessageBase>> _wait_http_messages;

 private:
  int64_t _last_session_id = 0;
};

}  // namespace brevink
