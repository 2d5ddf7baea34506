// A small HTTP and WebSocket server on a loopback port, run on the client's own event loop, for
// the network tests. Its routes each play one kind of peer: a good one, a slow one, a rude one.
//
//   /echo            200, the request body back, "X-Method" naming the method
//   /status/555      555 with the body "update required"
//   /redirect        302 to /echo
//   /stream          200, kStreamBytes of StreamByte(i), written in several pieces
//   /hang            reads the request and never answers
//   /junk            bytes that are not HTTP, then hangs up
//   /hangup          hangs up without a word
//   /ws/echo         upgrades; echoes each frame; the text "close CODE REASON" makes it close so;
//                    "drop" makes it hang up without a close frame, "junk" sends bytes that
//                    are no frame
//   a path given to Reply: its canned status and body
//   /ws/refuse/NNN   refuses the upgrade with status NNN; 423 carries "lk: 3725"
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http.hpp"
#include "platform/net/test_certificate.hpp"

namespace boost::asio {
class io_context;
}

namespace brevink::net_test {

struct ReceivedRequest {
  std::string method;
  std::string target;
  HttpHeaders headers;
  std::string body;
};

constexpr std::size_t kStreamBytes = 300000;
inline uint8_t StreamByte(std::size_t index) { return static_cast<uint8_t>(index % 251); }

class LoopbackServer {
 public:
  /// Plain HTTP without a certificate, TLS with one.
  explicit LoopbackServer(boost::asio::io_context& io, const TestCertificate* certificate = nullptr);
  ~LoopbackServer();

  uint16_t Port() const;
  /// An address of this server, such as Url("https", "/echo").
  std::string Url(std::string_view scheme, std::string_view path, std::string_view host = "127.0.0.1") const;
  /// Every request read so far, upgrade requests included, in order of arrival.
  const std::vector<ReceivedRequest>& Requests() const;
  /// Answers GET or POST of `path` with `status` and `body` from now on.
  void Reply(std::string path, int status, std::string body);

  struct Impl;

 private:
  std::shared_ptr<Impl> _impl;
};

}  // namespace brevink::net_test
