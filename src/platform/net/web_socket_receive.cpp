// The frames that an open web socket receives, and the end of a socket that its peer closed or lost.
#include <boost/beast/core/flat_buffer.hpp>

#include "platform/net/web_socket_connection.hpp"

namespace brevink {

// Reads one whole message at a time into a fresh buffer and hands it to RaiseMessage, until the
// socket stops or a read fails. The stop flag is tested again after each wait, since the socket
// may have ended meanwhile. A read aborted while Closing ends silently because SendClose raises
// the closed event.
asio::awaitable<void> WebSocket::Impl::Connection::Receive(std::shared_ptr<Impl> self, Socket& socket) {
  while (!self->_stopped) {
    beast::flat_buffer buffer;
    auto [read_error, read_bytes] = co_await socket.async_read(buffer, kNoThrow);
    if (self->_stopped) co_return;
    if (read_error == asio::error::operation_aborted && self->_state == eWebSocketState::Closing) co_return;
    if (read_error) {
      Ended(*self, read_error, socket.reason());
      co_return;
    }
    const auto data = buffer.cdata();
    self->RaiseMessage(socket.got_binary(), ByteSpan(static_cast<const uint8_t*>(data.data()), data.size()));
  }
}

void WebSocket::Impl::Connection::Ended(Impl& impl, const boost::system::error_code& error,
                                        const websocket::close_reason& reason) {
  if (error == websocket::error::closed) {
    // A close frame without a code is reported as 1005, one with 1000 as 1000.
    const uint16_t code = reason.code == websocket::close_code::none ? kNoStatus : reason.code;
    impl.RaiseClosed(code, std::string(reason.reason.data(), reason.reason.size()));
  } else {
    impl.RaiseClosed(kAbnormalClosure, net_detail::DescribeNetError(error));
  }
}

}  // namespace brevink
