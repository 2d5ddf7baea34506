/*
 * Gathers the bonuses of a skill into one upgrade record and works out its costs and cooldowns.
 * ApplyGongFaAttrs stores the attribute list that the lookup methods read and takes the base
 * numbers from it, while SetGongFaJingTong and SetUpgrade add into the shared
 * `_total_upgrade_info`. Only SetUpgrade hands that record to the timeline, so bonuses the
 * timeline should see must be added before its last step. Values are read at the level held when a
 * method runs, so the levels must be set first. Nothing here clears the record, so applying the
 * same bonuses twice counts them twice.
 */
#include "game/battle/skills/skill_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/battle/skills/time_line.hpp"
#include "game/battle/unit/battle_links.hpp"
#include "game/battle/unit/unit_battle_control.hpp"
#include "game/tables/units/benming_table.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

// Rates and chances are in ten-thousandths: 2500 is 25%, 10000 is certain.
constexpr int32_t kFullRate = 10000;
// Caps the cooldown reduction at 70%, so at least 30% of the cast cooldown remains.
constexpr int32_t kMaxCastCdReduce = 7000;
constexpr float kKnockBackDistance = 1.2f;
constexpr int32_t kLingYanUseTimes = 5;
constexpr int32_t kShenFengLianCaiBounds = 5000;

// Attribute values are integers; distances and times among them are stored times 100, so 150
// becomes 1.5.
float Hundredths(int32_t v) { return static_cast<float>(v) / 100.0f; }

/// The per-element field of an upgrade record, Jin to Tu; null for any other element.
int32_t* ElementField(TotalUpgradeInfo& info, int32_t TotalUpgradeInfo::* const (&fields)[5], eDamageType type) {
  // Relies on the five elements having consecutive enum values in the order of the tables below.
  auto index = static_cast<int32_t>(type) - static_cast<int32_t>(eDamageType::Jin);
  if (index < 0 || index >= 5) return nullptr;
  return &(info.*fields[index]);
}

// The order is part of the logic: ApplyTeXiao indexes this table by the offset from
// GongFa_Attach_Jin, and ElementField by the offset from eDamageType::Jin. Swapping two entries
// would credit the wrong element.
constexpr int32_t TotalUpgradeInfo::* kAttachFields[5] = {
    &TotalUpgradeInfo::_attach_jin, &TotalUpgradeInfo::_attach_mu, &TotalUpgradeInfo::_attach_shui,
    &TotalUpgradeInfo::_attach_huo, &TotalUpgradeInfo::_attach_tu};
// Indexed by the offset from Skill_AddJinHuDunAfterDamage, so the order must follow that run of
// kinds.
constexpr int32_t TotalUpgradeInfo::* kHuDunFields[5] = {
    &TotalUpgradeInfo::_add_jin_hudun_after_damage, &TotalUpgradeInfo::_add_mu_hudun_after_damage,
    &TotalUpgradeInfo::_add_shui_hudun_after_damage, &TotalUpgradeInfo::_add_huo_hudun_after_damage,
    &TotalUpgradeInfo::_add_tu_hudun_after_damage};
// Indexed by the offset from GongFa_ChanceToAddLiuXue; a kind inserted inside that run of eight
// would shift the ones after it.
constexpr int32_t TotalUpgradeInfo::* kStateChanceFields[8] = {
    &TotalUpgradeInfo::_chance_to_add_state_liuxue,   &TotalUpgradeInfo::_chance_to_add_state_zhongdu,
    &TotalUpgradeInfo::_chance_to_add_state_bingleng, &TotalUpgradeInfo::_chance_to_add_state_ranshao,
    &TotalUpgradeInfo::_chance_to_add_state_zhendang, &TotalUpgradeInfo::_chance_to_add_state_ruoliao,
    &TotalUpgradeInfo::_chance_to_add_state_shiming,  &TotalUpgradeInfo::_chance_to_add_state_jinzu};

