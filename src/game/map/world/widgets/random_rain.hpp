// RandomRain: varies the map's rain over time, changing the particles per second at random intervals and
// playing the rain sound only in heavy rain.
#pragma once

#include <cstdint>

#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

class ParticleSystem;

class RandomRain : public Component {
 public:
  static void Describe(Type<RandomRain>& type);

  static constexpr int32_t kHeavyRain = 100;

  void FixedUpdate() override;
  void ChangeRain();

  float _change_time_min = 5;
  float _change_time_max = 10;
  int32_t _rain_min = 0;
  int32_t _rain_max = 300;  // excluded
  Handle<ParticleSystem> _ps;
  float _change_state_cd = 5;
};

}  // namespace brevink
