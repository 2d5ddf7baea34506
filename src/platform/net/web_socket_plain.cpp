// The coroutines of a web socket over a plain TCP connection.
#include "platform/net/web_socket_impl.hpp"

namespace brevink {

template asio::awaitable<void> WebSocket::Impl::Connect(std::shared_ptr<Impl>, PlainSocket&, NetUrl,
                                                        tcp::resolver::results_type);
template asio::awaitable<void> WebSocket::Impl::Receive(std::shared_ptr<Impl>, PlainSocket&);
template asio::awaitable<void> WebSocket::Impl::Write(std::shared_ptr<Impl>, PlainSocket&);

}  // namespace brevink
