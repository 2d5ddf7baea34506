/*
 * Gives a test its own engine, steps it by frames, by time or until a condition holds, and keeps
 * what it logs. CapturedLog hooks a sink into the engine's logger for as long as it lives. When
 * the fixture goes, errors or exceptions still in the capture fail the test, so a test that
 * provokes them must clear the log first.
 */
#include "support/engine_fixture.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

namespace brevink {

CapturedLog::CapturedLog(Logger& logger) : _logger(logger) {
  _logger.SetEcho(false);
  _sink = _logger.AddSink([this](const LogEntry& entry) { _entries.push_back(entry); });
}

CapturedLog::~CapturedLog() { _logger.RemoveSink(_sink); }

bool CapturedLog::Contains(eLogLevel level, std::string_view text) const {
  return std::any_of(_entries.begin(), _entries.end(), [&](const LogEntry& entry) {
    return entry.level == level && entry.text.find(text) != std::string::npos;
  });
}

int CapturedLog::Count(eLogLevel level) const {
  return static_cast<int>(
      std::count_if(_entries.begin(), _entries.end(), [&](const LogEntry& entry) { return entry.level == level; }));
}

std::string CapturedLog::Errors() const {
  std::string text;
  for (const LogEntry& entry : _entries) {
    if (entry.level == eLogLevel::Error || entry.level == eLogLevel::Exception) {
      text += std::string(LevelName(entry.level)) + " " + entry.context + ": " + entry.text + "\n";
    }
  }
  return text;
}

EngineFixture::EngineFixture() = default;

EngineFixture::~EngineFixture() {
  // Runs before the members are destroyed, so entries logged while the engine itself shuts down
  // are not counted.
  EXPECT_EQ(log.Count(eLogLevel::Error) + log.Count(eLogLevel::Exception), 0) << log.Errors();
}

void EngineFixture::StepFrames(int count, float frame_seconds) {
  for (int index = 0; index < count; ++index) engine.Step(frame_seconds);
}

void EngineFixture::StepSeconds(float seconds, float frame_seconds) {
  // The small margin absorbs rounding: thirty frames of 1/30 may sum to just under 1 s, which
  // would otherwise cost an extra frame.
  const double end = engine.Time().UnscaledTimeAsDouble() + seconds - 1e-6;
  while (engine.Time().UnscaledTimeAsDouble() < end) engine.Step(frame_seconds);
}

bool EngineFixture::Await(const std::function<bool()>& done) {
  const auto start = std::chrono::steady_clock::now();
  while (!done()) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(10)) return false;
    StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool EngineFixture::StepUntil(const std::function<bool()>& condition, int max_frames, float frame_seconds) {
  for (int frame = 0; frame < max_frames; ++frame) {
    if (condition()) return true;
    engine.Step(frame_seconds);
  }
  // Looks once more after the last step, so a condition met by the final frame still counts.
  return condition();
}

}  // namespace brevink
