// UnitModelTouches: the ear of an interactive unit model for what its collider meets. The model keeps
// it on its object only while it reacts to map points, so that the colliders of models that never do
// (every unit in battle, crowded against each other) report their meetings to nobody, and the engine
// builds no contact record for them.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class Collider;
struct Collision;

class UnitModelTouches final : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace brevink
