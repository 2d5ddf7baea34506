// Queries and copying of a unit's final attributes.
#include "game/units/unit_state.hpp"

#include <algorithm>

#include "game/battle/skills/skill_data.hpp"
#include "game/items/faqi.hpp"
#include "platform/base/log.hpp"

// The dialog contract declares some records as classes that are structs here.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "game/ui/dialogs/bag.hpp"
#pragma clang diagnostic pop

namespace brevink {

UnitState::EquipSlots& UnitState::_equiped_i(int32_t suit_index) {
  if (suit_index == 1) return _equiped_i1;
  if (suit_index != 0) LogError("suit_index out of range.");
  return _equiped_i0;
}

Ref<FaQi> UnitState::GetEquiped(int32_t suit_index, int32_t id) {
  int32_t bag_index = _equiped_i(suit_index).at(id);
  if (bag_index < 0) return nullptr;
  auto bag = HotFixSingleton<EquipBag>::Instance();
  return bag ? bag->GetEquipItemAt(bag_index).As<FaQi>() : nullptr;
}

bool UnitState::IsImmuneToState(eStateType state_type) const {
  return std::ranges::find(_immune_states, state_type) != _immune_states.end();
}

Ref<UnitState> UnitState::Clone() const {
  auto copy = MakeRef<UnitState>(*this);
  for (auto& skill : copy->_skills) skill = skill->Clone();
  return copy;
}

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
