/*
 * Keeps a curve's keys in strictly ascending time and evaluates the curve between them. The
 * constructor, Linear and MoveKey put their keys in through AddKey, which refuses NaN and taken
 * times, so the order holds throughout. Evaluate relies on it: it finds the neighbouring keys by
 * binary search and divides by the gap between their times, which is never zero.
 */
#include "platform/engine/curve.hpp"

#include <algorithm>
#include <cmath>

#include "platform/base/error.hpp"

namespace brevink {
namespace {

bool EarlierThan(const Keyframe& key, float time) { return key.time < time; }

/// Cubic Hermite segment from `start` to `end`, at the fraction s of the way between their times.
float Hermite(const Keyframe& start, const Keyframe& end, float s) {
  float span = end.time - start.time;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  // Slopes are per unit of time but s runs from 0 to 1, hence the factor span. From (0, 0) to (2,
  // 4) with slopes of 2, s = 0.5 gives 0.5 + 2 - 0.5 = 2.
  return h00 * start.value + h10 * span * start.out_tangent + h01 * end.value + h11 * span * end.in_tangent;
}

}  // namespace

AnimationCurve::AnimationCurve(const std::vector<Keyframe>& keys) {
  _keys.reserve(keys.size());
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float start_time, float start_value, float end_time, float end_value) {
  // Equal times would make the slope divide by zero; the curve is then flat at start_value.
  if (start_time == end_time) return AnimationCurve({Keyframe{start_time, start_value}});
  float slope = (end_value - start_value) / (end_time - start_time);
  return AnimationCurve({Keyframe{start_time, start_value, slope, slope}, Keyframe{end_time, end_value, slope, slope}});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  if (std::isnan(key.time)) return -1;
  auto place = std::lower_bound(_keys.begin(), _keys.end(), key.time, EarlierThan);
  if (place != _keys.end() && place->time == key.time) return -1;
  return static_cast<int>(_keys.insert(place, key) - _keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
  _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(CheckIndex(index, _keys.size())));
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  std::size_t at = CheckIndex(index, _keys.size());
  // Both refusals come before the erase, so the AddKey at the end cannot refuse and lose the key.
  if (std::isnan(key.time)) return -1;
  for (std::size_t i = 0; i < _keys.size(); ++i) {
    if (i != at && _keys[i].time == key.time) return -1;
  }
  _keys.erase(_keys.begin() + static_cast<std::ptrdiff_t>(at));
  return AddKey(key);
}

const Keyframe& AnimationCurve::Key(int index) const { return _keys[CheckIndex(index, _keys.size())]; }

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  // The first key strictly later than time: a time exactly on a key other than the last begins
  // that key's segment, at s = 0.
  auto end =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  if (end == _keys.begin()) return _keys.front().value;
  if (end == _keys.end()) return _keys.back().value;  // also for a NaN time
  const Keyframe& start = *(end - 1);
  return Hermite(start, *end, (time - start.time) / (end->time - start.time));
}

}  // namespace brevink
