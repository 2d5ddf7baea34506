// One damage component against a shield or a body.
#include <algorithm>

#include "game/battle/battle_links.hpp"
#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/damage/unit_reads.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/core/test_bed.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/base/number.hpp"

namespace brevink {

using namespace damage_formulas;

namespace {
// Health thresholds as fractions, compared with GetHPPercent. The comparisons are strict, so a
// target at exactly 0.8 or 0.35 gets neither of the attacker's bonuses.
constexpr float kHighHpFraction = 0.8f;
constexpr float kLowHpFraction = 0.35f;
constexpr float kHalfHpFraction = 0.5f;

/// The hit's overall enhance with its bonuses against a target of high or low health.
int32_t HitEnhance(const DamageInfo& hit, float hp) {
  int32_t enhance = hit._damage_enhance;
  if (hit._add_damage_to_enemy_hp_high_80 > 0 && hp > kHighHpFraction) enhance += hit._add_damage_to_enemy_hp_high_80;
  if (hit._add_damage_to_enemy_hp_low_35 > 0 && hp < kLowHpFraction) enhance += hit._add_damage_to_enemy_hp_low_35;
  return enhance;
}

/// The defender's reduction of the hurt, before its cap: by its health, against a boss, against state
/// damage and against a critical hit.
int32_t ReduceHurt(const DamageInfo& hit, const UnitBattleControl& defender, float hp, bool critical) {
  const UnitState& s = defender.State();
  int32_t rh = 0;
  // The two low-health reductions stack. At 0.3 health, rates of 1000 and 500 both count and give
  // 1500, while at 0.4 only the first does.
  if (s._reduce_hurt_damage_when_hp_low_50 > 0 && hp < kHalfHpFraction) rh += s._reduce_hurt_damage_when_hp_low_50;
  if (s._reduce_hurt_damage_when_hp_low_35 > 0 && hp < kLowHpFraction) rh += s._reduce_hurt_damage_when_hp_low_35;
  if (hit._attacker_is_boss) {
    rh += s._reduce_hurt_damage_from_boss;
    // The link's value is a whole percentage, so Percent brings it to the 1/10000 scale of the
    // sum: 12 becomes 1200.
    if (defender.IsPlayerSide()) rh += Percent(battle_links::ShenBaoValue(eShenBaoType::QingMingJie));
  }
  if (s._reduce_damage_by_liuxue > 0 && hit._is_liuxue_damage) rh += s._reduce_damage_by_liuxue;
  if (s._reduce_damage_by_ranshao > 0 && hit._is_ranshao_damage) rh += s._reduce_damage_by_ranshao;
  if (s._reduce_damage_by_zhongdu > 0 && hit._is_zhongdu_damage) rh += s._reduce_damage_by_zhongdu;
  // The floor of 0 keeps a negative stat from raising the damage of a critical hit.
  if (critical) rh += std::max(0, s._reduce_hurt_from_critical_damage);
  return rh;
}

/// What a component's value came to, beside its scale terms.
struct Outcome {
  bool kz;
  bool bkz;
  int32_t crit_chance;
  // The sum that the scale multiplies, after the flat reduction if there was one.
  int64_t base;
  float scale;
  int64_t value;
};

/// How the value came about, for the damage log.
Ref<DebugDamageInfo> DebugRecord(const DamageTotalArgument& args, const ScaleTerms& t, const Outcome& o) {
  const DamageInfo& hit = *args._damage_info;
  const Damage& c = *args._damage;
  auto debug = MakeRef<DebugDamageInfo>();
  debug->_attacker = hit._attacker;
  debug->_defender = hit._defender;
  debug->_damage_wuxing = c._type;
  debug->_base_damage = hit._base_damage;
  debug->_power = c._value;
  debug->_reserve_rate = args._reserve_rate;
  debug->_defender_wuxing = args._target_wuxing_type;
  // The component's own enhance goes here, while the hit-wide one, health bonuses included, goes
  // into _damage_enhance.
  debug->_enhance = t.e4;
  debug->_damage_enhance = t.e1;
  debug->_damage_enhance_jingchun = t.e2;
  debug->_damage_enhance_2 = t.e3;
  debug->_kezhi_scale = t.k;
  debug->_is_kezhi = o.kz;
  debug->_is_be_kezhi = o.bkz;
  debug->_critical_chance = o.crit_chance;
  debug->_is_critical = t.critical;
  // Filled even when the hit is not critical, in which case the factor had no part in the value.
  debug->_critical_enhance = t.cf;
  debug->_resist = t.r1;
  debug->_hudun_scale = t.h;
  // Holds the share of damage that is left, not the share removed: a reduction of 0.3 is logged as
  // 0.7.
  debug->_reduce_hurt_rate = 1 - t.rhs;
  debug->_damage_scale_factor = hit._damage_scale_factor;
  debug->_final_base = o.base;
  debug->_final_scale = o.scale;
  debug->_final_value = o.value;
  return debug;
}
}  // namespace

int64_t DamagePower::CalculateValue(int64_t power, int32_t power_fahui) {
  if (power_fahui <= 0) return 0;
  return ScaleTruncate(Direct(power_fahui), power);
}

float Damage::GetResistScaleFactor(int32_t resist) { return ResistFactor(resist); }

// Takes the element of the shield instead of the body, and the full component with no reserve
// share. The hit must have a defender. Each call makes its own critical roll, so one component can
// be critical against the shield and not against the body.
DamageTotalValue Damage::CalculateTotalValueVersusHudun(const Ref<DamageInfo>& damage_info, const Ref<Damage>& damage) {
  DamageTotalArgument args;
  args._is_versus_hudun = true;
  args._damage_info = damage_info;
  args._damage = damage;
  args._target_wuxing_type = damage_info->_defender->GetHuDunType();
  args._reserve_rate = 1;
  DamageTotalValue total = CalculateTotalValue(args);
  total._value = ApplyMakeDamageMulti(total._value, *damage_info);
  return total;
}

DamageTotalValue Damage::CalculateTotalValueVersusUnit(const Ref<DamageInfo>& damage_info, const Ref<Damage>& damage,
                                                       float reserve_rate) {
  DamageTotalArgument args;
  args._damage_info = damage_info;
  args._damage = damage;
  // The body's element is converted by number, so its values must agree with those of
  // eUnitWuXingType.
  args._target_wuxing_type = static_cast<eUnitWuXingType>(damage_info->_defender->GetBodyWuXing());
  args._reserve_rate = reserve_rate;
  DamageTotalValue total = CalculateTotalValue(args);
  // The multiplier comes after the calculation, so the debug record's _final_value still shows the
  // amount before it.
  total._value = ApplyMakeDamageMulti(total._value, *damage_info);
  return total;
}

int64_t Damage::ApplyMakeDamageMulti(int64_t total, const DamageInfo& damage_info) {
  Handle<TestBed> bench = TestBed::Instance();
  // A multiplier of 1 or less changes nothing, so it can raise damage but not lower it.
  if (!bench || bench->_make_damage_multi <= 1) return total;
  if (damage_info._defender && damage_info._defender->IsPlayerSide()) return total;
  return ScaleTruncate(bench->_make_damage_multi, total);
}

// Fills the ScaleTerms, multiplies them into one scale and applies that to the base. The order
// matters: the counter relation comes first because it changes the critical chance, and the
// critical roll comes before ReduceHurt, which needs its result. The hit, the component and the
// defender must all be set.
DamageTotalValue Damage::CalculateTotalValue(const DamageTotalArgument& args) {
  const DamageInfo& hit = *args._damage_info;
  const Damage& c = *args._damage;
  const UnitBattleControl& defender = *hit._defender;
  const UnitState& s = defender.State();
  // One reading of health serves both the attacker's bonuses and the defender's reductions, so
  // both judge the same state.
  const float h = defender.GetHPPercent();

  ScaleTerms t;
  t.e1 = Additive(HitEnhance(hit, h));
  t.e2 = Additive(hit._damage_enhance_jingchun);
  t.e3 = Additive(hit._damage_enhance_2);
  t.e4 = Additive(c._enhance);

  const GlobalWuXingXiangKeTable& xiangke = GlobalWuXingXiangKeTable::Instance();
  const bool kz = xiangke.IsKeZhi(c._type, args._target_wuxing_type);
  const bool bkz = xiangke.IsBeKeZhi(c._type, args._target_wuxing_type);
  t.k = xiangke.GetDamageFactor(c._type, args._target_wuxing_type);
  int32_t crit_chance = hit._critical_chance;
  if (kz) {
    // The bonus is added to the table's factor, not multiplied in: a factor of 1.5 with a bonus of
    // 2000 gives 1.7.
    t.k += Direct(hit._add_damage_when_kezhi);
    crit_chance += hit._add_critical_chance_when_kezhi;
  } else if (hit._kezhi_always_enabled > 0) {
    // Replaces the table's factor altogether. kz stays false here, so the extra critical chance
    // and critical damage for countering are not granted.
    t.k = AlwaysKeZhiFactor(hit._kezhi_always_enabled, hit._add_damage_when_kezhi, bkz);
  }
  t.critical = battle_links::RollChance(crit_chance);
  int32_t ce = c._gain_e;
  if (kz) ce += hit._add_critical_damage_when_kezhi;

  if (args._is_versus_hudun) {
    t.h = Additive(hit._add_damage_to_hudun);
    // The defender's shield power divides the attacker's bonus: 5000 against 2500 gives 1.5 / 1.25
    // = 1.2.
    if (s._add_hudun_power > 0) t.h = t.h / Additive(s._add_hudun_power);
    // A shield ignores the component's first resistance. The second one, set below, counts against
    // shield and body alike.
    t.r1 = 1;
  } else {
    t.h = 1;
    t.r1 = ResistFactor(c._resist);
  }

  // The cap applies to the sum, so reductions totalling 9500 count as 8000 and a fifth of the
  // damage remains. A negative sum becomes 0 in Direct and does not raise the damage.
  t.rhs = Direct(std::min(ReduceHurt(hit, defender, h, t.critical), MaxReduceHurtRate));

  t.e5 = Additive(c._enhance_second);
  t.r2 = ResistFactor(c._resist_second);
  t.ga = Additive(c._gain_a);
  t.gb = Additive(c._gain_b);
  t.gc = Additive(c._gain_c);
  t.gd = Additive(c._gain_d);
  // Capped apart from the hurt reduction and multiplied separately, so with both at their cap 0.2
  // × 0.2 = 0.04 of the damage is left.
  t.rd = Direct(std::min(MaxReduceHurtRate, c._reduce_d));
  t.cf = Additive(ce);
  t.reserve_rate = args._reserve_rate;
  t.damage_scale_factor = hit._damage_scale_factor;
  const float scale = ComponentScale(t);

  // The hit's base is added to the component's power on each call, so a hit with several
  // components counts it once for each one calculated.
  int64_t base = hit._base_damage + c._value;
  // The flat reduction works on the base before scaling, and only against a body. With 300 + 200
  // and a reduction of 600 the base stops at 0, and ComponentValue then still returns 1.
  if (!args._is_versus_hudun) base = std::max<int64_t>(base - c._reduce, 0);
  const int64_t value = ComponentValue(scale, base);

  // Both this and the returned value are filled by position. Reordering the fields of either
  // struct could swap the two bool flags without a compile error.
  const Outcome outcome{kz, bkz, crit_chance, base, scale, value};
  return DamageTotalValue{value, kz, bkz, t.critical, DebugRecord(args, t, outcome)};
}

}  // namespace brevink
