/*
 * Passes window events on to the engine's input at once, or holds them for a later frame in the
 * order they came. BeginFrame has to run before the frame's new events: it forgets the last
 * frame's presses and blocked channels, then sends what waited through Feed again, which may hold
 * part of it once more.
 */
#include "platform/window/input_feed.hpp"

#include <algorithm>
#include <utility>

namespace brevink {

namespace {

/// Keys count from 0 upwards; the mouse takes a channel below them.
constexpr std::int32_t kMouseChannel = -1;

template <class T>
bool Contains(const std::vector<T>& values, const T& value) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

std::int32_t InputFeed::ChannelOf(const Event& event) {
  return event.kind == Event::eKind::Key ? event.code : kMouseChannel;
}

void InputFeed::BeginFrame(Input& input) {
  _pressed.clear();
  _waiting_channels.clear();
  // Moved out first, because Feed may add to _waiting during the loop. A double click made within
  // one frame is thus spread over four: down, up, down, up.
  std::vector<Event> waiting = std::move(_waiting);
  _waiting.clear();
  for (const Event& event : waiting) Feed(input, event);
}

void InputFeed::MouseMove(Input& input, const Vector2& at) { Feed(input, {Event::eKind::Move, 0, false, at}); }

void InputFeed::MouseButton(Input& input, int button, bool down, const Vector2& at) {
  if (button < 0 || button >= kMouseButtons) return;
  Feed(input, {Event::eKind::Button, button, down, at});
}

void InputFeed::Key(Input& input, eKeyCode key, bool down) {
  if (key == eKeyCode::None) return;
  Feed(input, {Event::eKind::Key, static_cast<std::int32_t>(key), down, {}});
}

void InputFeed::Feed(Input& input, const Event& event) {
  const std::int32_t channel = ChannelOf(event);
  const std::pair<std::int32_t, std::int32_t> press{channel, event.code};
  const bool is_press_or_release = event.kind != Event::eKind::Move;
  if (Contains(_waiting_channels, channel) || (is_press_or_release && !event.down && Contains(_pressed, press))) {
    if (!Contains(_waiting_channels, channel)) _waiting_channels.push_back(channel);
    _waiting.push_back(event);
    return;
  }
  switch (event.kind) {
    case Event::eKind::Move: input.QueueMouseMove(event.at); break;
    case Event::eKind::Button:
      // The move goes first, so that the pointer is at the event's own position when the button
      // changes.
      input.QueueMouseMove(event.at);
      input.QueueMouseButton(event.code, event.down);
      break;
    case Event::eKind::Key: input.QueueKey(static_cast<eKeyCode>(event.code), event.down); break;
  }
  // Moves leave no record, so they block nothing after them.
  if (!is_press_or_release) return;
  if (event.down) {
    _pressed.push_back(press);
  } else {
    // The frame reads where the pointer is at its end: what follows the release waits.
    _waiting_channels.push_back(channel);
  }
}

}  // namespace brevink