/// Kinds that add their value to one field of the upgrade record.
struct AttrField {
  eGongFaAttr type;
  int32_t TotalUpgradeInfo::* field;
  // When set, ApplyTeXiao adds the value only to skills whose main type is GongFa.
  // SetGongFaJingTong does not look at it.
  bool basic_only;
};

// Only kinds whose raw integer goes into a single integer field belong here. Kinds that need
// scaling, or that set a chance and a distance together, have their own branches in ApplyTeXiao.
constexpr AttrField kTeXiaoFields[] = {
    {eGongFaAttr::Skill_ExtraFire, &TotalUpgradeInfo::_extra_fire, false},
    {eGongFaAttr::Skill_AddBulletCount, &TotalUpgradeInfo::_add_bullet_count, false},
    {eGongFaAttr::Skill_EnhanceDamage, &TotalUpgradeInfo::_enhance_damage, false},
    {eGongFaAttr::Skill_AddTargetCount, &TotalUpgradeInfo::_add_target_count, true},
    {eGongFaAttr::Skill_AddHuDunAfterDamage, &TotalUpgradeInfo::_add_hudun_after_damage, false},
    {eGongFaAttr::Skill_TriggerRanShaoAfterDamage, &TotalUpgradeInfo::_trigger_ranshao_state_after_damage, false},
    {eGongFaAttr::Skill_AddBounceTimes, &TotalUpgradeInfo::_add_bounce_times, true},
    {eGongFaAttr::Skill_HealOnDamageHitTeammate, &TotalUpgradeInfo::_heal_on_damage_hit_team_mate, false},
    {eGongFaAttr::Skill_HealTeammateAfterDamage, &TotalUpgradeInfo::_heal_teammate_after_damage, false},
    {eGongFaAttr::Skill_AddHuiChun, &TotalUpgradeInfo::_add_huichun_value, false},
    {eGongFaAttr::Skill_AddShuiXiYiShang, &TotalUpgradeInfo::_add_shuixi_yishang_value, false},
    {eGongFaAttr::GongFa_ChanceToAddYunXuan, &TotalUpgradeInfo::_chance_to_add_state_yunxuan, false},
    {eGongFaAttr::GongFa_ChanceToRemoveDebuff, &TotalUpgradeInfo::_chance_to_remove_debuff, false},
    {eGongFaAttr::GongFa_CritRate, &TotalUpgradeInfo::_add_critical_chance, false},
    {eGongFaAttr::GongFa_CritValue, &TotalUpgradeInfo::_add_critical_value, false},
    {eGongFaAttr::GongFa_AttackSpeed, &TotalUpgradeInfo::_add_attack_speed, false},
    {eGongFaAttr::GongFa_AddKeZhi, &TotalUpgradeInfo::_add_damage_when_kezhi, false},
    {eGongFaAttr::ChanceToExtraFire, &TotalUpgradeInfo::_chance_to_extra_fire_1, true},
    {eGongFaAttr::RecoverHpOnHit, &TotalUpgradeInfo::_recover_hp_on_hit, false},
    {eGongFaAttr::RecoverMpOnHit, &TotalUpgradeInfo::_recover_mp_on_hit, false},
    {eGongFaAttr::RecoverMp, &TotalUpgradeInfo::_recover_mp, false},
    {eGongFaAttr::RecoverMpInArea, &TotalUpgradeInfo::_recover_teammate_mp_in_area, false},
    {eGongFaAttr::RecoverHpAfterDamage, &TotalUpgradeInfo::_heal_self_after_damage, false},
    {eGongFaAttr::GongFa_ChanceToAddDongJie, &TotalUpgradeInfo::_chance_to_add_state_dongjie, false},
    {eGongFaAttr::GongFa_ChanceToAddRongHui, &TotalUpgradeInfo::_chance_to_add_state_ronghui, false},
};

