// The inner state of a web socket, shared by the sources of this folder that build it. The coroutines
// of one connection are templates over the socket type, built in sources of their own so that the work
// spreads over several compiles: web_socket_plain.cpp for plain TCP; for TLS, whose upgrade handshake
// alone is the heaviest of all, web_socket_tls_connect.cpp builds the opening and web_socket_tls.cpp
// the rest.
#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "platform/net/net_core.hpp"
#include "platform/net/web_socket.hpp"

namespace brevink {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

class WebSocket::Impl : public net_detail::Operation, public std::enable_shared_from_this<Impl> {
 public:
  using PlainSocket = websocket::stream<beast::tcp_stream>;
  using TlsSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

  struct Outgoing {
    enum class eKind : int32_t { Text = 0, Binary = 1, Close = 2 };
    eKind kind = eKind::Text;
    std::string data;
    uint16_t code = 0;
  };

  static constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
  // Connecting and the TLS handshake; the upgrade and the closing handshake have Beast's own limit.
  static constexpr auto kConnectTimeout = std::chrono::seconds(30);

  Impl(std::weak_ptr<net_detail::NetCore> core, std::string url) : _core(std::move(core)), _url(std::move(url)) {}

  std::weak_ptr<net_detail::NetCore> _core;
  std::string _url;
  HttpHeaders _headers;
  OpenedHandler _on_opened;
  TextHandler _on_text;
  BinaryHandler _on_binary;
  ClosedHandler _on_closed;
  ErrorHandler _on_error;

  eWebSocketState _state = eWebSocketState::Idle;
  bool _has_reply = false;
  int _status = 0;
  HttpHeaders _reply_headers;

  void DetachHandlers() {
    _on_opened = nullptr;
    _on_text = nullptr;
    _on_binary = nullptr;
    _on_closed = nullptr;
    _on_error = nullptr;
  }

  void Open();
  bool Send(Outgoing::eKind kind, std::string data);
  void Close(uint16_t code, std::string_view reason);
  void Drop();

  void Cancel() override {
    _stopped = true;
    _state = eWebSocketState::Closed;
    DetachHandlers();
    CloseSockets();
  }
  void Release() override {
    _tls.reset();
    _plain.reset();
    _resolver.reset();
  }

 private:
  bool _stopped = false;  // no event is raised and no coroutine goes on
  bool _writing = false;
  std::deque<Outgoing> _queue;
  std::optional<tcp::resolver> _resolver;
  std::optional<PlainSocket> _plain;
  std::optional<TlsSocket> _tls;

  /// While opening: true once the socket was closed, dropped or cancelled.
  bool Abandoned() const { return _stopped || _state != eWebSocketState::Connecting; }

  void CloseSockets() {
    if (_resolver) _resolver->cancel();
    if (_plain) beast::get_lowest_layer(*_plain).close();
    if (_tls) beast::get_lowest_layer(*_tls).close();
  }

  void Post(std::function<void()> work) {
    if (auto core = _core.lock()) asio::post(core->io, std::move(work));
  }

  /// Ends the connection for good; later events and work are dropped.
  void Finish() {
    _stopped = true;
    _state = eWebSocketState::Closed;
    CloseSockets();
  }

  void RaiseError(const std::string& error) {
    if (_stopped) return;
    ErrorHandler handler = std::move(_on_error);
    DetachHandlers();
    Finish();
    if (handler) net_detail::InvokeGuarded("web socket", [&] { handler(error); });
  }

  void RaiseClosed(uint16_t code, const std::string& reason) {
    if (_stopped) return;
    ClosedHandler handler = std::move(_on_closed);
    DetachHandlers();
    Finish();
    if (handler) net_detail::InvokeGuarded("web socket", [&] { handler(code, reason); });
  }

  void RaiseOpened() {
    if (auto handler = _on_opened) net_detail::InvokeGuarded("web socket", [&] { handler(); });
  }

  void RaiseMessage(bool binary, const beast::flat_buffer& buffer) {
    const auto data = buffer.cdata();
    if (binary) {
      if (auto handler = _on_binary) {
        net_detail::InvokeGuarded("web socket",
                                  [&] { handler(ByteSpan(static_cast<const uint8_t*>(data.data()), data.size())); });
      }
    } else if (auto handler = _on_text) {
      std::string text(static_cast<const char*>(data.data()), data.size());
      net_detail::InvokeGuarded("web socket", [&] { handler(text); });
    }
  }

  auto Completion() {
    return net_detail::FailOnException(
        [self = shared_from_this()](const std::string& error) { self->RaiseClosed(kAbnormalClosure, error); });
  }

  void StartWriter() {
    if (_writing || _stopped || _queue.empty()) return;
    auto core = _core.lock();
    if (!core) return;
    if (_tls) {
      _writing = true;
      asio::co_spawn(core->io, Write(shared_from_this(), *_tls), Completion());
    } else if (_plain) {
      _writing = true;
      asio::co_spawn(core->io, Write(shared_from_this(), *_plain), Completion());
    }
  }

