/*
 * Accepts loopback connections and serves each on its own thread with blocking calls. A connection
 * starts with one HTTP request, which is either answered and closed or upgraded to a WebSocket,
 * whose messages then pass through the cipher and the game world in a loop. The threads share
 * ownership of the state, so a detached connection thread can outlive the server object. The mutex
 * covers the stop flag and the list of open sockets, through which the destructor ends reads that
 * are still blocked.
 */
#include "sample_server.hpp"

#include <list>
#include <mutex>
#include <string>
#include <thread>

#include <boost/asio/buffer.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <boost/beast/websocket/stream.hpp>

namespace brevink::sample {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {
// Limits the body of an HTTP request, not WebSocket messages. A body over 65536 bytes fails the
// read, and the connection ends without a reply.
constexpr std::size_t kMaxRequestBytes = std::size_t{64} * 1024;
}

// Has to be owned by a shared_ptr, because Accept calls shared_from_this for each connection's
// thread.
struct SampleServer::State : std::enable_shared_from_this<SampleServer::State> {
  explicit State(ChannelConfig channel, std::optional<HotFixService> hotfix_service)
      : world(std::move(channel)), hotfix(std::move(hotfix_service)) {}

  // Declared before the acceptor, which is built on it and must be destroyed first.
  asio::io_context io;
  tcp::acceptor acceptor{io};
  AccountService accounts;
  GameWorld world;
  std::optional<HotFixService> hotfix;
  std::thread accepting;
  std::mutex mutex;
  bool stopped = false;
  std::list<std::shared_ptr<tcp::socket>> open;

  void Accept() {
    for (;;) {
      auto socket = std::make_shared<tcp::socket>(io);
      beast::error_code error;
      acceptor.accept(*socket, error);
      if (error) return;
      std::lock_guard lock(mutex);
      // Checked under the lock that also covers adding the socket: either the destructor finds the
      // socket in `open` and shuts it down, or this line sees the stop and drops the connection.
      if (stopped) return;
      open.push_back(socket);
      // The thread holds both the state and the socket, so neither goes away while Serve uses
      // them. Removal waits for the lock, and so can't come before the push above.
      std::thread([self = shared_from_this(), socket] {
        self->Serve(*socket);
        std::lock_guard inner(self->mutex);
        self->open.remove(socket);
      }).detach();
    }
  }

  void Serve(tcp::socket& socket) {
    beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    parser.body_limit(kMaxRequestBytes);
    beast::error_code error;
    http::read(socket, buffer, parser, error);
    if (error) return;
    http::request<http::string_body> request = parser.release();
    if (websocket::is_upgrade(request)) {
      ServeChannel(socket, std::move(request));
      return;
    }
    std::optional<ServiceReply> reply;
    if (request.method() == http::verb::post) reply = accounts.Handle(request.target(), request.body());
    if (request.method() == http::verb::get && hotfix) reply = hotfix->Handle(request.target());
    // Reached for an unknown path, for a method other than GET or POST, and for a GET when there
    // is no hot-fix service.
    if (!reply) reply = ServiceReply{404, "text/plain", "not found"};
    Respond(socket, request.version(), *reply);
  }

  static void Respond(tcp::socket& socket, unsigned version, const ServiceReply& reply) {
    http::response<http::string_body> response;
    response.version(version);
    // Serve reads one request per connection, so the client is told not to send another.
    response.keep_alive(false);
    response.result(static_cast<unsigned>(reply.status));
    response.set(http::field::content_type, reply.content_type);
    response.body() = reply.body;
    // Derives Content-Length from the body, so it must come after the body is set.
    response.prepare_payload();
    beast::error_code error;
    http::write(socket, response, error);
    socket.shutdown(tcp::socket::shutdown_both, error);
  }

