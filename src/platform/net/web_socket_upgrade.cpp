// The upgrade of a connection to a web socket: the handshake, and the status and headers of the reply
// kept for the socket's owner; once open, the socket receives.
#include <exception>
#include <string>

#include <boost/asio/append.hpp>
#include <boost/asio/error.hpp>
#include <boost/asio/post.hpp>

#include "platform/net/web_socket_connection.hpp"

namespace brevink {

asio::awaitable<void> WebSocket::Impl::Connection::Upgrade(std::shared_ptr<Impl> self, Socket& socket, NetUrl url) {
  socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
  socket.set_option(websocket::stream_base::decorator([headers = self->_headers](websocket::request_type& request) {
    for (const auto& header : headers) request.insert(header.name, header.value);
  }));

  websocket::response_type reply;
  // The handshake gets the one handler type for which the precompiled header builds it. Starting it may
  // throw (a header too long for the request, say) before it took the handler: the handler then completes
  // at once, and the coroutine rethrows, so that the socket closes with the reason.
  std::exception_ptr start_failure;
  auto [upgrade_error] = co_await asio::async_initiate<decltype(kNoThrow), void(boost::system::error_code)>(
      [&socket, &reply, &url, &start_failure](net_detail::ByteStream::DoneHandler done) {
        net_detail::ByteStream::BoundDoneHandler handler(asio::executor_arg, socket.get_executor(), std::move(done));
        try {
          socket.async_handshake(reply, url.host_header, url.target, std::move(handler));
        } catch (...) {
          start_failure = std::current_exception();
          if (handler.get()) {
            asio::post(handler.get_executor(), asio::append(std::move(handler.get()),
                                                            boost::system::error_code(asio::error::operation_aborted)));
          }
        }
      },
      kNoThrow);
  if (start_failure) std::rethrow_exception(start_failure);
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

}  // namespace brevink
