// Pinch: the two-finger gesture that zooms. It begins when two fingers are on the screen, at least
// the minimum distance apart, and one of them moves; it moves on every later frame in which one of
// them moves; it ends when either lifts. Each report gives both fingers' screen positions. It reads
// the fingers from Input at the start of each frame, after Input has taken its events.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/engine/vector.hpp"

namespace brevink {

class Engine;

struct PinchGesture {
  Vector2 finger1{0.0f};
  Vector2 finger2{0.0f};
  /// Change of the fingers' distance since the last report, in pixels (0 at the beginning).
  float delta = 0.0f;
};

enum class ePinchStage : std::uint8_t { Begin, Move, End };

class Pinch {
 public:
  using Handler = std::function<void(const PinchGesture&)>;

  /// Fingers closer than this, in pixels, do not begin a pinch.
  static constexpr float kDefaultMinimumDistance = 10.0f;

  explicit Pinch(Engine& engine);
  Pinch(const Pinch&) = delete;
  Pinch& operator=(const Pinch&) = delete;
  ~Pinch();

  float MinimumDistance() const { return _minimum_distance; }
  void SetMinimumDistance(float pixels) { _minimum_distance = pixels; }
  bool InProgress() const { return _in_progress; }

  /// Calls `handler` at each report of `stage`, until removed by the returned number. A handler that
  /// raises is logged and the others still run.
  int Subscribe(ePinchStage stage, Handler handler);
  void Unsubscribe(int id);

 private:
  struct Subscription {
    int id;
    ePinchStage stage;
    Handler handler;
  };

  void Update();
  void Notify(ePinchStage stage, const PinchGesture& gesture);

  Engine& _engine;
  int _phase = 0;
  float _minimum_distance = kDefaultMinimumDistance;
  bool _in_progress = false;
  std::int32_t _first_finger = 0;
  std::int32_t _second_finger = 0;
  float _last_distance = 0.0f;
  std::vector<Subscription> _subscriptions;
  int _next_id = 1;
};

}  // namespace brevink