  // Path and token are checked before the upgrade, so that a refusal can still be a plain HTTP
  // reply.
  void ServeChannel(tcp::socket& socket, http::request<http::string_body> request) {
    if (request.target() != kChannelPath) {
      Respond(socket, request.version(), {404, "text/plain", "not found"});
      return;
    }
    const std::optional<std::string> account = accounts.CheckToken(std::string(request["token"]));
    if (!account) {
      Respond(socket, request.version(), {401, "text/plain", "the token is not valid"});
      return;
    }
    const ChannelCipher cipher(world.Config());
    websocket::stream<tcp::socket&> ws(socket);
    const int hours = world.Config().server_offset_hours;
    // Must be set before accept, which calls it while building the handshake response. It captures
    // by reference, so `cipher` and `hours` have to live until then.
    ws.set_option(websocket::stream_base::decorator([&](websocket::response_type& response) {
      response.set("tms", std::to_string(ServerNowMillis(hours)));
      // This header carries the key material and is separate from the standard
      // Sec-WebSocket-Accept, which Beast fills in itself.
      response.set("sec-wedsocket-accept", cipher.MaterialBase64());
    }));
    beast::error_code error;
    ws.accept(request, error);
    if (error) return;
    for (;;) {
      beast::flat_buffer frame;
      ws.read(frame, error);
      if (error) return;
      const auto data = frame.cdata();
      const ByteSpan bytes(static_cast<const uint8_t*>(data.data()), data.size());
      // A text message is taken as it is; a binary one is deciphered. If that fails, the world
      // gets an empty text and answers that it is not a JSON object, so the connection goes on.
      std::optional<std::string> text =
          ws.got_binary() ? cipher.OpenRequest(bytes) : std::optional<std::string>(ToText(bytes));
      const std::optional<std::string> reply = world.Handle(*account, text.value_or(""));
      if (!reply) {
        socket.close(error);
        return;
      }
      const Bytes sealed = cipher.SealReply(*reply);
      ws.binary(true);
      ws.write(asio::buffer(sealed), error);
      if (error) return;
      // Asked only after the write, so that the reply goes out before the connection drops.
      if (world.TakeDrop(*account)) {
        socket.close(error);  // no close frame: the client sees a lost connection
        return;
      }
    }
  }
};

SampleServer::SampleServer(uint16_t port, ChannelConfig channel, std::optional<HotFixService> hotfix)
    : _state(std::make_shared<State>(std::move(channel), std::move(hotfix))) {
  const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), port);
  _state->acceptor.open(endpoint.protocol());
  _state->acceptor.set_option(tcp::acceptor::reuse_address(true));
  // Throws when the port is taken. That happens before the thread starts, so a failed construction
  // leaves no thread to join.
  _state->acceptor.bind(endpoint);
  _state->acceptor.listen();
  _state->accepting = std::thread([state = _state] { state->Accept(); });
}

SampleServer::~SampleServer() {
  {
    std::lock_guard lock(_state->mutex);
    // Set before the wake-up connection below; otherwise Accept would serve that connection as a
    // client and block again, and the join would not return.
    _state->stopped = true;
    beast::error_code error;
    for (auto& socket : _state->open) socket->shutdown(tcp::socket::shutdown_both, error);
  }
  beast::error_code error;
  _state->acceptor.cancel(error);
  // A blocking accept is woken by a connection of our own.
  tcp::socket wake(_state->io);
  wake.connect(_state->acceptor.local_endpoint(), error);
  // The acceptor is closed only after this join, because the accept loop uses it until it ends.
  // Connection threads are detached and not waited for.
  if (_state->accepting.joinable()) _state->accepting.join();
  _state->acceptor.close(error);
}

GameWorld& SampleServer::World() { return _state->world; }

// Asks the socket itself, so that a requested port 0 gives the number the system chose.
uint16_t SampleServer::Port() const { return _state->acceptor.local_endpoint().port(); }

// Blocks until the accept loop ends. The thread is then no longer joinable, so the destructor
// skips its own join.
void SampleServer::Wait() {
  if (_state->accepting.joinable()) _state->accepting.join();
}

}  // namespace brevink::sample
