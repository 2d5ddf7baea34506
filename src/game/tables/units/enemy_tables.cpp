// The enemy tables of battle_tables.hpp: enemies ("Enemy.csv") with their roots, growth texts,
// skills and extra properties, and the enemies' skills ("EnemySkill.csv", technique rows).
#include "game/tables/units/battle_tables.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/cell_text.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<EnemyDataStatic> = std::tuple(
    Column("id", &EnemyDataStatic::id), Column("name", &EnemyDataStatic::name),
    Column("model", &EnemyDataStatic::model), Column("type", &EnemyDataStatic::type),
    Column("skill", &EnemyDataStatic::skill), Column("skill_cast_sequence", &EnemyDataStatic::skill_cast_sequence),
    Column("body_wuxing", &EnemyDataStatic::body_wuxing), Column("linggen", &EnemyDataStatic::linggen),
    Column("gongfa_xiuwei", &EnemyDataStatic::gongfa_xiuwei), Column("tipo", &EnemyDataStatic::tipo),
    Column("qigan", &EnemyDataStatic::qigan), Column("extra_property", &EnemyDataStatic::extra_property),
    Column("force_lv", &EnemyDataStatic::force_lv));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(EnemyDataStatic);
BREVINK_TABLE_COMPILED(GlobalEnemyTable);
BREVINK_TABLE_COMPILED(GlobalEnemySkillTable);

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

}  // namespace brevink
