// The unit battle state machine: UnitBattleState is one state of a unit (waiting, casting, stunned,
// following the player's control, appearing, dead) and UnitBattleStateManager keeps one object per state
// value, made on first use and reused, and runs the transitions.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "game/battle/battle_types.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class UnitBattleControl;
class UnitBattleStateManager;

class UnitBattleState {
 public:
  /// How many state objects were made.
  static inline int32_t _instance_counter = 0;

  UnitBattleState() { ++_instance_counter; }
  virtual ~UnitBattleState() = default;
  virtual eUnitBattleState State() const = 0;
  virtual void OnEnter(UnitBattleControl& /*unit*/, UnitBattleStateManager& /*manager*/) {}
  virtual void OnUpdate(UnitBattleControl& /*unit*/, UnitBattleStateManager& /*manager*/, float /*delta_time*/) {}
  virtual void OnExit(UnitBattleControl& /*unit*/, UnitBattleStateManager& /*manager*/) {}
};

class UnitBattleStateManager {
 public:
  UnitBattleStateManager() = default;

  /// The unit's object for that state value, made on first use; none (logged) for an unknown value.
  UnitBattleState* AllocateState(eUnitBattleState state_type);
  template <class T>
  T& Allocate(eUnitBattleState state_type) {
    return static_cast<T&>(*AllocateState(state_type));
  }
  /// Exits the current state and enters `new_state`, also when it is the current one.
  void ChangeState(UnitBattleControl& unit, UnitBattleState* new_state);
  void ChangeState(UnitBattleControl& unit, eUnitBattleState new_state) { ChangeState(unit, AllocateState(new_state)); }
  /// The current state's value, `Dead` without one (also while a state is being entered).
  eUnitBattleState CurrentState() const { return _current_state ? _current_state->State() : eUnitBattleState::Dead; }
  UnitBattleState* Current() const { return _current_state; }
  void Update(UnitBattleControl& unit, float delta_time);

 private:
  /// Tells the battle how many units cast an ultimate now.
  static void NotifyCastingAngerSkill(int32_t change);

  std::map<eUnitBattleState, std::unique_ptr<UnitBattleState>> _state_cache;
  UnitBattleState* _current_state = nullptr;
};

}  // namespace brevink
