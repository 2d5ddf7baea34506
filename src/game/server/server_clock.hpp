// ServerClock: the server's "now". Every reply that carries the server time resets it, and so does
// the upgrade reply; between them it advances with the engine's real (unscaled) time, whatever the
// game's time scale. The player data manager's GetCurrentTime and UpdateCurrentTime read and set it.
#pragma once

#include <cstdint>

#include "game/core/singleton.hpp"

namespace brevink {

class ServerClock : public ClassSingleton<ServerClock> {
 public:
  /// Unix seconds of a server time given in milliseconds since 2022-01-01 in the server's zone
  /// (`offset_hours` east of UTC), truncated toward zero.
  static int64_t ServerMillisToUnixSeconds(int64_t server_millis, int32_t offset_hours);

  /// Sets the clock from a server time in milliseconds since 2022-01-01 in the server's zone.
  void UpdateCurrentTime(int64_t p);
  /// Unix seconds of the server's now.
  int64_t GetCurrentTime() const;

  int64_t _remote_timestamp = 0;
  /// The engine's unscaled time when `_remote_timestamp` was set.
  float _local_time = 0;
};

}  // namespace brevink
