/*
 * Passes collision and trigger entries on to the UnitModelControl on the same object, looked up
 * anew at each event; if there is none, the event is dropped.
 */
#include "game/units/model/unit_model_touches.hpp"

#include "game/units/model/unit_model_control.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void UnitModelTouches::OnCollisionEnter(const Collision& collision) {
  if (Handle<UnitModelControl> model = Object().GetComponent<UnitModelControl>()) model->MeetByCollision(collision);
}

void UnitModelTouches::OnTriggerEnter(Collider& other) {
  if (Handle<UnitModelControl> model = Object().GetComponent<UnitModelControl>()) model->MeetByTrigger(other);
}

BREVINK_TYPE(UnitModelTouches)

}  // namespace brevink
