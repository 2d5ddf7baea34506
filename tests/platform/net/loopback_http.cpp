// The loopback server's HTTP routes, and the refusals of upgrades that it does not accept.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/format.h>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include "platform/net/loopback_server_impl.hpp"

namespace brevink::net_test {

using namespace loopback_detail;

namespace {

namespace websocket = beast::websocket;

// Splits the 300000 bytes of the body into six writes of 50000 bytes each.
constexpr std::size_t kStreamPieces = 6;

/// The bytes of /stream that go out as piece `piece`.
std::string StreamPiece(std::size_t piece) {
  std::string data;
  // Multiplying before dividing makes the end of one piece the start of the next, so no byte is
  // lost or repeated. Piece 1 runs from 50000 to 99999 and starts with the byte 50000 % 251 = 51.
  for (std::size_t i = piece * kStreamBytes / kStreamPieces; i < (piece + 1) * kStreamBytes / kStreamPieces; ++i) {
    data += static_cast<char>(StreamByte(i));
  }
  return data;
}

}  // namespace

// Both shared pointers live in the coroutine frame and keep their objects alive across each wait;
// the server's own list holds connections only weakly.
asio::awaitable<void> LoopbackServer::Impl::Serve(std::shared_ptr<Impl> self,
                                                  std::shared_ptr<HttpConnection> connection) {
  ByteStream& stream = connection->stream;
  // Declared outside the loop because a read may take in bytes of the following request, which the
  // next pass must find here.
  beast::flat_buffer buffer;
  for (;;) {
    Request request;
    auto [error, bytes] = co_await http::async_read(stream, buffer, request, kNoThrow);
    // The flag is tested again after the wait, since Stop may have run meanwhile.
    if (error || self->stopped) co_return;
    ReceivedRequest record{std::string(request.method_string()), std::string(request.target()), {}, request.body()};
    for (const auto& field : request) {
      record.headers.push_back({std::string(field.name_string()), std::string(field.value())});
    }
    // Recorded before routing, so requests that are refused or never answered are listed too.
    self->requests.push_back(std::move(record));
    const std::string target(request.target());
    if (websocket::is_upgrade(request)) {
      if (target.starts_with("/ws/refuse/")) {
        // The prefix is 11 characters long, so "/ws/refuse/423" leaves "423". Digits must follow
        // it, as std::stoi throws otherwise.
        http::response<http::string_body> response{static_cast<http::status>(std::stoi(target.substr(11))),
                                                   kHttpVersion};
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
      // Set before the stream is moved out, so that Close on this object no longer touches it;
      // Upgrade registers the connection that takes over.
      connection->upgraded = true;
      co_await Upgrade(self, std::move(stream), std::move(request));
      co_return;
    }
    if (target == "/hang") {
      // Waits until the peer sends another byte or the connection ends, which keeps the connection
      // open without an answer.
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
      // The head is written by hand because the body follows in separate writes; its length tells
      // the client where the body ends.
      std::string head = fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", kStreamBytes);
      auto [head_error, head_bytes] =
          co_await asio::async_write(stream, asio::buffer(std::string_view(head)), kNoThrow);
      if (head_error) co_return;
      for (std::size_t piece = 0; piece < kStreamPieces; ++piece) {
        std::string data = StreamPiece(piece);
        auto [piece_error, piece_bytes] =
            co_await asio::async_write(stream, asio::buffer(std::string_view(data)), kNoThrow);
        if (piece_error) co_return;
      }
      continue;
    }
    http::response<http::string_body> response{http::status::ok, kHttpVersion};
    // Canned replies win over the routes below, so one for "/echo" replaces the echo, but the
    // routes handled above never get here.
    if (auto reply = self->replies.find(target); reply != self->replies.end()) {
      response.result(reply->second.first);
      response.body() = reply->second.second;
    } else if (target == "/echo") {
      response.set("X-Method", request.method_string());
      response.body() = request.body();
    } else if (target == "/status/555") {
      // Given as a number because http::status has no name for 555.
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

}  // namespace brevink::net_test
