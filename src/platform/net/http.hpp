// An HTTP request: GET or POST to an http or https address, with ordered headers and a raw body.
// The whole response, of any status, reaches one finished callback; a streaming GET also hears of
// the response headers, of every fragment of the body and of the progress. Redirects are not
// followed, nothing is cached, and every callback runs inside NetService::Poll.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/routine.hpp"

namespace brevink {

class NetService;

struct HttpHeader {
  std::string name;
  std::string value;
};
using HttpHeaders = std::vector<HttpHeader>;

/// The value of the first header of that name, compared without regard to case.
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);

/// The parts of an absolute http, https, ws or wss address that a connection needs.
struct NetUrl {
  std::string scheme;       // lower case
  std::string host;         // as written, without the brackets of an IPv6 literal
  std::string port;         // the default of the scheme when the address names none
  std::string target;       // path and query, "/" at least
  std::string host_header;  // host and port as the Host header carries them
  bool secure = false;      // https or wss
};

/// Parses an absolute address of one of the four schemes; none for anything else.
std::optional<NetUrl> ParseNetUrl(std::string_view url);

/// Percent-encodes every byte outside the unreserved set of RFC 3986 (letters, digits, "-._~").
std::string UrlEncode(std::string_view text);

enum class eHttpMethod : int32_t { Get = 0, Post = 1 };

/// What a request got back: a response of any status, or none, with the reason in `error`.
struct HttpResponse {
  bool received = false;
  int status = 0;
  HttpHeaders headers;
  std::string body;  // empty when fragments went to a fragment handler
  std::string error;

  std::optional<std::string> Header(std::string_view name) const { return FindHeader(headers, name); }
};

class HttpRequest {
 public:
  using HeadersHandler = std::function<void(int status, const HttpHeaders& headers)>;
  using FragmentHandler = std::function<void(ByteSpan fragment)>;
  /// `total` is the announced length of the body, or -1 when none was announced.
  using ProgressHandler = std::function<void(uint64_t received, int64_t total)>;
  using FinishedHandler = std::function<void(const HttpResponse& response)>;

  static constexpr double kDefaultTimeoutSeconds = 30;

  /// The address is checked when the request is sent; a bad one finishes it with no response.
  HttpRequest(NetService& service, eHttpMethod method, std::string url);
  /// Dropping a request aborts it without calling its handlers.
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  /// Appends a header; headers leave in the order they were added. Raises ArgumentError for a name
  /// or value that would break the request's framing (line breaks, NUL, an empty name).
  void AddHeader(std::string name, std::string value);
  void SetBody(std::string body);
  /// Longest wait for any one step (connecting, sending, each read); 0 (or over 10^9 s) waits for ever.
  void SetTimeout(double seconds);

  void OnHeaders(HeadersHandler handler);
  /// With a fragment handler the body is handed over piece by piece and not kept in the response.
  void OnFragment(FragmentHandler handler);
  void OnProgress(ProgressHandler handler);
  void OnFinished(FinishedHandler handler);
  /// Forgets every handler; the request goes on, and Done() still tells when it ends.
  void DetachHandlers();

  void Send();
  /// Ends the request; it finishes with no response and the error "aborted".
  void Abort();

  /// True once the request has finished in any way (the moment its finished handler runs).
  bool Done() const;
  /// The response so far; complete once Done().
  const HttpResponse& Response() const;
  const std::string& Url() const;

  class Impl;

 private:
  std::shared_ptr<Impl> _impl;
};

/// A routine's wait for a request to finish: `co_await WaitFor(request);`.
inline Until WaitFor(Ref<HttpRequest> request) {
  return Until([request = std::move(request)] { return !request || request->Done(); });
}

}  // namespace brevink
