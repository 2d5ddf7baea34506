// The attribute computation's first half: the row and the enemy template, roots, the four base
// qualities, HP and MP with the enemy-rank multipliers, recovery, the unit element and the spirit-sense
// load. Damage, resistances and special attributes follow in the other unit_control_calc files.
#include <algorithm>

#include "game/core/utils.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/units/unit_attr_terms.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"

namespace brevink {

namespace {

using namespace attr_kinds;

// Turns a unit's record and table row into its state's base values through one AttrTerms object
// that lives for a single computation. CalcUnitState runs the steps: the row is chosen first,
// equipment is summed next, and the base values then fill the roots, masteries and qi_sense that
// later steps read from the same object. Within the base values HP comes before HP recovery and
// recovery before MP, since each feeds the next. Without a row the run ends before the equipment
// is summed.
constexpr int32_t kHunYuan = static_cast<int32_t>(eUnitWuXingType::HunYuan);
constexpr int32_t kEnemyRowId = 10000;
constexpr int32_t kMpPerRootPoint = 10;
constexpr int32_t kAttackSpeed = 100;

/// Root strength of an enemy of level `level`: steeper in each band of levels.
int32_t EnemyLingGenStrength(int32_t level) {
  // The bands meet at 100 but jump below it: level 30 gives 75, 31 gives 124, 50 gives 200, 51
  // gives 255, 100 gives 500 and 101 gives 515.
  if (level > 100) return 15 * level - 1000;
  if (level >= 51) return 5 * level;
  if (level >= 31) return FloatToInt(static_cast<float>(5 * level) * 0.8f);
  return FloatToInt(static_cast<float>(5 * level) * 0.5f);
}

/// The roots an enemy gets from its body element: all five alike for HunYuan, else one.
LingGenList EnemyAddedLingGens(eUnitWuXingType body_wuxing, int32_t strength) {
  LingGenList roots;
  if (static_cast<int32_t>(body_wuxing) == kHunYuan) {
    // Integer division drops the remainder: strength 124 gives five roots of 24, 120 in total.
    for (int32_t type = 1; type <= kElementCount; ++type) roots.push_back(MakeRef<LingGenData>(type, strength / 5));
  } else {
    roots.push_back(MakeRef<LingGenData>(static_cast<int32_t>(body_wuxing), strength));
  }
  return roots;
}

/// HP multiplier and overall damage bonus of an enemy rank; 1 and none for heroes and creeps.
struct RankBonus {
  int32_t hp_factor;
  int32_t damage_enhance;
};
// An empty result makes CalcBaseValues skip both the HP factor and the write to _damage_enhance.
std::optional<RankBonus> RankBonusOf(eUnitType type) {
  switch (type) {
    case eUnitType::Leader: return RankBonus{15, 9 * ScaledInteger::ScaleRate};
    case eUnitType::Boss: return RankBonus{6, 3 * ScaledInteger::ScaleRate};
    case eUnitType::Elite: return RankBonus{2, 1 * ScaledInteger::ScaleRate};
    default: return std::nullopt;
  }
}

/// Maximum HP from the body (TiPo) and every contribution, before an enemy rank's multiplier.
int64_t MaxHpOfBody(const UnitControl::AttrTerms& t, int32_t tipo) {
  // Flat parts and percentages are summed apart and multiplied once, so bonuses of 20% and 30% act
  // as one of 50% instead of compounding.
  int32_t hp_base = tipo + t.Equip(P::Hp) + t.Heart(X::Hp) + t.jin * t.Natal(B::JinZhongHuShen) +
                    t.Natal(B::PanShiLianTi) * t.tu + t.Pill(D::Hp);
  // The property's value is only a switch; the 200 per point of tu joins the flat sum, so the
  // percentages raise it too.
  if (t.Unique(P::Epic_XuanHuangShiJian) >= 1) hp_base += t.tu * 200;
  int32_t hp_percent = t.Equip(P::HPPercent) + t.Heart(X::HpPercent) + t.Unique(P::HPPercent2) +
                       t.PerXinFa(P::AddHPPercentByXinFaJinCount, eDamageType::Jin) +
                       t.PerXinFa(P::AddHPPercentByXinFaMuCount, eDamageType::Mu) +
                       t.PerXinFa(P::AddHPPercentByXinFaShuiCount, eDamageType::Shui) +
                       t.PerXinFa(P::AddHPPercentByXinFaHuoCount, eDamageType::Huo) +
                       t.PerXinFa(P::AddHPPercentByXinFaTuCount, eDamageType::Tu) +
                       t.PerXinFa(P::AddHPPercentByXinFaSanCount, eDamageType::None) +
                       t.Unique(P::Epic_JinWuTaiDouChui) * (t.jin / 2) + t.Unique(P::Epic_LongHuShenWeiQi) +
                       t.Pill(D::HpPercent);
  return Scaled64(hp_percent, hp_base);
}

/// Maximum MP from the roots, the row's spiritual power (`lingli`) and every contribution; some heart
/// methods turn HP recovery into it.
int64_t MaxMp(const UnitControl::AttrTerms& t, int32_t lingli, int32_t hp_recover) {
  // hp_recover is the finished recovery value, percentages included. The division by 3 drops the
  // remainder: a qi_sense of 100 counts as 33.
  int32_t mp_base = kMpPerRootPoint * t.total_roots + lingli + t.Equip(P::Mp) + t.Heart(X::Mp) +
                    t.Heart(X::HpRecoverToMaxMp) * hp_recover + t.Heart(X::JiQi3ToMaxMp) * (t.qi_sense / 3) +
                    t.Pill(D::Mp);
  int32_t mp_percent = t.Heart(X::MpPercent) + t.Equip(P::MPPercent) + t.Unique(P::MPPercent2) +
                       t.PerXinFa(P::AddMPPercentByXinFaJinCount, eDamageType::Jin) +
                       t.PerXinFa(P::AddMPPercentByXinFaMuCount, eDamageType::Mu) +
                       t.PerXinFa(P::AddMPPercentByXinFaShuiCount, eDamageType::Shui) +
                       t.PerXinFa(P::AddMPPercentByXinFaHuoCount, eDamageType::Huo) +
                       t.PerXinFa(P::AddMPPercentByXinFaTuCount, eDamageType::Tu) +
                       t.PerXinFa(P::AddMPPercentByXinFaSanCount, eDamageType::None) + t.Passive(G::AddMpPercent) +
                       t.Natal(B::ZiRanQinHe) * t.mu + t.Unique(P::Epic_YiFengHuaYunLv) + t.Unique(P::Epic_AoXueJian) +
                       t.Unique(P::Epic_ChuLingSuoLanJie) + t.Pill(D::MpPercent);
  // Full pairs of shui count: 25 gives 12 steps of 100, which adds 12%.
  if (t.Unique(P::Epic_LuoShenHanYuHuan) >= 1) mp_percent += Percent(1) * (t.shui / 2);
  return Scaled64(mp_percent, mp_base);
}

}  // namespace

void UnitControl::CalcUnitState() {
  AttrTerms terms(*this);
  if (!CalcRowAndEnemyTemplate(terms)) return;
  // Waits for the step above, which sets the enemy's extra properties, and runs once per AttrTerms
  // because it adds into the sums.
  terms.SumEquipment();
  CalcBaseValues(terms);
  CalcDamageValues(terms);
  CalcSpecialValues(terms);
  CalcEpicEffects(terms);
}

bool UnitControl::CalcRowAndEnemyTemplate(AttrTerms& t) {
  UnitData& data = *_data;
  UnitState& state = *_state;
  t.row_ref = GlobalCharacterTable::Instance().SeekData(data._id);
  // Cleared for heroes as well, so properties from an earlier computation can't be counted again.
  _extra_properties.clear();
  int32_t body_wuxing = kHunYuan;
  if (data._unit_type == eUnitType::Human) {
    state._immune_states.clear();
  } else if (auto enemy = GlobalEnemyTable::Instance().SeekData(data._id)) {
    body_wuxing = static_cast<int32_t>(enemy->body_wuxing);
    LingGenList added = EnemyAddedLingGens(enemy->body_wuxing, EnemyLingGenStrength(data._level));
    // An enemy's row is built in memory and replaces the one sought above; row_ref owns it because
    // t.row is a bare pointer.
    t.row_ref = MakeRef<CharacterDataStatic>(kEnemyRowId, data._id, enemy->linggen, "0-0-0-0-0", enemy->gongfa_xiuwei,
                                             "10|10|10|10|10", enemy->tipo, enemy->qigan, "50|0", eItemType::Jian,
                                             data._unit_type, 0, 0, "0|0", "");
    // The record takes the added roots here, before CalcBaseValues reads _linggens from it.
    data.Init(*t.row_ref, added, {});
    _extra_properties = enemy->ExtraProperty();
  } else {
    // Logged without giving up: a character row found under the same id still serves, with HunYuan
    // as body element.
    LogError(Format("enemy not found:{0}", data._id));
  }
  if (!t.row_ref) {
    // Nothing to compute from: the state stays as it was.
    LogError(Format("no character row to compute unit {0} from", data._id));
    return false;
  }
  t.row = t.row_ref.Get();
  state._body_wuxing = body_wuxing;
  state._level = data._level;
  return true;
}

void UnitControl::CalcBaseValues(AttrTerms& t) {
  const UnitData& data = *_data;
  UnitState& s = *_state;
  const CharacterDataStatic& row = *t.row;
  const int32_t level = data._level;
  const bool is_hero = data._unit_type == eUnitType::Human;

  // Roots and base qualities; of two roots of one type the later one counts.
  for (const auto& root : *data._linggens)
    if (root->_type >= 1 && root->_type <= kElementCount) t.roots[root->_type - 1] = root->_value;
  for (int32_t value : t.roots) t.total_roots += value;
  s._jingchun_lv = data.GetLingGenJingChunLevel();
  constexpr eGongFaJingTong kWeapons[kWeaponCount] = {eGongFaJingTong::Jian, eGongFaJingTong::Qiang,
                                                      eGongFaJingTong::Chui, eGongFaJingTong::Qi};
  for (int32_t w = 0; w < kWeaponCount; ++w) t.masteries[w] = GetGongFaJingTongValue(kWeapons[w]);
  s._tipo = row.GetTiPo(level, is_hero);
  // Needs the roots filled in above, since the natal values are rates per point of mu and shui.
  t.qi_sense = row.GetQiGan(level) + t.Equip(P::QiGan) + t.Heart(X::JiQi) + t.Passive(G::AddQiGan) +
               t.Natal(B::MuShuiHuaQi) * (t.mu + t.shui) + t.Natal(B::XiaZhongHanYue) * t.shui + t.Pill(D::JiQi);
  s._qigan = t.qi_sense;
  s._shenfa = row.GetShenFa(level);
  s._shenshi = row.GetShenShi(level);

  // HP, with the rank's multiplier.
  int64_t hp = MaxHpOfBody(t, s._tipo);
  if (auto rank = RankBonusOf(data._unit_type)) {
    s._damage_enhance = rank->damage_enhance;
    hp *= rank->hp_factor;
  }
  // Current HP is set to the maximum as well, so each recomputation refills the unit; the MP line
  // below does the same.
  s._hp = s._hp_max = hp;
  s._hp_level_total = data._hp_level_total;
  s._hp_level_factor = data._hp_level_factor;
  // The passive acts as a switch worth a hundredth of maximum HP, rank factor included: 12345
  // gives 123, which HpRecoverPercent then scales.
  int32_t buxi_zhiyan = t.Passive(G::BuXiZhiYan) > 0 ? static_cast<int32_t>(s._hp_max / 100) : 0;
  s._hp_recover = Scaled(t.Passive(G::HpRecoverPercent),
                         t.Equip(P::HpRecover) + t.Heart(X::HpRecover) + t.Pill(D::HpRecover) + buxi_zhiyan);

  s._mp = s._mp_max = MaxMp(t, row.GetLingLi(level), s._hp_recover);

  // Recovery, element and base damage.
  s._mp_recover = t.qi_sense;
  s._attack_speed = kAttackSpeed;
  s._unit_wuxing = static_cast<int32_t>(CalcUnitWuXing(t.jin, t.mu, t.shui, t.huo, t.tu));
  s._base_damage = is_hero ? 0 : t.qi_sense;
  t.g = is_hero ? 0 : 2 * level;
  int32_t xinfa_cost = 0;
  for (const auto& xinfa : data._gongfa_xinfas) xinfa_cost += xinfa->_shenshi_cost_actual;
  // A cost equal to the spirit sense is still carried; only a higher one overburdens.
  s._shenshi_overburden = s._shenshi < xinfa_cost;
  s._dodge_chance = 0;
}

// The single strongest root names the element; a tie for strongest or an empty list gives HunYuan.
// Values 30, 10, 20 make the first root win, while 30, 10, 30 tie.
eUnitWuXingType UnitControl::CalcUnitWuXing(const LingGenList& linggens) {
  if (linggens.empty()) return eUnitWuXingType::HunYuan;
  const LingGenData* strongest = linggens.front().Get();
  for (const auto& root : linggens)
    if (root->_value > strongest->_value) strongest = root.Get();
  // Compares addresses to leave out the strongest root itself, whose value would otherwise match
  // and make each list HunYuan.
  for (const auto& root : linggens)
    if (root.Get() != strongest && root->_value == strongest->_value) return eUnitWuXingType::HunYuan;
  return Utils::GetUnitWuXingFromLingGen(static_cast<eLingGen>(strongest->_type));
}

// Builds roots of types 1 to 5 in the order of the parameters, zeros included, so five zeros tie
// and give HunYuan.
eUnitWuXingType UnitControl::CalcUnitWuXing(int32_t jin, int32_t mu, int32_t shui, int32_t huo, int32_t tu) {
  LingGenList roots;
  const int32_t values[kElementCount] = {jin, mu, shui, huo, tu};
  for (int32_t i = 0; i < kElementCount; ++i) roots.push_back(MakeRef<LingGenData>(i + 1, values[i]));
  return CalcUnitWuXing(roots);
}

}  // namespace brevink
