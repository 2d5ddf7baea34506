// The unit tables: every named unit, heroes and map characters alike ("Unit.csv"), the cost of each
// level-up and the highest level ("Unit_LvUp.csv"), and skins ("Skin.csv"); with three tables kept in
// the data model that no step loads (level experience, skill-type costs, ultimates).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "game/tables/units/gongfa_table.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class ItemBase;
class Texture;

struct UnitDataStatic {
  static constexpr int32_t MainPlayerId = 1000;

  int32_t id = 0;
  std::string name;   // "main_player" stands for the player's own name
  std::string model;  // the default path, then "skin id#path" items, separated by '|'
  eNpcType type = eNpcType::Normal;
  int32_t village = 0;
  int32_t dynamic_obj = 0;
  Vector3 position{0.0f};
  Vector3 rotation{0.0f};
  std::string talk;
  std::string story;

  static constexpr auto kKey = TableKey(&UnitDataStatic::id);
  static void ScriptOperations(TableRowOperations<UnitDataStatic>& row);

  std::string GetName() const;
  /// The model path of skin `index`: 0 the default; a skin that the cell lacks logs and gives "".
  std::string GetFinalPath(int32_t index) const;
  Ref<Texture> GetFullIcon(int32_t index) const;
  Ref<Texture> GetHeadIcon(int32_t index) const;
  Ref<Texture> GetHeadTallIcon(int32_t index) const;
};
using UnitDataStaticParser = TableParser<UnitDataStatic>;
BREVINK_TABLE_ROW_EXTERN(UnitDataStatic);

class GlobalUnit : public GlobalTable<int32_t, UnitDataStatic, GlobalUnit> {
 public:
  static constexpr std::string_view _table_file_name = "Unit.csv";

  std::vector<Ref<UnitDataStatic>> GetAllMapUnit() const;
  /// The id of the first unit so named, in file order; 0 when none is.
  int32_t FindUnitIdByName(std::string_view name) const;
};
BREVINK_TABLE_EXTERN(GlobalUnit);

struct UnitLvUpDataStatic {
  int32_t lv = 0;  // the level being left
  int32_t cost_gold = 0;
  std::string cost_items;  // '#' groups of "ids_items"

  static constexpr auto kKey = TableKey(&UnitLvUpDataStatic::lv);
  static void ScriptOperations(TableRowOperations<UnitLvUpDataStatic>& row);

  /// The items by id; the first group that names an id wins.
  const OrderedMap<int32_t, std::vector<Ref<ItemBase>>>& CostItems();

 private:
  std::optional<OrderedMap<int32_t, std::vector<Ref<ItemBase>>>> _cost_items_cache;
};
using UnitLvUpDataStaticParser = TableParser<UnitLvUpDataStatic>;
BREVINK_TABLE_ROW_EXTERN(UnitLvUpDataStatic);

class GlobalUnitLvUpTable : public GlobalTable<int32_t, UnitLvUpDataStatic, GlobalUnitLvUpTable> {
 public:
  static constexpr std::string_view _table_file_name = "Unit_LvUp.csv";

  /// One above the highest level that has a cost.
  int32_t MaxUnitLevel() const { return _max_level + 1; }

 protected:
  void OnLoaded() override;

 private:
  int32_t _max_level = 0;
};
BREVINK_TABLE_EXTERN(GlobalUnitLvUpTable);

struct SkinDataStatic {
  int32_t id = 0;
  int32_t unit_id = 0;
  std::string name;
  std::string unlock_mat;  // hint shown for a locked skin

  static constexpr auto kKey = TableKey(&SkinDataStatic::id);
};
using SkinDataStaticParser = TableParser<SkinDataStatic>;
BREVINK_TABLE_ROW_EXTERN(SkinDataStatic);

class GlobalSkinTable : public GlobalTable<int32_t, SkinDataStatic, GlobalSkinTable> {
 public:
  static constexpr std::string_view _table_file_name = "Skin.csv";
};
BREVINK_TABLE_EXTERN(GlobalSkinTable);

/// One look of a unit as the dressing panel lists it; id 0 is the default look.
struct SkinData {
  static void Describe(Type<SkinData>& type);
  SkinData(int32_t unit_id_, int32_t id_, std::string name_, std::string path_)
      : unit_id(unit_id_), id(id_), name(std::move(name_)), path(std::move(path_)) {}

  int32_t unit_id = 0;
  int32_t id = 0;
  std::string name;
  std::string path;
};

struct LvUpDataStatic {
  int32_t id = 0;
  int32_t exp = 0;

  static constexpr auto kKey = TableKey(&LvUpDataStatic::id);
};
using LvUpDataStaticParser = TableParser<LvUpDataStatic>;
BREVINK_TABLE_ROW_EXTERN(LvUpDataStatic);

/// Level experience; no step loads it.
class GlobalLvUpTable : public GlobalTable<int32_t, LvUpDataStatic, GlobalLvUpTable> {
 public:
  static constexpr std::string_view _table_file_name = "LvUp.csv";
};
extern template class GlobalTable<int32_t, LvUpDataStatic, GlobalLvUpTable>;

struct SkillTypeDataStatic {
  int32_t id = 0;
  std::string lvup_cost;
  std::string comment;

  static constexpr auto kKey = TableKey(&SkillTypeDataStatic::id);
};
using SkillTypeDataStaticParser = TableParser<SkillTypeDataStatic>;
BREVINK_TABLE_ROW_EXTERN(SkillTypeDataStatic);

/// Replaced by the material level groups; no step loads it.
class GlobalSkillTypeTable : public GlobalTable<int32_t, SkillTypeDataStatic, GlobalSkillTypeTable> {
 public:
  static constexpr std::string_view _table_file_name = "SkillType.csv";
};
extern template class GlobalTable<int32_t, SkillTypeDataStatic, GlobalSkillTypeTable>;

/// Ultimates as technique rows; they live in the technique table, and no step loads this one.
class GlobalJueJiTable : public GlobalTable<int32_t, GongFaDataStatic, GlobalJueJiTable> {
 public:
  static constexpr std::string_view _table_file_name = "JueJi.csv";
};
extern template class GlobalTable<int32_t, GongFaDataStatic, GlobalJueJiTable>;

}  // namespace brevink
