/*
 * Gathers the states a hit or heal carries, copies records and works out heal amounts. AddState
 * looks up the type with FindAddStateInfo and either merges or appends, so the list built here has
 * one entry per type; AddStateLikeRanShao only computes the tick value and goes the same way. For
 * a heal, SetValue comes first and CalculateTotalValue then copies its result into the total.
 */
#include "game/battle/damage/damage_info.hpp"

#include <algorithm>

#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/states/state_data.hpp"

namespace brevink {

void DamageInfoBase::AddState(eStateType state_type, int32_t chance, float interval_offset, int64_t value,
                              int32_t use_time) {
  float duration = StateData::GetInterval(state_type) + interval_offset;
  if (duration <= 0) duration = 0;
  // The entry found is the one in the list, so merging changes it for every record that shares the
  // list.
  if (Ref<AddStateInfo> cur = FindAddStateInfo(state_type)) {
    // Chances add up without a cap: 3000 and 4000 make 7000.
    cur->_chance += chance;
    const eStateDurationUpdateMode mode = StateData::GetStateDurationUpdateMode(state_type);
    // In any other mode the first duration stays, whatever later calls pass.
    if ((mode == eStateDurationUpdateMode::OverrideIfShorter && duration < cur->_duration) ||
        (mode == eStateDurationUpdateMode::OverrideIfLonger && duration > cur->_duration)) {
      cur->_duration = duration;
    }
    // Value and use count take their maximum separately, so a merged entry can mix the value of
    // one call with the count of another.
    cur->_value = std::max(cur->_value, value);
    cur->_use_time = std::max(cur->_use_time, use_time);
    return;
  }
  // A clone made before this point has no list and later creates its own; one made afterwards sees
  // states added to either record.
  if (!_add_states) _add_states = MakeRef<std::vector<Ref<AddStateInfo>>>();
  _add_states->push_back(MakeRef<AddStateInfo>(AddStateInfo{state_type, chance, duration, value, use_time}));
}

void DamageInfoBase::AddStateLikeRanShao(eStateType state_type, int32_t chance, int64_t base_damage,
                                         int32_t add_base_damage, int32_t damage_enhance) {
  const int64_t value = damage_formulas::RanShaoTickValue(base_damage, add_base_damage, damage_enhance);
  AddState(state_type, chance, 0, value, StateData::GetDefaultUseTimes(state_type));
}

Ref<AddStateInfo> DamageInfoBase::FindAddStateInfo(eStateType state_type) const {
  if (!_add_states) return nullptr;
  for (const Ref<AddStateInfo>& info : *_add_states) {
    if (info->_state_type == state_type) return info;
  }
  return nullptr;
}

bool DamageInfoBase::ContainsTag(eDamageInfoTag tag) const {
  return std::find(_tags.begin(), _tags.end(), tag) != _tags.end();
}

Ref<DamageInfoBase> DamageInfo::Clone() const { return CloneDamageInfo(); }

Ref<DamageInfo> DamageInfo::CloneDamageInfo() const {
  auto copy = MakeRef<DamageInfo>(*this);
  // The copied vector still points to the source's components, so each is replaced by its own
  // copy. Entries must not be null.
  for (Ref<Damage>& damage : copy->_damage) damage = damage->Clone();
  return copy;
}

Ref<DamageInfoBase> HealInfo::Clone() const { return MakeRef<HealInfo>(*this); }

void HealInfo::SetValue(int64_t caster_max_hp, int32_t heal_percent, int32_t active_heal_enhance) {
  _value = CalculateValue(caster_max_hp, heal_percent, active_heal_enhance);
}

void HealInfo::SetValue(int64_t base_value, int32_t active_heal_enhance) {
  _value = damage_formulas::HealValue(base_value, active_heal_enhance);
}

int64_t HealInfo::CalculateValue(int64_t base_value, int32_t heal_percent, int32_t active_heal_enhance) {
  return damage_formulas::HealValue(base_value, heal_percent, active_heal_enhance);
}

int64_t HealInfo::CalculateTotalValue() {
  // A later SetValue does not reach the total until this runs again.
  _total_value = _value;
  return _total_value;
}

}  // namespace brevink
