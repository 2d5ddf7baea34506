// ColliderEvent: hands the contacts of its object's trigger to whoever set the callback, so that a
// projectile learns what it hit without a component of its own on the collider's object.
#pragma once

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Collider;

class ColliderEvent : public Component {
 public:
  using TriggerCallback = std::function<void(Collider& other)>;

  void OnTriggerEnter(Collider& other) override;

  /// Set in code; none is allowed.
  TriggerCallback _trigger_enter_callback;
};

}  // namespace brevink
