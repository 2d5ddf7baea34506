// The inner state of LoopbackServer, shared by its sources: the server itself, its HTTP routes and
// its WebSocket routes. Each kind of route is a coroutine over the stream type, built for the plain
// and for the TLS stream in sources of their own, so that the work spreads over several compiles; the
// TLS web socket, the heaviest, builds its upgrade and its frames apart.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "platform/net/loopback_server.hpp"

namespace brevink::net_test {

namespace loopback_detail {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

inline constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
inline constexpr std::string_view kJunk = "this is not what anyone asked for\r\n\r\n";
inline constexpr int kHttpVersion = 11;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;
using Request = http::request<http::string_body>;

/// One accepted connection, which the server hangs up when it stops.
struct Connection {
  virtual ~Connection() = default;
  virtual void Close() = 0;
};

/// The stream of a connection: raw while it speaks HTTP, a web socket once upgraded.
template <class Stream>
struct ConnectionOf : Connection {
  explicit ConnectionOf(Stream stream) : raw(std::move(stream)) {}
  std::optional<Stream> raw;
  std::optional<websocket::stream<Stream>> socket;
  void Close() override {
    if (raw) beast::get_lowest_layer(*raw).close();
    if (socket) beast::get_lowest_layer(*socket).close();
  }
};

}  // namespace loopback_detail

struct LoopbackServer::Impl : std::enable_shared_from_this<Impl> {
  template <class Stream>
  using ConnectionPtr = std::shared_ptr<loopback_detail::ConnectionOf<Stream>>;

  explicit Impl(boost::asio::io_context& context) : io(context), acceptor(context) {}

  boost::asio::io_context& io;
  std::optional<boost::asio::ssl::context> tls;
  loopback_detail::tcp::acceptor acceptor;
  std::vector<ReceivedRequest> requests;
  std::map<std::string, std::pair<int, std::string>> replies;
  std::vector<std::weak_ptr<loopback_detail::Connection>> connections;
  bool stopped = false;

  void Start();
  void Stop();

  static boost::asio::awaitable<void> Accept(std::shared_ptr<Impl> self);
  /// Answers the requests of one connection, in turn, until it ends or is upgraded; refuses the
  /// upgrades that are not to be accepted.
  template <class Stream>
  static boost::asio::awaitable<void> Serve(std::shared_ptr<Impl> self, ConnectionPtr<Stream> connection);
  /// Accepts the upgrade of a connection and echoes its frames.
  template <class Stream>
  static boost::asio::awaitable<void> Upgrade(std::shared_ptr<Impl> self, ConnectionPtr<Stream> connection,
                                              loopback_detail::Request request);
  /// Answers the frames of an upgraded connection.
  template <class Stream>
  static boost::asio::awaitable<void> Echo(std::shared_ptr<Impl> self, ConnectionPtr<Stream> connection);
};

extern template boost::asio::awaitable<void> LoopbackServer::Impl::Serve(std::shared_ptr<Impl>,
                                                                         ConnectionPtr<loopback_detail::PlainStream>);
extern template boost::asio::awaitable<void> LoopbackServer::Impl::Serve(std::shared_ptr<Impl>,
                                                                         ConnectionPtr<loopback_detail::TlsStream>);
extern template boost::asio::awaitable<void> LoopbackServer::Impl::Upgrade(std::shared_ptr<Impl>,
                                                                           ConnectionPtr<loopback_detail::PlainStream>,
                                                                           loopback_detail::Request);
extern template boost::asio::awaitable<void> LoopbackServer::Impl::Upgrade(std::shared_ptr<Impl>,
                                                                           ConnectionPtr<loopback_detail::TlsStream>,
                                                                           loopback_detail::Request);

extern template boost::asio::awaitable<void> LoopbackServer::Impl::Echo(std::shared_ptr<Impl>,
                                                                        ConnectionPtr<loopback_detail::PlainStream>);
extern template boost::asio::awaitable<void> LoopbackServer::Impl::Echo(std::shared_ptr<Impl>,
                                                                        ConnectionPtr<loopback_detail::TlsStream>);

}  // namespace brevink::net_test
