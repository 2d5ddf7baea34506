// A fresh engine for each test, with its log captured, and ways to step it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.hpp"

namespace brevink {

/// Collects the entries of a log; a test fails on an unexpected error unless it clears them.
class CapturedLog {
 public:
  explicit CapturedLog(Logger& logger);
  ~CapturedLog();
  CapturedLog(const CapturedLog&) = delete;
  CapturedLog& operator=(const CapturedLog&) = delete;

  const std::vector<LogEntry>& Entries() const { return _entries; }
  /// True when an entry of `level` contains `text`.
  bool Contains(eLogLevel level, std::string_view text) const;
  int Count(eLogLevel level) const;
  /// The errors and exceptions, as text, for a failure message.
  std::string Errors() const;
  void Clear() { _entries.clear(); }

 private:
  Logger& _logger;
  int _sink = 0;
  std::vector<LogEntry> _entries;
};

class EngineFixture : public testing::Test {
 protected:
  EngineFixture();
  ~EngineFixture() override;

  /// Steps `count` frames of `frame_seconds` each.
  void StepFrames(int count, float frame_seconds = 1.0f / 30.0f);
  /// Steps frames of `frame_seconds` until `seconds` of real time have passed.
  void StepSeconds(float seconds, float frame_seconds = 1.0f / 30.0f);
  /// Steps until `condition` holds; false when it did not within `max_frames`.
  bool StepUntil(const std::function<bool()>& condition, int max_frames = 1000, float frame_seconds = 1.0f / 30.0f);
  /// Steps frames until `done` holds, giving a loopback server's threads time between them; false after
  /// 10 s of real waiting.
  bool Await(const std::function<bool()>& done);

  Engine engine;
  CapturedLog log{engine.Log()};
};

}  // namespace brevink
