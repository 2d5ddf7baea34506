// One damage component of a hit and the computation that turns it into a number, once against the
// defender's shield and once against its body. The arithmetic is single precision in a fixed grouping,
// as the game's balance was made with it; the pure terms live in damage_formulas.hpp.
#pragma once

#include <cstdint>

#include "game/battle/damage_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class DamageInfo;
class UnitBattleControl;
struct Damage;

/// The trace of one calculation, kept by the target.
class DebugDamageInfo {
 public:
  Handle<UnitBattleControl> _attacker;
  Handle<UnitBattleControl> _defender;
  eDamageType _damage_wuxing = eDamageType::None;
  int64_t _base_damage = 0;
  int64_t _power = 0;
  float _reserve_rate = 0;
  eUnitWuXingType _defender_wuxing = eUnitWuXingType::HunYuan;
  float _enhance = 0;
  float _damage_enhance = 0;
  float _damage_enhance_jingchun = 0;
  float _damage_enhance_2 = 0;
  float _kezhi_scale = 0;
  bool _is_kezhi = false;
  bool _is_be_kezhi = false;
  int32_t _critical_chance = 0;
  bool _is_critical = false;
  float _critical_enhance = 0;
  float _resist = 0;
  float _hudun_scale = 0;
  float _reduce_hurt_rate = 0;
  float _jingjie_yazhi_scale = 1;
  float _damage_scale_factor = 0;
  int64_t _final_base = 0;
  float _final_scale = 0;
  int64_t _final_value = 0;
};

struct DamageTotalArgument {
  bool _is_versus_hudun = false;
  Ref<DamageInfo> _damage_info;
  Ref<Damage> _damage;
  eUnitWuXingType _target_wuxing_type = eUnitWuXingType::HunYuan;
  float _reserve_rate = 1;  // share of the component that reaches the body
};

struct DamageTotalValue {
  int64_t _value = 0;
  bool _is_kezhi = false;
  bool _is_be_kezhi = false;
  bool _is_critical = false;
  Ref<DebugDamageInfo> _debug_damage_info;
};

struct Damage {
  /// 80 %, the cap of each reduction group.
  static constexpr int32_t MaxReduceHurtRate = 8000;

  Ref<Damage> Clone() const { return MakeRef<Damage>(*this); }

  static DamageTotalValue CalculateTotalValueVersusHudun(const Ref<DamageInfo>& damage_info, const Ref<Damage>& damage);
  static DamageTotalValue CalculateTotalValueVersusUnit(const Ref<DamageInfo>& damage_info, const Ref<Damage>& damage,
                                                        float reserve_rate);
  /// The test bench's damage multiplier for hits on enemies.
  static int64_t ApplyMakeDamageMulti(int64_t total, const DamageInfo& damage_info);
  static float GetResistScaleFactor(int32_t resist);
  static DamageTotalValue CalculateTotalValue(const DamageTotalArgument& args);

  eDamageType _type = eDamageType::None;
  eDamageTypeSecond _type_second = eDamageTypeSecond::FengLi;
  int64_t _value = 0;  // the attacker's power for this component
  int32_t _enhance = 0;
  int32_t _resist = 0;
  int32_t _reduce = 0;
  int32_t _enhance_second = 0;
  int32_t _resist_second = 0;
  int32_t _gain_a = 0;
  int32_t _gain_b = 0;
  int32_t _gain_c = 0;
  int32_t _gain_d = 0;
  int32_t _reduce_d = 0;
  int32_t _gain_e = 0;
};

struct DamagePower {
  /// power scaled by power_fahui (1/10000); 0 when power_fahui is not positive.
  static int64_t CalculateValue(int64_t power, int32_t power_fahui);
};

}  // namespace brevink
