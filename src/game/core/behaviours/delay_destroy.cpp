/*
 * Schedules the removal once, in Start, so changing `_destroy_delay` afterwards does not move it.
 */
#include "game/core/behaviours/delay_destroy.hpp"

#include "platform/engine/game_object.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

void DelayDestroy::Start() { Destroy(Object(), _destroy_delay); }

void DelayDestroy::Describe(Type<DelayDestroy>& type) { type.Field("_destroy_delay", &DelayDestroy::_destroy_delay); }
BREVINK_TYPE(DelayDestroy)

}  // namespace brevink
