/*
 * Keeps the remembered scale in a service of the running engine, so that each engine starts again
 * at 1.
 */
#include "game/core/my_time_scale.hpp"

#include <limits>

#include "platform/engine/engine.hpp"
#include "platform/engine/mathf.hpp"

namespace brevink {

namespace {

struct TimeScaleState {
  explicit TimeScaleState(Engine&) {}
  float _internal_time_scale = 1;
};

}  // namespace

void MyTimeScale::timeScale(float value) {
  Engine& engine = Engine::Current();
  // The upper bound is the largest finite float, so infinity is remembered as a finite number.
  engine.Service<TimeScaleState>()._internal_time_scale = Clamp(value, 0.0f, std::numeric_limits<float>::max());
  engine.Time().SetTimeScale(value);
}

float MyTimeScale::internalTimeScale() { return Engine::Current().Service<TimeScaleState>()._internal_time_scale; }

}  // namespace brevink
