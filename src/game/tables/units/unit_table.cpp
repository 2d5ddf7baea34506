#include "game/tables/units/unit_table.hpp"

#include <algorithm>
#include <string>

#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<UnitDataStatic> =
    std::tuple(Column("id", &UnitDataStatic::id), Column("name", &UnitDataStatic::name),
               Column("model", &UnitDataStatic::model), Column("type", &UnitDataStatic::type),
               Column("village", &UnitDataStatic::village), Column("dynamic_obj", &UnitDataStatic::dynamic_obj),
               Column("position", &UnitDataStatic::position), Column("rotation", &UnitDataStatic::rotation),
               Column("talk", &UnitDataStatic::talk), Column("story", &UnitDataStatic::story));
template <>
constexpr auto kColumnsOf<SkinDataStatic> =
    std::tuple(Column("id", &SkinDataStatic::id), Column("unit_id", &SkinDataStatic::unit_id),
               Column("name", &SkinDataStatic::name), Column("unlock_mat", &SkinDataStatic::unlock_mat));
template <>
constexpr auto kColumnsOf<SkillTypeDataStatic> =
    std::tuple(Column("id", &SkillTypeDataStatic::id), Column("lvup_cost", &SkillTypeDataStatic::lvup_cost),
               Column("comment", &SkillTypeDataStatic::comment));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(UnitDataStatic);
BREVINK_TABLE_ROW_COMPILED(SkinDataStatic);
BREVINK_TABLE_ROW_COMPILED(SkillTypeDataStatic);
BREVINK_TABLE_COMPILED(GlobalUnit);
BREVINK_TABLE_COMPILED(GlobalSkinTable);
template class GlobalTable<int32_t, SkillTypeDataStatic, GlobalSkillTypeTable>;
template class GlobalTable<int32_t, GongFaDataStatic, GlobalJueJiTable>;

namespace {

constexpr std::string_view kMainPlayerName = "main_player";

}  // namespace

std::string UnitDataStatic::GetName() const { return name == kMainPlayerName ? table_links::MainPlayerName() : name; }

std::string UnitDataStatic::GetFinalPath(int32_t index) const {
  std::vector<std::string> items = Split(model, '|');
  if (index == 0) return items[0];
  for (const std::string& item : items) {
    std::vector<std::string> parts = Split(item, '#');
    if (parts.size() != 2) continue;
    int32_t skin = 0;
    if (!TryParseInt32(parts[0], skin)) continue;  // a skin item without a number is no skin
    if (skin == index) return parts[1];
  }
  LogError("unit skin not found:" + std::to_string(index));
  return {};
}

Ref<Texture> UnitDataStatic::GetFullIcon(int32_t index) const {
  return table_links::LoadTexture("UnitFull/" + GetFinalPath(index));
}

Ref<Texture> UnitDataStatic::GetHeadIcon(int32_t index) const {
  return table_links::LoadTexture("UnitHead/" + GetFinalPath(index));
}

Ref<Texture> UnitDataStatic::GetHeadTallIcon(int32_t index) const {
  return table_links::LoadTexture("UnitHeadTall/" + GetFinalPath(index));
}

std::vector<Ref<UnitDataStatic>> GlobalUnit::GetAllMapUnit() const {
  std::vector<Ref<UnitDataStatic>> units;
  for (auto [id, row] : _table) units.push_back(row);
  return units;
}

int32_t GlobalUnit::FindUnitIdByName(std::string_view unit_name) const {
  for (auto [id, row] : _table) {
    if (row->name == unit_name) return id;
  }
  return 0;
}

}  // namespace brevink