// Several of these fields also appear in the table above, so bonuses from both sources add up in
// the same field.
constexpr AttrField kJingTongFields[] = {
    {eGongFaAttr::JingTong_AddDamage, &TotalUpgradeInfo::_enhance_damage, false},
    {eGongFaAttr::JingTong_AddAttackBounds, &TotalUpgradeInfo::_add_attack_bounds, false},
    {eGongFaAttr::JingTong_AddCritRate, &TotalUpgradeInfo::_add_critical_chance, false},
    {eGongFaAttr::JingTong_AddCritValue, &TotalUpgradeInfo::_add_critical_value, false},
    {eGongFaAttr::JingTong_ChanceToExtraFire, &TotalUpgradeInfo::_chance_to_extra_fire_1, false},
    {eGongFaAttr::JingTong_RecoverHpOnHit, &TotalUpgradeInfo::_recover_hp_on_hit, false},
    {eGongFaAttr::JingTong_AddPierceBounds, &TotalUpgradeInfo::_add_pierce_bounds, false},
    {eGongFaAttr::JingTong_AddAttackSpeed, &TotalUpgradeInfo::_add_attack_speed, false},
    {eGongFaAttr::JingTong_ChanceToAddZhenDang, &TotalUpgradeInfo::_chance_to_add_state_zhendang, false},
    {eGongFaAttr::JingTong_ChanceToBounce, &TotalUpgradeInfo::_chance_to_add_bounce_times, false},
    {eGongFaAttr::JingTong_RecoverMpOnHit, &TotalUpgradeInfo::_recover_mp_on_hit, false},
    {eGongFaAttr::JingTong_RecoverMpForTarget, &TotalUpgradeInfo::_recover_mp, false},
};

// Returns the first match, or null when the kind has no plain field, which tells the caller to try
// its special cases. The pointer leads into a constant table and stays valid.
const AttrField* FindField(const auto& table, eGongFaAttr type) {
  for (const auto& entry : table) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

/// Offset of `type` in a run of consecutive kinds starting at `first`, or -1 outside it.
int32_t RunIndex(eGongFaAttr type, eGongFaAttr first, int32_t count) {
  auto index = static_cast<int32_t>(type) - static_cast<int32_t>(first);
  return index >= 0 && index < count ? index : -1;
}

Ref<TimeLine> CloneTimeLine(const Ref<TimeLine>& timeline) { return timeline ? timeline->Clone() : timeline; }

}  // namespace

void SkillData::Describe(Type<SkillData>& type) {
  // The levels, the attribute list and the upgrade record are not registered here; they are filled
  // in at run time.
  type.Field("_type", &SkillData::_type)
      .Field("_mana_cost", &SkillData::_mana_cost)
      .Field("_range", &SkillData::_range)
      .Field("_action_cd", &SkillData::_action_cd)
      .Field("_cast_cd", &SkillData::_cast_cd)
      .Field("_current_cd", &SkillData::_current_cd)
      .Field("_facing_type", &SkillData::_facing_type)
      .Field("_fahuidu", &SkillData::_fahuidu)
      .Field("_damage_type", &SkillData::_damage_type)
      .Field("_damage_type_second", &SkillData::_damage_type_second)
      .Field("_teleport_style", &SkillData::_teleport_style)
      .Field("_force_teleport", &SkillData::_force_teleport)
      .Field("_gongfa_type", &SkillData::_gongfa_type)
      .Field("_jingtong_type", &SkillData::_jingtong_type)
      .Field("_jingtong_level", &SkillData::_jingtong_level)
      .Field("_mana_cost_adjust", &SkillData::_mana_cost_adjust)
      .Field("_timeLine", &SkillData::_timeLine);
}

// Each unlock type is compared with its own level, and the threshold itself counts as unlocked. An
// attribute with another unlock type is open from the start.
bool SkillData::IsUnlocked(const GongFaAttr& attr) const {
  switch (attr._unlock_type) {
    case eGongFaUnlockType::GongFaLevel: return _level >= attr._unlock_lv;
    case eGongFaUnlockType::LingLiLevel: return _level_lingli >= attr._unlock_lv;
    default: return true;
  }
}

