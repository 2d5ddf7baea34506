// Queries and copying of a unit's final attributes.
#include "game/units/unit_state.hpp"

#include <algorithm>

#include "game/items/faqi.hpp"
#include "platform/base/log.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

UnitState::EquipSlots& UnitState::_equiped_i(int32_t suit_index) {
  if (suit_index == 1) return _equiped_i1;
  if (suit_index != 0) LogError("suit_index out of range.");
  return _equiped_i0;
}

Ref<FaQi> UnitState::GetEquiped(int32_t suit_index, int32_t id) {
  int32_t bag_index = _equiped_i(suit_index).at(id);
  if (bag_index < 0) return nullptr;
  Unfinished("the equipment bag's tool at a position");
  return nullptr;
}

bool UnitState::IsImmuneToState(eStateType state_type) const {
  return std::ranges::find(_immune_states, state_type) != _immune_states.end();
}

Ref<UnitState> UnitState::Clone() const { return MakeRef<UnitState>(*this); }

int32_t UnitState::GetPreferWeaponDamage(eItemType weapon_type) const {
  switch (weapon_type) {
    case eItemType::Jian: return _jian_damage;
    case eItemType::Qiang: return _qiang_damage;
    case eItemType::Chui: return _chui_damage;
    case eItemType::Qi: return _qi_damage;
    default: return 0;
  }
}

int32_t UnitState::GetTotalDamage(eItemType weapon_type) const {
  return GetPreferWeaponDamage(weapon_type) + _jin_damage + _mu_damage + _shui_damage + _huo_damage + _tu_damage;
}

}  // namespace brevink
