// The byte stream over a TLS connection on TCP.
#include "platform/net/byte_stream.hpp"

#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace brevink::net_detail {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

class TlsTransport final : public ByteStream::Transport {
 public:
  template <class Arg>
  TlsTransport(Arg&& arg, asio::ssl::context& tls) : _stream(std::forward<Arg>(arg), tls) {}

  ByteStream::executor_type Executor() override { return _stream.get_executor(); }

  void Connect(const ByteStream::Endpoints& endpoints, ByteStream::ConnectHandler handler) override {
    Lowest().async_connect(endpoints, OnStream(std::move(handler)));
  }

  void Handshake(beast::role_type role, ByteStream::DoneHandler handler) override {
    _stream.async_handshake(
        role == beast::role_type::client ? asio::ssl::stream_base::client : asio::ssl::stream_base::server,
        OnStream(std::move(handler)));
  }

  void ReadSome(const ByteStream::MutableBuffers& buffers, ByteStream::TransferHandler handler) override {
    _stream.async_read_some(buffers, OnStream(std::move(handler)));
  }

  // The stream gathers the buffers of one write into one record.
  void WriteSome(const ByteStream::ConstBuffers& buffers, ByteStream::TransferHandler handler) override {
    _stream.async_write_some(buffers, OnStream(std::move(handler)));
  }

  void Teardown(beast::role_type role, ByteStream::DoneHandler handler) override {
    using beast::websocket::async_teardown;
    async_teardown(role, _stream, OnStream(std::move(handler)));
  }

  void ExpiresAfter(std::chrono::steady_clock::duration wait) override { Lowest().expires_after(wait); }
  void ExpiresNever() override { Lowest().expires_never(); }
  void Close() override { Lowest().close(); }
  ssl_st* TlsHandle() override { return _stream.native_handle(); }

 private:
  beast::tcp_stream& Lowest() { return beast::get_lowest_layer(_stream); }

  beast::ssl_stream<beast::tcp_stream> _stream;
};

}  // namespace

ByteStream ByteStream::Tls(const executor_type& executor, asio::ssl::context& tls) {
  return ByteStream(std::make_unique<TlsTransport>(executor, tls));
}

ByteStream ByteStream::Tls(asio::ip::tcp::socket socket, asio::ssl::context& tls) {
  return ByteStream(std::make_unique<TlsTransport>(std::move(socket), tls));
}

}  // namespace brevink::net_detail
