// The connection of a web socket: its resolver and its socket over the byte stream, and the
// coroutines that open it, read its frames and send them, each built in a source of its own.
#pragma once

#include <chrono>
#include <memory>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/net/byte_stream.hpp"
#include "platform/net/web_socket_impl.hpp"

namespace brevink {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

struct WebSocket::Impl::Connection {
  using Socket = websocket::stream<net_detail::ByteStream>;

  static constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
  // Connecting and the TLS handshake; the upgrade and the closing handshake have Beast's own limit.
  static constexpr auto kConnectTimeout = std::chrono::seconds(30);

  Connection(net_detail::NetCore& core, bool secure);

  tcp::resolver resolver;
  Socket socket;

  /// Resolves, connects and upgrades, then receives (web_socket_connect.cpp).
  static asio::awaitable<void> Run(std::shared_ptr<Impl> self, NetUrl url);
  static asio::awaitable<void> Open(std::shared_ptr<Impl> self, Socket& socket, NetUrl url,
                                    tcp::resolver::results_type endpoints);
  /// The upgrade handshake over a connected stream, then receiving (web_socket_upgrade.cpp).
  static asio::awaitable<void> Upgrade(std::shared_ptr<Impl> self, Socket& socket, NetUrl url);
  /// Reads frames until the socket ends (web_socket_receive.cpp).
  static asio::awaitable<void> Receive(std::shared_ptr<Impl> self, Socket& socket);
  /// Raises closed for a read that ended the socket.
  static void Ended(Impl& impl, const boost::system::error_code& error, const websocket::close_reason& reason);
  /// Sends the queued frames, in order, until the queue is empty (web_socket_send.cpp).
  static asio::awaitable<void> Write(std::shared_ptr<Impl> self, Socket& socket);
  /// Sends the close frame and waits for the peer's answer; raises closed (web_socket_close.cpp).
  static asio::awaitable<void> SendClose(std::shared_ptr<Impl> self, Socket& socket, Outgoing item);
};

}  // namespace brevink
