// The script debugger's service: off until started, then listening on the loopback interface only, so
// that no other machine can reach the interpreter. A connection counts as an attached debugger; it
// neither announces itself on the network nor asks anything of the debugger that connects.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/routine.hpp"

namespace brevink {

class ScriptDebugService {
 public:
  static constexpr int kDefaultPort = 56000;

  ScriptDebugService();
  ~ScriptDebugService();
  ScriptDebugService(const ScriptDebugService&) = delete;
  ScriptDebugService& operator=(const ScriptDebugService&) = delete;

  /// Listens on 127.0.0.1:`port` (0 takes a free one); false, with the reason logged, when it cannot.
  bool Start(int port = kDefaultPort);
  void Stop();
  bool Listening() const;
  /// The port listened on; 0 when stopped.
  int Port() const;
  /// True once a debugger has connected; takes a waiting connection when there is one.
  bool Attached();

  /// Waits, checking once a frame, until a debugger attaches or `max_seconds` of real time have passed.
  Routine WaitForDebugger(float max_seconds);

  struct Listener;

 private:
  std::shared_ptr<Listener> _listener;
};

}  // namespace brevink
