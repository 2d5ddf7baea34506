// The frames of the loopback server's web sockets on TLS connections.
#include "platform/net/loopback_routes.hpp"

namespace brevink::net_test {

template boost::asio::awaitable<void> LoopbackServer::Impl::Echo(std::shared_ptr<Impl>,
                                                                 ConnectionPtr<loopback_detail::TlsStream>);

}  // namespace brevink::net_test
