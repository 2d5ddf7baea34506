// DelayDestroy: removes its object a set time after it starts, for effects that play once.
#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class DelayDestroy : public Component {
 public:
  void Start() override;
  static void Describe(Type<DelayDestroy>& type);

  /// Seconds of scaled time.
  float _destroy_delay = 1.0f;
};

}  // namespace brevink
