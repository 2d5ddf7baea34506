// The loopback server's WebSocket routes on plain connections: the upgrade and the frames.
#include "platform/net/loopback_routes.hpp"

namespace brevink::net_test {

template boost::asio::awaitable<void> LoopbackServer::Impl::Upgrade(std::shared_ptr<Impl>,
                                                                    ConnectionPtr<loopback_detail::PlainStream>,
                                                                    loopback_detail::Request);
template boost::asio::awaitable<void> LoopbackServer::Impl::Echo(std::shared_ptr<Impl>,
                                                                 ConnectionPtr<loopback_detail::PlainStream>);

}  // namespace brevink::net_test
