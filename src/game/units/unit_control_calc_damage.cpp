// The attribute computation's damage part: the five element damages, the four weapon damages, the damage
// bonuses and resistances, the critical values and the effectiveness (FaHui) bonuses. The terms that
// every element or weapon shares are added in one loop; each row's own terms are listed beside it.
#include "game/units/unit_attr_terms.hpp"

namespace brevink {

namespace {

using namespace attr_kinds;

/// Percent and flat terms of one row of a damage table.
struct DamageTerms {
  int32_t percent = 0;
  int32_t flat = 0;
};

/// Element index (0 Jin to 4 Tu) of the root that feeds each element's damage.
constexpr int32_t kFedBy[kElementCount] = {4, 2, 0, 1, 3};

// Each element table lists its rows in the order Jin, Mu, Shui, Huo, Tu, so index e means the same
// element in all of them and in kFedBy. In s.*kElementDamage[e] the subscript binds before .*, so
// the member is picked first and then applied to the state.
constexpr int32_t UnitState::* kElementDamage[kElementCount] = {&UnitState::_jin_damage, &UnitState::_mu_damage,
                                                                &UnitState::_shui_damage, &UnitState::_huo_damage,
                                                                &UnitState::_tu_damage};
constexpr int32_t UnitState::* kElementFaHui[kElementCount] = {
    &UnitState::_jin_damage_fahui, &UnitState::_mu_damage_fahui, &UnitState::_shui_damage_fahui,
    &UnitState::_huo_damage_fahui, &UnitState::_tu_damage_fahui};
// Row e here is assigned from the equipment kind in row e of kElementEnhanceKind, so the two
// tables must be reordered together.
constexpr int32_t UnitState::* kElementEnhance[kElementCount] = {
    &UnitState::_jin_damage_enhance, &UnitState::_mu_damage_enhance, &UnitState::_shui_damage_enhance,
    &UnitState::_huo_damage_enhance, &UnitState::_tu_damage_enhance};
constexpr P kElementEnhanceKind[kElementCount] = {P::JinDamageEnhance, P::MuDamageEnhance, P::ShuiDamageEnhance,
                                                  P::HuoDamageEnhance, P::TuDamageEnhance};
constexpr int32_t UnitState::* kElementResist[kElementCount] = {&UnitState::_jin_resist, &UnitState::_mu_resist,
                                                                &UnitState::_shui_resist, &UnitState::_huo_resist,
                                                                &UnitState::_tu_resist};
constexpr P kElementEquipResist[kElementCount] = {P::JinResist, P::MuResist, P::ShuiResist, P::HuoResist, P::TuResist};
// Equipment and heart-method kinds are different enum types, so one element's resistance needs a
// row here and another in kElementEquipResist.
constexpr X kElementHeartResist[kElementCount] = {X::JinResist, X::MuResist, X::ShuiResist, X::HuoResist, X::TuResist};

// The weapon tables run Jian, Qiang, Chui, Qi, and t.masteries is read with the same index. A row
// out of place would give one weapon another's mastery or bonus.
constexpr int32_t UnitState::* kWeaponDamage[kWeaponCount] = {&UnitState::_jian_damage, &UnitState::_qiang_damage,
                                                              &UnitState::_chui_damage, &UnitState::_qi_damage};
constexpr int32_t UnitState::* kWeaponFaHui[kWeaponCount] = {
    &UnitState::_jian_damage_fahui, &UnitState::_qiang_damage_fahui, &UnitState::_chui_damage_fahui,
    &UnitState::_qi_damage_fahui};
/// The first of each weapon's five per-element heart-method count kinds (Jin to Tu), and its SanCount kind.
constexpr int32_t kWeaponCountKindJin[kWeaponCount] = {111, 116, 121, 126};
// The SanCount kinds are listed one by one because the first kind plus an element index covers
// just the five elements.
constexpr P kWeaponCountKindSan[kWeaponCount] = {P::AddJianPowerByXinFaSanCount, P::AddQiangPowerByXinFaSanCount,
                                                 P::AddChuiPowerByXinFaSanCount, P::AddQiPowerByXinFaSanCount};
constexpr eItemType kWeaponItemType[kWeaponCount] = {eItemType::Jian, eItemType::Qiang, eItemType::Chui, eItemType::Qi};
constexpr G kWeaponPassiveFaHui[kWeaponCount] = {G::JianDamageFaHui, G::QiangDamageFaHui, G::ChuiDamageFaHui,
                                                 G::QiDamageFaHui};
constexpr P kWeaponEpicFaHui[kWeaponCount] = {P::Epic_WuXingZaoHuaLian_Jian, P::Epic_WuXingZaoHuaLian_Qiang,
                                              P::Epic_WuXingZaoHuaLian_Chui, P::Epic_WuXingZaoHuaLian_Qi};

/// Percent 1 × `amount` when the unique epic is present, else nothing.
int32_t PercentIf(bool present, int32_t amount) { return present ? Percent(1) * amount : 0; }

/// The five element damages: each row's own terms, then the shared ones and the root feeding.
void ElementDamage(UnitState& s, const UnitControl::AttrTerms& t) {
  // CalcDamageValues stores the ShengShengBuXi natal value in t.h just before this call; below 1
  // it turns the root feeding off.
  const int32_t h = t.h;
  DamageTerms element[kElementCount];
  // Unique supplies an epic's own value, while Has with PercentIf adds a bonus computed from a
  // root. The halving is an integer division, so a Jin root of 25 gives Percent(1) * 12.
  element[0].percent = t.Equip(P::JinPercent) + t.Heart(X::JinDamagePercent) + t.Unique(P::Epic_JinChanJian) +
                       t.Unique(P::Epic_TianLeiBuLv) + PercentIf(t.Has(P::Epic_MoYunJinGangZhu), t.jin / 2);
  element[0].flat = t.Equip(P::Jin) + 10 * t.jin;
  element[1].percent = t.Equip(P::MuPercent) + t.Heart(X::MuDamagePercent) + t.Passive(G::AddPowerPercentMu) +
                       t.Unique(P::Epic_QueXieZhuMoJian) + t.Unique(P::Epic_QingYuLingLongZhu) +
                       PercentIf(t.Has(P::Epic_YiMuBiChenJian), t.mu / 2);
  // Each root point is worth 10 flat damage plus the natal value: with 20 Mu and a natal value of
  // 3 that is 20 * 13 = 260. The recovery is divided by 3 before it is multiplied, so 100 counts
  // as 33. Nothing in the damage part writes _hp_recover, so it must be up to date before
  // CalcDamageValues runs.
  element[1].flat =
      t.Equip(P::Mu) + t.mu * (t.Natal(B::XuanMuHuaWu) + 10) + (s._hp_recover / 3) * t.Heart(X::HpRecoverToMuDamage);
  element[2].percent = t.Equip(P::ShuiPercent) + t.Heart(X::ShuiDamagePercent) + t.Passive(G::AddPowerPercentShui) +
                       t.Natal(B::YuShuiZhiDao) + t.Unique(P::Epic_YaoTaiHanYuJian);
  element[2].flat = t.Equip(P::Shui) + t.shui * (t.Natal(B::XuanShuiHuaWu) + 10);
  element[3].percent = t.Equip(P::HuoPercent) + t.Heart(X::HuoDamagePercent) + t.Passive(G::AddPowerPercentHuo) +
                       t.Unique(P::Epic_YanDiJian) + t.Unique(P::Epic_TaiHeLiHuoQiang) +
                       t.Unique(P::Epic_YuHuoNiePanHuan) + t.Natal(B::HuoLingZhiTi);
  element[3].flat = t.Equip(P::Huo) + t.huo * (t.Natal(B::LiHuoHuaWu) + 10);
  element[4].percent = t.Equip(P::TuPercent) + t.Heart(X::TuDamagePercent) + t.Unique(P::Epic_XuanHuangShiJian) +
                       PercentIf(t.Has(P::Epic_LongHuShenWeiQi), t.tu / 2);
  element[4].flat = t.Equip(P::Tu) + t.tu * (t.Natal(B::PanShiHuaWu) + 10);
  // These sums do not depend on the element, so they are taken once and added to every row in the
  // loop.
  const int32_t shared_percent = t.Heart(X::AllWuXingDamagePercent) + t.Unique(P::Epic_TaiJiTu);
  const int32_t shared_flat = t.Equip(P::AllWuXingPower) + t.Heart(X::AllWuXingDamage);
  for (int32_t e = 0; e < kElementCount; ++e) {
    // The feeding root belongs to another element: Jin (0) takes Tu (4), Mu takes Shui, Shui takes
    // Jin, Huo takes Mu and Tu takes Huo. With h at 2 and a Tu root of 30, Jin damage gains 60
    // flat, which then goes through Scaled with the row's percent.
    const int32_t fed = h >= 1 ? h * t.Root(kFedBy[e]) : 0;
    s.*kElementDamage[e] = Scaled(element[e].percent + shared_percent, element[e].flat + shared_flat + fed);
  }
}

/// The four weapon damages; the mastery enters scaled by the ZaoYi bonus.
void WeaponDamage(UnitState& s, const UnitControl::AttrTerms& t) {
  // The pill and heart-method bonuses are summed before they become one factor, so they add up
  // rather than multiply each other.
  const float z = ScaledInteger::GetAdditiveScale(t.Pill(D::ExtraDamageFromZaoYi) + t.Heart(X::ExtraDamageFromZaoYi));
  int32_t mastery[kWeaponCount];
  // Just the mastery is scaled by z; the other flat terms join it later unscaled. With z at 1.5 a
  // mastery of 30 enters its weapon row as 45.
  for (int32_t w = 0; w < kWeaponCount; ++w) mastery[w] = FloatToInt(z * static_cast<float>(t.masteries[w]));
  DamageTerms weapon[kWeaponCount];
  // Epic_YaoTaiHanYuJian counts twice: its own value raises the Shui percent in ElementDamage, and
  // its presence adds Percent(1) for every 2 full points of Shui root here.
  weapon[0].percent = t.Equip(P::JianDamagePercent) + t.Heart(X::JianDamagePercent) + t.Unique(P::JianPower) +
                      t.Passive(G::AddPowerPercentJian) + t.Natal(B::YuJianZhiDao) +
                      t.Unique(P::Epic_ShenXiuTianGuangJian) + t.Unique(P::Epic_JianXinZuLv) +
                      PercentIf(t.Has(P::Epic_YaoTaiHanYuJian), t.shui / 2);
  weapon[0].flat = t.Equip(P::JianDamage) + t.Heart(X::JianDamage) + mastery[0] + t.mu * t.Natal(B::GuSongHanZhu);
  // Epic_TaYanShenQiangLv is read both ways in this one sum, by value through Unique and by
  // presence through Has, where a Huo root of 31 adds Percent(1) * 15.
  weapon[1].percent = t.Equip(P::QiangDamagePercent) + t.Heart(X::QiangDamagePercent) + t.Unique(P::QiangPower) +
                      t.Passive(G::AddPowerPercentQiang) + t.Natal(B::YuQiangZhiDao) +
                      t.Unique(P::Epic_TaYanShenQiangLv) + PercentIf(t.Has(P::Epic_TaYanShenQiangLv), t.huo / 2);
  weapon[1].flat = t.Equip(P::QiangDamage) + mastery[1] + t.Heart(X::QiangDamage);
  weapon[2].percent =
      t.Equip(P::ChuiDamagePercent) + t.Heart(X::ChuiDamagePercent) + t.Unique(P::ChuiPower) + t.Natal(B::YuChuiZhiDao);
  weapon[2].flat = t.Equip(P::ChuiDamage) + mastery[2] + t.Heart(X::ChuiDamage);
  weapon[3].percent = t.Equip(P::QiDamagePercent) + t.Heart(X::QiDamagePercent) + t.Unique(P::QiPower) +
                      t.Natal(B::YuQiZhiDao) + t.Unique(P::Epic_LuoShenHanYuHuan) + t.Unique(P::Epic_TianYinXuanLv) +
                      PercentIf(t.Has(P::Epic_QingYuLingLongZhu), t.mu / 2);
  weapon[3].flat = t.Equip(P::QiDamage) + mastery[3] + t.Heart(X::QiDamage);
  // The order has to match the kind offsets used below, because e selects both the count kind and
  // the damage type passed with it.
  constexpr eDamageType kCountElements[kElementCount] = {eDamageType::Jin, eDamageType::Mu, eDamageType::Shui,
                                                         eDamageType::Huo, eDamageType::Tu};
  // The five element kinds of a weapon are consecutive numbers from its Jin kind. For Qiang (w =
  // 1) and Huo (e = 3) the kind is 116 + 3 = 119. Renumbering those enum values would make the
  // cast pick other properties without a compile error.
  for (int32_t w = 0; w < kWeaponCount; ++w) {
    int32_t count_terms = 0;
    for (int32_t e = 0; e < kElementCount; ++e)
      count_terms += t.PerXinFa(static_cast<P>(kWeaponCountKindJin[w] + e), kCountElements[e]);
    count_terms += t.PerXinFa(kWeaponCountKindSan[w], eDamageType::None);
    // The count terms raise the percent side, not the flat side, so their effect grows with the
    // weapon's flat damage.
    s.*kWeaponDamage[w] = Scaled(weapon[w].percent + count_terms, weapon[w].flat);
  }
  // This comes last because by now the element damages from ElementDamage and the weapon damages
  // from the loop are all stored in the state.
  s._total_damage = s.GetTotalDamage(t.row->weapon_type);
}

/// Element damage bonuses and resistances.
void ElementBonusesAndResists(UnitState& s, const UnitControl::AttrTerms& t) {
  for (int32_t e = 0; e < kElementCount; ++e) s.*kElementEnhance[e] = t.Equip(kElementEnhanceKind[e]);
  const int32_t resist_percent = t.Passive(G::AllWuXingResistPercent);
  const int32_t resist_flat = t.Equip(P::AllWuXingResist) + t.g + t.Unique(P::AllWuXingResist2) +
                              t.Heart(X::AllWuXingResist) + t.Passive(G::AllWuXingResist) + t.Natal(B::WuXingTiaoHe) +
                              t.Pill(D::AllWuXingResist);
  // Shui and Huo have a natal resistance of their own; the zeros keep the other elements aligned
  // with index e.
  const int32_t own_resist_natal[kElementCount] = {0, 0, t.Natal(B::XuanShuiYuDi), t.Natal(B::LieYanYuDi), 0};
  for (int32_t e = 0; e < kElementCount; ++e) {
    // Unlike damage, resistance uses the element's own root, one point for one. A root of 40, 10
    // from equipment and a shared flat sum of 5 give 55 flat before the passive percent is
    // applied.
    const int32_t own =
        t.Root(e) + t.Equip(kElementEquipResist[e]) + t.Heart(kElementHeartResist[e]) + own_resist_natal[e];
    s.*kElementResist[e] = Scaled(resist_percent, resist_flat + own);
  }
}

/// Bonuses and resistances of the damage categories.
void CategoryBonusesAndResists(UnitState& s, const UnitControl::AttrTerms& t) {
  // The fields in this function come from equipment alone and are overwritten on each run, so a
  // bonus added to them elsewhere beforehand would be lost.
  s._fengli_damage_enhance = t.Equip(P::FengLiDamageEnhance);
  s._dunji_damage_enhance = t.Equip(P::DunJiDamageEnhance);
  s._chuanci_damage_enhance = t.Equip(P::ChuanCiDamageEnhance);
  s._wuxing_damage_enhance = t.Equip(P::WuXingDamageEnhance);
  s._fengli_resist = t.Equip(P::FengLiResist);
  s._dunji_resist = t.Equip(P::DunJiResist);
  s._chuanci_resist = t.Equip(P::ChuanCiResist);
  s._wuxing_resist = t.Equip(P::WuXingResist);
}

/// Critical values, active healing and charge speed; read the weapon and element damages.
void CriticalValues(UnitState& s, const UnitControl::AttrTerms& t) {
  // Both bases are added whatever the unit wears, so a unit without any bonus still gets 500
  // chance and 5000 damage.
  constexpr int32_t kBaseCriticalChance = 500;
  constexpr int32_t kBaseCriticalDamage = 5000;
  s._critical_chance = t.Equip(P::CritRate) + t.Heart(X::CriticalChance) + t.Unique(P::CritRate2) +
                       t.Unique(P::Epic_MoYunJinGangZhu) + t.Unique(P::Epic_ShenYaoFenGuangShan) +
                       t.Unique(P::Epic_HuangGuShenGuangPei) + t.Passive(G::AddCritRate) + t.Pill(D::CriticalChance) +
                       kBaseCriticalChance + PercentIf(t.Has(P::Epic_ShenXiuTianGuangJian), t.huo / 3);
  // The qi sense counts in full tens: 47 with a property value of 20 adds 80. Two of the epics
  // turn a tenth of _jian_damage or _jin_damage into percent steps, so 1234 gives Percent(1) *
  // 123. Those damages must already be the new ones, or the bonus would follow the previous
  // loadout.
  s._critical_damage_enhance = t.Equip(P::CritValue) + t.Heart(X::CriticalDamage) + t.Unique(P::CritValue2) +
                               t.Unique(P::AddCritValuePerQiGan10) * (t.qi_sense / 10) + t.Passive(G::AddCritValue) +
                               t.Unique(P::Epic_SongWenXuanQingJie) + t.Pill(D::CriticalDamage) + kBaseCriticalDamage +
                               PercentIf(t.Has(P::Epic_JinChanJian), t.jin) +
                               PercentIf(t.Has(P::Epic_JianXinZuLv), s._jian_damage / 10) +
                               PercentIf(t.Has(P::Epic_HuangGuShenGuangPei), s._jin_damage / 10);
  // This value stays in its own field and is not part of _critical_damage_enhance.
  s._add_critical_damage_when_have_hudun = t.Unique(P::Epic_DiYuanBaoZhuan);
  s._active_heal_enhance = t.Equip(P::HealEnhance);
  s._charge_speed = t.Equip(P::ChargeSpeed);
}

/// Effectiveness (FaHui) bonuses; only the row's weapon kind gets one.
void EffectivenessBonuses(UnitState& s, const UnitControl::AttrTerms& t) {
  // The bonus for all elements is stored separately and is not added to the per-element values
  // below.
  s._all_wuxing_damage_fahui = t.Passive(G::AllWuXingFaHui);
  const int32_t element_fahui[kElementCount] = {
      t.Passive(G::JinDamageFaHui) + t.Unique(P::Epic_WuXingZaoHuaLian_Jin),
      t.Passive(G::MuDamageFaHui) + t.Unique(P::Epic_WuXingZaoHuaLian_Mu),
      t.Passive(G::ShuiDamageFaHui) + t.Unique(P::Epic_DuYouXuanShuiPei) + t.Unique(P::Epic_WuXingZaoHuaLian_Shui),
      t.Passive(G::HuoDamageFaHui) + t.Unique(P::Epic_TaiHeShenHuoPei) + t.Unique(P::Epic_WuXingZaoHuaLian_Huo),
      t.Passive(G::TuDamageFaHui) + t.Unique(P::Epic_WuXingZaoHuaLian_Tu)};
  for (int32_t e = 0; e < kElementCount; ++e) s.*kElementFaHui[e] = element_fahui[e];
  // The epic's value serves just as a switch here; the size comes from the Huo root, so 20 gives
  // Percent(1) * 6.
  const int32_t e_bonus = t.Unique(P::Epic_ZhuoLongWuChiJian) >= 1 ? Percent(1) * (t.huo / 3) : 0;
  const eItemType weapon_type = t.row->weapon_type;
  for (int32_t w = 0; w < kWeaponCount; ++w) {
    // Clearing each row first removes the bonus of a weapon kind used before. After a change from
    // Jian to Qiang the Jian row becomes 0, and a weapon type that is not in the table leaves all
    // four at 0.
    s.*kWeaponFaHui[w] = 0;
    if (weapon_type == kWeaponItemType[w])
      s.*kWeaponFaHui[w] = e_bonus + t.Passive(kWeaponPassiveFaHui[w]) + t.Unique(kWeaponEpicFaHui[w]);
  }
}

}  // namespace

// The order matters: t.h must be set before ElementDamage reads it, and both damage steps must
// finish before CriticalValues uses their results. CalcSpecialValues and CalcEpicEffects also read
// damages stored here, so they have to run later.
void UnitControl::CalcDamageValues(AttrTerms& t) {
  UnitState& s = *_state;
  t.h = t.Natal(B::ShengShengBuXi);
  ElementDamage(s, t);
  WeaponDamage(s, t);
  ElementBonusesAndResists(s, t);
  CategoryBonusesAndResists(s, t);
  CriticalValues(s, t);
  EffectivenessBonuses(s, t);
}

}  // namespace brevink
