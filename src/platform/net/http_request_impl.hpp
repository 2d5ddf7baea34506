// The inner state of an HTTP request, shared by the sources of this folder that build it: http.cpp
// builds the request's life, http_exchange.cpp its exchange with the server up to the request sent,
// http_response.cpp the reading of the response.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "platform/net/byte_stream.hpp"
#include "platform/net/http.hpp"
#include "platform/net/net_core.hpp"

namespace brevink {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

class HttpRequest::Impl : public net_detail::Operation, public std::enable_shared_from_this<Impl> {
 public:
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
  std::optional<net_detail::ByteStream> _stream;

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
    _stream.reset();
    _resolver.reset();
  }

 private:
  bool Halted() const { return _done || _abort_requested; }

  void CloseSockets() {
    if (_resolver) _resolver->cancel();
    if (_stream) _stream->Close();
  }

  void ArmTimer(net_detail::ByteStream& stream) {
    // Beyond some centuries the clock's count would overflow: such a wait is as good as none.
    if (_timeout > 0 && _timeout < kLongestTimeoutSeconds) {
      stream.ExpiresAfter(
          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(_timeout)));
    } else {
      stream.ExpiresNever();
    }
  }

  /// True when the request must go no further: it ended, was aborted, or `error` failed it.
  bool Stopped(const boost::system::error_code& error, std::string_view what) {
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

  /// Connects over the stream, sends the request and reads the response, on the event loop.
  void Start(net_detail::NetCore& core, NetUrl url);
  static asio::awaitable<void> Run(std::shared_ptr<Impl> self, NetUrl url);
  static asio::awaitable<void> Exchange(std::shared_ptr<Impl> self, net_detail::ByteStream& stream, NetUrl url,
                                        tcp::resolver::results_type endpoints);
  static asio::awaitable<void> ReadResponse(std::shared_ptr<Impl> self, net_detail::ByteStream& stream, NetUrl url);
};

}  // namespace brevink
