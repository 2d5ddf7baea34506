// The attribute computation's last part: chances to inflict states, shields, teammate bonuses,
// overcoming (KeZhi), boss and HP-threshold bonuses, state damage, spiritual-power infusion, and the fixed
// effects of epic magic-tool properties, each read as a unique equip value (only the first tool counts).
#include <algorithm>

#include "game/units/unit_attr_terms.hpp"

namespace brevink {

namespace {

using namespace attr_kinds;

/// `amount` when the condition holds, else 0.
int32_t If(bool condition, int32_t amount) { return condition ? amount : 0; }
/// The natal value when positive, else the passive one: a bonus that the natal treasure replaces.
int32_t ReplacedByNatal(int32_t passive, int32_t natal) { return natal > 0 ? natal : passive; }

/// Chances to put a state on the target.
void StateChances(UnitState& s, const UnitControl::AttrTerms& t) {
  // The chances are plain sums of whichever sources exist for that state, and no upper limit is
  // applied here.
  s._chance_to_add_state_ranshao = t.Equip(P::ChanceToAddStateRanShao) + t.Heart(X::ChanceToAddStateRanShao) +
                                   t.Passive(G::ChanceToAddRanShao) + t.Unique(P::Epic_LiuHuoJuanYunZhu);
  s._chance_to_add_state_liuxue =
      t.Equip(P::ChanceToAddStateLiuXue) + t.Heart(X::ChanceToAddStateLiuXue) + t.Passive(G::ChanceToAddLiuXue);
  s._chance_to_add_state_zhongdu =
      t.Equip(P::ChanceToAddStateZhongDu) + t.Heart(X::ChanceToAddStateZhongDu) + t.Passive(G::ChanceToAddZhongDu);
  s._chance_to_add_state_yunxuan = t.Equip(P::ChanceToAddStateYunXuan);
  // The passive source for this state is the kind named ChanceToAddZhiMang, so a search for
  // ShiMing alone misses it.
  s._chance_to_add_state_shiming =
      t.Equip(P::ChanceToAddStateShiMing) + t.Heart(X::ChanceToAddStateShiMing) + t.Passive(G::ChanceToAddZhiMang);
  s._chance_to_add_state_ruohuo = t.Equip(P::ChanceToAddStateRuoHuo);
  s._chance_to_add_state_jinzu =
      t.Equip(P::ChanceToAddStateJinZu) + t.Heart(X::ChanceToAddStateJinZu) + t.Passive(G::ChanceToAddJinZu);
  s._chance_to_add_state_zhendang =
      t.Equip(P::ChanceToAddStateZhenDang) + t.Heart(X::ChanceToAddStateZhenDang) + t.Passive(G::ChanceToAddZhenDang);
  s._chance_to_add_state_ruoliao = t.Equip(P::ChanceToAddStateRuoLiao) + t.Passive(G::ChanceToAddRuoLiao);
  s._chance_to_add_state_bingleng =
      t.Equip(P::ChanceToAddStateBingLeng) + t.Heart(X::ChanceToAddStateBingLeng) + t.Passive(G::ChanceToAddBingLeng);
  s._chance_to_add_state_chihuan = t.Heart(X::ChanceToAddStateChiHuan);
  s._chance_to_add_state_chaoshi = t.Natal(B::ChaoShiFuZhuo) + t.Passive(G::ChanceToAddChaoShi);
  // No source feeds this chance; the assignment keeps the field at 0 after every recompute.
  s._chance_to_add_state_dongjie = 0;
}

/// Healing, shields at battle start and teammate element bonuses.
void ShieldsAndTeammateDamage(UnitState& s, const UnitControl::AttrTerms& t) {
  s._heal_self_after_damage = t.Equip(P::HealSelfAfterDamage);
  s._hudun_on_battle_begin = t.Equip(P::HuDunOnBattleBegin);
  // The member order must match the enum order, since the loop below reaches both the equipment
  // and the heart-method kind by adding e to the Jin kind. For e = 3 that is the fourth kind of
  // each run, which goes to the Huo field.
  constexpr int32_t UnitState::* kHuDun[kElementCount] = {
      &UnitState::_jin_hudun_on_battle_begin, &UnitState::_mu_hudun_on_battle_begin,
      &UnitState::_shui_hudun_on_battle_begin, &UnitState::_huo_hudun_on_battle_begin,
      &UnitState::_tu_hudun_on_battle_begin};
  for (int32_t e = 0; e < kElementCount; ++e)
    s.*kHuDun[e] = t.Equip(static_cast<P>(static_cast<int32_t>(P::JinHuDunOnBattleBegin) + e)) +
                   t.Heart(static_cast<X>(static_cast<int32_t>(X::JinHuDun) + e));
  s._jin_damage_enhance_to_all_teammate = t.Passive(G::JinDamageEnhanceToAllTeammate);
  // Here the natal value replaces the passive one, even when it is smaller: passive 300 and natal
  // 200 give 200, not 500. With a natal value of 0 the passive 300 stays.
  s._mu_damage_enhance_to_all_teammate =
      ReplacedByNatal(t.Passive(G::MuDamageEnhanceToAllTeammate), t.Natal(B::QingLuoLingWu));
  // For Shui and Huo the natal value is added to the passive one, so 300 and 200 give 500.
  s._shui_damage_enhance_to_all_teammate = t.Passive(G::ShuiDamageEnhanceToAllTeammate) + t.Natal(B::ChaoYongZhiLi);
  s._huo_damage_enhance_to_all_teammate = t.Passive(G::HuoDamageEnhanceToAllTeammate) + t.Natal(B::ShenMuShengHuo);
  s._tu_damage_enhance_to_all_teammate = t.Passive(G::TuDamageEnhanceToAllTeammate);
}

/// Dodge, attack effects and attached elements.
void AttackEffects(UnitState& s, const UnitControl::AttrTerms& t) {
  s._add_dodge_chance_when_have_state_lingyan = t.Natal(B::LingYanBiRi);
  s._add_hp_after_attack = t.Equip(P::AddHPAfterAttack);
  s._add_mp_after_attack = t.Equip(P::AddMPAfterAttack);
  constexpr int32_t UnitState::* kAttach[kElementCount] = {&UnitState::_attach_jin, &UnitState::_attach_mu,
                                                           &UnitState::_attach_shui, &UnitState::_attach_huo,
                                                           &UnitState::_attach_tu};
  // The equipment value is a whole amount and the field holds a scaled one, so a property value of
  // 3 is stored as 3 * ScaleRate.
  for (int32_t e = 0; e < kElementCount; ++e)
    s.*kAttach[e] = ScaledInteger::ScaleRate * t.Equip(static_cast<P>(static_cast<int32_t>(P::AttachJin) + e));
}

/// The damage bonus when overcoming (KeZhi); reads the weapon damages.
void KeZhiDamage(UnitState& s, const UnitControl::AttrTerms& t) {
  // The qi sense is divided first, so it counts in full tens: 47 with a property value of 20 adds
  // 4 * 20 = 80.
  s._add_damage_when_kezhi =
      t.Equip(P::AddDamageWhenKeZhi) + t.Heart(X::KeZhiDamage) + t.Unique(P::AddDamageWhenKeZhi2) +
      (t.qi_sense / 10) * t.Unique(P::AddKeZhiValuePerQiGan10) + t.Passive(G::AddDamageWhenKeZhi) +
      t.Unique(P::Epic_QingMingHuanYanLv) + t.Pill(eDanYaoAttrType::KeZhiDamage);
  // The following natal terms multiply the natal value by a share of a root or a damage, rounded
  // down before the multiplication. A root total of 145 counts as 72.
  s._add_damage_when_kezhi += t.Natal(B::HaiNaWuXing) * (t.total_roots / 2);
  s._add_damage_when_kezhi += t.Natal(B::FengCongMoLi) * t.jin;
  // This and the next line need the weapon damages of the current recompute, so CalcDamageValues
  // must have run. A Jian damage of 899 counts as 29 steps, and anything under 30 adds nothing.
  s._add_damage_when_kezhi += t.Natal(B::JianShouBingXu) * (s._jian_damage / 30);
  s._add_damage_when_kezhi += t.Natal(B::KeDiZhiSheng) * (s._qiang_damage / 30);
  s._add_damage_when_kezhi += t.Natal(B::JinGuangKeDi) * (t.jin / 2);
  // The presence of this epic is worth Percent(1) per Jin root point here, apart from its own
  // value, which ElementDamage adds to the Jin percent.
  s._add_damage_when_kezhi += If(t.Has(P::Epic_JinChanJian), t.jin * Percent(1));
  // A fixed amount for having the epic; its property value goes into the percent shared by all
  // element damages instead.
  s._add_damage_when_kezhi += If(t.Has(P::Epic_TaiJiTu), Percent(50));
}

/// Flying tool and style masteries.
void FlyingAndMasteries(UnitState& s, const UnitControl::AttrTerms& t) {
  s._add_feixing_speed = t.Equip(P::AddFeiXingSpeed);
  s._add_feixing_energy = t.Equip(P::AddFeiXingEnergy);
  // The entries must stay in the order of the eight P kinds that start at JingTong_JianZhan2,
  // because the loop pairs them by offset: style 3 fills _feiqiang_jingtong.
  constexpr int32_t UnitState::* kStyleMastery[] = {&UnitState::_jianzhan_jingtong,   &UnitState::_feijian_jingtong,
                                                    &UnitState::_qiangci_jingtong,    &UnitState::_feiqiang_jingtong,
                                                    &UnitState::_chuiji_jingtong,     &UnitState::_feichui_jingtong,
                                                    &UnitState::_lingqizhan_jingtong, &UnitState::_lingqidan_jingtong};
  // The bound is written out, so a change in the number of table entries has to be repeated here.
  for (int32_t style = 0; style < 8; ++style)
    s.*kStyleMastery[style] = t.Unique(static_cast<P>(static_cast<int32_t>(P::JingTong_JianZhan2) + style));
}

/// Bosses, HP thresholds, kills and recovery.
void BossThresholdAndKillBonuses(UnitState& s, const UnitControl::AttrTerms& t) {
  // The last two terms ignore the size of the property they test. Epic_QueXieZhuMoJian gives a
  // fixed Percent(20), and any positive ShuiLingGenToBoss value gives Percent(1) per 3 full points
  // of Shui root, so 50 points count as 16.
  s._add_damage_to_boss = t.Equip(P::BossEnhance) + t.Unique(P::BossEnhance2) + t.Heart(X::BossDamage) +
                          t.Natal(B::QiGuanJinHong) + t.Natal(B::XieMoKeXing) + t.Unique(P::Epic_TaiHeLiHuoQiang) +
                          t.Unique(P::Epic_ZhenYuZuiBei) + t.Unique(P::Epic_YanLinPoLongLv) +
                          t.Unique(P::Epic_JuLingFuHunJie) + If(t.Has(P::Epic_QueXieZhuMoJian), Percent(20)) +
                          If(t.Heart(X::ShuiLingGenToBoss) > 0, Percent(1) * (t.shui / 3));
  s._add_critical_chance_when_kezhi = t.Unique(P::AddCritRateWhenKeZhi);
  s._add_critical_damage_when_kezhi = t.Unique(P::AddCritValueWhenKeZhi);
  s._add_damage_by_hp_cut = t.Unique(P::AddDamageByHpCut);
  s._add_damage_to_enemy_hp_high_80 = t.Unique(P::AddDamageToHPHigh80);
  s._add_damage_to_enemy_hp_low_35 = t.Unique(P::AddDamageToHPLow35);
  s._reduce_cd_after_kill = t.Unique(P::RefreshCDAfterKill) + t.Unique(P::Epic_WuGuangShenTieQiang);
  // The TuHuDunOnly passive has two effects: its value strengthens shields here, and TeamSwitches
  // stores the same value in _tu_hudun_only.
  s._add_hudun_power = t.Unique(P::HuDunPower) + t.Heart(X::HuDunPower) + t.Passive(G::TuHuDunOnly) +
                       t.Natal(B::JianRuPanShi) + If(t.Has(P::Epic_YanLinPoLongLv), Percent(30));
  s._add_damage_when_have_hudun = t.Unique(P::AddDamageWhenHaveHuDun);
  s._reduce_hurt_damage_when_hp_low_50 = t.Unique(P::ReduceHurtDamageWhenHPLow50) + t.Natal(B::GuRuoJinTang);
  s._reduce_hurt_damage_when_hp_low_35 = t.Unique(P::ReduceHurtDamageWhenHPLow35);
  // The epic contributes a fixed amount here, while its property value is part of
  // _add_damage_to_boss above.
  s._recover_hp_after_kill_enemy = t.Unique(P::AddHPAfterKill) + If(t.Has(P::Epic_ZhenYuZuiBei), Percent(10));
  s._recover_mp_after_kill_enemy = t.Unique(P::AddMPAfterKill);
  s._full_mp_on_battle_begin = t.Unique(P::BeginBattleFullMP);
  s._mp_recover_enhance_when_hp_low_50 = t.Unique(P::AddMPEffectWhenHPLow50);
  s._mp_recover_enhance_when_mp_low_50 = t.Unique(P::AddMPEffectWhenMPLow50);
  // The natal value of QiGuanJinHong is used twice, once for damage dealt to bosses and once here
  // for damage taken from them.
  s._reduce_hurt_damage_from_boss = t.Unique(P::ReduceHurtDamageByBoss) + t.Natal(B::QiGuanJinHong) +
                                    t.Unique(P::Epic_YiMuBiChenJian) + t.Unique(P::Epic_XuanDuTianMingJia) +
                                    If(t.Has(P::Epic_QingMingHuanYanLv), Percent(20));
  s._recover_mp_on_get_hit = t.Unique(P::AddMPAfterHurt) + If(t.Has(P::Epic_XueLiLuoYi), Percent(10));
}

/// State damage, shields, infusion and casting.
void StateDamageAndInfusion(UnitState& s, const UnitControl::AttrTerms& t) {
  // One sum is added to the bleeding, poison and burning reductions alike, so a new source placed
  // here affects all three.
  const int32_t state_damage_shared = t.Natal(B::YuJieBingQing) + t.Unique(P::Epic_XueLiLuoYi);
  s._reduce_damage_by_liuxue = t.Heart(X::ReduceDamageByLiuXue) + state_damage_shared;
  s._reduce_damage_by_zhongdu = t.Heart(X::ReduceDamageByZhongDu) + state_damage_shared;
  s._reduce_damage_by_ranshao = t.Heart(X::ReduceDamageByRanShao) + state_damage_shared;
  // The result is a net adjustment and may be negative: 10 added and 30 reduced give -20. Readers
  // of this field and the next must accept both signs.
  s._adjust_pugong_lingli_guanzhu = t.Heart(X::AddPuGongLingLiGuanZhu) - t.Heart(X::ReducePuGongLingLiGuanZhu);
  s._adjust_jueji_lingli_guanzhu = t.Heart(X::AddJueJiLingLiGuanZhu) - t.Heart(X::ReduceJueJiLingLiGuanZhu);
  constexpr int32_t UnitState::* kBaseDamagePerHuDun[kElementCount] = {
      &UnitState::_add_base_damage_per_jin_hudun, &UnitState::_add_base_damage_per_mu_hudun,
      &UnitState::_add_base_damage_per_shui_hudun, &UnitState::_add_base_damage_per_huo_hudun,
      &UnitState::_add_base_damage_per_tu_hudun};
  // The heart-method kinds must be consecutive from AddBaseDamagePerJinHuDun in the same element
  // order as the member table.
  for (int32_t e = 0; e < kElementCount; ++e)
    s.*kBaseDamagePerHuDun[e] = t.Heart(static_cast<X>(static_cast<int32_t>(X::AddBaseDamagePerJinHuDun) + e));
  s._add_base_damage_per_lost_hp = t.Heart(X::AddBaseDamagePerLostHp);
  s._add_jin_hudun_after_damage = t.Heart(X::JinHuDunAfterDamage);
  s._periodic_tu_hudun = t.Heart(X::PeriodicTuHuDun);
  // The natal source has a field of its own and is not summed with the heart-method value on the
  // line above.
  s._periodic_tu_hudun_from_cur_hp = t.Natal(B::HuangGuPanYan);
  s._tu_hudun_from_hp = t.Heart(X::TuHuDunFromHp);
  s._add_damage_to_liuxue_target = t.Heart(X::AddDamageToLiuXueTarget);
  s._add_damage_to_ranshao_target = t.Heart(X::AddDamageToRanShaoTarget) + t.Natal(B::LieHuoPengYou);
  s._add_damage_to_zhongdu_target = t.Heart(X::AddDamageToZhongDuTarget);
  // The epic gives the same fixed bonus against three target states, so it is worked out once. The
  // bingleng line adds a natal value to it; the other two have no further source.
  const int32_t ao_xue = If(t.Has(P::Epic_AoXueJian), Percent(20));
  s._add_damage_to_bingleng_target = t.Natal(B::XuanBingCiGu) + ao_xue;
  s._add_damage_to_chaoshi_target = 0 + ao_xue;
  s._add_damage_to_dongjie_target = 0 + ao_xue;
  s._add_damage_to_debuff_target = t.Heart(X::AddDamageToDebuffTarget);
  s._resist_to_knock_back = t.Heart(X::CanNotBeKnockBack);
  s._chance_to_knock_back_target =
      t.Heart(X::ChanceToKnockBackTarget) + If(t.Has(P::Epic_JinWuTaiDouChui), Percent(100));
  s._revive_hp_when_zero = t.Heart(X::ReviveHpWhenZero);
  // The natal value counts once per 4 full points of Shui root: 43 points and a value of 5 add 50.
  // The AoXueNingXin passive adds its value here, and CalcEpicEffects also uses it as a switch for
  // _lingli_hudun.
  s._add_lingli_guanzhu_power =
      t.Heart(X::AddLingLiGuanZhuPower) + t.Natal(B::AoHanBingXin) * (t.shui / 4) + t.Passive(G::AoXueNingXin);
  s._faster_cast_pugong =
      t.Heart(X::FasterCastPuGong) + t.Passive(G::FasterCastPuGong) + If(t.Has(P::Epic_TianLeiBuLv), Percent(30));
  // Epic_ZhuoLongWuChiJian puts its property value here; its bonus from the Huo root is computed
  // in EffectivenessBonuses.
  s._reduce_jueji_cd = t.Passive(G::ReduceJueJiCd) + t.Natal(B::FeiYunPoZhen) + t.Natal(B::LiaoYuanPoZhen) +
                       t.Natal(B::QingLingZhiXin) + t.Natal(B::XunJieGangFeng) + t.Unique(P::Epic_ZhuoLongWuChiJian);
}

/// Teammate, passive and natal switches.
void TeamSwitches(UnitState& s, const UnitControl::AttrTerms& t) {
  // The passive and natal values are copied as they are, not reduced to 0 or 1, so a field used as
  // a switch may hold a larger number.
  s._attack_always_kezhi = t.Passive(G::AttackAlwaysKeZhi);
  s._attach_shui_to_all_enemy = t.Passive(G::AttachShuiToAllEnemy);
  s._heal_enhance_to_all_teammate = t.Passive(G::HealEnhanceToAllTeammate);
  s._mp_recover_enhance_to_all_teammate = t.Passive(G::MpRecoverEnhanceToAllTeammate);
  s._tu_hudun_only = t.Passive(G::TuHuDunOnly);
  // As with the Mu teammate bonus, a positive natal value takes the place of the passive one
  // rather than adding to it.
  s._reduce_jueji_cd_to_all_teammate =
      ReplacedByNatal(t.Passive(G::ReduceJuejiCdToAllTeammate), t.Natal(B::ManZhuFeiLian));
  s._recover_hp_mp_to_all_teammate_after_critical_damage = t.Passive(G::RecoverHpMpToAllTeammateAfterCriticalDamage);
  s._add_shui_hudun_to_all_teammate = t.Passive(G::AddShuiHuDunToAllTeammate);
  s._recover_hp_to_all_teammate = t.Passive(G::RecoverHpToAllTeammate);
  s._recover_mp_to_all_teammate = t.Passive(G::RecoverMpToAllTeammate) + t.Natal(B::LanQingZhiXiu);
  s._add_kezhi_damage_to_all_teammate = t.Passive(G::AddKeZhiDamageToAllTeammate);
  s._da_dao_zao_hua_revive = t.Natal(B::DaDaoZaoHua);
  s._no_jueji_cd_on_battle_begin = t.Natal(B::JueJiNoCdOnBattleBegin);
  s._add_huixiang_after_critical_damage = t.Natal(B::CangLanHuiXiang);
  s._kezhi_always_enabled_to_all_teammate = t.Natal(B::ShenYinFengMo);
}

}  // namespace

// CalcDamageValues must run first, because KeZhiDamage reads the Jian and Qiang damages from the
// state. The groups write separate fields and do not read each other's results, so their order
// among themselves does not matter.
void UnitControl::CalcSpecialValues(AttrTerms& t) {
  UnitState& s = *_state;
  StateChances(s, t);
  ShieldsAndTeammateDamage(s, t);
  AttackEffects(s, t);
  KeZhiDamage(s, t);
  FlyingAndMasteries(s, t);
  BossThresholdAndKillBonuses(s, t);
  StateDamageAndInfusion(s, t);
  TeamSwitches(s, t);
}

// Runs after CalcDamageValues, since one effect multiplies _huo_damage. Many epics have a fixed
// effect here that depends on presence alone, while their property values are added in other
// steps. Most fields are assigned afresh, which switches an effect off once its source is gone.
void UnitControl::CalcEpicEffects(AttrTerms& t) {
  UnitState& s = *_state;
  constexpr float kJiQiIntervalOverride = 0.5f;
  constexpr int32_t kBuXiZhiYanMaxUseTimes = 2;

  // The immunity list is appended to, not rebuilt, in this method. The check skips the push when
  // the unit already counts as immune to burning.
  if (t.Has(P::Epic_YanDiJian) && !s.IsImmuneToState(eStateType::RanShao))
    s._immune_states.push_back(eStateType::RanShao);
  s._recover_mp_after_lost_hp = If(t.Has(P::Epic_YuHuoNiePanHuan), Percent(100));
  // The heart-method value is assigned before the epic's share is added, so repeated recomputes do
  // not pile up. A Huo root of 25 adds 25 * Percent(1).
  s._add_damage_to_ranshao = t.Heart(X::AddDamageToRanShao);
  if (t.Has(P::Epic_LiuHuoJuanYunZhu)) s._add_damage_to_ranshao += t.huo * Percent(1);
  // Both fields are cleared first so that they return to 0 when the natal value is gone. A natal
  // value of 2 with 300 Huo damage sets the trigger and stores 600.
  s._trigger_state_ranshao_on_hit = 0;
  s._add_base_damage_to_ranshao = 0;
  if (t.Natal(B::CuiHuoZhiZhua) > 0) {
    s._trigger_state_ranshao_on_hit = 1;
    s._add_base_damage_to_ranshao = t.Natal(B::CuiHuoZhiZhua) * s._huo_damage;
  }
  // The property value of Epic_JinLvBaoYi sets this reduction, while the next line needs just its
  // presence and gives a fixed Percent(100).
  s._reduce_hurt_from_critical_damage = t.Unique(P::Epic_JinLvBaoYi);
  s._recover_hp_after_lost_mp = If(t.Has(P::Epic_JinLvBaoYi), Percent(100));
  s._add_state_shiming_to_attacker_on_get_hit = If(t.Has(P::Epic_ShenYaoFenGuangShan), Percent(100));
  s._hp_recover_enhance = t.Unique(P::Epic_YiMuHuiTianShan);
  // This is a plain 0 or 1 switch; the strength of the effect is in _hp_recover_enhance, taken
  // from the same epic.
  s._trigger_state_hp_recover_on_get_hit = If(t.Has(P::Epic_YiMuHuiTianShan), 1);
  s._add_state_bingleng_to_attacker_on_get_hit = If(t.Has(P::Epic_XueLiLuoYi), Percent(100));
  s._get_state_fentian_on_battle_begin = t.Unique(P::Epic_FenTianBaoJia);
  s._add_tu_hudun_on_charge_hp_overflow = If(t.Has(P::Epic_XuanDuTianMingJia), Percent(100));
  s._pugong_chance_to_have_no_lingli_guanzhu_cost = If(t.Has(P::Epic_TianYinXuanLv), Percent(50));
  s._mp_recover_enhance = If(t.Has(P::Epic_YiFengHuaYunLv), Percent(20));
  s._recover_mp_after_critical_damage = If(t.Has(P::Epic_SongWenXuanQingJie), Percent(5));
  s._add_tu_hudun_after_lost_mp = If(t.Has(P::Epic_JuLingFuHunJie), Percent(100));
  s._add_jinzhan_on_hit = If(t.Has(P::Epic_JinZhanQiang), 1);
  s._lingli_hudun = If(t.Passive(G::AoXueNingXin) > 0, Percent(70));
  s._recover_mp_on_mp_low = If(t.Has(P::Epic_ChuLingSuoLanJie), Percent(30));
  // A positive heart-method value selects the constant 0.5 and its size is ignored; without one
  // the field is 0.
  s._jiqi_interval_override = t.Heart(X::JiQiIntervalOverride) > 0 ? kJiQiIntervalOverride : 0.0f;
  // The field is 2 with the natal property and 0 without it, whatever the size of the natal value.
  s._buxi_zhiyan_max_use_times_override = If(t.Natal(B::BuMieZhiYan) > 0, kBuXiZhiYanMaxUseTimes);
  s._buxi_zhiyan = t.Passive(G::BuXiZhiYan);
  s._chi_yan_zhi_xin = t.Natal(B::ChiYanZhiXin);
}

}  // namespace brevink
