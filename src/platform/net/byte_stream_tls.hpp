// The byte stream over a TLS connection on TCP, shared by its two sources: byte_stream_tls.cpp builds
// connecting, the handshakes and the teardown, byte_stream_tls_io.cpp the reading and writing.
#pragma once

#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include "platform/net/byte_stream.hpp"

namespace brevink::net_detail {

class TlsTransport final : public ByteStream::Transport {
 public:
  // One constructor serves both factories: `arg` goes on to the TCP layer, which takes either an
  // executor (not yet connected) or an accepted socket.
  template <class Arg>
  TlsTransport(Arg&& arg, boost::asio::ssl::context& tls) : _stream(std::forward<Arg>(arg), tls) {}

  ByteStream::executor_type Executor() override { return _stream.get_executor(); }
  void Connect(const ByteStream::Endpoints& endpoints, ByteStream::ConnectHandler handler) override;
  void Handshake(boost::beast::role_type role, ByteStream::DoneHandler handler) override;
  void ReadSome(const ByteStream::MutableBuffers& buffers, ByteStream::TransferHandler handler) override;
  void WriteSome(const ByteStream::ConstBuffers& buffers, ByteStream::TransferHandler handler) override;
  void Teardown(boost::beast::role_type role, ByteStream::DoneHandler handler) override;
  // The TLS layer has no timer of its own. It does its reads and writes through the TCP stream, so
  // a deadline there also ends a pending handshake, read or write above it.
  void ExpiresAfter(std::chrono::steady_clock::duration wait) override { Lowest().expires_after(wait); }
  void ExpiresNever() override { Lowest().expires_never(); }
  // Closes the TCP layer without a TLS goodbye; Teardown is the orderly way out.
  void Close() override { Lowest().close(); }
  // The stream owns this handle, so it is valid only as long as the transport lives.
  ssl_st* TlsHandle() override { return _stream.native_handle(); }

 private:
  boost::beast::tcp_stream& Lowest() { return boost::beast::get_lowest_layer(_stream); }

  boost::beast::ssl_stream<boost::beast::tcp_stream> _stream;
};

}  // namespace brevink::net_detail
