// The unit component's skills: the technique lists from the character row of the unit's realm, one
// skill per technique from its authored definition, the cast orders by the active loadout (or the enemy
// row), and the loadouts themselves.
#include <algorithm>

#include "game/battle/skills/skill_data.hpp"
#include "game/core/test_bed.hpp"
#include "game/tables/units/battle_tables.hpp"
#include "game/tables/units/character_table.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/resources.hpp"

namespace brevink {

namespace {

// The row's effect name is appended directly, so this prefix and the next need their trailing
// slash; kBaseSkillPath is already a complete path.
constexpr std::string_view kGongFaEffectPath = "GongFaEffect/";
constexpr std::string_view kEnemySkillPath = "EnemySkill/";
constexpr std::string_view kBaseSkillPath = "GongFaEffect/base";
// Enemy rows supply skill ids without levels, so each enemy skill is built with this level and the
// one below.
constexpr int32_t kEnemySkillLevel = 6;
constexpr int32_t kEnemySkillLingLiLevel = 10;
// Bounds the style index before it is used on kStyleBonus.
constexpr int32_t kStyleCount = 8;

/// The unit's bonus field of each casting style, JianZhan to LingQiDan.
constexpr int32_t UnitState::* kStyleBonus[kStyleCount] = {
    &UnitState::_jianzhan_jingtong,   &UnitState::_feijian_jingtong,  &UnitState::_qiangci_jingtong,
    &UnitState::_feiqiang_jingtong,   &UnitState::_chuiji_jingtong,   &UnitState::_feichui_jingtong,
    &UnitState::_lingqizhan_jingtong, &UnitState::_lingqidan_jingtong};

/// The authored skill of a definition template; null when the template or its component is missing.
const SkillData* LoadSkillDefinition(std::string_view path) {
  // The returned pointer leads into the template's own component. Callers do not own it and must
  // clone the skill before changing it.
  Handle<GameObject> prototype = Engine::Current().Service<Resources>().LoadTemplate(path);
  if (!prototype) return nullptr;
  Handle<SkillDataDefine> define = prototype->GetComponent<SkillDataDefine>();
  return define ? &define->_skill : nullptr;
}

/// Whether the technique has reached an attribute's unlock level, by the level its unlock type counts.
bool IsUnlockedFor(const GongFaAttr& attr, const GongFaData& gf) {
  switch (attr._unlock_type) {
    case eGongFaUnlockType::GongFaLevel: return gf._lv >= attr._unlock_lv;
    case eGongFaUnlockType::LingLiLevel: return gf._lv_lingli >= attr._unlock_lv;
    default: return false;
  }
}

}  // namespace

// Rebuilds the technique lists from the character table. Heart methods are not cleared.
void UnitControl::LoadSkill() {
  _data->_gongfa_jichus.clear();
  _data->_gongfa_juejis.clear();
  _data->_gongfa_beidongs.clear();
  auto row = GlobalCharacterTable::Instance().SeekData(_data->_id);
  // Without a row the three lists stay empty and ReloadSkill is not reached, so skills already in
  // _state remain.
  if (!row) return;
  // The realm index counts from 0 while the table is asked by a level from 1: index 0 asks for
  // level 1.
  const int32_t realm_level = _data->GetJingJieIndex() + 1;
  // The unit writes to the entries it stores, such as their FaHuiDu and spirit-sense cost, so it
  // takes clones instead of the row's own data.
  SetGongFaLists(row->GetGongFaClone(realm_level), row->GetJueJiClone(realm_level), row->GetBeiDongClone(realm_level));
}

// Builds the skills from an enemy row instead of the loadout. A null row leaves the unit with no
// skills and empty cast orders.
void UnitControl::LoadSkill(const Ref<EnemyDataStatic>& enemy_static) {
  UnitState& state = *_state;
  state._skills.clear();
  state._skill_cast_sequence.clear();
  state._jueji_cast_sequence.clear();
  if (!enemy_static) return;
  // One object serves all ids, with _type changed before each call. This works because
  // LoadSkillData copies values out of it and does not keep the reference.
  auto gf = MakeRef<GongFaData>();
  gf->_lv = kEnemySkillLevel;
  gf->_lv_lingli = kEnemySkillLingLiLevel;
  for (int32_t id : enemy_static->Skill()) {
    gf->_type = id;
    LoadSkillData(gf, 0, true, nullptr, nullptr);
  }
  // Copied as authored, without the offset the loadout path adds, because _skills was emptied
  // above.
  const auto& order = enemy_static->SkillCastSequence();
  state._skill_cast_sequence.insert(state._skill_cast_sequence.end(), order.begin(), order.end());
}

// Both kinds share _skills, with basic techniques first and JueJi after them. All three containers
// must be emptied beforehand, as the loaders append and compute their indices from the current
// size.
void UnitControl::ReloadSkill() {
  _state->_skills.clear();
  _state->_skill_cast_sequence.clear();
  _state->_jueji_cast_sequence.clear();
  ReloadSkillByGongFa();
  ReloadSkillByJueJi();
}

// Without an active loadout nothing is loaded, and the cast order stays empty.
void UnitControl::ReloadSkillByGongFa() {
  auto setting = _data->GetActiveSkillSequenceSetting();
  if (!setting) return;
  const auto passive_attrs = GetPassiveSkillGongFaAttrs();
  const auto benming_attrs = GetActiveBenMingAttrs();
  // The attribute vectors are passed by pointer and live just for this call, so LoadSkillData must
  // be finished with them when it returns.
  LoadSkillData(_data->_gongfa_jichus, setting->_jichu, _state->_skill_cast_sequence, &passive_attrs, &benming_attrs);
}

void UnitControl::ReloadSkillByJueJi() {
  auto setting = _data->GetActiveSkillSequenceSetting();
  if (!setting) return;
  const auto passive_attrs = GetPassiveSkillGongFaAttrs();
  const auto benming_attrs = GetActiveBenMingAttrs();
  LoadSkillData(_data->_gongfa_juejis, setting->_jueji, _state->_jueji_cast_sequence, &passive_attrs, &benming_attrs);
}

// Turns a loadout's technique ids into indices into _state->_skills, building one skill per
// technique however often it is cast. With 7 and 9 owned, the sequence 7, 5, 9, 7 gives 0, 1, 0;
// if three skills are already loaded, the result is 3, 4, 3.
void UnitControl::LoadSkillData(const std::vector<Ref<GongFaData>>& input_gfs,
                                const std::vector<int32_t>& input_type_sequence,
                                std::vector<int32_t>& result_index_sequence,
                                const std::vector<Ref<GongFaAttr>>* passive_attrs,
                                const std::vector<Ref<BenMingAttr>>* benming_attrs) {
  std::vector<Ref<GongFaData>> distinct;
  for (int32_t id : input_type_sequence) {
    auto gf = std::ranges::find_if(input_gfs, [id](const Ref<GongFaData>& entry) { return entry->_type == id; });
    // An id the unit does not own is dropped, which shortens the cast order instead of leaving a
    // gap.
    if (gf == input_gfs.end()) continue;
    auto seen = std::ranges::find(distinct, *gf);
    if (seen == distinct.end()) {
      result_index_sequence.push_back(static_cast<int32_t>(distinct.size()));
      distinct.push_back(*gf);
    } else {
      result_index_sequence.push_back(static_cast<int32_t>(seen - distinct.begin()));
    }
  }
  // Taken before the loop adds skills; read afterwards, it would push each index past its skill.
  const auto n = static_cast<int32_t>(_state->_skills.size());
  for (const auto& gf : distinct) {
    // The mana adjustment follows the main type; types other than JueJi and GongFa keep 0.
    int32_t mana_cost_adjust = 0;
    if (gf->_main_type == eItemType::JueJi) mana_cost_adjust = _state->_adjust_jueji_lingli_guanzhu;
    if (gf->_main_type == eItemType::GongFa) mana_cost_adjust = _state->_adjust_pugong_lingli_guanzhu;
    LoadSkillData(gf, mana_cost_adjust, false, passive_attrs, benming_attrs);
  }
  // Shifts the whole output, not just the part added here, so the sequence has to arrive empty, as
  // ReloadSkill makes sure.
  for (int32_t& index : result_index_sequence) index += n;
}

// Clones an authored definition and fills it with the technique's name, levels, damage type,
// attributes and style mastery, then appends it to _state->_skills. Returns false and appends
// nothing if neither the technique's own definition nor the base one loads.
bool UnitControl::LoadSkillData(const Ref<GongFaData>& gf, int32_t mana_cost_adjust, bool is_enemy_skill,
                                const std::vector<Ref<GongFaAttr>>* passive_attrs,
                                const std::vector<Ref<BenMingAttr>>* benming_attrs) {
  Ref<GongFaDataStatic> row = is_enemy_skill ? GlobalEnemySkillTable::Instance().SeekData(gf->_type)
                                             : GlobalGongFaTable::SeekData(gf->_main_type, gf->_type);
  std::vector<Ref<GongFaAttr>> attrs;
  const SkillData* definition = nullptr;
  eDamageType damage_type = eDamageType::None;
  std::string name;
  // This style, at level 0, applies when no attribute names another.
  int32_t style = static_cast<int32_t>(eGongFaJingTongType::FeiJian);
  int32_t style_level = 0;
  if (row) {
    for (const auto* list : {&row->Attr(), &row->TeXiao(), &row->TeXiaoLL()})
      attrs.insert(attrs.end(), list->begin(), list->end());
    // Passives go after the technique's own attributes. The style search below takes the first
    // match, so a style set by the technique wins over one from a passive.
    if (passive_attrs) attrs.insert(attrs.end(), passive_attrs->begin(), passive_attrs->end());
    definition = LoadSkillDefinition(std::string(is_enemy_skill ? kEnemySkillPath : kGongFaEffectPath) + row->effect);
    damage_type = row->skill_type;
    name = row->name;
    auto style_attr =
        std::ranges::find_if(attrs, [](const Ref<GongFaAttr>& a) { return a->_type == eGongFaAttr::GongFaType; });
    if (style_attr != attrs.end()) {
      style = (*style_attr)->_base_v;
      style_level = 0;
      // Guards both the kStyleBonus lookup and the enum arithmetic. A style outside the range
      // still reaches SetGongFaJingTong, with level 0.
      if (style >= 0 && style < kStyleCount) {
        // Needs the JingTong kinds of eGongFaAttr to be consecutive and in the order of
        // kStyleBonus: style 2 gives the third kind and _qiangci_jingtong.
        const auto kind = static_cast<eGongFaAttr>(static_cast<int32_t>(eGongFaAttr::GongFa_JianZhan_JingTong) + style);
        style_level = _state.Get()->*kStyleBonus[style];
        // Each unlocked attribute counts as one level, whatever its value: a unit bonus of 3 with
        // two unlocked attributes gives 5. Attributes from passives are also tested against this
        // technique's levels.
        for (const auto& attr : attrs)
          if (attr->_type == kind && IsUnlockedFor(*attr, *gf)) ++style_level;
      }
    }
  } else {
    // Loading goes on without a row, using the base definition, an empty name and damage type
    // None.
    LogError(Format("Not find GongFaDataStatic for id: {0}", gf->_type));
  }
  if (!definition) definition = LoadSkillDefinition(kBaseSkillPath);
  if (!definition) {
    // A warning: the unit still fights with the skills it has, and the battle goes on without this one.
    LogWarning(Format("no skill definition for technique {0} (effect \"{1}\") and no base definition", gf->_type,
                      row ? row->effect : std::string()));
    return false;
  }

  // The definition belongs to the template and serves each unit that loads it, so the changes
  // below go to a copy.
  Ref<SkillData> skill = definition->Clone();
  skill->_name = name;
  skill->SetLevel(gf->_lv, gf->_lv_lingli);
  skill->SetGongFaSource(gf->_main_type, gf->_type);
  skill->_damage_type = damage_type;
  skill->ApplyGongFaAttrs(&attrs);
  // The test bonus raises style levels for loadout skills and leaves enemy skills alone.
  if (!is_enemy_skill) {
    auto bench = TestBed::Instance();
    if (bench && bench->_add_gongfa_jingtong_level > 0) style_level += bench->_add_gongfa_jingtong_level;
  }
  skill->SetGongFaJingTong(static_cast<eGongFaJingTongType>(style), style_level);
  skill->SetUpgrade(&attrs, benming_attrs);
  skill->_mana_cost_adjust = mana_cost_adjust;
  _state->_skills.push_back(std::move(skill));
  return true;
}

// ---- loadouts ----

void UnitControl::RefreshAfterLoadoutChange() {
  // Comes first because validity depends on which slots the active loadout fills, and the
  // heart-method attribute sums count Valid entries alone.
  RefreshXinFaValidity();
  CalcUnitState();
  // Follows CalcUnitState because LoadSkillData reads the style bonuses and mana adjustments from
  // _state.
  ReloadSkill();
  RefreshShenShiCost();
}

// Replaces all loadouts and settles which one is active. Asking for 5 among ids 1 and 2 activates
// 1, the first; an empty list gets one fresh loadout, addressed by id 0.
void UnitControl::SetSkillSequenceSettingList(int32_t active_sequence_id,
                                              std::vector<Ref<SkillSequenceSetting>> settings) {
  // The incoming list is a copy held by this method, so clearing the stored one first cannot empty
  // it.
  _data->_skill_sequence_settings.clear();
  const bool has_active = std::ranges::any_of(
      settings, [active_sequence_id](const Ref<SkillSequenceSetting>& s) { return s->_id == active_sequence_id; });
  if (has_active) {
    _data->_active_skill_sequence_setting_id = active_sequence_id;
  } else if (settings.empty()) {
    settings.push_back(MakeRef<SkillSequenceSetting>());
    _data->_active_skill_sequence_setting_id = 0;
  } else {
    _data->_active_skill_sequence_setting_id = settings.front()->_id;
  }
  _data->_skill_sequence_settings = std::move(settings);
  RefreshAfterLoadoutChange();
}

// A known id keeps its stored object and takes over the three id lists; an unknown one is stored
// as the object passed in. The setting must not be null.
void UnitControl::SetSkillSequenceSetting(const Ref<SkillSequenceSetting>& setting) {
  auto& stored = _data->_skill_sequence_settings;
  auto same = std::ranges::find_if(stored, [&](const Ref<SkillSequenceSetting>& s) { return s->_id == setting->_id; });
  if (same == stored.end()) {
    stored.push_back(setting);
  } else {
    (*same)->_jichu = setting->_jichu;
    (*same)->_jueji = setting->_jueji;
    (*same)->_xinfa = setting->_xinfa;
  }
  // Editing an inactive loadout changes nothing in use, so the recalculation is skipped.
  if (setting->_id == _data->_active_skill_sequence_setting_id) RefreshAfterLoadoutChange();
}

// The id is stored without a lookup, so pass the id of a loadout the unit has.
void UnitControl::SetActiveSkillSequenceSettingId(int32_t active_id) {
  _data->_active_skill_sequence_setting_id = active_id;
  RefreshAfterLoadoutChange();
}

}  // namespace brevink
