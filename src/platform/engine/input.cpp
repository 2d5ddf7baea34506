/*
 * Turns queued input events into state that holds still for a frame. The Queue calls only append
 * to _queue; BeginFrame, which the constructor hooks into the engine's FrameStart phase, drops the
 * last frame's edges, then runs the events in order through Apply, which hands buttons and keys to
 * Press and fingers to ApplyTouch. The getters just read the resulting lists, and the pointer
 * calls put the first listed finger before the mouse.
 */
#include "platform/engine/input.hpp"

#include <algorithm>
#include <string>

#include "platform/base/error.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {
namespace {

bool Holds(const std::vector<std::int32_t>& codes, std::int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool Lifted(eTouchPhase phase) { return phase == eTouchPhase::Ended || phase == eTouchPhase::Canceled; }

}  // namespace

Input::Input(Engine& engine) : _engine(engine) {
  _phase = engine.OnPhase(ePhase::FrameStart, [this] { BeginFrame(); });
}

// The phase callback captures `this`, so it has to be removed before the object goes.
Input::~Input() { _engine.RemovePhase(_phase); }

void Input::QueueMouseMove(const Vector2& position) {
  _queue.push_back({.kind = Event::eKind::MouseMove, .position = position});
}

void Input::QueueMouseButton(int button, bool down) {
  if (button < 0 || button >= kMouseButtons) return;
  _queue.push_back({.kind = Event::eKind::MouseButton, .code = button, .down = down});
}

void Input::QueueMouseWheel(float delta) { _queue.push_back({.kind = Event::eKind::Wheel, .amount = delta}); }

void Input::QueueKey(eKeyCode key, bool down) {
  _queue.push_back({.kind = Event::eKind::Key, .code = static_cast<std::int32_t>(key), .down = down});
}

void Input::QueueTouch(std::int32_t finger_id, eTouchPhase phase, const Vector2& position) {
  // BeginFrame sets Stationary itself; let through, such an event would be marked Moved by
  // ApplyTouch.
  if (phase == eTouchPhase::Stationary) return;
  _queue.push_back({.kind = Event::eKind::Touch, .code = finger_id, .phase = phase, .position = position});
}

void Input::BeginFrame() {
  _buttons_down.clear();
  _buttons_up.clear();
  _keys_down.clear();
  _keys_up.clear();
  _wheel = 0.0f;
  // Lifted fingers have been listed for their one frame and go before new events are applied.
  std::erase_if(_touches, [](const Touch& touch) { return Lifted(touch.phase); });
  // Fingers still down start the frame at rest, so delta_position sums only the moves applied
  // below.
  for (Touch& touch : _touches) {
    touch.phase = eTouchPhase::Stationary;
    touch.delta_position = vector2::Zero;
  }
  auto queue = std::move(_queue);
  // A moved-from vector has no guaranteed content; clearing it makes the queue surely empty for
  // the next frame.
  _queue.clear();
  for (const Event& event : queue) Apply(event);
}

void Input::Apply(const Event& event) {
  switch (event.kind) {
    case Event::eKind::MouseMove: _mouse_position = event.position; break;
    case Event::eKind::MouseButton: Press(_buttons_held, _buttons_down, _buttons_up, event.code, event.down); break;
    case Event::eKind::Wheel: _wheel += event.amount; break;
    case Event::eKind::Key: Press(_keys_held, _keys_down, _keys_up, event.code, event.down); break;
    case Event::eKind::Touch: ApplyTouch(event); break;
  }
}

void Input::ApplyTouch(const Event& event) {
  // An entry that already lifted is passed over, so a finger that lifts and lands again within one
  // frame gets a second entry under the same id.
  auto found = std::find_if(_touches.begin(), _touches.end(),
                            [&](const Touch& touch) { return touch.finger_id == event.code && !Lifted(touch.phase); });
  if (event.phase == eTouchPhase::Began) {
    if (found != _touches.end()) _touches.erase(found);  // a finger that lands twice lands anew
    _touches.push_back({event.code, event.position, vector2::Zero, eTouchPhase::Began});
    return;
  }
  if (found == _touches.end()) return;  // moved or lifted without landing
  // Must run before the position is overwritten. Several moves in a frame add up: from (10, 10) to
  // (15, 10) and then (18, 12) gives (5, 0) + (3, 2) = (8, 2).
  found->delta_position += event.position - found->position;
  found->position = event.position;
  if (Lifted(event.phase)) {
    found->phase = event.phase;
  } else if (found->phase != eTouchPhase::Began) {
    // A finger that landed this frame stays Began even when it also moved, so its landing is still
    // seen.
    found->phase = eTouchPhase::Moved;
  }
}

void Input::Press(std::vector<std::int32_t>& held, std::vector<std::int32_t>& went_down,
                  std::vector<std::int32_t>& went_up, std::int32_t code, bool down) {
  // Only a change counts: a repeated "down" for a held key makes no new edge, and a release
  // without a press makes none either. A press and release in one frame leave the code in both
  // edge lists but not in `held`.
  if (down == Holds(held, code)) return;
  if (down) {
    held.push_back(code);
    went_down.push_back(code);
  } else {
    std::erase(held, code);
    went_up.push_back(code);
  }
}

bool Input::GetMouseButton(int button) const { return Holds(_buttons_held, button); }
bool Input::GetMouseButtonDown(int button) const { return Holds(_buttons_down, button); }
bool Input::GetMouseButtonUp(int button) const { return Holds(_buttons_up, button); }
bool Input::GetKey(eKeyCode key) const { return Holds(_keys_held, static_cast<std::int32_t>(key)); }
bool Input::GetKeyDown(eKeyCode key) const { return Holds(_keys_down, static_cast<std::int32_t>(key)); }
bool Input::GetKeyUp(eKeyCode key) const { return Holds(_keys_up, static_cast<std::int32_t>(key)); }

// The reference points into _touches, so it is good only until the next BeginFrame changes the
// list.
const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= TouchCount()) {
    throw IndexError("touch " + std::to_string(index) + " of " + std::to_string(TouchCount()));
  }
  return _touches[index];
}

// A lifted finger is still listed for its last frame, so the pointer stays where it lifted and
// falls back to the mouse one frame later.
Vector2 Input::PointerPosition() const { return _touches.empty() ? _mouse_position : _touches.front().position; }

bool Input::PointerHeld() const {
  return _touches.empty() ? GetMouseButton(kPrimaryButton) : !Lifted(_touches.front().phase);
}

bool Input::PointerDown() const {
  return _touches.empty() ? GetMouseButtonDown(kPrimaryButton) : _touches.front().phase == eTouchPhase::Began;
}

bool Input::PointerUp() const {
  return _touches.empty() ? GetMouseButtonUp(kPrimaryButton) : Lifted(_touches.front().phase);
}

// Without a query set, the answer is false.
bool Input::IsPointerOverWidget() const { return _over_widget && _over_widget(PointerPosition()); }

}  // namespace brevink
