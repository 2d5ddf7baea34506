// Tween: one change of a value over time. It lives as a component on the object that it changes, so
// that it dies quietly with that object, pauses while the object is inactive or the tween disabled,
// and can be found and destroyed among the object's components. The Tweens service starts and
// advances them; see tweens.hpp.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/base/enum.hpp"
#include "platform/engine/component.hpp"
#include "platform/tween/ease.hpp"

namespace brevink {

/// What a tween changes; stopping by kind and "the newer replaces the older" go by it.
BREVINK_ENUM(eTweenKind, Move = 0, Rotate, Scale, Color, Alpha, Volume, Value)

/// None; Restart runs endlessly from the start again; PingPong endlessly there and back.
BREVINK_ENUM(eTweenLoop, None = 0, Restart, PingPong)

/// Seconds of a tween whose caller gives no duration.
inline constexpr float DefaultTweenDuration = 1.0f;

struct TweenOptions {
  float duration = DefaultTweenDuration;
  /// Seconds before the tween begins; its start value is read when they are over.
  float delay = 0.0f;
  eEase ease = DefaultEase;
  eTweenLoop loop = eTweenLoop::None;
  /// Runs on real time, unaffected by the time scale.
  bool ignore_time_scale = false;
  /// Whether starting it stops the running tweens of its kind on its object; unset, the kind decides
  /// (colour, alpha and volume tweens replace, the others run side by side).
  std::optional<bool> replace;
  std::string name;
  /// Once, after the end value is applied; never for a looping, stopped or orphaned tween.
  std::function<void()> on_complete;

  /// Options for a tween of `seconds` with `ease`, replacing the running ones of its kind when asked.
  static TweenOptions Over(float seconds, eEase ease, bool replace = false) {
    TweenOptions options;
    options.duration = seconds;
    options.ease = ease;
    if (replace) options.replace = true;
    return options;
  }
};

/// Reads and writes one value that a tween changes, such as a material's colour or a player's volume.
template <class T>
struct TweenAccess {
  std::function<T()> get;
  std::function<void(const T&)> set;
};

class Tween final : public Component {
 public:
  eTweenKind Kind() const { return _kind; }
  const std::string& TweenName() const { return _options.name; }
  /// True once the delay is over and the start value taken.
  bool Begun() const { return _begun; }

  /// A copy made with its object (by instantiation) belongs to no service and removes itself.
  void Start() override;

 private:
  friend class Tweens;

  /// Advances by `seconds`; true when the tween has finished.
  bool Advance(float seconds);
  void Begin();
  void ApplyAt(float time_progress);

  eTweenKind _kind = eTweenKind::Value;
  TweenOptions _options;
  std::function<void()> _begin;       // reads the start value
  std::function<void(float)> _apply;  // writes the value at an eased progress
  bool _owned = false;                // registered with the service
  bool _begun = false;
  bool _forward = true;
  float _delay_left = 0.0f;
  float _elapsed = 0.0f;
};

}  // namespace brevink
