// The byte stream over a TLS connection on TCP: connecting, the handshakes and the teardown.
#include "platform/net/byte_stream_tls.hpp"

#include <boost/beast/websocket/ssl.hpp>

namespace brevink::net_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;

// Only the TCP layer connects here. No TLS byte moves until Handshake, which has to succeed before
// the first read or write.
void TlsTransport::Connect(const ByteStream::Endpoints& endpoints, ByteStream::ConnectHandler handler) {
  Lowest().async_connect(endpoints, OnStream(std::move(handler)));
}

// Beast and Asio each have their own role type, hence the mapping. The peer's certificate is
// checked during this step, so an expected name has to be set on TlsHandle beforehand.
void TlsTransport::Handshake(beast::role_type role, ByteStream::DoneHandler handler) {
  _stream.async_handshake(
      role == beast::role_type::client ? asio::ssl::stream_base::client : asio::ssl::stream_base::server,
      OnStream(std::move(handler)));
}

// Beast's overload for TLS streams, from websocket/ssl.hpp, shuts down the TLS session before the
// TCP connection under it.
void TlsTransport::Teardown(beast::role_type role, ByteStream::DoneHandler handler) {
  using beast::websocket::async_teardown;
  async_teardown(role, _stream, OnStream(std::move(handler)));
}

ByteStream ByteStream::Tls(const executor_type& executor, asio::ssl::context& tls) {
  return ByteStream(std::make_unique<TlsTransport>(executor, tls));
}

ByteStream ByteStream::Tls(asio::ip::tcp::socket socket, asio::ssl::context& tls) {
  return ByteStream(std::make_unique<TlsTransport>(std::move(socket), tls));
}

}  // namespace brevink::net_detail
