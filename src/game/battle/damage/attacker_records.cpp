// The attacker's hit or heal record for one main action of a cast, filled from its attributes, its
// skill's upgrades, its states, its side's auras, the battle map states and the player's treasures.
#include <algorithm>
#include <array>
#include <climits>

#include "game/battle/battle_links.hpp"
#include "game/battle/battle_manager.hpp"
#include "game/battle/damage/damage.hpp"
#include "game/battle/damage/damage_formulas.hpp"
#include "game/battle/damage/damage_info.hpp"
#include "game/battle/damage/unit_reads.hpp"
#include "game/battle/skills/skill_data.hpp"
#include "game/battle/skills/time_line.hpp"
#include "game/battle/states/state_data.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "platform/base/enum.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"

namespace brevink {

using namespace damage_formulas;
using unit_reads::StateUseTime;
using unit_reads::StateValue;

namespace {

// Added once per level of _jingchun_lv by AttackerRecord, so level 3 gives 3 * 500 = 1500 in
// _damage_enhance_jingchun, a field kept apart from _damage_enhance.
constexpr int32_t kJingChunEnhancePerLevel = 500;
constexpr int32_t kAttachHuoEnhanceLoss = 300;
constexpr int32_t kShiMingMissChance = 5000;
// Upper limit of what HuDunBaseDamage returns, whatever the shield's size or the attribute behind
// it.
constexpr int64_t kMaxHuDunBaseDamage = 20000;
// The fixed value of the HuoVulnerable state in AddCarriedStates; the attacker's attribute there
// sets only the chance of adding it.
constexpr int32_t kHuoVulnerableValue = 30;

/// What each element adds to a hit: its attribute, aura, treasure, state and map state.
struct ElementTerms {
  eDamageType type;
  // A pointer to member, so that MainDamage can read the matching attribute of whichever UnitState
  // it holds as s.*e.enhance.
  int32_t UnitState::* enhance;
  eAuraType aura;
  eShenBaoType shenbao;
  eStateType enhance_state;
  eBattleMapStateType map_state;
};
// MainDamage finds a row by its type, so the order of the rows carries no meaning, but each type
// may stand here only once or its terms would be added twice to _gain_d.
constexpr std::array<ElementTerms, 5> kElements{{
    {eDamageType::Jin, &UnitState::_jin_damage_enhance, eAuraType::JinDamageEnhance, eShenBaoType::XuanJinPing,
     eStateType::JinDamageEnhance, eBattleMapStateType::AddJinDamage},
    {eDamageType::Mu, &UnitState::_mu_damage_enhance, eAuraType::MuDamageEnhance, eShenBaoType::CuiWeiPing,
     eStateType::MuDamageEnhance, eBattleMapStateType::AddMuDamage},
    {eDamageType::Shui, &UnitState::_shui_damage_enhance, eAuraType::ShuiDamageEnhance, eShenBaoType::DiaoHaiPing,
     eStateType::ShuiDamageEnhance, eBattleMapStateType::AddShuiDamage},
    {eDamageType::Huo, &UnitState::_huo_damage_enhance, eAuraType::HuoDamageEnhance, eShenBaoType::RanHunPing,
     eStateType::HuoDamageEnhance, eBattleMapStateType::AddHuoDamage},
    {eDamageType::Tu, &UnitState::_tu_damage_enhance, eAuraType::TuDamageEnhance, eShenBaoType::YanLongPing,
     eStateType::TuDamageEnhance, eBattleMapStateType::AddTuDamage},
}};

// One attribute that feeds the power of a cast, with the two rates that CalculateFinalPower adds
// together before applying them: the unit's own and the skill's.
struct PowerTerm {
  int32_t UnitState::* power;
  int32_t UnitState::* fahui;
  eGongFaAttr skill_fahui;
};
// CalculateFinalPower runs through every row, so the array size must equal the number of rows. A
// larger size would leave a row of null member pointers, which the loop would then read through.
constexpr std::array<PowerTerm, 9> kPowerTerms{{
    {&UnitState::_jin_damage, &UnitState::_jin_damage_fahui, eGongFaAttr::GongFa_JinDamageFaHui},
    {&UnitState::_mu_damage, &UnitState::_mu_damage_fahui, eGongFaAttr::GongFa_MuDamageFaHui},
    {&UnitState::_shui_damage, &UnitState::_shui_damage_fahui, eGongFaAttr::GongFa_ShuiDamageFaHui},
    {&UnitState::_huo_damage, &UnitState::_huo_damage_fahui, eGongFaAttr::GongFa_HuoDamageFaHui},
    {&UnitState::_tu_damage, &UnitState::_tu_damage_fahui, eGongFaAttr::GongFa_TuDamageFaHui},
    {&UnitState::_jian_damage, &UnitState::_jian_damage_fahui, eGongFaAttr::GongFa_JianDamageFaHui},
    {&UnitState::_qiang_damage, &UnitState::_qiang_damage_fahui, eGongFaAttr::GongFa_QiangDamageFaHui},
    {&UnitState::_chui_damage, &UnitState::_chui_damage_fahui, eGongFaAttr::GongFa_ChuiDamageFaHui},
    {&UnitState::_qi_damage, &UnitState::_qi_damage_fahui, eGongFaAttr::GongFa_QiDamageFaHui},
}};

// Auras are summed for a whole side; the unit serves only to tell which side that is.
int32_t UnitAuraSum(const BattleManager& manager, eAuraType type, const UnitBattleControl& unit) {
  return manager.SumAuraValue(type, unit.IsPlayerSide());
}

// Treasures count for the player's side alone. An enemy gets 0, so callers can add the result
// without asking for the side themselves.
int32_t PlayerShenBao(const UnitBattleControl& unit, eShenBaoType type) {
  return unit.IsPlayerSide() ? battle_links::ShenBaoValue(type) : 0;
}

/// The base damage that a shield of the caster's own element adds.
int64_t HuDunBaseDamage(const UnitBattleControl& unit, const UnitState& s) {
  if (unit.GetHuDunValue() <= 0) return 0;
  int32_t per = 0;
  // The attribute is picked by the element of the shield that is up now; the unit's body element
  // is not consulted. A shield of any other type adds nothing.
  switch (unit.GetHuDunType()) {
    case eUnitWuXingType::Jin: per = s._add_base_damage_per_jin_hudun; break;
    case eUnitWuXingType::Mu: per = s._add_base_damage_per_mu_hudun; break;
    case eUnitWuXingType::Shui: per = s._add_base_damage_per_shui_hudun; break;
    case eUnitWuXingType::Huo: per = s._add_base_damage_per_huo_hudun; break;
    case eUnitWuXingType::Tu: per = s._add_base_damage_per_tu_hudun; break;
    default: return 0;
  }
  if (per <= 0) return 0;
  // With a value of 50 per 100 points, a shield of 30000 adds 300 * 50 = 15000, while one of 50000
  // would give 25000 and is held at 20000.
  return std::min<int64_t>(per * (unit.GetHuDunValue() / 100), kMaxHuDunBaseDamage);
}

// Puts on the record the states that the hit may bring to its target. Most chances are the sum of
// the skill's upgrades and the unit's attributes, and a sum of 0 or less adds no state. It reads
// info._base_damage, so AttackerRecord must have filled the record first.
void AddCarriedStates(DamageInfo& info, const UnitBattleControl& u, const UnitState& s, const TotalUpgradeInfo& g) {
  // For states that need nothing but a chance: their value stays 0 and their use times come from
  // StateData's default for the type.
  auto add_plain = [&info](eStateType type, int32_t chance) {
    if (chance > 0) info.AddState(type, chance, 0, 0, StateData::GetDefaultUseTimes(type));
  };
  // LiuXue, ZhongDu and RanShao carry a strength of their own, the base damage plus the attacker's
  // jin, mu or huo damage, so they go through AddStateLikeRanShao instead of add_plain.
  if (int32_t c = g._chance_to_add_state_liuxue + s._chance_to_add_state_liuxue; c > 0) {
    info.AddStateLikeRanShao(eStateType::LiuXue, c, info._base_damage + s._jin_damage, 0, 0);
  }
  if (int32_t c = g._chance_to_add_state_zhongdu + s._chance_to_add_state_zhongdu; c > 0) {
    info.AddStateLikeRanShao(eStateType::ZhongDu, c, info._base_damage + s._mu_damage, 0, 0);
  }
  if (int32_t c = g._chance_to_add_state_ranshao + s._chance_to_add_state_ranshao; c > 0) {
    int32_t enhance = s._add_damage_to_ranshao;
    const int32_t lingyan = StateUseTime(u, eStateType::LingYan);
    // LingYan on the attacker raises the enhancement by its use times: with _add_damage_to_ranshao
    // 200, _chi_yan_zhi_xin 50 and 3 use times it becomes 200 + 50 * 3 = 350.
    if (s._chi_yan_zhi_xin > 0 && lingyan > 0) enhance += s._chi_yan_zhi_xin * lingyan;
    info.AddStateLikeRanShao(eStateType::RanShao, c, info._base_damage + s._huo_damage, s._add_base_damage_to_ranshao,
                             enhance);
  }
  add_plain(eStateType::ShiMing, g._chance_to_add_state_shiming + s._chance_to_add_state_shiming);
  add_plain(eStateType::JinZu, g._chance_to_add_state_jinzu + s._chance_to_add_state_jinzu);
  add_plain(eStateType::ZhenDang, g._chance_to_add_state_zhendang + s._chance_to_add_state_zhendang);
  add_plain(eStateType::RuoLiao, g._chance_to_add_state_ruoliao + s._chance_to_add_state_ruoliao);
  add_plain(eStateType::BingLeng, g._chance_to_add_state_bingleng + s._chance_to_add_state_bingleng);
  add_plain(eStateType::YunXuan, g._chance_to_add_state_yunxuan + s._chance_to_add_state_yunxuan);
  // ChiHuan, HuoVulnerable and ChaoShi take their chance from the unit's attributes alone, whereas
  // JinChen and RongHui below take it from the skill's upgrades alone.
  add_plain(eStateType::ChiHuan, s._chance_to_add_state_chihuan);
  if (s._chance_to_add_state_ruohuo > 0) {
    info.AddState(eStateType::HuoVulnerable, s._chance_to_add_state_ruohuo, 0, kHuoVulnerableValue,
                  StateData::GetDefaultUseTimes(eStateType::HuoVulnerable));
  }
  add_plain(eStateType::ChaoShi, s._chance_to_add_state_chaoshi);
  add_plain(eStateType::JinChen, g._chance_to_add_state_jinchen);
  add_plain(eStateType::DongJie, g._chance_to_add_state_dongjie + s._chance_to_add_state_dongjie);
  add_plain(eStateType::RongHui, g._chance_to_add_state_ronghui);
}

/// A hit record with what the attacker's attributes, its player's treasures and its side's auras add.
Ref<DamageInfo> AttackerRecord(const BattleManager& battle, const UnitBattleControl& u) {
  const UnitState& s = u.State();
  auto ref = MakeRef<DamageInfo>();
  DamageInfo& info = *ref;
  info._attacker_level = s._level;
  info._tags = {eDamageInfoTag::Direct};
  info._base_damage = s._base_damage;
  info._damage_enhance = s._damage_enhance;
  info._damage_enhance_jingchun = s._jingchun_lv * kJingChunEnhancePerLevel;
  // FenTian's value counts here for a hit of any element; MainDamage adds the same value once more
  // to _gain_a when the hit is Huo.
  info._critical_chance = s._critical_chance + StateValue(u, eStateType::FenTian);
  info._active_heal_enhance = s._active_heal_enhance;
  info._heal_self_after_damage = s._heal_self_after_damage;
  info._add_damage_to_hudun = s._add_damage_to_hudun;
  info._add_damage_to_boss = s._add_damage_to_boss;
  if (int32_t v = PlayerShenBao(u, eShenBaoType::WanMoTu); v > 0) info._add_damage_to_boss += Percent(v);
  info._add_damage_when_kezhi = s._add_damage_when_kezhi + UnitAuraSum(battle, eAuraType::AddKeZhiDamage, u);
  // The treasure assigns the field and the aura on the next statement adds to it. In the reverse
  // order the assignment would wipe out the aura's part.
  if (int32_t v = PlayerShenBao(u, eShenBaoType::JinYangQi); v > 0) info._kezhi_always_enabled = Percent(v);
  info._kezhi_always_enabled += UnitAuraSum(battle, eAuraType::KeZhiAlwaysEnabled, u);
  info._attach_jin = s._attach_jin;
  info._attach_mu = s._attach_mu;
  info._attach_shui = s._attach_shui;
  info._attach_huo = s._attach_huo;
  info._attach_tu = s._attach_tu;
  info._add_critical_chance_when_kezhi = s._add_critical_chance_when_kezhi;
  info._add_critical_damage_when_kezhi = s._add_critical_damage_when_kezhi;
  info._add_damage_to_enemy_hp_high_80 = s._add_damage_to_enemy_hp_high_80;
  info._add_damage_to_enemy_hp_low_35 = s._add_damage_to_enemy_hp_low_35;
  info._add_damage_to_liuxue_target = s._add_damage_to_liuxue_target;
  info._add_damage_to_ranshao_target = s._add_damage_to_ranshao_target;
  info._add_damage_to_zhongdu_target = s._add_damage_to_zhongdu_target;
  info._add_damage_to_bingleng_target = s._add_damage_to_bingleng_target;
  info._add_damage_to_chaoshi_target = s._add_damage_to_chaoshi_target;
  info._add_damage_to_dongjie_target = s._add_damage_to_dongjie_target;
  info._add_damage_to_debuff_target = s._add_damage_to_debuff_target;
  info._add_huixiang_after_critical_damage = s._add_huixiang_after_critical_damage;
  info._add_jinzhan_on_hit = s._add_jinzhan_on_hit;
  info._recover_hp_mp_to_teammate_after_critical = s._recover_hp_mp_to_all_teammate_after_critical_damage;
  info._attacker_is_boss = u.IsBoss();
  if (s._add_damage_by_hp_cut > 0) {
    // The share of health lost, held within 0 and 1 so that health above the maximum or below zero
    // cannot turn the bonus negative or beyond its full size. At 75% health and an attribute of
    // 2000, the gain is 0.25 * 2000 = 500.
    const float lost = std::clamp(1.0f - u.GetHPPercent(), 0.0f, 1.0f);
    info._damage_enhance += FloatToInt(lost * static_cast<float>(s._add_damage_by_hp_cut));
  }
  if (s._add_damage_when_have_hudun > 0 && u.GetHuDunValue() > 0) info._damage_enhance += s._add_damage_when_have_hudun;
  // A cost to the attacker that grows with the use times of its own AttachHuo state: 2 of them
  // take 600 off the enhancement.
  info._damage_enhance -= kAttachHuoEnhanceLoss * StateUseTime(u, eStateType::AttachHuo);
  return ref;
}

/// The hit's one damage of the skill's element: its power and the gains of states, auras, treasures and map
/// states; marks the record when the attacker always overcomes its target.
Ref<Damage> MainDamage(const BattleManager& battle, DamageInfo& info, const UnitBattleControl& u, const SkillData& k,
                       int64_t power) {
  const UnitState& s = u.State();
  const bool player = u.IsPlayerSide();
  auto damage = MakeRef<Damage>();
  // The real element cannot be known before there is a defender, so the damage gets a marker type
  // and the skill's type is kept in _original_damage_type for CalculateAlwaysKeZhiTarget. No row
  // of kElements has the marker type, so the element terms below do not apply to such a hit.
  if (s._attack_always_kezhi > 0) {
    damage->_type = eDamageType::AlwaysKeZhiTarget;
    info._attack_always_kezhi = true;
    info._original_damage_type = k._damage_type;
  } else {
    damage->_type = k._damage_type;
  }
  damage->_type_second = k._damage_type_second;
  damage->_value = power;
  // The map state for all elements goes in whatever the damage type is; the map state of the hit's
  // own element is added to the same gain in the loop below.
  damage->_gain_d += battle_links::MapStateSum(eBattleMapStateType::AddAllWuXingDamage, player);
  // Damage without an element uses the physical attribute and state in place of the element's, and
  // gets no aura or treasure term.
  if (damage->_type == eDamageType::None) {
    damage->_enhance = s._physic_damage_enhance;
    damage->_gain_a = StateValue(u, eStateType::PhysicDamageEnhance);
  } else {
    for (const ElementTerms& e : kElements) {
      if (e.type != damage->_type) continue;
      damage->_enhance = s.*e.enhance + UnitAuraSum(battle, e.aura, u) + Percent(PlayerShenBao(u, e.shenbao));
      damage->_gain_a = StateValue(u, e.enhance_state);
      if (e.type == eDamageType::Huo) damage->_gain_a += StateValue(u, eStateType::FenTian);
      damage->_gain_d += battle_links::MapStateSum(e.map_state, player);
    }
  }
  // The state is found by offset from FengLiDamageEnhance, so the enhancement states must follow
  // one another in the same order as the values of the second damage type. Inserting or moving one
  // of them would silently read another state.
  damage->_gain_b = StateValue(u, static_cast<eStateType>(static_cast<int32_t>(eStateType::FengLiDamageEnhance) +
                                                          static_cast<int32_t>(damage->_type_second)));
  damage->_gain_c = StateValue(u, eStateType::JiLi);
  damage->_gain_e = s._critical_damage_enhance;
  if (s._add_critical_damage_when_have_hudun > 0) {
    // Only full steps of 400 shield points count: a shield of 1000 gives 2 steps, so an attribute
    // of 150 adds 300, and a shield below 400 adds nothing.
    damage->_gain_e += s._add_critical_damage_when_have_hudun * static_cast<int32_t>(u.GetHuDunValue() / 400);
  }
  return damage;
}

/// What the skill's upgrades add to the record and its damage.
void AddSkillUpgrades(DamageInfo& info, Damage& damage, const UnitState& s, const TotalUpgradeInfo& g) {
  // Fields that AttackerRecord or MainDamage has already filled are added to here, and the others
  // are assigned, so this must run after both; running it earlier would lose the upgrades' share.
  info._chance_to_remove_debuff = g._chance_to_remove_debuff;
  info._knock_back_distance += g._knock_back_distance;
  info._knock_back_chance += g._knock_back_chance + s._chance_to_knock_back_target;
  info._add_hudun_after_damage_convert_rate = g._add_hudun_after_damage;
  info._add_jin_hudun_after_damage_convert_rate = g._add_jin_hudun_after_damage + s._add_jin_hudun_after_damage;
  info._add_mu_hudun_after_damage_convert_rate = g._add_mu_hudun_after_damage;
  info._add_shui_hudun_after_damage_convert_rate = g._add_shui_hudun_after_damage;
  info._add_huo_hudun_after_damage_convert_rate = g._add_huo_hudun_after_damage;
  info._add_tu_hudun_after_damage_convert_rate = g._add_tu_hudun_after_damage;
  // Created for every record, even when no state is triggered, and before the write below, which
  // dereferences it unchecked.
  info._trigger_state_after_damage_times = MakeRef<std::map<eStateType, int32_t>>();
  if (g._add_shuixi_yishang_value > 0) {
    // The upgrade gives the state's value, not its chance, which is fixed at 10000.
    info.AddState(eStateType::ShuiVulnerable, 10000, 0, g._add_shuixi_yishang_value,
                  StateData::GetDefaultUseTimes(eStateType::ShuiVulnerable));
  }
  if (int32_t c = g._trigger_ranshao_state_after_damage + s._trigger_state_ranshao_on_hit; c > 0) {
    (*info._trigger_state_after_damage_times)[eStateType::RanShao] = c;
  }
  info._damage_enhance += g._enhance_damage;
  damage._gain_e += g._add_critical_value;
  info._critical_chance += g._add_critical_chance;
  // The heal is worked out now from the attacker's maximum health, with its active heal
  // enhancement included, so the record holds a finished amount and not a rate.
  info._heal_on_damage_hit_team_mate_value +=
      HealInfo::CalculateValue(s._hp_max, g._heal_on_damage_hit_team_mate, s._active_heal_enhance);
  info._heal_teammate_after_damage = g._heal_teammate_after_damage;
  info._recover_teammate_mp_in_area = g._recover_teammate_mp_in_area;
  info._attach_jin += g._attach_jin;
  info._attach_mu += g._attach_mu;
  info._attach_shui += g._attach_shui;
  info._attach_huo += g._attach_huo;
  info._attach_tu += g._attach_tu;
  info._recover_hp_on_hit += g._recover_hp_on_hit;
  info._recover_mp_on_hit += g._recover_mp_on_hit;
  info._heal_self_after_damage += g._heal_self_after_damage;
  info._add_damage_when_kezhi += g._add_damage_when_kezhi;
}

}  // namespace

int32_t BattleManager::ClampDamageValueToIntMax(int64_t value) {
  // Only the upper end is capped: 3000000000 becomes 2147483647, while a value from 0 up to that
  // limit passes unchanged.
  return value >= static_cast<int64_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(value);
}

// Sums the power that hit and heal records share: total damage by the skill's percentage, the
// all-element term, the nine single terms, then mana, lost health and shield. The unit's
// _base_damage is left out, because a hit carries it in a field of its own and
// CreateAttackerHealInfo adds it afterwards.
int64_t BattleManager::CalculateFinalPower(const UnitBattleControl& attacker, const UnitState& s,
                                           const SkillData& skill, int64_t mana_cost, TimeLineActionContext& ctx) {
  int64_t power = DamagePower::CalculateValue(s._total_damage, skill.SumAttrValue(eGongFaAttr::DamagePercent));
  // The cast on the first operand makes the whole sum 64-bit, so five large attributes cannot
  // overflow an int32_t.
  const int64_t all_elements =
      static_cast<int64_t>(s._jin_damage) + s._mu_damage + s._shui_damage + s._huo_damage + s._tu_damage;
  // A cast may come without a time line; its bonus then counts as 0, and both callers pass a mana
  // cost of 0 for the same reason.
  Ref<TimeLine> time_line = ctx.TimeLineRef();
  const int32_t timeline_fahui = time_line ? time_line->GetAddAllWuXingDamageFaHui() : 0;
  power += DamagePower::CalculateValue(
      all_elements,
      s._all_wuxing_damage_fahui + skill.SumAttrValue(eGongFaAttr::GongFa_AllWuXingFaHui) + timeline_fahui);
  // Each element's damage enters again here with its own rate, on top of its share in the
  // all-element term above; the last four rows are not part of that term.
  for (const PowerTerm& term : kPowerTerms) {
    power += DamagePower::CalculateValue(s.*term.power, s.*term.fahui + skill.SumAttrValue(term.skill_fahui));
  }
  power += ScaleTruncate(Additive(s._add_lingli_guanzhu_power), mana_cost);
  const int64_t lost_hp = s._hp_max - s._hp;
  // The division drops the remainder before multiplying: 1239 lost health counts as 123 steps, so
  // 5 per step adds 615, and less than 10 lost adds nothing.
  if (s._add_base_damage_per_lost_hp > 0 && lost_hp > 0) power += (lost_hp / 10) * s._add_base_damage_per_lost_hp;
  power += HuDunBaseDamage(attacker, s);
  return power;
}

// Chooses the record by the skill's intent. An intent that is neither heal nor damage is logged
// and then handled as damage, so the caller gets a record in every case.
Ref<DamageInfoBase> BattleManager::CreateAttackerDamageInfoBase(TimeLineActionContext& ctx, const IMainAction& action) {
  const int32_t intent = ctx._skill->GetIntent();
  if (intent == static_cast<int32_t>(eGongFaIntentType::Heal)) return CreateAttackerHealInfo(ctx, action);
  if (intent != static_cast<int32_t>(eGongFaIntentType::Damage)) {
    const auto value = static_cast<eGongFaIntentType>(intent);
    LogError(Format("unsupported eGongFaIntentType: {0}, will be treat as damage.", intent) + EnumName(value));
  }
  return CreateAttackerDamageInfo(ctx, action);
}

// The order of the steps matters: AttackerRecord fills the fields, MainDamage creates the one
// damage and may mark the record, and only then can the upgrades add to both and the carried
// states read the base damage.
Ref<DamageInfo> BattleManager::CreateAttackerDamageInfo(TimeLineActionContext& ctx, const IMainAction& /*action*/) {
  const UnitBattleControl& u = *ctx._caster;
  const UnitState& s = u.State();
  const SkillData& k = *ctx._skill;
  const TotalUpgradeInfo& g = k.GetTotalUpgradeInfo();
  Ref<TimeLine> time_line = ctx.TimeLineRef();

  Ref<DamageInfo> info = AttackerRecord(*this, u);
  info->_attacker = ctx._caster;
  info->_damage_enhance_2 = time_line ? time_line->GetDamageEnhance2() : 0;
  const int64_t power = CalculateFinalPower(u, s, k, time_line ? time_line->GetManaCost() : 0, ctx);
  Ref<Damage> damage = MainDamage(*this, *info, u, k, power);
  // The list and the local reference share one Damage, so what AddSkillUpgrades changes through
  // the local afterwards also reaches the record.
  info->_damage.push_back(damage);
  // ShiMing on the attacker itself adds a flat miss chance, whatever value the state holds; this
  // is separate from the ShiMing that the hit may put on its target.
  if (unit_reads::HaveState(u, eStateType::ShiMing)) info->_miss_chance += kShiMingMissChance;
  AddSkillUpgrades(*info, *damage, s, g);
  AddCarriedStates(*info, u, s, g);
  return info;
}

Ref<HealInfo> BattleManager::CreateAttackerHealInfo(TimeLineActionContext& ctx, const IMainAction& /*action*/) {
  const UnitBattleControl& u = *ctx._caster;
  const UnitState& s = u.State();
  const SkillData& k = *ctx._skill;
  const TotalUpgradeInfo& g = k.GetTotalUpgradeInfo();
  Ref<TimeLine> time_line = ctx.TimeLineRef();

  auto info = MakeRef<HealInfo>();
  info->_attacker = ctx._caster;
  info->_tags = {eDamageInfoTag::Direct};
  info->_active_heal_enhance = s._active_heal_enhance;
  // Healing uses the same power as a hit, but has no separate base damage field filled here, so
  // the base damage is added straight to the power.
  info->_final_power = CalculateFinalPower(u, s, k, time_line ? time_line->GetManaCost() : 0, ctx) + s._base_damage;
  info->SetValue(info->_final_power, 10000, s._active_heal_enhance);
  // HuiChun's value comes from the healer's maximum health and heal enhancement, not from the
  // power computed above.
  if (g._add_huichun_value > 0) {
    info->AddState(eStateType::HuiChun, 10000, 0,
                   HealInfo::CalculateValue(s._hp_max, g._add_huichun_value, s._active_heal_enhance),
                   StateData::GetDefaultUseTimes(eStateType::HuiChun));
  }
  info->_chance_to_remove_debuff = g._chance_to_remove_debuff;
  info->_knock_back_distance += g._knock_back_distance;
  info->_knock_back_chance += g._knock_back_chance + s._chance_to_knock_back_target;
  info->_recover_mp_rate += g._recover_mp;
  return info;
}

// Settles the element of a hit that MainDamage marked as always overcoming its target, now that
// the defender is known. It suits only such records, since _original_damage_type is set nowhere
// else in the making of a hit.
eDamageType BattleManager::CalculateAlwaysKeZhiTarget(const DamageInfo& damage_info, const Damage& /*damage*/,
                                                      const UnitBattleControl& defender) {
  // While a shield is up its element stands in for the body's, so the same defender can give a
  // different answer once its shield is gone.
  const eUnitWuXingType element =
      defender.GetHuDunValue() > 0 ? defender.GetHuDunType() : static_cast<eUnitWuXingType>(defender.GetBodyWuXing());
  // HunYuan is answered before the table is asked: the hit falls back to the skill's own damage
  // type.
  if (element == eUnitWuXingType::HunYuan) return damage_info._original_damage_type;
  return GlobalWuXingXiangKeTable::Instance().GetKeZhiWuXing(element);
}

}  // namespace brevink
