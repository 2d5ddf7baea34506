// Effect records of the damage queue: a shield, a state to add or remove, mana, a cool-down cut or a
// share of health, each for one unit. The unit applies them when the queue reaches them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/battle/damage_types.hpp"
#include "game/tables/state_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class UnitBattleControl;

class DamageAction {
 public:
  virtual ~DamageAction() = default;

  Handle<UnitBattleControl> _unit;  // the unit the effect applies to
};

/// A shield of base × rate / 10000.
class DA_AddHuDun : public DamageAction {
 public:
  int64_t _base_value = 0;
  int32_t _convert_rate = 0;
  eUnitWuXingType _hudun_type = eUnitWuXingType::HunYuan;
};

/// Rolls the chance, then adds the state.
class DA_AddState : public DamageAction {
 public:
  int32_t _chance = 0;
  eStateType _state_type = eStateType::None;
  int32_t _use_times = 0;
  float _duration = 0;
  int64_t _value = 0;
  std::optional<Vector3> _hit_point;
  std::optional<Vector3> _hit_dir;
};

class DA_ChanceToRemoveDebuff : public DamageAction {
 public:
  int32_t _chance = 0;
};

/// Turns a share of health into a shield.
class DA_ConvertHpToHuDun : public DamageAction {
 public:
  eUnitWuXingType _hudun_type = eUnitWuXingType::HunYuan;
  int32_t _convert_rate = 0;
};

class DA_RecoverMp : public DamageAction {
 public:
  int64_t _power = 0;
  int32_t _recover_rate = 0;
  std::string _debug_tag;
};

class DA_ReduceCd : public DamageAction {
 public:
  int32_t _reduce_rate = 0;
};

class DA_ReduceHpPercent : public DamageAction {
 public:
  float _reduce_rate = 0;  // a fraction of current health
};

class DA_RemoveState : public DamageAction {
 public:
  eStateType _state_type = eStateType::None;
};

}  // namespace brevink
