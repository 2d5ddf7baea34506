// AuraData: a standing effect that a unit brings into battle for its whole side: a bonus that other
// rules add up, or a pulse every 2 s that queues heals, shields, mana or marks.
#pragma once

#include <cstdint>

#include "game/battle/battle_types.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class UnitBattleControl;

struct AuraData {
  static constexpr float PulseInterval = 2;

  /// 2 for the pulsing kinds, 0 otherwise.
  static float GetIntervalByType(eAuraType type);

  eAuraType _type = eAuraType::JinDamageEnhance;
  int32_t _value = 0;
  Handle<UnitBattleControl> _source;
  float _duration = 0;  // to the next pulse
};

}  // namespace brevink
