/*
 * Moves a schedule of frame starts on by one frame per call and returns the time left until the
 * new start.
 */
#include "platform/window/frame_pacer.hpp"

#include <algorithm>

namespace brevink {

double FramePacer::FrameSeconds(int target_frame_rate) {
  return 1.0 / (target_frame_rate > 0 ? target_frame_rate : kDefaultFrameRate);
}

double FramePacer::SleepSeconds(double now, int target_frame_rate) {
  const double frame = FrameSeconds(target_frame_rate);
  if (_next_frame < 0 || now - _next_frame > kMaxLagSeconds) _next_frame = now;
  // At 30 frames a second, a call 10 ms behind schedule sleeps about 23 ms.
  _next_frame += frame;
  return std::max(0.0, _next_frame - now);
}

}  // namespace brevink
