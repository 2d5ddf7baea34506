// Input: what the player's pointer, fingers and keys do, as seen by one frame. Events are queued by
// the window (or by tests and the tour, through the same calls) and take effect together at the
// start of the next frame, so that "went down this frame" holds for exactly one frame. Positions are
// in screen pixels with the origin at the bottom left.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/enum.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class Engine;

/// The keys that the game reads; letters and digits by their character codes.
// clang-format off
BREVINK_ENUM(eKeyCode,
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Alpha0 = 48,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  A = 97,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Delete = 127,
  UpArrow = 273,
  DownArrow,
  RightArrow,
  LeftArrow
)
// clang-format on

BREVINK_ENUM(eTouchPhase, Began = 0, Moved, Stationary, Ended, Canceled)

/// One finger on the screen. A finger that lifted stays listed, as Ended, for the frame it lifted.
struct Touch {
  std::int32_t finger_id = 0;
  Vector2 position{0.0f};
  Vector2 delta_position{0.0f};  // moved since the last frame
  eTouchPhase phase = eTouchPhase::Began;
};

/// Mouse buttons by number.
inline constexpr int kPrimaryButton = 0;
inline constexpr int kMouseButtons = 3;

class Input {
 public:
  explicit Input(Engine& engine);
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  ~Input();

  // ---- feeding: takes effect at the start of the next frame, in the order given ----
  void QueueMouseMove(const Vector2& position);
  /// Buttons outside 0..2 are ignored.
  void QueueMouseButton(int button, bool down);
  void QueueMouseWheel(float delta);
  void QueueKey(eKeyCode key, bool down);
  /// A finger lands (Began), moves (Moved) or lifts (Ended, Canceled). Stationary is not an event.
  void QueueTouch(std::int32_t finger_id, eTouchPhase phase, const Vector2& position);

  // ---- mouse and keys ----
  const Vector2& MousePosition() const { return _mouse_position; }
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  /// The wheel's turn this frame; positive away from the player.
  float MouseWheel() const { return _wheel; }
  bool GetKey(eKeyCode key) const;
  bool GetKeyDown(eKeyCode key) const;
  bool GetKeyUp(eKeyCode key) const;

  // ---- fingers ----
  int TouchCount() const { return static_cast<int>(_touches.size()); }
  /// Raises IndexError outside 0..TouchCount() - 1.
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& Touches() const { return _touches; }

  // ---- the primary pointer: the first finger while one is listed, else the mouse and its button 0 ----
  Vector2 PointerPosition() const;
  bool PointerHeld() const;
  bool PointerDown() const;
  bool PointerUp() const;

  /// The widget toolkit answers whether a screen point lies over one of its widgets.
  void SetPointerOverWidgetQuery(std::function<bool(const Vector2&)> query) { _over_widget = std::move(query); }
  bool IsPointerOverWidget() const;

 private:
  struct Event {
    enum class eKind : std::uint8_t { MouseMove, MouseButton, Wheel, Key, Touch } kind;
    std::int32_t code = 0;  // button, key or finger
    bool down = false;
    eTouchPhase phase = eTouchPhase::Began;
    Vector2 position{0.0f};
    float amount = 0.0f;
  };

  void BeginFrame();
  void Apply(const Event& event);
  void ApplyTouch(const Event& event);
  static void Press(std::vector<std::int32_t>& held, std::vector<std::int32_t>& went_down,
                    std::vector<std::int32_t>& went_up, std::int32_t code, bool down);

  Engine& _engine;
  int _phase = 0;
  std::vector<Event> _queue;

  Vector2 _mouse_position{0.0f};
  float _wheel = 0.0f;
  std::vector<std::int32_t> _buttons_held, _buttons_down, _buttons_up;
  std::vector<std::int32_t> _keys_held, _keys_down, _keys_up;
  std::vector<Touch> _touches;
  std::function<bool(const Vector2&)> _over_widget;
};

}  // namespace brevink
