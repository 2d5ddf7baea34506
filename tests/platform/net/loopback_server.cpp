/*
 * Listens on a loopback port and runs each connection as coroutines on the caller's event loop, so
 * nothing advances unless that loop is run. Accept spawns Open for each socket, which completes a
 * TLS handshake where needed and then hands over to Serve. The coroutines share ownership of the
 * Impl, which can therefore outlive the LoopbackServer. Stop closes the acceptor and the live
 * connections, so pending operations fail and their coroutines end once the loop runs again.
 */
#include "platform/net/loopback_server.hpp"

#include <exception>

#include <fmt/format.h>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ssl/context.hpp>

#include "platform/net/loopback_server_impl.hpp"

namespace brevink::net_test {

using namespace loopback_detail;

namespace {

// Passes an exception that escaped a coroutine on to whoever runs the event loop.
void Rethrow(std::exception_ptr error) {
  if (error) std::rethrow_exception(error);
}

}  // namespace

void LoopbackServer::Impl::Start() {
  // Port 0 lets the system pick a free port, which Port reads back.
  tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
  acceptor.open(endpoint.protocol());
  acceptor.set_option(tcp::acceptor::reuse_address(true));
  acceptor.bind(endpoint);
  acceptor.listen();
  // shared_from_this needs an owning shared_ptr, so Start cannot be called from Impl's
  // constructor.
  asio::co_spawn(io, Accept(shared_from_this()), Rethrow);
}

void LoopbackServer::Impl::Stop() {
  // Covers operations that had already succeeded but whose coroutines have not resumed yet.
  stopped = true;
  boost::system::error_code ignored;
  acceptor.close(ignored);
  for (auto& entry : connections) {
    if (auto connection = entry.lock()) connection->Close();
  }
}

asio::awaitable<void> LoopbackServer::Impl::Accept(std::shared_ptr<Impl> self) {
  for (;;) {
    auto [error, socket] = co_await self->acceptor.async_accept(kNoThrow);
    if (error || self->stopped) co_return;
    std::erase_if(self->connections, [](const auto& entry) { return entry.expired(); });
    auto connection = std::make_shared<HttpConnection>(self->tls ? ByteStream::Tls(std::move(socket), *self->tls)
                                                                 : ByteStream::Plain(std::move(socket)));
    // Listed before Open runs, so that Stop can also close a connection during its handshake.
    self->connections.push_back(connection);
    // Spawned rather than awaited, so a hanging connection does not hold up the next accept.
    asio::co_spawn(self->io, Open(self, std::move(connection)), Rethrow);
  }
}

asio::awaitable<void> LoopbackServer::Impl::Open(std::shared_ptr<Impl> self,
                                                 std::shared_ptr<HttpConnection> connection) {
  ByteStream& stream = connection->stream;
  if (stream.Secure()) {
    auto [error] = co_await stream.AsyncHandshake(beast::role_type::server, kNoThrow);
    if (error) co_return;
  }
  co_await Serve(std::move(self), std::move(connection));
}

LoopbackServer::Impl::Impl(asio::io_context& context) : io(context), acceptor(context) {}

LoopbackServer::Impl::~Impl() = default;

LoopbackServer::LoopbackServer(asio::io_context& io, const TestCertificate* certificate)
    : _impl(std::make_shared<Impl>(io)) {
  if (certificate) {
    _impl->tls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
    _impl->tls->use_certificate_chain(asio::buffer(certificate->certificate_pem));
    _impl->tls->use_private_key(asio::buffer(certificate->key_pem), asio::ssl::context::pem);
  }
  // Comes after the TLS setup, because Accept picks the kind of stream by whether tls is set.
  _impl->Start();
}

LoopbackServer::~LoopbackServer() { _impl->Stop(); }

uint16_t LoopbackServer::Port() const { return _impl->acceptor.local_endpoint().port(); }

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path, std::string_view host) const {
  return fmt::format("{}://{}:{}{}", scheme, host, Port(), path);
}

// Refers to the live list: later requests may move its elements, so references to them should not
// be kept across polling.
const std::vector<ReceivedRequest>& LoopbackServer::Requests() const { return _impl->requests; }

void LoopbackServer::Reply(std::string path, int status, std::string body) {
  _impl->replies[std::move(path)] = {status, std::move(body)};
}

}  // namespace brevink::net_test
