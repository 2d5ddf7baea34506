// The loopback server's acceptance of a WebSocket upgrade, with the headers that its answer carries.
#include "platform/net/loopback_socket.hpp"

namespace brevink::net_test {

using namespace loopback_detail;

asio::awaitable<void> LoopbackServer::Impl::Upgrade(std::shared_ptr<Impl> self, ByteStream stream, Request request) {
  auto connection = std::make_shared<SocketConnection>(std::move(stream));
  self->connections.push_back(connection);
  auto& socket = connection->socket;
  socket.set_option(
      websocket::stream_base::decorator([](websocket::response_type& response) { response.set("tms", "12345"); }));
  auto [accept_error] = co_await socket.async_accept(request, kNoThrow);
  if (accept_error) co_return;
  co_await Echo(std::move(self), std::move(connection));
}

}  // namespace brevink::net_test
