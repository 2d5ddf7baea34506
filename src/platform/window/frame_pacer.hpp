// Frame pacing: how long the window sleeps after a frame so that frames come at the rate the game
// asks for, without spinning a core and without drifting when one frame runs late.
#pragma once

#include <cstdint>

namespace brevink {

class FramePacer {
 public:
  /// The rate used when the game sets none (a rate of 0 or below).
  static constexpr int kDefaultFrameRate = 30;
  /// A frame later than this behind its schedule starts a new schedule instead of catching up.
  static constexpr double kMaxLagSeconds = 0.25;

  /// Seconds between frames at `target_frame_rate`.
  static double FrameSeconds(int target_frame_rate);

  /// Called once a frame at `now` (seconds on a steady clock): the seconds to sleep before the next
  /// frame begins; never negative.
  double SleepSeconds(double now, int target_frame_rate);

 private:
  double _next_frame = -1;
};

}  // namespace brevink
