// The frames that an open web socket sends, in order, and the closing handshake that ends it.
#include <boost/asio/buffer.hpp>
#include <boost/asio/co_spawn.hpp>

#include "platform/net/web_socket_connection.hpp"

namespace brevink {

void WebSocket::Impl::StartWriter() {
  if (_writing || _stopped || _queue.empty() || !_connection) return;
  auto core = _core.lock();
  if (!core) return;
  _writing = true;
  asio::co_spawn(core->io, Connection::Write(shared_from_this(), _connection->socket), Completion());
}

asio::awaitable<void> WebSocket::Impl::Connection::Write(std::shared_ptr<Impl> self, Socket& socket) {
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

}  // namespace brevink
