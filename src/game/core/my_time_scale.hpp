// MyTimeScale: the one setter of the engine's global time scale. It remembers the value set, so that
// code which must follow real time (the heartbeat) can undo the scaling.
#pragma once

namespace brevink {

class MyTimeScale {
 public:
  /// Remembers `value` clamped to 0 and up, then hands `value` itself to the engine.
  static void timeScale(float value);
  /// The last scale set here, never below 0; 1 at start.
  static float internalTimeScale();
};

}  // namespace brevink
