/*
 * Once a frame, turns Input's touches into at most one report. While idle it looks for two fingers
 * to follow; while following it finds them again by id and reports a move or the end. Each delta
 * is measured from the distance kept at the last report.
 */
#include "platform/engine/pinch.hpp"

#include <algorithm>

#include "platform/engine/engine.hpp"
#include "platform/engine/input.hpp"

namespace brevink {
namespace {

bool Lifted(const Touch& touch) { return touch.phase == eTouchPhase::Ended || touch.phase == eTouchPhase::Canceled; }

const Touch* FindFinger(const std::vector<Touch>& touches, std::int32_t finger) {
  for (const Touch& touch : touches) {
    if (touch.finger_id == finger) return &touch;
  }
  return nullptr;
}

}  // namespace

Pinch::Pinch(Engine& engine) : _engine(engine) {
  engine.Service<Input>();  // made first, so that its frame work runs before ours
  _phase = engine.OnPhase(ePhase::FrameStart, [this] { Update(); });
}

// The frame callback holds `this`, so it must go before the object does.
Pinch::~Pinch() { _engine.RemovePhase(_phase); }

int Pinch::Subscribe(ePinchStage stage, Handler handler) {
  int id = _next_id++;
  _subscriptions.push_back({id, stage, std::move(handler)});
  return id;
}

void Pinch::Unsubscribe(int id) {
  std::erase_if(_subscriptions, [id](const Subscription& subscription) { return subscription.id == id; });
}

void Pinch::Update() {
  const std::vector<Touch>& touches = _engine.Service<Input>().Touches();
  if (_in_progress) {
    const Touch* first = FindFinger(touches, _first_finger);
    const Touch* second = FindFinger(touches, _second_finger);
    if (!first || !second || Lifted(*first) || Lifted(*second)) {
      _in_progress = false;
      PinchGesture gesture;
      // Positions and delta are given only while both fingers are still listed: last at 120 pixels
      // and lifted at 126 gives a delta of 6. If one has vanished, the gesture stays all zeros.
      if (first && second)
        gesture = {first->position, second->position, Distance(first->position, second->position) - _last_distance};
      Notify(ePinchStage::End, gesture);
      return;
    }
    if (first->phase != eTouchPhase::Moved && second->phase != eTouchPhase::Moved) return;
    float distance = Distance(first->position, second->position);
    PinchGesture gesture{first->position, second->position, distance - _last_distance};
    _last_distance = distance;
    Notify(ePinchStage::Move, gesture);
    return;
  }

  std::vector<const Touch*> down;
  for (const Touch& touch : touches) {
    if (!Lifted(touch)) down.push_back(&touch);
    if (down.size() == 2) break;
  }
  if (down.size() < 2) return;
  if (down[0]->phase != eTouchPhase::Moved && down[1]->phase != eTouchPhase::Moved) return;
  float distance = Distance(down[0]->position, down[1]->position);
  // The minimum guards only the beginning; a pinch under way may close to less. With a minimum of
  // 10, fingers 8 apart are ignored, and the pinch begins once a move is seen at 10 or more.
  if (distance < _minimum_distance) return;
  _in_progress = true;
  _first_finger = down[0]->finger_id;
  _second_finger = down[1]->finger_id;
  _last_distance = distance;
  Notify(ePinchStage::Begin, {down[0]->position, down[1]->position, 0.0f});
}

void Pinch::Notify(ePinchStage stage, const PinchGesture& gesture) {
  // Handlers are copied first, since one may subscribe or unsubscribe while running and so change
  // the list. One removed during a report still gets that report.
  std::vector<Handler> handlers;
  for (const Subscription& subscription : _subscriptions) {
    if (subscription.stage == stage) handlers.push_back(subscription.handler);
  }
  for (const Handler& handler : handlers) Engine::Guarded([&] { handler(gesture); }, "pinch");
}

}  // namespace brevink
