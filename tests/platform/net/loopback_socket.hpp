// A connection of the loopback server once upgraded to a web socket, for the sources of its WebSocket
// routes: the upgrade, and the frames.
#pragma once

#include <utility>

#include <boost/beast/websocket/stream.hpp>

#include "platform/net/loopback_server_impl.hpp"

namespace brevink::net_test::loopback_detail {

namespace websocket = beast::websocket;

struct SocketConnection : Connection {
  explicit SocketConnection(ByteStream stream) : socket(std::move(stream)) {}
  websocket::stream<ByteStream> socket;
  void Close() override { socket.next_layer().Close(); }
};

}  // namespace brevink::net_test::loopback_detail
