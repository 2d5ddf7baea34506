// The opening of a web socket over a TLS connection: connecting, the TLS and the upgrade handshakes.
#include "platform/net/web_socket_impl.hpp"

namespace brevink {

template asio::awaitable<void> WebSocket::Impl::Connect(std::shared_ptr<Impl>, TlsSocket&, NetUrl,
                                                        tcp::resolver::results_type);

}  // namespace brevink
