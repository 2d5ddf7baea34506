// AnimationCurve: a value over time given by keys, each with its slopes on either side, joined by
// cubic Hermite segments and held flat before the first key and after the last. Authored data uses it
// for response curves and easing.
#pragma once

#include <cstddef>
#include <vector>

namespace brevink {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  /// Slope (value per unit of time) arriving at the key.
  float in_tangent = 0.0f;
  /// Slope leaving the key.
  float out_tangent = 0.0f;

  friend bool operator==(const Keyframe&, const Keyframe&) = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  /// The keys sorted by time; of keys with equal times only the first is kept, and NaN times are dropped.
  explicit AnimationCurve(const std::vector<Keyframe>& keys);

  /// A straight line from (start_time, start_value) to (end_time, end_value).
  static AnimationCurve Linear(float start_time, float start_value, float end_time, float end_value);

  /// Inserts the key in time order and returns its index; refuses (-1) a time that a key already has,
  /// and a NaN time.
  int AddKey(const Keyframe& key);
  /// Removes key `index`; raises IndexError when there is none.
  void RemoveKey(int index);
  /// Replaces key `index` with `key`, re-sorted, and returns its new index; refuses (-1, curve unchanged)
  /// a time that another key has, or a NaN time. Raises IndexError when there is no key `index`.
  int MoveKey(int index, const Keyframe& key);
  void Clear() { _keys.clear(); }

  /// Key `index`; raises IndexError when there is none.
  const Keyframe& Key(int index) const;
  const std::vector<Keyframe>& Keys() const { return _keys; }
  int Length() const { return static_cast<int>(_keys.size()); }

  /// The value at `time`: 0 without keys, the nearest end key's value outside the keys' span.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> _keys;  // sorted by time, no two alike
};

}  // namespace brevink
