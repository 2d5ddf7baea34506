#include "platform/net/http.hpp"

#include <algorithm>
#include <cctype>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/post.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/net/http_request_impl.hpp"
#include "platform/net/net_service.hpp"

namespace brevink {

namespace {

constexpr int kHttpVersion = 11;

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

http::request<http::string_body> HttpRequest::Impl::BuildRequest(const NetUrl& url) const {
  http::request<http::string_body> request{_method == eHttpMethod::Post ? http::verb::post : http::verb::get,
                                           url.target, kHttpVersion};
  if (!FindHeader(_headers, "Host")) request.set(http::field::host, url.host_header);
  for (const auto& header : _headers) request.insert(header.name, header.value);
  if (_method == eHttpMethod::Post || !_body.empty()) {
    request.body() = _body;
    request.prepare_payload();
  }
  return request;
}

asio::awaitable<void> HttpRequest::Impl::Run(std::shared_ptr<Impl> self, NetUrl url) {
  // One name for the object: each `self->` is a separate call, so a check through one does not
  // carry to the next for readers of the code or for the optional-access analysis.
  Impl& impl = *self;
  if (!impl._resolver) co_return;
  auto [resolve_error, endpoints] = co_await impl._resolver->async_resolve(url.host, url.port, kNoThrow);
  if (impl.Stopped(resolve_error, "cannot find " + url.host)) co_return;
  if (impl._tls) {
    co_await Exchange(self, *impl._tls, std::move(url), std::move(endpoints));
  } else if (impl._plain) {
    co_await Exchange(self, *impl._plain, std::move(url), std::move(endpoints));
  }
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
  if (!url || (url->scheme != "http" && url->scheme != "https")) {
    asio::post(core->io, [self = shared_from_this()] { self->Fail("not an http or https address: " + self->_url); });
    return;
  }
  _resolver.emplace(core->io);
  if (url->secure) {
    _tls.emplace(core->io, core->tls);
  } else {
    _plain.emplace(core->io);
  }
  asio::co_spawn(
      core->io, Run(shared_from_this(), std::move(*url)),
      net_detail::FailOnException([self = shared_from_this()](std::string error) { self->Fail(std::move(error)); }));
}

void HttpRequest::Impl::Abort() {
  if (Halted()) return;
  _abort_requested = true;
  auto core = _core.lock();
  if (!core) {
    _done = true;
    return;
  }
  CloseSockets();
  asio::post(core->io, [self = shared_from_this()] { self->Fail("aborted"); });
}

std::string net_detail::DescribeNetError(const boost::system::error_code& error) {
  if (error == beast::error::timeout) return "timed out";
  if (error == asio::error::eof || error == asio::ssl::error::stream_truncated) return "the peer hung up";
  return error.message();
}

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  for (const auto& header : headers) {
    if (beast::iequals(header.name, name)) return header.value;
  }
  return std::nullopt;
}

HttpRequest::HttpRequest(NetService& service, eHttpMethod method, std::string url)
    : _impl(std::make_shared<Impl>(service.Core(), method, std::move(url))) {}

HttpRequest::~HttpRequest() { _impl->Cancel(); }

void HttpRequest::AddHeader(std::string name, std::string value) {
  net_detail::CheckHeader(name, value);
  _impl->_headers.push_back({std::move(name), std::move(value)});
}

void HttpRequest::SetBody(std::string body) { _impl->_body = std::move(body); }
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
