// The frames of an open web socket over a TLS connection, received and sent.
#include "platform/net/web_socket_impl.hpp"

namespace brevink {

template asio::awaitable<void> WebSocket::Impl::Receive(std::shared_ptr<Impl>, TlsSocket&);
template asio::awaitable<void> WebSocket::Impl::Write(std::shared_ptr<Impl>, TlsSocket&);

}  // namespace brevink
