/*
 * Keeps the server's time as the last value received plus the engine's unscaled time since then,
 * so GetCurrentTime is meaningful only after a first UpdateCurrentTime.
 */
#include "game/server/server_clock.hpp"

#include "game/core/test_bed.hpp"
#include "game/server/cloud_save.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

namespace {

/// 2022-01-01 00:00:00 UTC in Unix seconds.
constexpr int64_t kEpoch2022UnixSeconds = 1'640'995'200;
constexpr int64_t kMillisPerHour = 3'600'000;

}  // namespace

int64_t ServerClock::ServerMillisToUnixSeconds(int64_t server_millis, int32_t offset_hours) {
  // The offset is subtracted because the server counts in its own zone: 0 ms at offset 8 gives
  // 1640995200 - 28800 = 1640966400.
  const int64_t unix_millis = kEpoch2022UnixSeconds * 1000 + server_millis - offset_hours * kMillisPerHour;
  return unix_millis / 1000;
}

void ServerClock::UpdateCurrentTime(int64_t p) {
  _remote_timestamp = ServerMillisToUnixSeconds(p, CloudSave::Instance().ServerOffsetHours());
  _local_time = Engine::Current().Time().UnscaledTime();
}

int64_t ServerClock::GetCurrentTime() const {
  double elapsed = Engine::Current().Time().UnscaledTime() - _local_time;
  Handle<TestBed> bench = TestBed::Instance();
  // With the test offset on, the clamp below is skipped and a negative elapsed time stands.
  if (bench && bench->_test_server_time_offset_enabled) {
    elapsed += static_cast<double>(bench->ServerTimeOffsetSeconds());
  } else if (elapsed < 0) {
    LogError("fatal error: unscaledTime goes back.");
    elapsed = 0;
  }
  return _remote_timestamp + static_cast<int64_t>(elapsed);
}

}  // namespace brevink
