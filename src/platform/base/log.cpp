#include "platform/base/log.hpp"

#include <atomic>
#include <cstdio>
#include <typeinfo>

#include "platform/base/ref.hpp"

namespace brevink {

namespace {
Logger& ProcessLog() {
  static Logger logger;
  return logger;
}
std::atomic<Logger*> current_log{nullptr};
}  // namespace

void Logger::Write(eLogLevel level, std::string_view text, std::string_view context) {
  std::lock_guard lock(_mutex);
  if (!_enabled) return;
  LogEntry entry{level, std::string(text), std::string(context)};
  if (_echo) {
    const std::string_view name = LevelName(level);
    const int name_size = static_cast<int>(name.size());
    if (entry.context.empty()) {
      std::fprintf(stderr, "[%.*s] %s\n", name_size, name.data(), entry.text.c_str());
    } else {
      std::fprintf(stderr, "[%.*s] %s: %s\n", name_size, name.data(), entry.context.c_str(), entry.text.c_str());
    }
  }
  for (auto& [id, sink] : _sinks) sink(entry);
}

void Logger::SetEnabled(bool enabled) {
  std::lock_guard lock(_mutex);
  _enabled = enabled;
}

bool Logger::Enabled() const {
  std::lock_guard lock(_mutex);
  return _enabled;
}

int Logger::AddSink(Sink sink) {
  std::lock_guard lock(_mutex);
  _sinks.emplace_back(_next_id, std::move(sink));
  return _next_id++;
}

void Logger::RemoveSink(int id) {
  std::lock_guard lock(_mutex);
  std::erase_if(_sinks, [id](const auto& entry) { return entry.first == id; });
}

void Logger::SetEcho(bool echo) {
  std::lock_guard lock(_mutex);
  _echo = echo;
}

Logger& CurrentLog() {
  Logger* logger = current_log.load();
  return logger ? *logger : ProcessLog();
}

void SetCurrentLog(Logger* logger) { current_log.store(logger); }

void LogInfo(std::string_view text, std::string_view context) { CurrentLog().Write(eLogLevel::Info, text, context); }
void LogWarning(std::string_view text, std::string_view context) {
  CurrentLog().Write(eLogLevel::Warning, text, context);
}
void LogError(std::string_view text, std::string_view context) { CurrentLog().Write(eLogLevel::Error, text, context); }

void LogException(const std::exception& error, std::string_view context) {
  std::string text = typeid(error).name();
  text += ": ";
  text += error.what();
  CurrentLog().Write(eLogLevel::Exception, text, context);
}

void LogCurrentException(std::string_view context) {
  try {
    throw;
  } catch (const std::exception& error) {
    LogException(error, context);
  } catch (...) {
    CurrentLog().Write(eLogLevel::Exception, "unknown exception", context);
  }
}

std::string_view LevelName(eLogLevel level) {
  switch (level) {
    case eLogLevel::Info: return "info";
    case eLogLevel::Warning: return "warning";
    case eLogLevel::Error: return "error";
    case eLogLevel::Exception: return "exception";
  }
  return "log";
}

void ThrowNullReference(const std::type_info& type) {
  throw NullReferenceError(std::string("empty reference to ") + type.name());
}

}  // namespace brevink
