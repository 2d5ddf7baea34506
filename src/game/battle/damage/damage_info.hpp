// The records of the battle's damage queue: one hit (DamageInfo, a list of Damage components), one heal
// (HealInfo) and the states a record tries to put on its target. Every change of HP, MP, shields and
// states in battle travels as such a record, or as a DamageAction, through BattleManager's one queue.
// Rates and chances are scaled integers, 10000 = 100 %.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/battle/damage/damage.hpp"
#include "game/battle/damage_types.hpp"
#include "game/tables/state_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class UnitBattleControl;

/// A state that a hit tries to put on its target.
struct AddStateInfo {
  eStateType _state_type = eStateType::None;
  int32_t _chance = 0;
  float _duration = 0;  // the state's first interval, seconds
  int64_t _value = 0;
  int32_t _use_time = 0;
};

class DamageInfoBase {
 public:
  virtual ~DamageInfoBase() = default;
  virtual Ref<DamageInfoBase> Clone() const = 0;

  /// Adds a state to the record, merging with an entry of the same type.
  void AddState(eStateType state_type, int32_t chance, float interval_offset, int64_t value, int32_t use_time);
  /// A damage-over-time state whose tick power is half the hit's base plus a bonus, enhanced.
  void AddStateLikeRanShao(eStateType state_type, int32_t chance, int64_t base_damage, int32_t add_base_damage,
                           int32_t damage_enhance);
  /// The first entry of that type, or null.
  Ref<AddStateInfo> FindAddStateInfo(eStateType state_type) const;
  bool ContainsTag(eDamageInfoTag tag) const;

  Handle<UnitBattleControl> _attacker;  // none for state ticks and auras
  Handle<UnitBattleControl> _defender;
  std::vector<eDamageInfoTag> _tags;
  std::string _prefix;
  Ref<std::vector<Ref<AddStateInfo>>> _add_states;  // made on first use; shared by clones
  int32_t _chance_to_remove_debuff = 0;
  int32_t _knock_back_chance = 0;
  float _knock_back_distance = 0;  // 1.2 when not positive
  Vector3 _knock_back_dir{0, 0, 0};
  int32_t _miss_chance = 0;
  std::optional<Vector3> _hit_point;
  std::optional<Vector3> _hit_dir;
  int32_t _active_heal_enhance = 0;
  bool _skip_damage_show = false;
  float _damage_scale_factor = 1;
};

class DamageInfo : public DamageInfoBase {
 public:
  /// Copies every field with its own copy of each component; the state list and trigger map stay shared.
  Ref<DamageInfoBase> Clone() const override;
  Ref<DamageInfo> CloneDamageInfo() const;

  int32_t _critical_chance = 0;
  int64_t _base_damage = 0;
  int32_t _damage_enhance = 0;
  int32_t _damage_enhance_jingchun = 0;
  int32_t _damage_enhance_2 = 0;
  std::vector<Ref<Damage>> _damage;
  eDamageType _original_damage_type = eDamageType::None;
  int32_t _add_hudun_after_damage_convert_rate = 0;
  int32_t _add_jin_hudun_after_damage_convert_rate = 0;
  int32_t _add_mu_hudun_after_damage_convert_rate = 0;
  int32_t _add_shui_hudun_after_damage_convert_rate = 0;
  int32_t _add_huo_hudun_after_damage_convert_rate = 0;
  int32_t _add_tu_hudun_after_damage_convert_rate = 0;
  Ref<std::map<eStateType, int32_t>> _trigger_state_after_damage_times;  // shared by clones
  int32_t _heal_self_after_damage = 0;
  int32_t _heal_teammate_after_damage = 0;
  int32_t _recover_hp_mp_to_teammate_after_critical = 0;
  int64_t _heal_on_damage_hit_team_mate_value = 0;
  int32_t _recover_teammate_mp_in_area = 0;
  int32_t _add_damage_to_hudun = 0;
  int32_t _add_damage_to_boss = 0;
  int32_t _attach_jin = 0, _attach_mu = 0, _attach_shui = 0, _attach_huo = 0, _attach_tu = 0;
  int32_t _add_damage_when_kezhi = 0;
  int32_t _recover_hp_on_hit = 0, _recover_mp_on_hit = 0;
  int32_t _add_jinzhan_on_hit = 0;
  int32_t _add_critical_chance_when_kezhi = 0, _add_critical_damage_when_kezhi = 0;
  int32_t _add_damage_to_enemy_hp_high_80 = 0, _add_damage_to_enemy_hp_low_35 = 0;
  int32_t _add_damage_to_liuxue_target = 0, _add_damage_to_ranshao_target = 0, _add_damage_to_zhongdu_target = 0,
          _add_damage_to_bingleng_target = 0, _add_damage_to_chaoshi_target = 0, _add_damage_to_dongjie_target = 0;
  int32_t _add_damage_to_debuff_target = 0;
  int32_t _attacker_level = 0, _defender_level = 0;
  bool _attack_always_kezhi = false;
  int32_t _kezhi_always_enabled = 0;
  int32_t _add_huixiang_after_critical_damage = 0;
  bool _attacker_is_boss = false;
  bool _is_liuxue_damage = false, _is_zhongdu_damage = false, _is_ranshao_damage = false;
};

class HealInfo : public DamageInfoBase {
 public:
  Ref<DamageInfoBase> Clone() const override;

  /// heal_percent of caster_max_hp, enhanced; single precision, truncated.
  void SetValue(int64_t caster_max_hp, int32_t heal_percent, int32_t active_heal_enhance);
  void SetValue(int64_t base_value, int32_t active_heal_enhance);
  static int64_t CalculateValue(int64_t base_value, int32_t heal_percent, int32_t active_heal_enhance);
  int64_t CalculateTotalValue();

  int64_t _value = 0;
  int64_t _total_value = 0;
  int64_t _final_power = 0;
  int32_t _recover_mp_rate = 0;
};

}  // namespace brevink
