// The exchange of an HTTP request over a plain TCP connection.
#include "platform/net/http_request_impl.hpp"

namespace brevink {

template asio::awaitable<void> HttpRequest::Impl::Exchange(std::shared_ptr<Impl>, PlainStream&, NetUrl,
                                                           tcp::resolver::results_type);

}  // namespace brevink
