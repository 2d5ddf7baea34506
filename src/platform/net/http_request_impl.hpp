// The inner state of an HTTP request, shared by the sources of this folder that build it. The exchange
// with the server is a template over the stream type, each built for one type in a source of its own
// (http_plain.cpp, http_tls.cpp), so that no one file compiles both.
#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include "platform/net/http.hpp"
#include "platform/net/net_core.hpp"

namespace brevink {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

class HttpRequest::Impl : public net_detail::Operation, public std::enable_shared_from_this<Impl> {
 public:
  using PlainStream = beast::tcp_stream;
  using TlsStream = beast::ssl_stream<beast::tcp_stream>;

  static constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
  static constexpr double kLongestTimeoutSeconds = 1e9;
  static constexpr std::size_t kFragmentSize = std::size_t{16} * 1024;
  // A body kept in memory is bounded, so that a peer cannot exhaust it; a streamed one is not.
  static constexpr uint64_t kMaxKeptBodyBytes = 64ull * 1024 * 1024;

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
  /// Connects, sends the request and reads the response.
  template <class Stream>
  static asio::awaitable<void> Exchange(std::shared_ptr<Impl> self, Stream& stream, NetUrl url,
                                        tcp::resolver::results_type endpoints);
  http::request<http::string_body> BuildRequest(const NetUrl& url) const;
};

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

extern template asio::awaitable<void> HttpRequest::Impl::Exchange(std::shared_ptr<Impl>, PlainStream&, NetUrl,
                                                                  tcp::resolver::results_type);
extern template asio::awaitable<void> HttpRequest::Impl::Exchange(std::shared_ptr<Impl>, TlsStream&, NetUrl,
                                                                  tcp::resolver::results_type);

}  // namespace brevink
