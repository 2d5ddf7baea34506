// How the window's mouse and keys reach the engine's input. The mouse is the player's finger: its
// buttons press the engine's mouse buttons, and the left one is the primary pointer, once (the same
// press sent again as a touch would reach the interface twice, and a tap would click twice).
//
// A press and its release can arrive between two frames (a quick click, a tapped key). Taken in the
// same frame, they would leave nothing held in it, and whatever looks at what is held (the ground
// under a tap, a key that steers) would miss them. So such a release waits for the next frame. And
// since a frame sees only where the pointer ends up, whatever follows a release on the same device
// or key waits for the frame after the release, so that the release lands where it was made.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/input.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class InputFeed {
 public:
  /// Starts a frame's events: what waited since the last one goes to `input` first.
  void BeginFrame(Input& input);
  void MouseMove(Input& input, const Vector2& at);
  /// Buttons by the engine's numbers; others are ignored.
  void MouseButton(Input& input, int button, bool down, const Vector2& at);
  void Key(Input& input, eKeyCode key, bool down);

 private:
  struct Event {
    enum class eKind : std::uint8_t { Move, Button, Key } kind;
    std::int32_t code = 0;
    bool down = false;
    Vector2 at{0.0f};
  };

  void Feed(Input& input, const Event& event);
  /// The mouse is one channel, each key another.
  static std::int32_t ChannelOf(const Event& event);

  /// Presses sent since the frame began, as channel and code.
  std::vector<std::pair<std::int32_t, std::int32_t>> _pressed;
  /// Channels that have something waiting: all their later events wait too, in order.
  std::vector<std::int32_t> _waiting_channels;
  std::vector<Event> _waiting;
};

}  // namespace brevink
