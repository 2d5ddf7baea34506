// UnitState: the final attributes of one unit, as the attribute computation derives them, with its
// loaded skills, cast orders and equipment slots. A battle works on a Clone, so its changes to HP, MP
// and the per-bar HP list never reach the unit's own state. Percentages are scaled by 10000.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/items/item_types.hpp"
#include "game/tables/state_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

// Holds the computed attributes of one unit as plain fields that start at neutral defaults and are
// filled from outside. The methods read these fields, except that _equiped_i gives writable access
// to a suit's slots and Clone builds a separate copy. Describe exposes part of the fields by name,
// so a new field stays unreachable by name until it is registered there. Nearly everything is held
// by value and follows a copy by itself; the skills are references and need the extra step in
// Clone.
class FaQi;
struct SkillData;

struct UnitState {
  // Both slot arrays below list six initial values of -1. Raising this count alone would start the
  // added slots at 0, which GetEquiped takes for bag position 0, not for an empty slot.
  static constexpr int32_t SlotCount = 6;
  using EquipSlots = std::array<int32_t, SlotCount>;

  /// The attributes that the hot-update side reads and writes by name.
  static void Describe(Type<UnitState>& type);

  /// The slot array of a suit; an index other than 0 or 1 logs and gives suit 0's.
  EquipSlots& _equiped_i(int32_t suit_index);
  /// The magic tool at slot `id` of a suit, null for an empty slot.
  Ref<FaQi> GetEquiped(int32_t suit_index, int32_t id);
  // Scans the whole list, so an entry present twice does no harm; an empty list means no immunity.
  bool IsImmuneToState(eStateType state_type) const;
  /// A member-wise copy with its own per-bar HP list; skills, cast orders, slots and immunities are
  /// deep-copied too, so that a battle's copy cannot change the unit's own lists.
  Ref<UnitState> Clone() const;
  // The damage stored for that weapon kind, 0 for a kind that is not one of the four weapons.
  int32_t GetPreferWeaponDamage(eItemType weapon_type) const;
  int32_t GetTotalDamage(eItemType weapon_type) const;

