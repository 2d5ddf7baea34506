#include "game/tables/units/battle_tables.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<EnemyDataStatic>;
template class TableParser<StateStatic>;
template class TableParser<BattleMapStateDataStatic>;
template class TableParser<WuXingXiangKeStatic>;
template class TableParser<ZhenFaDataStatic>;
template Routine LoadTableStep<GlobalZhenFa>(std::string file);
template Routine LoadTableStep<GlobalEnemyTable>(std::string file);
template Routine LoadTableStep<GlobalStateTable>(std::string file);
template Routine LoadTableStep<GlobalWuXingXiangKeTable>(std::string file);
template Routine LoadTableStep<GlobalEnemySkillTable>(std::string file);
template Routine LoadTableStep<GlobalBattleMapStateTable>(std::string file);
template void RegisterTableScript<GlobalZhenFa>(ScriptHost& host);
template void RegisterTableScript<GlobalEnemyTable>(ScriptHost& host);
template void RegisterTableScript<GlobalStateTable>(ScriptHost& host);
template void RegisterTableScript<GlobalWuXingXiangKeTable>(ScriptHost& host);
template void RegisterTableScript<GlobalEnemySkillTable>(ScriptHost& host);
template void RegisterTableScript<GlobalBattleMapStateTable>(ScriptHost& host);

Ref<EnemyExtraProperty> EnemyExtraProperty::Load(std::string_view text) {
  if (text.empty()) return {};
  std::vector<std::string> parts = Split(text, ':');
  if (parts.size() != 2) return {};
  auto property = MakeRef<EnemyExtraProperty>();
  property->_type = static_cast<eFaQiPropertyType>(TolerantInt(parts[0]));
  property->_value = TolerantInt(parts[1]);
  return property;
}

const std::vector<Ref<EnemyExtraProperty>>& EnemyDataStatic::ExtraProperty() {
  if (!_extra_property_cache) {
    std::vector<Ref<EnemyExtraProperty>> properties;
    if (!extra_property.empty()) {
      for (const std::string& item : Split(extra_property, '|')) {
        if (Ref<EnemyExtraProperty> property = EnemyExtraProperty::Load(item))
          properties.push_back(std::move(property));
      }
    }
    _extra_property_cache = std::move(properties);
  }
  return *_extra_property_cache;
}

const std::vector<int32_t>& EnemyDataStatic::Skill() {
  if (!_skill_cache) _skill_cache = TableParserUtils::ParseIntList(skill, '|');
  return *_skill_cache;
}

const std::vector<int32_t>& EnemyDataStatic::SkillCastSequence() {
  if (!_skill_cast_sequence_cache)
    _skill_cast_sequence_cache = TableParserUtils::ParseIntList(skill_cast_sequence, '|');
  return *_skill_cast_sequence_cache;
}

Ref<Texture> EnemyDataStatic::GetFullIcon() const {
  return table_links::LoadTexture("EnemyImage/" + std::to_string(id));
}

std::string EnemyDataStatic::GetXiuWeiNameByLevel(int32_t level) {
  return std::to_string(level) + LocalizationService::Get("ui_ji");
}

std::string GlobalStateTable::GetName(eStateType type) const {
  Ref<StateStatic> row = SeekData(type);
  return row ? row->name : std::string();
}

Ref<WuXingXiangKeStatic> GlobalWuXingXiangKeTable::FindItem(eDamageType damage_wuxing,
                                                            eUnitWuXingType defender_wuxing) const {
  for (auto [key, row] : _table) {
    if (row->damage_wuxing == damage_wuxing && row->defender_wuxing == defender_wuxing) return row;
  }
  return {};
}

float GlobalWuXingXiangKeTable::GetDamageFactor(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  return row ? row->damage_factor : 1.0f;
}

bool GlobalWuXingXiangKeTable::IsKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  return row && row->is_kezhi;
}

bool GlobalWuXingXiangKeTable::IsBeKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  return row && row->is_be_kezhi;
}

eDamageType GlobalWuXingXiangKeTable::GetKeZhiWuXing(eUnitWuXingType defender_wuxing) const {
  for (auto [key, row] : _table) {
    if (row->is_kezhi && row->defender_wuxing == defender_wuxing) return row->damage_wuxing;
  }
  return eDamageType::None;
}

const std::vector<Ref<ZhenFaSlot>>& ZhenFaDataStatic::Slots() {
  if (!_slots_cache) {
    std::vector<Ref<ZhenFaSlot>> slots;
    for (const std::string& piece : Split(slot_info, ',')) {
      if (Ref<ZhenFaSlot> slot = table_links::LoadZhenFaSlot(piece)) slots.push_back(std::move(slot));
    }
    _slots_cache = std::move(slots);
  }
  return *_slots_cache;
}

std::string GlobalZhenFa::GetNameByType(int32_t id) const {
  Ref<ZhenFaDataStatic> row = SeekData(id);
  return row ? row->name : std::string();
}

}  // namespace brevink
