// The current log, for tests of code that logs without an engine: while this lives, every entry is kept
// for the test to read, and nothing is echoed.
#pragma once

#include <vector>

#include "platform/base/log.hpp"

namespace brevink {

class CurrentLogCapture {
 public:
  CurrentLogCapture() {
    _log.SetEcho(false);
    _log.AddSink([this](const LogEntry& entry) { entries.push_back(entry); });
    SetCurrentLog(&_log);
  }
  ~CurrentLogCapture() { SetCurrentLog(nullptr); }
  CurrentLogCapture(const CurrentLogCapture&) = delete;
  CurrentLogCapture& operator=(const CurrentLogCapture&) = delete;

  std::vector<LogEntry> entries;

 private:
  Logger _log;
};

}  // namespace brevink
