#include "platform/net/loopback_server.hpp"

#include <exception>
#include <map>
#include <optional>
#include <type_traits>

#include <fmt/format.h>
#include <boost/asio/as_tuple.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace brevink::net_test {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kNoThrow = asio::as_tuple(asio::use_awaitable);
constexpr std::string_view kJunk = "this is not what anyone asked for\r\n\r\n";
constexpr std::size_t kStreamPieces = 6;
constexpr int kHttpVersion = 11;

using PlainStream = beast::tcp_stream;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

void Rethrow(std::exception_ptr error) {
  if (error) std::rethrow_exception(error);
}

struct Connection {
  virtual ~Connection() = default;
  virtual void Close() = 0;
};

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

}  // namespace

struct LoopbackServer::Impl : std::enable_shared_from_this<Impl> {
  explicit Impl(asio::io_context& context) : io(context), acceptor(context) {}

  asio::io_context& io;
  std::optional<asio::ssl::context> tls;
  tcp::acceptor acceptor;
  std::vector<ReceivedRequest> requests;
  std::map<std::string, std::pair<int, std::string>> replies;
  std::vector<std::weak_ptr<Connection>> connections;
  bool stopped = false;

  void Start() {
    tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), 0);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    acceptor.listen();
    asio::co_spawn(io, Accept(shared_from_this()), Rethrow);
  }

  void Stop() {
    stopped = true;
    boost::system::error_code ignored;
    acceptor.close(ignored);
    for (auto& entry : connections) {
      if (auto connection = entry.lock()) connection->Close();
    }
  }

  static asio::awaitable<void> Accept(std::shared_ptr<Impl> self) {
    for (;;) {
      auto [error, socket] = co_await self->acceptor.async_accept(kNoThrow);
      if (error || self->stopped) co_return;
      std::erase_if(self->connections, [](const auto& entry) { return entry.expired(); });
      if (self->tls) {
        auto connection = std::make_shared<ConnectionOf<TlsStream>>(TlsStream(std::move(socket), *self->tls));
        self->connections.push_back(connection);
        asio::co_spawn(self->io, Serve(self, connection), Rethrow);
      } else {
        auto connection = std::make_shared<ConnectionOf<PlainStream>>(PlainStream(std::move(socket)));
        self->connections.push_back(connection);
        asio::co_spawn(self->io, Serve(self, connection), Rethrow);
      }
    }
  }

  template <class Stream>
  static asio::awaitable<void> Serve(std::shared_ptr<Impl> self, std::shared_ptr<ConnectionOf<Stream>> connection) {
    Stream& stream = *connection->raw;
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      auto [error] = co_await stream.async_handshake(asio::ssl::stream_base::server, kNoThrow);
      if (error) co_return;
    }
    beast::flat_buffer buffer;
    for (;;) {
      http::request<http::string_body> request;
      auto [error, bytes] = co_await http::async_read(stream, buffer, request, kNoThrow);
      if (error || self->stopped) co_return;
      ReceivedRequest record{std::string(request.method_string()), std::string(request.target()), {}, request.body()};
      for (const auto& field : request) {
        record.headers.push_back({std::string(field.name_string()), std::string(field.value())});
      }
      self->requests.push_back(std::move(record));
      const std::string target(request.target());
      if (websocket::is_upgrade(request)) {
        co_await Upgrade(self, connection, std::move(request));
        co_return;
      }
      if (target == "/hang") {
        char byte = 0;
        (void)co_await stream.async_read_some(asio::buffer(&byte, 1), kNoThrow);
        co_return;
      }
      if (target == "/junk") {
        (void)co_await asio::async_write(stream, asio::buffer(kJunk), kNoThrow);
        connection->Close();
        co_return;
      }
      if (target == "/hangup") {
        connection->Close();
        co_return;
      }
      if (target == "/stream") {
        std::string head = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", kStreamBytes);
        auto [head_error, head_bytes] = co_await asio::async_write(stream, asio::buffer(head), kNoThrow);
        if (head_error) co_return;
        for (std::size_t piece = 0; piece < kStreamPieces; ++piece) {
          std::string data;
          for (std::size_t i = piece * kStreamBytes / kStreamPieces; i < (piece + 1) * kStreamBytes / kStreamPieces;
               ++i) {
            data += static_cast<char>(StreamByte(i));
          }
          auto [piece_error, piece_bytes] = co_await asio::async_write(stream, asio::buffer(data), kNoThrow);
          if (piece_error) co_return;
        }
        continue;
      }
      http::response<http::string_body> response{http::status::ok, kHttpVersion};
      if (auto reply = self->replies.find(target); reply != self->replies.end()) {
        response.result(reply->second.first);
        response.body() = reply->second.second;
      } else if (target == "/echo") {
        response.set("X-Method", request.method_string());
        response.body() = request.body();
      } else if (target == "/status/555") {
        response.result(555);
        response.body() = "update required";
      } else if (target == "/redirect") {
        response.result(http::status::found);
        response.set(http::field::location, "/echo");
      } else {
        response.result(http::status::not_found);
      }
      response.prepare_payload();
      auto [write_error, written] = co_await http::async_write(stream, response, kNoThrow);
      if (write_error) co_return;
    }
  }

  template <class Stream>
  static asio::awaitable<void> Upgrade(std::shared_ptr<Impl> self, std::shared_ptr<ConnectionOf<Stream>> connection,
                                       http::request<http::string_body> request) {
    const std::string target(request.target());
    Stream& stream = *connection->raw;
    if (target.starts_with("/ws/refuse/")) {
      http::response<http::string_body> response{static_cast<http::status>(std::stoi(target.substr(11))), kHttpVersion};
      if (response.result_int() == 423) response.set("lk", "3725");
      response.body() = "refused";
      response.prepare_payload();
      (void)co_await http::async_write(stream, response, kNoThrow);
      connection->Close();
      co_return;
    }
    if (target == "/ws/junk") {
      (void)co_await asio::async_write(stream, asio::buffer(kJunk), kNoThrow);
      connection->Close();
      co_return;
    }
    if (target != "/ws/echo") {
      connection->Close();
      co_return;
    }
    connection->socket.emplace(std::move(*connection->raw));
    connection->raw.reset();
    auto& socket = *connection->socket;
    socket.set_option(
        websocket::stream_base::decorator([](websocket::response_type& response) { response.set("tms", "12345"); }));
    auto [accept_error] = co_await socket.async_accept(request, kNoThrow);
    if (accept_error) co_return;
    for (;;) {
      beast::flat_buffer frame;
      auto [read_error, read_bytes] = co_await socket.async_read(frame, kNoThrow);
      if (read_error || self->stopped) co_return;
      std::string text = beast::buffers_to_string(frame.data());
      if (socket.got_text() && text == "junk") {
        (void)co_await asio::async_write(socket.next_layer(), asio::buffer(kJunk), kNoThrow);
        continue;
      }
      if (socket.got_text() && text == "drop") {
        connection->Close();
        co_return;
      }
      if (socket.got_text() && text.starts_with("close ")) {
        websocket::close_reason reason;
        reason.code = static_cast<uint16_t>(std::stoi(text.substr(6)));
        auto space = text.find(' ', 6);
        if (space != std::string::npos) reason.reason = text.substr(space + 1);
        (void)co_await socket.async_close(reason, kNoThrow);
        co_return;
      }
      socket.text(socket.got_text());
      auto [write_error, written] = co_await socket.async_write(frame.data(), kNoThrow);
      if (write_error) co_return;
    }
  }
};

LoopbackServer::LoopbackServer(asio::io_context& io, const TestCertificate* certificate)
    : _impl(std::make_shared<Impl>(io)) {
  if (certificate) {
    _impl->tls.emplace(asio::ssl::context::tls_server);
    _impl->tls->use_certificate_chain(asio::buffer(certificate->certificate_pem));
    _impl->tls->use_private_key(asio::buffer(certificate->key_pem), asio::ssl::context::pem);
  }
  _impl->Start();
}

LoopbackServer::~LoopbackServer() { _impl->Stop(); }

uint16_t LoopbackServer::Port() const { return _impl->acceptor.local_endpoint().port(); }

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path, std::string_view host) const {
  return fmt::format("{}://{}:{}{}", scheme, host, Port(), path);
}

const std::vector<ReceivedRequest>& LoopbackServer::Requests() const { return _impl->requests; }

void LoopbackServer::Reply(std::string path, int status, std::string body) {
  _impl->replies[std::move(path)] = {status, std::move(body)};
}

}  // namespace brevink::net_test
