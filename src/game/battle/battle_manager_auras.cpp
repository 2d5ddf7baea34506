// Auras: the standing effects that units bring for their side.
#include <algorithm>

#include "game/battle/battle_manager.hpp"
#include "game/battle/unit/unit_battle_control.hpp"

namespace brevink {

// Splits auras into two kinds: the listed types pulse once per PulseInterval, while 0 marks one
// that OnAuraUpdate passes over. A new pulsing type needs an entry here and a case in PulseAura;
// with only the first it would count down and then do nothing.
float AuraData::GetIntervalByType(eAuraType type) {
  switch (type) {
    case eAuraType::AttachShui:
    case eAuraType::AddShuiHuDun:
    case eAuraType::RecoverHp:
    case eAuraType::RecoverMp: return PulseInterval;
    default: return 0;
  }
}

void BattleManager::AddAura(Ref<AuraData> aura) {
  // The source decides which side's list the aura joins, so an aura without one is dropped.
  if (!aura || !aura->_source) return;
  // For a pulsing type this is the countdown to the next pulse, so the first one comes a full
  // interval after adding.
  aura->_duration = AuraData::GetIntervalByType(aura->_type);
  const bool player = aura->_source->IsPlayerSide();
  // Worked out before the move below empties the handle; the refresh itself waits until the list
  // holds the new aura.
  const bool refresh = player && aura->_type == eAuraType::ReduceJueJiCd;
  GetAuraListByAlignment(player).push_back(std::move(aura));
  if (refresh) NotifyRefreshSkillButtonShow(_hero_list);
}

void BattleManager::TryAddAuraByValue(Handle<UnitBattleControl> unit, eAuraType type, int32_t value) {
  if (value <= 0) return;
  auto aura = MakeRef<AuraData>();
  aura->_type = type;
  aura->_value = value;
  aura->_source = std::move(unit);
  AddAura(aura);
}

// Auras of one type stack by plain addition: values of 500 and 300 give 800, and no match gives 0.
int32_t BattleManager::SumAuraValue(eAuraType aura_type, bool is_player_side) const {
  const std::vector<Ref<AuraData>>& auras = is_player_side ? _hero_auras : _enemy_auras;
  int32_t sum = 0;
  for (const Ref<AuraData>& aura : auras) {
    if (aura->_type == aura_type) sum += aura->_value;
  }
  return sum;
}

std::vector<Ref<AuraData>>& BattleManager::GetAuraListByAlignment(bool is_player_side) {
  return is_player_side ? _hero_auras : _enemy_auras;
}

void BattleManager::RemoveAuraBySource(const Handle<UnitBattleControl>& unit) {
  // Reset on each call, so the count describes the latest removal alone.
  _player_side_reduce_jueji_cd_remove_count = 0;
  std::erase_if(_hero_auras, [&unit](const Ref<AuraData>& aura) {
    if (aura->_source != unit) return false;
    if (aura->_type == eAuraType::ReduceJueJiCd) ++_player_side_reduce_jueji_cd_remove_count;
    return true;
  });
  std::erase_if(_enemy_auras, [&unit](const Ref<AuraData>& aura) { return aura->_source == unit; });
  if (_player_side_reduce_jueji_cd_remove_count > 0) NotifyRefreshSkillButtonShow(_hero_list);
}

void BattleManager::OnAuraUpdate(float delta_time) {
  OnAuraUpdate(delta_time, _hero_auras);
  OnAuraUpdate(delta_time, _enemy_auras);
}

void BattleManager::OnAuraUpdate(float delta_time, std::vector<Ref<AuraData>>& auras) {
  // A pulse only queues records, but walk a copy in case a source's removal edits the list.
  const std::vector<Ref<AuraData>> snapshot = auras;  // NOLINT(performance-unnecessary-copy-initialization)
  for (const Ref<AuraData>& aura : snapshot) {
    if (AuraData::GetIntervalByType(aura->_type) <= 0) continue;
    aura->_duration -= delta_time;
    if (aura->_duration > 0) continue;
    // Restarts from the full interval and drops the overshoot: with 0.1 left and a delta of 0.3,
    // the extra 0.2 is lost. A long frame therefore gives at most one pulse per aura.
    aura->_duration = AuraData::PulseInterval;
    PulseAura(*aura);
  }
}

void BattleManager::PulseAura(AuraData& aura) {
  if (!aura._source) return;
  const UnitState& s = aura._source->State();
  const bool side = aura._source->IsPlayerSide();
  // AttachShui goes to the opposing side, the other types to the source's own. The list is copied,
  // so a change to the unit lists cannot upset the loop.
  const UnitList targets =
      aura._type == eAuraType::AttachShui ? (side ? _enemy_list : _hero_list) : (side ? _hero_list : _enemy_list);
  for (const Handle<UnitBattleControl>& unit : targets) {
    if (!unit) continue;
    switch (aura._type) {
      case eAuraType::AttachShui:
        unit->AddDamageAction_AddState(10000, eStateType::AttachShui, 1, 0, 0, std::nullopt, std::nullopt);
        break;
      case eAuraType::AddShuiHuDun:
        // The maxima passed here and below belong to the aura's source, not to the unit receiving
        // the effect.
        unit->AddDamageAction_AddHuDun(s._mp_max, eUnitWuXingType::Shui, aura._value);
        break;
      case eAuraType::RecoverHp: unit->AddDamageAction_RecoverHp(s._hp_max, aura._value, eDamageInfoTag::Period); break;
      case eAuraType::RecoverMp: unit->AddDamageAction_RecoverMp(s._mp_max, aura._value, "eAuraType.RecoverMp"); break;
      default: break;
    }
  }
}

void BattleManager::NotifyRefreshSkillButtonShow(const UnitList& units) {
  for (const Handle<UnitBattleControl>& unit : units) {
    if (unit) unit->RefreshSkillButtonShow();
  }
}

}  // namespace brevink