// Returns the first attribute of the kind whether or not it is unlocked, unlike SumAttrValue,
// which adds up the unlocked ones, duplicates included.
Ref<GongFaAttr> SkillData::FindAttr(eGongFaAttr attr_type) const {
  for (const auto& attr : _attrs) {
    if (attr && attr->_type == attr_type) return attr;
  }
  return {};
}

int32_t SkillData::GetIntent() const {
  auto attr = FindAttr(eGongFaAttr::Intent);
  // Uses the base value, with no scaling by level.
  return attr ? attr->_base_v : 0;
}

int32_t SkillData::SumAttrValue(eGongFaAttr attr_type) const {
  int32_t sum = 0;
  for (const auto& attr : _attrs) {
    if (attr && attr->_type == attr_type && IsUnlocked(*attr)) sum += attr->GetValue(_level);
  }
  return sum;
}

// Replaces the stored list and reads the base numbers at the current `_level`; a later level
// change needs another call. Unlock conditions aren't checked here, and if a kind occurs twice the
// last one wins. A null or empty list leaves the skill as it was, including the earlier list.
void SkillData::ApplyGongFaAttrs(const std::vector<Ref<GongFaAttr>>* attrs) {
  if (attrs == nullptr || attrs->empty()) return;
  _attrs = *attrs;
  // Collected in a local so that a list without a ManaCost entry makes the skill free, while a
  // missing range or cooldown keeps its previous value.
  int32_t mana_cost = 0;
  for (const auto& attr : _attrs) {
    if (!attr) continue;
    auto v = attr->GetValue(_level);
    switch (attr->_type) {
      case eGongFaAttr::DamageRange: _range = Hundredths(v); break;
      case eGongFaAttr::ActionCd: _action_cd = Hundredths(v); break;
      case eGongFaAttr::CastCd: _cast_cd = Hundredths(v); break;
      case eGongFaAttr::ManaCost: mana_cost = v; break;
      default: break;
    }
  }
  _mana_cost = mana_cost;
}

// Adds the rows of every level from 1 up to `level`, so level 3 brings the bonuses of rows 1, 2
// and 3 together. Needs `_damage_type` to be set beforehand, because the element bonus depends on
// it.
void SkillData::SetGongFaJingTong(eGongFaJingTongType type, int32_t level) {
  _jingtong_type = type;
  _jingtong_level = level;
  auto& info = _total_upgrade_info;
  for (int32_t i = 1; i <= level; ++i) {
    auto row = GlobalGongFaJingTongTable::Instance().SeekData(type, i);
    // The first missing row ends the climb, so levels beyond the table add nothing. A row without
    // an attribute is only logged, and the later ones still count.
    if (!row) break;
    auto attr = row->Attr();
    if (!attr) {
      LogError("GongFaAttr is null for GongFaJingTongDataStatic: type = " + std::string(EnumName(type)) +
               ", level = " + std::to_string(i));
      continue;
    }
    auto v = attr->_base_v;
    if (const auto* entry = FindField(kJingTongFields, attr->_type)) {
      info.*entry->field += v;
    } else if (attr->_type == eGongFaAttr::JingTong_KnockBack) {
      // Assigned rather than added: the knock-back becomes certain with a fixed distance, the
      // row's value is not used, and further levels with this kind change nothing.
      info._knock_back_chance = kFullRate;
      info._knock_back_distance = kKnockBackDistance;
    } else if (attr->_type == eGongFaAttr::JingTong_AttachWuXing) {
      // The bonus goes to the skill's own element; a damage type outside the five gets none.
      if (auto* field = ElementField(info, kAttachFields, _damage_type)) *field += v;
    }
  }
}

