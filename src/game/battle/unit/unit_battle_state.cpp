/*
 * Creates, caches and switches the states of a battle unit, with one state current at a time.
 * AllocateState supplies a state object, ChangeState makes it current through the exit and enter
 * hooks, and Update forwards each tick to it. The switch also keeps a battle-wide count of units
 * casting an anger skill, so changes of state must go through ChangeState for that count to stay
 * right.
 */
#include "game/battle/unit/unit_battle_state.hpp"

#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/battle/unit/unit_battle_states.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"

namespace brevink {

namespace {

// A new state type needs a case here; without one the result is null and AllocateState logs an
// error.
std::unique_ptr<UnitBattleState> MakeState(eUnitBattleState state_type) {
  using U = UnitBattleControl;
  switch (state_type) {
    case eUnitBattleState::Dead: return std::make_unique<U::DeadState>();
    case eUnitBattleState::Idle: return std::make_unique<U::IdleState>();
    case eUnitBattleState::YunXuan: return std::make_unique<U::YunXuanState>();
    case eUnitBattleState::CastingSkill: return std::make_unique<U::CastingSkillState>();
    case eUnitBattleState::CastingAngerSkill: return std::make_unique<U::CastingAngerSkillState>();
    case eUnitBattleState::GoToZhenXingSlot: return std::make_unique<U::GoToZhenXingSlotState>();
    case eUnitBattleState::PlayerUnitAppear: return std::make_unique<U::PlayerUnitAppearState>();
    case eUnitBattleState::EnemyUnitAppear: return std::make_unique<U::EnemyUnitAppearState>();
    case eUnitBattleState::GoToJoystickDir: return std::make_unique<U::GoToJoystickDirState>();
  }
  return nullptr;
}

}  // namespace

void UnitBattleStateManager::NotifyCastingAngerSkill(int32_t change) {
  BattleLinks::ChangeCastingAngerSkillUnitCount(change);
}

UnitBattleState* UnitBattleStateManager::AllocateState(eUnitBattleState state_type) {
  // A state is built once per manager and reused, so fields left from an earlier run are still
  // there on the next entry. The cache owns the object; callers get a plain pointer and must not
  // delete it.
  if (auto found = _state_cache.find(state_type); found != _state_cache.end()) return found->second.get();
  auto state = MakeState(state_type);
  if (!state) {
    LogError(Format("Cannot allocate state of type {0}. Are you missing the corresponding construction?",
                    static_cast<int32_t>(state_type)));
    // The failure is not cached, so each later request for this type tries and logs again.
    return nullptr;
  }
  // Take the pointer before the move, which leaves state empty.
  auto* raw = state.get();
  _state_cache.emplace(state_type, std::move(state));
  return raw;
}

// A null new_state keeps the current state running. Passing the current state again restarts it:
// it exits and enters, and the anger count goes down by one and up by one.
void UnitBattleStateManager::ChangeState(UnitBattleControl& unit, UnitBattleState* new_state) {
  if (new_state == nullptr) return;
  if (_current_state != nullptr) {
    UnitBattleState* old = _current_state;
    old->OnExit(unit, *this);
    if (old->State() == eUnitBattleState::CastingAngerSkill) NotifyCastingAngerSkill(-1);
    // During OnEnter no state is current; the new one is recorded only after it has been entered
    // and counted.
    _current_state = nullptr;
  }
  new_state->OnEnter(unit, *this);
  if (new_state->State() == eUnitBattleState::CastingAngerSkill) NotifyCastingAngerSkill(+1);
  _current_state = new_state;
  unit.RefreshSkillButtonShow();
}

void UnitBattleStateManager::Update(UnitBattleControl& unit, float delta_time) {
  // The pointer is read once, so a state that switches during its OnUpdate finishes that call, and
  // the new state gets its first update on the next tick.
  if (_current_state != nullptr) _current_state->OnUpdate(unit, *this, delta_time);
}

}  // namespace brevink
