/*
 * Keeps a non-blocking TCP listener and at most one accepted connection, which counts as the
 * attached debugger. Nothing accepts in the background: a waiting connection is taken when
 * Attached is called, either directly or by the wait that polls it once a frame. The service and
 * its running waits share the listener.
 */
#include "platform/script/script_debug_service.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

struct ScriptDebugService::Listener {
  int socket = -1;
  int peer = -1;
  int port = 0;

  ~Listener() { Close(); }
  void Close() {
    if (peer >= 0) ::close(peer);
    if (socket >= 0) ::close(socket);
    // -1 marks a descriptor as closed, so Close can run again, as it does in Start and in the
    // destructor.
    peer = socket = -1;
    port = 0;
  }
  bool Attached() {
    if (peer >= 0) return true;
    if (socket < 0) return false;
    // With no connection waiting, accept4 returns -1 at once and the frame goes on. An accepted
    // peer is kept until Close.
    peer = ::accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    return peer >= 0;
  }
};

namespace {

// Holds its own share of the listener, which therefore outlives a service destroyed during the
// wait. After Stop the wait runs on to its deadline, unless a new Start lets a debugger attach.
Routine WaitForAttach(std::shared_ptr<ScriptDebugService::Listener> listener, float max_seconds) {
  const double until = Engine::Current().Time().UnscaledTimeAsDouble() + max_seconds;
  while (!listener->Attached() && Engine::Current().Time().UnscaledTimeAsDouble() < until) co_await NextFrame();
}

}  // namespace

ScriptDebugService::ScriptDebugService() : _listener(std::make_shared<Listener>()) {}
ScriptDebugService::~ScriptDebugService() = default;

bool ScriptDebugService::Start(int port) {
  Stop();
  auto fail = [&](const char* what) {
    // The reason is logged before Close, because closing the sockets can overwrite errno.
    LogError(std::string("the script debugger cannot ") + what + " on port " + std::to_string(port) + ": " +
             std::strerror(errno));
    _listener->Close();
    return false;
  };
  _listener->socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (_listener->socket < 0) return fail("open a socket");
  const int reuse = 1;
  ::setsockopt(_listener->socket, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(_listener->socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) return fail("bind");
  if (::listen(_listener->socket, 1) != 0) return fail("listen");
  // For port 0 the system picks the port at bind, so the real number is read back from the socket.
  socklen_t length = sizeof(address);
  ::getsockname(_listener->socket, reinterpret_cast<sockaddr*>(&address), &length);
  _listener->port = ntohs(address.sin_port);
  return true;
}

void ScriptDebugService::Stop() { _listener->Close(); }
bool ScriptDebugService::Listening() const { return _listener->socket >= 0; }
int ScriptDebugService::Port() const { return _listener->port; }
bool ScriptDebugService::Attached() { return _listener->Attached(); }

Routine ScriptDebugService::WaitForDebugger(float max_seconds) { return WaitForAttach(_listener, max_seconds); }

}  // namespace brevink
