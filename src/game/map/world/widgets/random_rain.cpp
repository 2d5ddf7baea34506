/*
 * Each physics step counts a cooldown down; once it is used up, a new emission rate is drawn, the
 * rain sound follows that rate, and a new random cooldown starts.
 */
#include "game/map/world/widgets/random_rain.hpp"

#include <algorithm>

#include "game/core/singleton.hpp"
#include "game/core/sound_manager.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/particles.hpp"

namespace brevink {

void RandomRain::Describe(Type<RandomRain>& type) {
  type.Base<Component>()
      .Field("_change_time_min", &RandomRain::_change_time_min)
      .Field("_change_time_max", &RandomRain::_change_time_max)
      .Field("_rain_min", &RandomRain::_rain_min)
      .Field("_rain_max", &RandomRain::_rain_max)
      .Field("_ps", &RandomRain::_ps)
      .Field("_change_state_cd", &RandomRain::_change_state_cd);
}

void RandomRain::FixedUpdate() {
  if (_change_state_cd > 0) {
    // The step that takes the cooldown to zero or below still returns, so the change comes one
    // step later.
    _change_state_cd -= GetEngine().Time().DeltaTime();
    return;
  }
  ChangeRain();
  _change_state_cd = GetEngine().Random().Range(_change_time_min, _change_time_max);
}

void RandomRain::ChangeRain() {
  if (!_ps) return;
  // The upper bound is excluded, so the defaults give 0 to 299; a negative draw becomes 0.
  const int32_t rain = std::max(GetEngine().Random().Range(_rain_min, _rain_max), 0);
  _ps->SetEmissionRate(static_cast<float>(rain));
  Handle<SoundManager> sound = FindQuietly<SoundManager>();
  if (!sound) return;
  // A rate of 100 still stops the sound; 101 plays it.
  if (rain > kHeavyRain) {
    sound->PlayRainSound();
  } else {
    sound->StopRainSound();
  }
}

}  // namespace brevink

BREVINK_TYPE(brevink::RandomRain)
