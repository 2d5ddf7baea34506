// The frames that an open web socket sends, in order, and the closing handshake that ends it.
#include <boost/asio/buffer.hpp>
#include <boost/asio/co_spawn.hpp>

#include "platform/net/web_socket_connection.hpp"

namespace brevink {

// Does nothing while a writer runs, so one coroutine drains the queue and the frames keep their
// order. Write clears the flag when its loop ends.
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
    // Whatever is still queued behind a close stays unsent, as no data frame may follow a close
    // frame.
    if (item.kind == Outgoing::eKind::Close) {
      co_await SendClose(self, socket, std::move(item));
      break;
    }
    socket.binary(item.kind == Outgoing::eKind::Binary);
    // The buffer only refers to the bytes, so `item` has to own them until the write completes.
    auto [write_error, written] = co_await socket.async_write(asio::buffer(item.data), kNoThrow);
    if (write_error) break;
  }
  self->_writing = false;
}

}  // namespace brevink
