// The byte stream over a plain TCP connection.
#include "platform/net/byte_stream.hpp"

#include <boost/asio/append.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/teardown.hpp>

namespace brevink::net_detail {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;

// Every operation wraps its handler with OnStream first, because the erased handler alone offers
// no executor that Beast can post to.
class PlainTransport final : public ByteStream::Transport {
 public:
  explicit PlainTransport(const ByteStream::executor_type& executor) : _stream(executor) {}
  explicit PlainTransport(asio::ip::tcp::socket socket) : _stream(std::move(socket)) {}

  ByteStream::executor_type Executor() override { return _stream.get_executor(); }

  void Connect(const ByteStream::Endpoints& endpoints, ByteStream::ConnectHandler handler) override {
    _stream.async_connect(endpoints, OnStream(std::move(handler)));
  }

  // A posted handler is called without arguments, so append supplies the empty error code that the
  // handler's signature asks for.
  void Handshake(beast::role_type, ByteStream::DoneHandler handler) override {
    // Nothing to agree on: complete as any operation does, never inside the call.
    asio::post(OnStream(asio::append(std::move(handler), boost::system::error_code())));
  }

  void ReadSome(const ByteStream::MutableBuffers& buffers, ByteStream::TransferHandler handler) override {
    _stream.async_read_some(buffers, OnStream(std::move(handler)));
  }

  void WriteSome(const ByteStream::ConstBuffers& buffers, ByteStream::TransferHandler handler) override {
    _stream.async_write_some(buffers, OnStream(std::move(handler)));
  }

  // The role sets the order of the TCP close: a server shuts down its sending side first, while a
  // client first reads to the end of the stream.
  void Teardown(beast::role_type role, ByteStream::DoneHandler handler) override {
    using beast::websocket::async_teardown;
    async_teardown(role, _stream, OnStream(std::move(handler)));
  }

  // The deadline counts from this call and moving bytes does not push it back, so a caller that
  // wants a limit per step sets it again before each one.
  void ExpiresAfter(std::chrono::steady_clock::duration wait) override { _stream.expires_after(wait); }
  void ExpiresNever() override { _stream.expires_never(); }
  void Close() override { _stream.close(); }
  // Null is what ByteStream::Secure tests, so it makes the HTTP exchange skip the name check and
  // the handshake.
  ssl_st* TlsHandle() override { return nullptr; }

 private:
  beast::tcp_stream _stream;
};

}  // namespace

ByteStream ByteStream::Plain(const executor_type& executor) {
  return ByteStream(std::make_unique<PlainTransport>(executor));
}

ByteStream ByteStream::Plain(asio::ip::tcp::socket socket) {
  return ByteStream(std::make_unique<PlainTransport>(std::move(socket)));
}

}  // namespace brevink::net_detail
