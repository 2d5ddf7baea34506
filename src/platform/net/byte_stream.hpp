// The byte stream under every connection: plain TCP, or TLS over TCP, behind one type. The HTTP and
// WebSocket protocols are built once, over this type; only connecting, the TLS handshake, moving bytes
// and the teardown are built per kind of connection, each in a source of its own
// (byte_stream_plain.cpp; byte_stream_tls.cpp and byte_stream_tls_io.cpp).
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <utility>

#include <boost/asio/any_completion_handler.hpp>
#include <boost/asio/any_io_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/bind_executor.hpp>
#include <boost/asio/buffer.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/role.hpp>
#include <boost/system/error_code.hpp>

struct ssl_st;

namespace boost::asio::ssl {
class context;
}

namespace brevink::net_detail {

class ByteStream {
 public:
  using executor_type = boost::asio::any_io_executor;
  using Endpoints = boost::asio::ip::tcp::resolver::results_type;
  using ConnectHandler =
      boost::asio::any_completion_handler<void(boost::system::error_code, boost::asio::ip::tcp::endpoint)>;
  using TransferHandler = boost::asio::any_completion_handler<void(boost::system::error_code, std::size_t)>;
  using DoneHandler = boost::asio::any_completion_handler<void(boost::system::error_code)>;
  /// An erased handler bound to the stream's executor (see Transport::OnStream): what a web socket's
  /// upgrade hands Beast's handshake, which the network sources' precompiled header builds for it in the
  /// asan build.
  using BoundDoneHandler = boost::asio::executor_binder<DoneHandler, executor_type>;

  /// The most buffers that one system call moves; the rest of a longer sequence waits for the next call.
  static constexpr std::size_t kMaxBuffers = 64;

  /// The non-empty buffers of a sequence, at most kMaxBuffers, so that one read or write reaches the
  /// socket with all of them at once (a write in pieces would wait on the peer's acknowledgements).
  template <class Buffer>
  class BufferList {
   public:
    template <class Sequence>
    explicit BufferList(const Sequence& sequence) {
      auto end = boost::asio::buffer_sequence_end(sequence);
      for (auto it = boost::asio::buffer_sequence_begin(sequence); it != end && _count < kMaxBuffers; ++it) {
        Buffer buffer(*it);
        if (buffer.size() > 0) _items[_count++] = buffer;
      }
    }
    const Buffer* begin() const { return _items.data(); }
    const Buffer* end() const { return _items.data() + _count; }

   private:
    std::array<Buffer, kMaxBuffers> _items{};
    std::size_t _count = 0;
  };
  using MutableBuffers = BufferList<boost::asio::mutable_buffer>;
  using ConstBuffers = BufferList<boost::asio::const_buffer>;

  /// What each kind of connection builds.
  class Transport {
   public:
    virtual ~Transport() = default;

    /// An erased handler, bound to the stream's executor for the operation below: Beast completes
    /// an operation by posting to the handler's executor, which an erased handler only offers as
    /// an executor that cannot post. Every handler here runs on the stream's event loop anyway.
    template <class Handler>
    auto OnStream(Handler handler) {
      return boost::asio::bind_executor(Executor(), std::move(handler));
    }

    virtual executor_type Executor() = 0;
    virtual void Connect(const Endpoints& endpoints, ConnectHandler handler) = 0;
    virtual void Handshake(boost::beast::role_type role, DoneHandler handler) = 0;
    virtual void ReadSome(const MutableBuffers& buffers, TransferHandler handler) = 0;
    virtual void WriteSome(const ConstBuffers& buffers, TransferHandler handler) = 0;
    virtual void Teardown(boost::beast::role_type role, DoneHandler handler) = 0;
    virtual void ExpiresAfter(std::chrono::steady_clock::duration wait) = 0;
    virtual void ExpiresNever() = 0;
    virtual void Close() = 0;
    virtual ssl_st* TlsHandle() = 0;
  };

  /// A plain TCP stream, not yet connected.
  static ByteStream Plain(const executor_type& executor);
  /// A plain TCP stream over an accepted connection.
  static ByteStream Plain(boost::asio::ip::tcp::socket socket);
  /// A TLS stream, not yet connected, with the trust and checks of `tls`, which must outlive it.
  static ByteStream Tls(const executor_type& executor, boost::asio::ssl::context& tls);
  /// A TLS stream over an accepted connection, still to be agreed with Handshake.
  static ByteStream Tls(boost::asio::ip::tcp::socket socket, boost::asio::ssl::context& tls);

  explicit ByteStream(std::unique_ptr<Transport> transport) : _transport(std::move(transport)) {}

  bool Secure() const { return _transport->TlsHandle() != nullptr; }
  /// The TLS session, to name the peer and read its certificate's check; null for plain TCP.
  ssl_st* TlsHandle() { return _transport->TlsHandle(); }

  /// Bounds every step from now on (connecting, the handshake, each read and write), which then
  /// fails with beast::error::timeout, until the next call.
  void ExpiresAfter(std::chrono::steady_clock::duration wait) { _transport->ExpiresAfter(wait); }
  void ExpiresNever() { _transport->ExpiresNever(); }
  /// Closes the connection at once; what is pending ends as aborted.
  void Close() { _transport->Close(); }

  executor_type get_executor() { return _transport->Executor(); }

  /// Completes with (error, endpoint) once connected to one of `endpoints`.
  template <class Token>
  auto AsyncConnect(const Endpoints& endpoints, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code, boost::asio::ip::tcp::endpoint)>(
        [](ConnectHandler handler, Transport* transport, const Endpoints& endpoints) {
          transport->Connect(endpoints, std::move(handler));
        },
        token, _transport.get(), endpoints);
  }

  /// The TLS handshake in the given role; a plain stream completes at once with no error.
  template <class Token>
  auto AsyncHandshake(boost::beast::role_type role, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code)>(
        [](DoneHandler handler, Transport* transport, boost::beast::role_type role) {
          transport->Handshake(role, std::move(handler));
        },
        token, _transport.get(), role);
  }

  template <class MutableBufferSequence, class Token>
  auto async_read_some(const MutableBufferSequence& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
        [](TransferHandler handler, Transport* transport, const MutableBuffers& buffers) {
          transport->ReadSome(buffers, std::move(handler));
        },
        token, _transport.get(), MutableBuffers(buffers));
  }

  template <class ConstBufferSequence, class Token>
  auto async_write_some(const ConstBufferSequence& buffers, Token&& token) {
    return boost::asio::async_initiate<Token, void(boost::system::error_code, std::size_t)>(
        [](TransferHandler handler, Transport* transport, const ConstBuffers& buffers) {
          transport->WriteSome(buffers, std::move(handler));
        },
        token, _transport.get(), ConstBuffers(buffers));
  }

  /// The end of a web socket's closing handshake: TLS says goodbye, then the connection closes.
  template <class Handler>
  friend void async_teardown(boost::beast::role_type role, ByteStream& stream, Handler&& handler) {
    stream._transport->Teardown(role, DoneHandler(std::forward<Handler>(handler)));
  }

  /// How a web socket hangs up without a goodbye (after a timeout, say).
  friend void beast_close_socket(ByteStream& stream) { stream.Close(); }

 private:
  std::unique_ptr<Transport> _transport;
};

}  // namespace brevink::net_detail
