// The opening of a web socket up to the upgrade: resolving, connecting and the TLS handshake; and the
// life of its connection.
#include <boost/asio/co_spawn.hpp>

#include "platform/net/web_socket_connection.hpp"

namespace brevink {

WebSocket::Impl::Impl(std::weak_ptr<net_detail::NetCore> core, std::string url)
    : _core(std::move(core)), _url(std::move(url)) {}

WebSocket::Impl::~Impl() = default;

WebSocket::Impl::Connection::Connection(net_detail::NetCore& core, bool secure)
    : resolver(core.io),
      socket(secure ? net_detail::ByteStream::Tls(core.io.get_executor(), core.tls)
                    : net_detail::ByteStream::Plain(core.io.get_executor())) {}

void WebSocket::Impl::Connect(net_detail::NetCore& core, NetUrl url) {
  _connection = std::make_unique<Connection>(core, url.secure);
  asio::co_spawn(core.io, Connection::Run(shared_from_this(), std::move(url)), Completion());
}

void WebSocket::Impl::CloseSockets() {
  if (!_connection) return;
  _connection->resolver.cancel();
  _connection->socket.next_layer().Close();
}

void WebSocket::Impl::Release() { _connection.reset(); }

asio::awaitable<void> WebSocket::Impl::Connection::Run(std::shared_ptr<Impl> self, NetUrl url) {
  // One name for the object: each `self->` is a separate call, so a check through one does not
  // carry to the next for readers of the code or for the optional-access analysis.
  Impl& impl = *self;
  if (!impl._connection) co_return;
  auto [resolve_error, endpoints] = co_await impl._connection->resolver.async_resolve(url.host, url.port, kNoThrow);
  if (impl.Abandoned()) co_return;
  if (resolve_error) {
    impl.RaiseError("cannot find " + url.host + ": " + net_detail::DescribeNetError(resolve_error));
    co_return;
  }
  if (impl._connection) co_await Open(self, impl._connection->socket, std::move(url), std::move(endpoints));
}

asio::awaitable<void> WebSocket::Impl::Connection::Open(std::shared_ptr<Impl> self, Socket& socket, NetUrl url,
                                                        tcp::resolver::results_type endpoints) {
  auto& stream = socket.next_layer();
  stream.ExpiresAfter(kConnectTimeout);
  auto [connect_error, endpoint] = co_await stream.AsyncConnect(endpoints, kNoThrow);
  if (self->Abandoned()) co_return;
  if (connect_error) {
    self->RaiseError("cannot connect to " + url.host_header + ": " + net_detail::DescribeNetError(connect_error));
    co_return;
  }
  if (stream.Secure()) {
    if (!net_detail::ExpectPeerName(stream.TlsHandle(), url.host)) {
      self->RaiseError("cannot check the certificate of " + url.host);
      co_return;
    }
    stream.ExpiresAfter(kConnectTimeout);
    auto [tls_error] = co_await stream.AsyncHandshake(beast::role_type::client, kNoThrow);
    if (self->Abandoned()) co_return;
    if (tls_error) {
      self->RaiseError("secure connection to " + url.host_header + " refused" +
                       net_detail::CertificateProblem(stream.TlsHandle()) + ": " +
                       net_detail::DescribeNetError(tls_error));
      co_return;
    }
  }
  stream.ExpiresNever();
  co_await Upgrade(std::move(self), socket, std::move(url));
}

}  // namespace brevink
