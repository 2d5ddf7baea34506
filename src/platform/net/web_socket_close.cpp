// The closing handshake of a web socket that its owner closes: the close frame out, the peer's answer in.
#include <string>

#include "platform/net/web_socket_connection.hpp"

namespace brevink {

asio::awaitable<void> WebSocket::Impl::Connection::SendClose(std::shared_ptr<Impl> self, Socket& socket,
                                                             Outgoing item) {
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
}

}  // namespace brevink
