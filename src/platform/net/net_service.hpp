// The network service: owns the event loop of every HTTP request and WebSocket, and the TLS trust
// settings. No thread runs it; the engine calls Poll() once a frame, so every network callback runs
// on the main thread inside Poll.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace boost::asio {
class io_context;
}

namespace brevink {

class Engine;

namespace net_detail {
struct NetCore;
}

class NetService {
 public:
  /// Trusts the system's certificate store; certificate and host-name checks are always on.
  NetService();
  /// The engine's network: polled at the start of every frame.
  explicit NetService(Engine& engine);
  /// Ends every request and socket in flight without calling any of their callbacks. Not to be
  /// called from inside Poll.
  ~NetService();
  NetService(const NetService&) = delete;
  NetService& operator=(const NetService&) = delete;

  /// Runs the handlers that are ready, without waiting; returns how many ran.
  std::size_t Poll();

  /// Trusts one more certificate authority, given as PEM; raises ArgumentError for a bad one.
  void AddTrustedCertificate(std::string_view pem);

  /// Set while the application shuts down, so that event handlers can skip their work.
  void SetQuitting(bool quitting);
  bool Quitting() const;

  /// The event loop, for servers that share it (the sample server, tests).
  boost::asio::io_context& IoContext();

  const std::shared_ptr<net_detail::NetCore>& Core() const { return _core; }

 private:
  std::shared_ptr<net_detail::NetCore> _core;
  Engine* _engine = nullptr;
  int _phase = 0;
};

}  // namespace brevink
