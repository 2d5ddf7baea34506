// The frames of the loopback server's web sockets: each is echoed, unless its text asks the server
// to close, to hang up or to send bytes that are no frame.
#include <cstdint>
#include <string>

#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include "platform/net/loopback_socket.hpp"

namespace brevink::net_test {

using namespace loopback_detail;

asio::awaitable<void> LoopbackServer::Impl::Echo(std::shared_ptr<Impl> self,
                                                 std::shared_ptr<SocketConnection> connection) {
  auto& socket = connection->socket;
  for (;;) {
    beast::flat_buffer frame;
    auto [read_error, read_bytes] = co_await socket.async_read(frame, kNoThrow);
    if (read_error || self->stopped) co_return;
    std::string text = beast::buffers_to_string(frame.data());
    if (socket.got_text() && text == "junk") {
      (void)co_await asio::async_write(socket.next_layer(), asio::buffer(kJunk), kNoThrow);
      continue;
    }
    if (socket.got_text() && text == "drop") {
      connection->Close();
      co_return;
    }
    if (socket.got_text() && text.starts_with("close ")) {
      websocket::close_reason reason;
      reason.code = static_cast<uint16_t>(std::stoi(text.substr(6)));
      auto space = text.find(' ', 6);
      if (space != std::string::npos) reason.reason = text.substr(space + 1);
      (void)co_await socket.async_close(reason, kNoThrow);
      co_return;
    }
    socket.text(socket.got_text());
    auto [write_error, written] = co_await socket.async_write(frame.data(), kNoThrow);
    if (write_error) co_return;
  }
}

}  // namespace brevink::net_test