  // HP and MP are 64-bit while the damage values are 32-bit, so widen before multiplying the two
  // kinds in 32-bit variables.
  int64_t _hp = 0, _hp_max = 0;
  // These start at 0, whereas the fields of the same names in UnitData start at 1. A state fresh
  // from UnitData::Parse therefore has no HP bars until it is filled.
  int32_t _hp_level_total = 0;
  float _hp_level_factor = 0.0f;
  std::vector<int64_t> _hp_level_values;
  int64_t _mp = 0, _mp_max = 0;
  // The one list of references here. A further reference member would be shared between a state
  // and its clone unless Clone copies it as well.
  std::vector<Ref<SkillData>> _skills;
  std::vector<int32_t> _skill_cast_sequence, _jueji_cast_sequence;
  // Positions in the equipment bag, with -1 for an empty slot, not item ids. If the bag's order
  // changes, these numbers must be updated or the slots point at other items.
  EquipSlots _equiped_i0{-1, -1, -1, -1, -1, -1};
  EquipSlots _equiped_i1{-1, -1, -1, -1, -1, -1};
  int32_t _shenfa = 0, _tipo = 0, _shenshi = 0, _qigan = 0;
  int32_t _attack_speed = 0;
  int32_t _base_damage = 0;
  int32_t _damage_enhance = 0;
  // Not part of GetTotalDamage, which adds a single weapon value and the five elements.
  int32_t _physic_damage = 0;
  // GetTotalDamage sums the five plain values; the _fahui ones do not enter it.
  int32_t _jin_damage = 0, _jin_damage_fahui = 0, _mu_damage = 0, _mu_damage_fahui = 0, _shui_damage = 0,
          _shui_damage_fahui = 0, _huo_damage = 0, _huo_damage_fahui = 0, _tu_damage = 0, _tu_damage_fahui = 0;
  int32_t _all_wuxing_damage_fahui = 0;
  // GetPreferWeaponDamage picks one of the four plain values by weapon kind, so a new weapon needs
  // a field here and a case there.
  int32_t _jian_damage = 0, _jian_damage_fahui = 0, _qiang_damage = 0, _qiang_damage_fahui = 0, _chui_damage = 0,
          _chui_damage_fahui = 0, _qi_damage = 0, _qi_damage_fahui = 0;
  int32_t _physic_damage_enhance = 0;
  int32_t _jin_damage_enhance = 0, _mu_damage_enhance = 0, _shui_damage_enhance = 0, _huo_damage_enhance = 0,
          _tu_damage_enhance = 0;
  int32_t _physic_resist = 0;
  // Registered in Describe for all five elements, unlike _physic_resist above.
  int32_t _jin_resist = 0, _mu_resist = 0, _shui_resist = 0, _huo_resist = 0, _tu_resist = 0;
  int32_t _fengli_damage_enhance = 0, _dunji_damage_enhance = 0, _chuanci_damage_enhance = 0,
          _wuxing_damage_enhance = 0;
  int32_t _fengli_resist = 0, _dunji_resist = 0, _chuanci_resist = 0, _wuxing_resist = 0;
  // On the 10000 scale a chance of 2500 means 25 percent. The first six, up to _ruohuo, are
  // registered in Describe; the other seven are not.
  int32_t _chance_to_add_state_ranshao = 0, _chance_to_add_state_liuxue = 0, _chance_to_add_state_zhongdu = 0,
          _chance_to_add_state_yunxuan = 0, _chance_to_add_state_shiming = 0, _chance_to_add_state_ruohuo = 0,
          _chance_to_add_state_jinzu = 0, _chance_to_add_state_zhendang = 0, _chance_to_add_state_ruoliao = 0,
          _chance_to_add_state_bingleng = 0, _chance_to_add_state_chihuan = 0, _chance_to_add_state_chaoshi = 0,
          _chance_to_add_state_dongjie = 0;
  int32_t _heal_self_after_damage = 0, _add_hp_after_attack = 0, _add_mp_after_attack = 0;
  // Describe registers the five elemental values but not the general one in front.
  int32_t _hudun_on_battle_begin = 0, _jin_hudun_on_battle_begin = 0, _mu_hudun_on_battle_begin = 0,
          _shui_hudun_on_battle_begin = 0, _huo_hudun_on_battle_begin = 0, _tu_hudun_on_battle_begin = 0;
  int32_t _critical_chance = 0, _critical_damage_enhance = 0;
  int32_t _add_critical_damage_when_have_hudun = 0;
  int32_t _active_heal_enhance = 0, _charge_speed = 0;
  bool _immune_to_knock_back = false;
  int32_t _resist_to_knock_back = 0, _chance_to_knock_back_target = 0;
  // Read by IsImmuneToState. Held by value, so immunities gained by a clone in battle stay with
  // the clone.
  std::vector<eStateType> _immune_states;
  // These sit on the unit that grants the bonus; nothing in this type passes them on to teammates,
  // so the reader of the fields has to do that.
  int32_t _jin_damage_enhance_to_all_teammate = 0, _mu_damage_enhance_to_all_teammate = 0,
          _shui_damage_enhance_to_all_teammate = 0, _huo_damage_enhance_to_all_teammate = 0,
          _tu_damage_enhance_to_all_teammate = 0;
  int32_t _jin_damage_reduce = 0, _mu_damage_reduce = 0, _shui_damage_reduce = 0, _huo_damage_reduce = 0,
          _tu_damage_reduce = 0;
  int32_t _hp_recover = 0, _mp_recover = 0;
  int32_t _mp_recover_enhance = 0, _hp_recover_enhance = 0;
  bool _shenshi_overburden = false;
  // Registered in Describe, while _body_wuxing below is not.
  int32_t _unit_wuxing = 0;
  int32_t _body_wuxing = 0;
  int32_t _dodge_chance = 0;
  int32_t _add_dodge_chance_when_have_state_lingyan = 0;
  int32_t _add_damage_to_hudun = 0;
  int32_t _add_hudun_power = 0, _add_damage_when_have_hudun = 0;
  int32_t _attach_jin = 0, _attach_mu = 0, _attach_shui = 0, _attach_huo = 0, _attach_tu = 0;
  int32_t _add_damage_when_kezhi = 0;
  int32_t _add_feixing_speed = 0, _add_feixing_energy = 0;
  int32_t _jianzhan_jingtong = 0, _feijian_jingtong = 0, _qiangci_jingtong = 0, _feiqiang_jingtong = 0,
          _chuiji_jingtong = 0, _feichui_jingtong = 0, _lingqizhan_jingtong = 0, _lingqidan_jingtong = 0;
  int32_t _add_damage_to_boss = 0;
  int32_t _jingchun_lv = 0;
  int32_t _add_critical_chance_when_kezhi = 0, _add_critical_damage_when_kezhi = 0;
  int32_t _add_damage_by_hp_cut = 0, _add_damage_to_enemy_hp_high_80 = 0, _add_damage_to_enemy_hp_low_35 = 0;
  int32_t _reduce_cd_after_kill = 0;
  int32_t _reduce_hurt_damage_when_hp_low_50 = 0, _reduce_hurt_damage_when_hp_low_35 = 0;
  int32_t _recover_hp_after_kill_enemy = 0, _recover_mp_after_kill_enemy = 0;
  int32_t _full_mp_on_battle_begin = 0;
  int32_t _mp_recover_enhance_when_hp_low_50 = 0, _mp_recover_enhance_when_mp_low_50 = 0;
  int32_t _reduce_hurt_damage_from_boss = 0;
  int32_t _recover_mp_on_get_hit = 0, _recover_mp_on_mp_low = 0;
  // A stored number, separate from GetTotalDamage: changing a damage field does not refresh it.
  int32_t _total_damage = 0;
  int32_t _reduce_damage_by_liuxue = 0, _reduce_damage_by_zhongdu = 0, _reduce_damage_by_ranshao = 0;
  int32_t _adjust_pugong_lingli_guanzhu = 0, _adjust_jueji_lingli_guanzhu = 0;
  int32_t _add_jin_hudun_after_damage = 0;
  int32_t _add_base_damage_per_jin_hudun = 0, _add_base_damage_per_mu_hudun = 0, _add_base_damage_per_shui_hudun = 0,
          _add_base_damage_per_huo_hudun = 0, _add_base_damage_per_tu_hudun = 0, _add_base_damage_per_lost_hp = 0;
  int32_t _periodic_tu_hudun = 0, _periodic_tu_hudun_from_cur_hp = 0, _tu_hudun_from_hp = 0;
  int32_t _add_damage_to_liuxue_target = 0, _add_damage_to_ranshao_target = 0;
  int32_t _add_damage_to_ranshao = 0, _add_base_damage_to_ranshao = 0;
  int32_t _add_damage_to_zhongdu_target = 0, _add_damage_to_bingleng_target = 0, _add_damage_to_chaoshi_target = 0,
          _add_damage_to_dongjie_target = 0, _add_damage_to_debuff_target = 0;
  int32_t _revive_hp_when_zero = 0;
  int32_t _add_lingli_guanzhu_power = 0;
  int32_t _faster_cast_pugong = 0, _reduce_jueji_cd = 0;
  int32_t _attack_always_kezhi = 0;
  // Separate from UnitData::_level. Parse does not copy the level over, so a new state has 0 here.
  int32_t _level = 0;
  int32_t _attach_shui_to_all_enemy = 0;
  int32_t _heal_enhance_to_all_teammate = 0, _mp_recover_enhance_to_all_teammate = 0;
  int32_t _tu_hudun_only = 0;
  // As with the elemental bonuses for teammates above, these are only stored here and take effect
  // through whoever reads them.
  int32_t _reduce_jueji_cd_to_all_teammate = 0, _recover_hp_mp_to_all_teammate_after_critical_damage = 0,
          _add_shui_hudun_to_all_teammate = 0, _recover_hp_to_all_teammate = 0, _recover_mp_to_all_teammate = 0,
          _add_kezhi_damage_to_all_teammate = 0, _kezhi_always_enabled_to_all_teammate = 0;
  int32_t _da_dao_zao_hua_revive = 0, _no_jueji_cd_on_battle_begin = 0, _add_huixiang_after_critical_damage = 0;
  int32_t _recover_mp_after_lost_hp = 0, _recover_hp_after_lost_mp = 0, _reduce_hurt_from_critical_damage = 0;
  int32_t _add_state_shiming_to_attacker_on_get_hit = 0, _trigger_state_hp_recover_on_get_hit = 0,
          _add_state_bingleng_to_attacker_on_get_hit = 0, _get_state_fentian_on_battle_begin = 0;
  int32_t _add_tu_hudun_on_charge_hp_overflow = 0, _pugong_chance_to_have_no_lingli_guanzhu_cost = 0,
          _recover_mp_after_critical_damage = 0, _add_tu_hudun_after_lost_mp = 0, _add_jinzhan_on_hit = 0,
          _lingli_hudun = 0;
  // Kept as a float, like _hp_level_factor, while the other numeric attributes are integers.
  float _jiqi_interval_override = 0.0f;
  // Not registered in Describe, but copied by Clone like every other value member.
  int32_t _buxi_zhiyan = 0, _buxi_zhiyan_max_use_times_override = 0, _trigger_state_ranshao_on_hit = 0,
          _chi_yan_zhi_xin = 0;
};

}  // namespace brevink
