#include "platform/net/http.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <type_traits>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include "platform/base/error.hpp"
#include "platform/base/log.hpp"
#include "platform/net/net_core.hpp"
#include "platform/net/net_service.hpp"

namespace brevink {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr double kLongestTimeoutSeconds = 1e9;
constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr std::size_t kFragmentSize = std::size_t{16} * 1024;
// A body kept in memory is bounded, so that a peer cannot exhaust it; a streamed one is not.
constexpr uint64_t kMaxKeptBodyBytes = 64ull * 1024 * 1024;
constexpr int kHttpVersion = 11;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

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

class HttpRequest::Impl : public net_detail::Operation, public std::enable_shared_from_this<Impl> {
 public:
  Impl(std::weak_ptr<net_detail::NetCore> core, eHttpMethod method, std::string url)
      : _core(std::move(core)), _method(method), _url(std::move(url)) {}

  std::weak_ptr<net_detail::NetCore> _core;
  eHttpMethod _method;
  std::string _url;
  HttpHeaders _headers;
  std::string _body;
  double _timeout = kDefaultTimeoutSeconds;
  HeadersHandler _on_headers;
  FragmentHandler _on_fragment;
  ProgressHandler _on_progress;
  FinishedHandler _on_finished;

  bool _sent = false;
  bool _done = false;
  bool _abort_requested = false;
  HttpResponse _response;
  std::optional<tcp::resolver> _resolver;
  std::optional<PlainStream> _plain;
  std::optional<TlsStream> _tls;

  void Send();
  void Abort();
  void DetachHandlers() {
    _on_headers = nullptr;
    _on_fragment = nullptr;
    _on_progress = nullptr;
    _on_finished = nullptr;
  }

  void Cancel() override {
    if (!_done) _response.error = "cancelled";
    _done = true;
    DetachHandlers();
    CloseSockets();
  }
  void Release() override {
    _tls.reset();
    _plain.reset();
    _resolver.reset();
  }

 private:
  bool Halted() const { return _done || _abort_requested; }

  void CloseSockets() {
    if (_resolver) _resolver->cancel();
    if (_plain) _plain->close();
    if (_tls) beast::get_lowest_layer(*_tls).close();
  }

  template <class Lowest>
  void ArmTimer(Lowest& lowest) {
    // Beyond some centuries the clock's count would overflow: such a wait is as good as none.
    if (_timeout > 0 && _timeout < kLongestTimeoutSeconds) {
      lowest.expires_after(
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(_timeout)));
    } else {
      lowest.expires_never();
    }
  }

  /// True when the request must go no further: it ended, was aborted, or `error` failed it.
  bool Stopped(const beast::error_code& error, std::string_view what) {
    if (_done) return true;
    if (_abort_requested) {
      Fail("aborted");
      return true;
    }
    if (!error) return false;
    Fail(std::string(what) + ": " + net_detail::DescribeNetError(error));
    return true;
  }

  void Fail(std::string error) {
    _response.received = false;
    _response.error = std::move(error);
    Finish();
  }

  void Finish() {
    if (_done) return;
    _done = true;
    CloseSockets();
    FinishedHandler handler = std::move(_on_finished);
    DetachHandlers();
    if (handler) net_detail::InvokeGuarded("http", [&] { handler(_response); });
  }

  static asio::awaitable<void> Run(std::shared_ptr<Impl> self, NetUrl url);
  template <class Stream>
  static asio::awaitable<void> Exchange(std::shared_ptr<Impl> self, Stream& stream, NetUrl url,
                                        tcp::resolver::results_type endpoints);
  http::request<http::string_body> BuildRequest(const NetUrl& url) const;
};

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

template <class Stream>
asio::awaitable<void> HttpRequest::Impl::Exchange(std::shared_ptr<Impl> self, Stream& stream, NetUrl url,
                                                  tcp::resolver::results_type endpoints) {
  auto& lowest = beast::get_lowest_layer(stream);
  self->ArmTimer(lowest);
  auto [connect_error, endpoint] = co_await lowest.async_connect(endpoints, kNoThrow);
  if (self->Stopped(connect_error, "cannot connect to " + url.host_header)) co_return;
  if constexpr (std::is_same_v<Stream, TlsStream>) {
    if (!net_detail::ExpectPeerName(stream.native_handle(), url.host)) {
      self->Fail("cannot check the certificate of " + url.host);
      co_return;
    }
    self->ArmTimer(lowest);
    auto [handshake_error] = co_await stream.async_handshake(asio::ssl::stream_base::client, kNoThrow);
    if (self->Stopped(handshake_error, "secure connection to " + url.host_header + " refused" +
                                           net_detail::CertificateProblem(stream.native_handle()))) {
      co_return;
    }
  }

  auto request = self->BuildRequest(url);
  self->ArmTimer(lowest);
  auto [write_error, written] = co_await http::async_write(stream, request, kNoThrow);
  if (self->Stopped(write_error, "cannot send to " + url.host_header)) co_return;

  beast::flat_buffer buffer;
  http::response_parser<http::buffer_body> parser;
  if (self->_on_fragment) {
    parser.body_limit(boost::none);
  } else {
    parser.body_limit(kMaxKeptBodyBytes);
  }
  self->ArmTimer(lowest);
  auto [header_error, header_bytes] = co_await http::async_read_header(stream, buffer, parser, kNoThrow);
  if (self->Stopped(header_error, "no valid response from " + url.host_header)) co_return;

  auto& message = parser.get();
  self->_response.status = static_cast<int>(message.result_int());
  for (const auto& field : message) {
    self->_response.headers.push_back({std::string(field.name_string()), std::string(field.value())});
  }
  if (auto handler = self->_on_headers) {
    net_detail::InvokeGuarded("http", [&] { handler(self->_response.status, self->_response.headers); });
    if (self->Halted()) co_return;
  }

  const int64_t total = parser.content_length() ? static_cast<int64_t>(*parser.content_length()) : -1;
  uint64_t received = 0;
  std::array<char, kFragmentSize> chunk{};
  while (!parser.is_done()) {
    message.body().data = chunk.data();
    message.body().size = chunk.size();
    self->ArmTimer(lowest);
    auto [read_error, read_bytes] = co_await http::async_read(stream, buffer, parser, kNoThrow);
    if (read_error == http::error::need_buffer) read_error = {};
    if (self->Stopped(read_error, "the response from " + url.host_header + " broke off")) co_return;
    const std::size_t got = chunk.size() - message.body().size;
    if (got == 0) continue;
    received += got;
    if (auto handler = self->_on_fragment) {
      net_detail::InvokeGuarded("http",
                                [&] { handler(ByteSpan(reinterpret_cast<const uint8_t*>(chunk.data()), got)); });
      if (self->Halted()) co_return;
    } else {
      self->_response.body.append(chunk.data(), got);
    }
    if (auto handler = self->_on_progress) {
      net_detail::InvokeGuarded("http", [&] { handler(received, total); });
      if (self->Halted()) co_return;
    }
  }
  self->_response.received = true;
  self->Finish();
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
