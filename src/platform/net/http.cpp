/*
 * Drives an HTTP request from its creation to its end and holds the address helpers that it needs.
 * The public HttpRequest only forwards to a shared Impl, which running work also holds, so the
 * inner state can outlive the object the caller dropped. Send checks the address, then Start
 * creates the resolver and the stream and spawns the coroutine that does the exchange. Failures
 * found while sending and aborts are posted to the event loop, so the finished handler does not
 * run inside the caller's own call.
 */
#include "platform/net/http.hpp"

#include <algorithm>
#include <cctype>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/post.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/net/http_request_impl.hpp"
#include "platform/net/net_service.hpp"

namespace brevink {

namespace {

// Expects a scheme already in lower case: "HTTPS" would get port 80.
std::string DefaultPort(std::string_view scheme) { return scheme == "https" || scheme == "wss" ? "443" : "80"; }

}  // namespace

std::optional<NetUrl> ParseNetUrl(std::string_view url) {
  auto parsed = boost::urls::parse_uri(url);
  if (!parsed) return std::nullopt;
  const boost::urls::url_view& view = *parsed;
  NetUrl result;
  result.scheme = std::string(view.scheme());
  std::transform(result.scheme.begin(), result.scheme.end(), result.scheme.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (result.scheme != "http" && result.scheme != "https" && result.scheme != "ws" && result.scheme != "wss") {
    return std::nullopt;
  }
  result.secure = result.scheme == "https" || result.scheme == "wss";
  result.host = view.host_address();
  if (result.host.empty()) return std::nullopt;
  result.port = view.has_port() && !view.port().empty() ? std::string(view.port()) : DefaultPort(result.scheme);
  result.target = std::string(view.encoded_target());
  if (result.target.empty() || result.target.front() != '/') result.target.insert(0, "/");
  result.host_header = std::string(view.encoded_host_and_port());
  return result;
}

std::string UrlEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    // A plain char may be negative, which std::isalnum does not accept and which would spoil the
    // index into kHex. A UTF-8 "é", bytes C3 A9, becomes "%C3%A9".
    auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      result += c;
    } else {
      result += '%';
      result += kHex[byte >> 4];
      result += kHex[byte & 0xF];
    }
  }
  return result;
}

void HttpRequest::Impl::Send() {
  if (Halted()) return;
  if (_sent) {
    LogWarning("request sent twice: " + _url, "http");
    return;
  }
  _sent = true;
  auto core = _core.lock();
  if (!core) {
    _done = true;
    _response.error = "the network service is gone";
    return;
  }
  core->Register(shared_from_this());
  auto url = ParseNetUrl(_url);
  // ParseNetUrl also accepts ws and wss, which a plain HTTP request cannot use.
  if (!url || (url->scheme != "http" && url->scheme != "https")) {
    asio::post(core->io, [self = shared_from_this()] { self->Fail("not an http or https address: " + self->_url); });
    return;
  }
  Start(*core, std::move(*url));
}

void HttpRequest::Impl::Start(net_detail::NetCore& core, NetUrl url) {
  // Both must exist before the coroutine starts, since Run gives up quietly when either is empty.
  // The coroutine holds its own reference to the Impl.
  _resolver.emplace(core.io);
  _stream.emplace(url.secure ? net_detail::ByteStream::Tls(core.io.get_executor(), core.tls)
                             : net_detail::ByteStream::Plain(core.io.get_executor()));
  asio::co_spawn(
      core.io, Run(shared_from_this(), std::move(url)),
      net_detail::FailOnException([self = shared_from_this()](std::string error) { self->Fail(std::move(error)); }));
}

void HttpRequest::Impl::Abort() {
  if (Halted()) return;
  // Set before the sockets close, so that an operation ended by the close is reported as "aborted"
  // and not as a network error. If the coroutine reports it first, the posted Fail finds the
  // request done and calls no handler again.
  _abort_requested = true;
  auto core = _core.lock();
  if (!core) {
    _done = true;
    return;
  }
  CloseSockets();
  asio::post(core->io, [self = shared_from_this()] { self->Fail("aborted"); });
}

HttpRequest::HttpRequest(NetService& service, eHttpMethod method, std::string url)
    : _impl(std::make_shared<Impl>(service.Core(), method, std::move(url))) {}

HttpRequest::~HttpRequest() { _impl->Cancel(); }

void HttpRequest::AddHeader(std::string name, std::string value) {
  // Checked before the append, so a refused header leaves the list as it was.
  net_detail::CheckHeader(name, value);
  _impl->_headers.push_back({std::move(name), std::move(value)});
}

void HttpRequest::SetBody(std::string body) { _impl->_body = std::move(body); }
// Read again before each step, so a change during a running request counts from the next step on.
void HttpRequest::SetTimeout(double seconds) { _impl->_timeout = seconds; }
void HttpRequest::OnHeaders(HeadersHandler handler) { _impl->_on_headers = std::move(handler); }
void HttpRequest::OnFragment(FragmentHandler handler) { _impl->_on_fragment = std::move(handler); }
void HttpRequest::OnProgress(ProgressHandler handler) { _impl->_on_progress = std::move(handler); }
void HttpRequest::OnFinished(FinishedHandler handler) { _impl->_on_finished = std::move(handler); }
void HttpRequest::DetachHandlers() { _impl->DetachHandlers(); }
void HttpRequest::Send() { _impl->Send(); }
void HttpRequest::Abort() { _impl->Abort(); }
bool HttpRequest::Done() const { return _impl->_done; }
const HttpResponse& HttpRequest::Response() const { return _impl->_response; }
const std::string& HttpRequest::Url() const { return _impl->_url; }

}  // namespace brevink
