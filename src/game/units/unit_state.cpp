// Queries and copying of a unit's final attributes.
#include "game/units/unit_state.hpp"

#include <algorithm>

#include "game/battle/skills/skill_data.hpp"
#include "game/items/faqi.hpp"
#include "platform/base/log.hpp"

#include "game/ui/dialogs/bag.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// Registers attributes by name, resolves equipment slots to items, sums damage and copies a state.
// Equipment is stored as bag positions, so GetEquiped goes from suit to slot to the shared
// EquipBag and depends on what that bag holds at the time of the call. Clone separates a copy from
// its source, including the skills held by reference. The damage queries only read fields that
// must have been filled beforehand.
void UnitState::Describe(Type<UnitState>& type) {
  type.Field("_hp_max", &UnitState::_hp_max)
      .Field("_mp_max", &UnitState::_mp_max)
      .Field("_qigan", &UnitState::_qigan)
      .Field("_unit_wuxing", &UnitState::_unit_wuxing)
      .Field("_jin_damage", &UnitState::_jin_damage)
      .Field("_mu_damage", &UnitState::_mu_damage)
      .Field("_shui_damage", &UnitState::_shui_damage)
      .Field("_huo_damage", &UnitState::_huo_damage)
      .Field("_tu_damage", &UnitState::_tu_damage)
      .Field("_jian_damage", &UnitState::_jian_damage)
      .Field("_qiang_damage", &UnitState::_qiang_damage)
      .Field("_chui_damage", &UnitState::_chui_damage)
      .Field("_qi_damage", &UnitState::_qi_damage)
      .Field("_jin_resist", &UnitState::_jin_resist)
      .Field("_mu_resist", &UnitState::_mu_resist)
      .Field("_shui_resist", &UnitState::_shui_resist)
      .Field("_huo_resist", &UnitState::_huo_resist)
      .Field("_tu_resist", &UnitState::_tu_resist)
      .Field("_fengli_damage_enhance", &UnitState::_fengli_damage_enhance)
      .Field("_dunji_damage_enhance", &UnitState::_dunji_damage_enhance)
      .Field("_chuanci_damage_enhance", &UnitState::_chuanci_damage_enhance)
      .Field("_wuxing_damage_enhance", &UnitState::_wuxing_damage_enhance)
      .Field("_fengli_resist", &UnitState::_fengli_resist)
      .Field("_dunji_resist", &UnitState::_dunji_resist)
      .Field("_chuanci_resist", &UnitState::_chuanci_resist)
      .Field("_wuxing_resist", &UnitState::_wuxing_resist)
      .Field("_critical_chance", &UnitState::_critical_chance)
      .Field("_critical_damage_enhance", &UnitState::_critical_damage_enhance)
      .Field("_active_heal_enhance", &UnitState::_active_heal_enhance)
      .Field("_charge_speed", &UnitState::_charge_speed)
      .Field("_heal_self_after_damage", &UnitState::_heal_self_after_damage)
      .Field("_chance_to_add_state_ranshao", &UnitState::_chance_to_add_state_ranshao)
      .Field("_chance_to_add_state_liuxue", &UnitState::_chance_to_add_state_liuxue)
      .Field("_chance_to_add_state_zhongdu", &UnitState::_chance_to_add_state_zhongdu)
      .Field("_chance_to_add_state_yunxuan", &UnitState::_chance_to_add_state_yunxuan)
      .Field("_chance_to_add_state_shiming", &UnitState::_chance_to_add_state_shiming)
      .Field("_chance_to_add_state_ruohuo", &UnitState::_chance_to_add_state_ruohuo)
      .Field("_jin_hudun_on_battle_begin", &UnitState::_jin_hudun_on_battle_begin)
      .Field("_mu_hudun_on_battle_begin", &UnitState::_mu_hudun_on_battle_begin)
      .Field("_shui_hudun_on_battle_begin", &UnitState::_shui_hudun_on_battle_begin)
      .Field("_huo_hudun_on_battle_begin", &UnitState::_huo_hudun_on_battle_begin)
      .Field("_tu_hudun_on_battle_begin", &UnitState::_tu_hudun_on_battle_begin)
      .Field("_jin_damage_enhance_to_all_teammate", &UnitState::_jin_damage_enhance_to_all_teammate)
      .Field("_mu_damage_enhance_to_all_teammate", &UnitState::_mu_damage_enhance_to_all_teammate)
      .Field("_shui_damage_enhance_to_all_teammate", &UnitState::_shui_damage_enhance_to_all_teammate)
      .Field("_huo_damage_enhance_to_all_teammate", &UnitState::_huo_damage_enhance_to_all_teammate)
      .Field("_tu_damage_enhance_to_all_teammate", &UnitState::_tu_damage_enhance_to_all_teammate);
}

// Returns a reference to the member array, so writing through it changes the equipment. A wrong
// index is logged but still yields suit 0, which means that a write with suit 2 lands in suit 0.
UnitState::EquipSlots& UnitState::_equiped_i(int32_t suit_index) {
  if (suit_index == 1) return _equiped_i1;
  if (suit_index != 0) LogError("suit_index out of range.");
  return _equiped_i0;
}

Ref<FaQi> UnitState::GetEquiped(int32_t suit_index, int32_t id) {
  // A slot id outside 0 to 5 makes at() throw. With 14 stored in slot 2 of suit 0, GetEquiped(0,
  // 2) asks the bag for item 14.
  int32_t bag_index = _equiped_i(suit_index).at(id);
  // Negative marks an empty slot, and leaving here keeps such a value from reaching the bag as an
  // index.
  if (bag_index < 0) return nullptr;
  auto bag = HotFixSingleton<EquipBag>::Instance();
  // Without a bag the slot reads as empty rather than failing.
  return bag ? bag->GetEquipItemAt(bag_index).As<FaQi>() : nullptr;
}

bool UnitState::IsImmuneToState(eStateType state_type) const {
  return std::ranges::find(_immune_states, state_type) != _immune_states.end();
}

// The copy constructor already duplicates the vectors and slot arrays, since they are held by
// value.
Ref<UnitState> UnitState::Clone() const {
  auto copy = MakeRef<UnitState>(*this);
  // The copied vector still refers to the source's SkillData objects, so without this loop both
  // states would share them. The loop variable is a reference so that the new object replaces the
  // entry in the copy. Entries must not be null.
  for (auto& skill : copy->_skills) skill = skill->Clone();
  return copy;
}

// Kinds other than the four weapons give 0, so GetTotalDamage then returns the elemental part
// alone.
int32_t UnitState::GetPreferWeaponDamage(eItemType weapon_type) const {
  switch (weapon_type) {
    case eItemType::Jian: return _jian_damage;
    case eItemType::Qiang: return _qiang_damage;
    case eItemType::Chui: return _chui_damage;
    case eItemType::Qi: return _qi_damage;
    default: return 0;
  }
}

// Adds one weapon's damage to all five elemental values. With 120 for Jian, 30 Jin, 10 Mu and the
// rest 0, Jian totals 160; damage of the other weapons is left out. The stored _total_damage is
// neither read nor updated.
int32_t UnitState::GetTotalDamage(eItemType weapon_type) const {
  return GetPreferWeaponDamage(weapon_type) + _jin_damage + _mu_damage + _shui_damage + _huo_damage + _tu_damage;
}

}  // namespace brevink
