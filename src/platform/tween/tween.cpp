/*
 * Steps one tween through its delay, run and loops, turning elapsed seconds into an eased progress
 * for the stored apply function. When Advance returns true, the service ends the tween.
 */
#include "platform/tween/tween.hpp"

#include <cmath>

namespace brevink {

void Tween::Start() {
  if (!_owned) Destroy(*this);
}

void Tween::Begin() {
  _begun = true;
  if (_begin) _begin();
}

void Tween::ApplyAt(float time_progress) {
  const float t = _forward ? time_progress : 1.0f - time_progress;
  _apply(Ease(_options.ease, t));
}

bool Tween::Advance(float seconds) {
  if (!_begun) {
    _delay_left -= seconds;
    if (_delay_left > 0.0f) return false;
    // A delay of 0.1 and a step of 0.25 leave 0.15 seconds for the run itself.
    seconds = -_delay_left;  // what is left of this frame after the delay
    Begin();
  }
  const float duration = _options.duration;
  if (duration <= 0.0f) {
    ApplyAt(1.0f);
    return true;
  }
  _elapsed += seconds;
  if (_elapsed < duration) {
    ApplyAt(_elapsed / duration);
    return false;
  }
  switch (_options.loop) {
    case eTweenLoop::None: ApplyAt(1.0f); return true;
    case eTweenLoop::Restart: _elapsed = std::fmod(_elapsed, duration); break;
    case eTweenLoop::PingPong: {
      // At 2.5 seconds with a duration of 1, two laps have passed: 0.5 remains and the direction
      // stays, while an odd number of laps flips it.
      const float laps = std::floor(_elapsed / duration);
      _elapsed -= laps * duration;
      if (std::fmod(laps, 2.0f) != 0.0f) _forward = !_forward;
      break;
    }
  }
  ApplyAt(_elapsed / duration);
  return false;
}

}  // namespace brevink