  static asio::awaitable<void> Run(std::shared_ptr<Impl> self, NetUrl url);
  /// Connects and upgrades, then receives.
  template <class Socket>
  static asio::awaitable<void> Connect(std::shared_ptr<Impl> self, Socket& socket, NetUrl url,
                                       tcp::resolver::results_type endpoints);
  /// Reads frames until the socket ends.
  template <class Socket>
  static asio::awaitable<void> Receive(std::shared_ptr<Impl> self, Socket& socket);
  /// Sends the queued frames, in order, until the queue is empty.
  template <class Socket>
  static asio::awaitable<void> Write(std::shared_ptr<Impl> self, Socket& socket);
  void Ended(const beast::error_code& error, const websocket::close_reason& reason);
};

template <class Socket>
asio::awaitable<void> WebSocket::Impl::Connect(std::shared_ptr<Impl> self, Socket& socket, NetUrl url,
                                               tcp::resolver::results_type endpoints) {
  auto& lowest = beast::get_lowest_layer(socket);
  lowest.expires_after(kConnectTimeout);
  auto [connect_error, endpoint] = co_await lowest.async_connect(endpoints, kNoThrow);
  if (self->Abandoned()) co_return;
  if (connect_error) {
    self->RaiseError("cannot connect to " + url.host_header + ": " + net_detail::DescribeNetError(connect_error));
    co_return;
  }
  if constexpr (std::is_same_v<Socket, TlsSocket>) {
    auto& tls = socket.next_layer();
    if (!net_detail::ExpectPeerName(tls.native_handle(), url.host)) {
      self->RaiseError("cannot check the certificate of " + url.host);
      co_return;
    }
    lowest.expires_after(kConnectTimeout);
    auto [tls_error] = co_await tls.async_handshake(asio::ssl::stream_base::client, kNoThrow);
    if (self->Abandoned()) co_return;
    if (tls_error) {
      self->RaiseError("secure connection to " + url.host_header + " refused" +
                       net_detail::CertificateProblem(tls.native_handle()) + ": " +
                       net_detail::DescribeNetError(tls_error));
      co_return;
    }
  }
  lowest.expires_never();
  socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
  socket.set_option(websocket::stream_base::decorator([headers = self->_headers](websocket::request_type& request) {
    for (const auto& header : headers) request.insert(header.name, header.value);
  }));

  websocket::response_type reply;
  auto [upgrade_error] = co_await socket.async_handshake(reply, url.host_header, url.target, kNoThrow);
  if (self->Abandoned()) co_return;
  // Every handshake failure of this kind comes after a whole HTTP reply was read.
  self->_has_reply = !upgrade_error || upgrade_error == websocket::condition::handshake_failed;
  if (self->_has_reply) {
    self->_status = static_cast<int>(reply.result_int());
    for (const auto& field : reply) {
      self->_reply_headers.push_back({std::string(field.name_string()), std::string(field.value())});
    }
  }
  if (upgrade_error) {
    if (self->_has_reply && reply.result_int() != 101) {
      self->RaiseError("the upgrade to a web socket was refused with status " + std::to_string(self->_status));
    } else if (self->_has_reply) {
      self->RaiseError("bad upgrade reply from " + url.host_header + ": " + upgrade_error.message());
    } else {
      self->RaiseError("no upgrade reply from " + url.host_header + ": " + net_detail::DescribeNetError(upgrade_error));
    }
    co_return;
  }

  self->_state = eWebSocketState::Open;
  self->RaiseOpened();
  co_await Receive(std::move(self), socket);
}

template <class Socket>
asio::awaitable<void> WebSocket::Impl::Receive(std::shared_ptr<Impl> self, Socket& socket) {
  while (!self->_stopped) {
    beast::flat_buffer buffer;
    auto [read_error, read_bytes] = co_await socket.async_read(buffer, kNoThrow);
    if (self->_stopped) co_return;
    if (read_error == asio::error::operation_aborted && self->_state == eWebSocketState::Closing) co_return;
    if (read_error) {
      self->Ended(read_error, socket.reason());
      co_return;
    }
    self->RaiseMessage(socket.got_binary(), buffer);
  }
}

template <class Socket>
asio::awaitable<void> WebSocket::Impl::Write(std::shared_ptr<Impl> self, Socket& socket) {
  while (!self->_stopped && !self->_queue.empty()) {
    Outgoing item = std::move(self->_queue.front());
    self->_queue.pop_front();
    if (item.kind == Outgoing::eKind::Close) {
      // Beast reads the peer's answer itself; the pending read ends as aborted.
      websocket::close_reason reason;
      reason.code = item.code;
      reason.reason = item.data;
      auto [close_error] = co_await socket.async_close(reason, kNoThrow);
      const auto& answer = socket.reason();
      if (!close_error && answer.code != websocket::close_code::none) {
        self->RaiseClosed(answer.code, std::string(answer.reason.data(), answer.reason.size()));
      } else {
        self->RaiseClosed(item.code, item.data);
      }
      break;
    }
    socket.binary(item.kind == Outgoing::eKind::Binary);
    auto [write_error, written] = co_await socket.async_write(asio::buffer(item.data), kNoThrow);
    if (write_error) break;
  }
  self->_writing = false;
}

extern template asio::awaitable<void> WebSocket::Impl::Connect(std::shared_ptr<Impl>, PlainSocket&, NetUrl,
                                                               tcp::resolver::results_type);
extern template asio::awaitable<void> WebSocket::Impl::Receive(std::shared_ptr<Impl>, PlainSocket&);
extern template asio::awaitable<void> WebSocket::Impl::Write(std::shared_ptr<Impl>, PlainSocket&);
extern template asio::awaitable<void> WebSocket::Impl::Connect(std::shared_ptr<Impl>, TlsSocket&, NetUrl,
                                                               tcp::resolver::results_type);
extern template asio::awaitable<void> WebSocket::Impl::Receive(std::shared_ptr<Impl>, TlsSocket&);
extern template asio::awaitable<void> WebSocket::Impl::Write(std::shared_ptr<Impl>, TlsSocket&);

}  // namespace brevink