// Adds one attribute, at its value for the current level, to the record. The caller has already
// checked that it is unlocked. A kind that matches no branch is ignored.
void SkillData::ApplyTeXiao(const GongFaAttr& attr) {
  auto& info = _total_upgrade_info;
  auto v = attr.GetValue(_level);
  bool is_basic = _gongfa_main_type == eItemType::GongFa;
  if (const auto* entry = FindField(kTeXiaoFields, attr._type)) {
    // A basic-only kind on another type of skill ends here without effect and isn't tried against
    // the later branches.
    if (!entry->basic_only || is_basic) info.*entry->field += v;
  } else if (attr._type == eGongFaAttr::Skill_ShortDistanceKnockBack) {
    info._knock_back_chance = kFullRate;
    // The distance adds to what is already there: 150 on top of 1.2 gives 2.7.
    info._knock_back_distance += Hundredths(v);
  } else if (attr._type == eGongFaAttr::Skill_AddPierceDistance) {
    // Stored in distance units, so 250 adds 2.5; FireBulletAction later turns it into flight time
    // for piercing bullets.
    info._add_pierce_distance += Hundredths(v);
  } else if (attr._type == eGongFaAttr::GongFa_ChanceToKnockBack) {
    info._knock_back_chance += v;
    // The chance adds up, but the distance is overwritten, so the order of knock-back attributes
    // in the list affects the final distance.
    info._knock_back_distance = kKnockBackDistance;
  } else if (auto i = RunIndex(attr._type, eGongFaAttr::Skill_AddJinHuDunAfterDamage, 5); i >= 0) {
    info.*kHuDunFields[i] += v;
  } else if (auto j = RunIndex(attr._type, eGongFaAttr::GongFa_Attach_Jin, 5); j >= 0) {
    // For example, the kind two places after GongFa_Attach_Jin gives index 2 and adds to
    // `_attach_shui`.
    info.*kAttachFields[j] += v;
  } else if (auto k = RunIndex(attr._type, eGongFaAttr::GongFa_ChanceToAddLiuXue, 8); k >= 0) {
    info.*kStateChanceFields[k] += v;
  }
}

// Each case applies to one main type only, GongFa or JueJi, so a skill of any other type gains
// nothing here.
void SkillData::ApplyBenMing(const BenMingAttr& attr) {
  auto& info = _total_upgrade_info;
  auto v = attr._value;
  bool is_basic = _gongfa_main_type == eItemType::GongFa;
  bool is_jueji = _gongfa_main_type == eItemType::JueJi;
  switch (attr._type) {
    case eBenMingAttrType::JianQiHuaLing:
    case eBenMingAttrType::LuoMuXiaoXiao:
      if (is_jueji) info._add_bullet_count += v;
      break;
    case eBenMingAttrType::LingQiShuangQuan:
      if (is_jueji) info._recover_mp += v;
      break;
    case eBenMingAttrType::ShuangLongXiZhu:
    case eBenMingAttrType::ShuangJianChuanLin:
      if (is_basic) info._add_target_count += v;
      break;
    case eBenMingAttrType::QiaoShanZhenHu:
      // Adds the full rate, which makes the state certain whatever the attribute's value; the
      // other two cases that add the full rate work the same way.
      if (is_jueji) info._chance_to_add_state_yunxuan += kFullRate;
      break;
    case eBenMingAttrType::JinChenFuZhuo:
      if (is_basic) info._chance_to_add_state_jinchen += kFullRate;
      break;
    case eBenMingAttrType::ShenFengChuXia:
      if (is_basic) info._extra_fire += v;
      break;
    case eBenMingAttrType::ShenFengLianCai:
      if (is_basic) {
        info._extra_fire += v;
        info._add_attack_bounds += kShenFengLianCaiBounds;
      }
      break;
    case eBenMingAttrType::ChiYanZhiXin:
      // An override, so it is assigned and applying it again has no further effect.
      if (is_jueji) info._lingyan_default_use_times_override = kLingYanUseTimes;
      break;
    case eBenMingAttrType::RongHuiZhiYan:
      if (is_jueji) info._chance_to_add_state_ronghui += kFullRate;
      break;
    default: break;
  }
}

