// The loopback server's WebSocket upgrade on TLS connections.
#include "platform/net/loopback_routes.hpp"

namespace brevink::net_test {

template boost::asio::awaitable<void> LoopbackServer::Impl::Upgrade(std::shared_ptr<Impl>,
                                                                    ConnectionPtr<loopback_detail::TlsStream>,
                                                                    loopback_detail::Request);

}  // namespace brevink::net_test
