// The exchange of an HTTP request over a TLS connection.
#include "platform/net/http_request_impl.hpp"

namespace brevink {

template asio::awaitable<void> HttpRequest::Impl::Exchange(std::shared_ptr<Impl>, TlsStream&, NetUrl,
                                                           tcp::resolver::results_type);

}  // namespace brevink