void SkillData::SetUpgrade(const std::vector<Ref<GongFaAttr>>* texiaos,
                           const std::vector<Ref<BenMingAttr>>* benming_attrs) {
  if (texiaos != nullptr) {
    for (const auto& attr : *texiaos) {
      // Only this list is filtered by unlock level; the entries of the second list apply whenever
      // they are present.
      if (attr && IsUnlocked(*attr)) ApplyTeXiao(*attr);
    }
  }
  if (benming_attrs != nullptr) {
    for (const auto& attr : *benming_attrs) {
      if (attr) ApplyBenMing(*attr);
    }
  }
  // Must stay last, so that the timeline receives the record with both lists added. It also runs
  // when both lists are null, which passes on bonuses gathered earlier.
  if (_timeLine) _timeLine->Upgrade(_total_upgrade_info);
}

int64_t SkillData::GetManaCost(int64_t cur_mp) const {
  // The sum is made in 64 bits so that a large adjustment can't overflow, then limited to between
  // nothing and the full amount. A cost of 3000 with an adjustment of -500 gives 2500, which takes
  // 50 from 200.
  auto rate = std::clamp<int64_t>(int64_t{_mana_cost} + _mana_cost_adjust, 0, kFullRate);
  return GetManaCost(static_cast<int32_t>(rate), cur_mp);
}

int64_t SkillData::GetManaCost(int32_t mana_cost, int64_t cur_mp_max) {
  if (mana_cost <= 0) return 0;
  // Computed in float, so very large amounts are only approximate.
  float cost = (static_cast<float>(mana_cost) / static_cast<float>(kFullRate)) * static_cast<float>(cur_mp_max);
  if (!std::isfinite(cost) || cost <= 0) return 0;
  // Converting a float beyond the range of int64_t is undefined, so such a cost is cut to the
  // maximum first.
  if (cost >= static_cast<float>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
  // The fraction is dropped in the player's favour: 3333 of 100 costs 33.
  return static_cast<int64_t>(std::trunc(cost));
}

// Attack speed divides the cooldown: a bonus of 2500 gives a scale of 1.25 and turns 2 seconds
// into 1.6. The unit's own bonus counts only for GongFa skills, and a null unit simply adds none.
float SkillData::GetActionCd(const UnitBattleControl* unit) const {
  int64_t factor = _total_upgrade_info._add_attack_speed;
  if (_gongfa_main_type == eItemType::GongFa && unit != nullptr) factor += unit->State()._faster_cast_pugong;
  float scale = std::max(0.0f, static_cast<float>(kFullRate + factor) / static_cast<float>(kFullRate));
  // A penalty of 10000 or more brings the scale to zero; the infinite cooldown means the skill
  // never comes ready and avoids dividing by zero.
  if (scale <= 0) return std::numeric_limits<float>::infinity();
  return _action_cd / scale;
}

// Adds the side's aura reduction to the given one: 2000 and 1000 together cut 10 seconds to 7, and
// a sum of 9000 is capped at 7000, leaving 3.
float SkillData::GetCalculatedCastCd(int32_t reduce_jueji_cd_base, bool is_player_side) const {
  int64_t r = reduce_jueji_cd_base;
  r += BattleLinks::SumAuraValue(eAuraType::ReduceJueJiCd, is_player_side);
  // A zero or negative total leaves the cooldown unchanged, so penalties here never lengthen it.
  if (r <= 0) return _cast_cd;
  r = std::min<int64_t>(r, kMaxCastCdReduce);
  return std::max(0.0f, _cast_cd * (1.0f - static_cast<float>(r) / static_cast<float>(kFullRate)));
}

float SkillData::GetTimeLineDuration() const { return _timeLine ? _timeLine->GetDuration() : 0.0f; }

Ref<SkillData> SkillData::Clone() const {
  auto copy = MakeRef<SkillData>(*this);
  // Copying the record copies only the reference to the timeline, so it is cloned; otherwise
  // upgrading the copy would also change the original's timeline. The attributes in `_attrs` stay
  // shared.
  copy->_timeLine = CloneTimeLine(_timeLine);
  return copy;
}

BREVINK_TYPE(SkillDataDefine)

}  // namespace brevink
