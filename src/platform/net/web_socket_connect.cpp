// The opening of a web socket: resolving, connecting, the TLS handshake and the upgrade; and the life
// of its connection.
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
  socket.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
  socket.set_option(websocket::stream_base::decorator([headers = self->_headers](websocket::request_type& request) {
    for (const auto& header : headers) request.insert(header.name, header.value);
  }));

  websocket::response_type reply;
  auto [upgrade_error] = co_await socket.async_handshake(reply, url.host_header, url.target, kNoThrow);
  if (self->Abandoned()) co_return;
  // Every handshake failure of this kind comes after a whole HTTP reply was read.
  self->_has_reply = !upgrade_error || upgrade_error == websocket::condition::handshake_failed;
  if (self->_has_reply) {
    self->_status = static_cast<int>(reply.result_int());
    for (const auto& field : reply) {
      self->_reply_headers.push_back({std::string(field.name_string()), std::string(field.value())});
    }
  }
  if (upgrade_error) {
    if (self->_has_reply && reply.result_int() != 101) {
      self->RaiseError("the upgrade to a web socket was refused with status " + std::to_string(self->_status));
    } else if (self->_has_reply) {
      self->RaiseError("bad upgrade reply from " + url.host_header + ": " + upgrade_error.message());
    } else {
      self->RaiseError("no upgrade reply from " + url.host_header + ": " + net_detail::DescribeNetError(upgrade_error));
    }
    co_return;
  }

  self->_state = eWebSocketState::Open;
  self->RaiseOpened();
  co_await Receive(std::move(self), socket);
}

}  // namespace brevink
