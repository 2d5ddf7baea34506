// The client's log: information, warnings, errors and exceptions, each with an optional context
// (the name of the object it concerns). Callable from any thread; sinks run under the log's lock.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace brevink {

enum class eLogLevel : int32_t { Info = 0, Warning = 1, Error = 2, Exception = 3 };

struct LogEntry {
  eLogLevel level = eLogLevel::Info;
  std::string text;
  std::string context;
};

class Logger {
 public:
  using Sink = std::function<void(const LogEntry&)>;

  void Write(eLogLevel level, std::string_view text, std::string_view context = {});

  /// The global off switch: while off, nothing reaches any sink.
  void SetEnabled(bool enabled);
  bool Enabled() const;

  /// Adds a sink and returns its id for RemoveSink.
  int AddSink(Sink sink);
  void RemoveSink(int id);

  /// Writes entries to standard error as "[level] context: text"; on by default.
  void SetEcho(bool echo);

 private:
  mutable std::mutex _mutex;
  bool _enabled = true;
  bool _echo = true;
  int _next_id = 1;
  std::vector<std::pair<int, Sink>> _sinks;
};

/// The log of the running engine; a process-wide one while no engine exists.
Logger& CurrentLog();
/// Makes `logger` the current log (the engine does this); null restores the process-wide one.
void SetCurrentLog(Logger* logger);

void LogInfo(std::string_view text, std::string_view context = {});
void LogWarning(std::string_view text, std::string_view context = {});
void LogError(std::string_view text, std::string_view context = {});
/// Logs an exception as an entry of its own, with its type and message.
void LogException(const std::exception& error, std::string_view context = {});
/// Logs the exception being handled; call only inside a catch block.
void LogCurrentException(std::string_view context = {});

std::string_view LevelName(eLogLevel level);

}  // namespace brevink
