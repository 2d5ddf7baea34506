// The inner state of LoopbackServer, shared by its sources: the server itself, its HTTP routes and
// its WebSocket routes. Every route is built once, over the byte stream that holds a plain or a TLS
// connection; the web socket over it is known only to the source of those routes.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include "platform/net/byte_stream.hpp"
#include "platform/net/loopback_server.hpp"

namespace brevink::net_test {

namespace loopback_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;
using net_detail::ByteStream;

inline constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
inline constexpr std::string_view kJunk = "this is not what anyone asked for\r\n\r\n";
inline constexpr int kHttpVersion = 11;

using Request = http::request<http::string_body>;

/// One accepted connection, which the server hangs up when it stops.
struct Connection {
  virtual ~Connection() = default;
  virtual void Close() = 0;
};

/// A connection while it speaks HTTP; an upgrade takes its stream away.
struct HttpConnection : Connection {
  explicit HttpConnection(ByteStream stream) : stream(std::move(stream)) {}
  ByteStream stream;
  bool upgraded = false;
  void Close() override {
    if (!upgraded) stream.Close();
  }
};

struct SocketConnection;

}  // namespace loopback_detail

struct LoopbackServer::Impl : std::enable_shared_from_this<Impl> {
  explicit Impl(boost::asio::io_context& context);
  ~Impl();

  boost::asio::io_context& io;
  std::unique_ptr<boost::asio::ssl::context> tls;  // TLS servers only
  loopback_detail::tcp::acceptor acceptor;
  std::vector<ReceivedRequest> requests;
  std::map<std::string, std::pair<int, std::string>> replies;
  std::vector<std::weak_ptr<loopback_detail::Connection>> connections;
  bool stopped = false;

  void Start();
  void Stop();

  static boost::asio::awaitable<void> Accept(std::shared_ptr<Impl> self);
  /// Agrees on TLS where the server speaks it, then serves the connection.
  static boost::asio::awaitable<void> Open(std::shared_ptr<Impl> self,
                                           std::shared_ptr<loopback_detail::HttpConnection> connection);
  /// Answers the requests of one connection, in turn, until it ends or is upgraded; refuses the
  /// upgrades that are not to be accepted.
  static boost::asio::awaitable<void> Serve(std::shared_ptr<Impl> self,
                                            std::shared_ptr<loopback_detail::HttpConnection> connection);
  /// Accepts the upgrade of a connection, then answers its frames.
  static boost::asio::awaitable<void> Upgrade(std::shared_ptr<Impl> self, loopback_detail::ByteStream stream,
                                              loopback_detail::Request request);
  /// Answers the frames of an upgraded connection.
  static boost::asio::awaitable<void> Echo(std::shared_ptr<Impl> self,
                                           std::shared_ptr<loopback_detail::SocketConnection> connection);
};

}  // namespace brevink::net_test
