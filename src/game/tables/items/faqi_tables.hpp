// The magic-tool tables: the tools themselves ("FaQi.csv"), the kinds of property a tool may carry
// ("FaQiProperty.csv"), how much each kind weighs in a hero's score ("FaQiPropertyScoreWeight.csv")
// and the level limits and level-up costs of equipment ("Equip_MaxLv.csv").
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/items/faqi_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

struct FaQiDataStatic {
  int32_t id = 0;  // item type × 10000 + the tool's unique id
  std::string name;
  std::string model;  // below "FaQiModel/" for weapons, "FeiXingModel/" for the flying tool
  std::string value;  // '|'-separated main properties, each "kind-..."
  std::string desc;
  std::string source;  // '|'-separated texts of where the tool is obtained

  /// The `value` cell split at '|'; an empty cell gives none.
  const std::vector<std::string>& Value() const;
  /// True when some item of Value, cut at its first '-', is exactly `property_type`.
  bool ContainsProperty(std::string_view property_type) const;

  static constexpr auto kKey = TableKey(&FaQiDataStatic::id);

 private:
  mutable std::optional<std::vector<std::string>> _value_cache;
};

using FaQiDataStaticParser = TableParser<FaQiDataStatic>;
BREVINK_TABLE_ROW_EXTERN(FaQiDataStatic);

class GlobalFaQiTable : public GlobalTable<int32_t, FaQiDataStatic, GlobalFaQiTable> {
 public:
  static constexpr std::string_view _table_file_name = "FaQi.csv";

  /// The highest unique id of a tool within its item type.
  static constexpr int32_t kMaxUniId = 9999;
  static constexpr int32_t kFullIdFactor = 10000;

  /// True for a unique id in 0 to 9999; otherwise logs the error and gives false.
  static bool CheckUniIdRange(int32_t uni_id);
  /// `type` × 10000 + `uni_id`, unchecked (the sum wraps rather than overflows).
  static int32_t MakeFullId(int32_t type, int32_t uni_id);

  using GlobalTable::SeekData;
  /// The row of the tool, or null; null with the range error for a unique id outside 0 to 9999.
  Ref<FaQiDataStatic> SeekData(int32_t type, int32_t uni_id) const;
};
BREVINK_TABLE_EXTERN(GlobalFaQiTable);

struct FaQiPropertyStatic {
  eFaQiPropertyType id{};
  int32_t base_value = 0;
  int32_t is_fixed = 0;
  std::string desc;   // "{0}" is the formatted value
  std::string title;  // shown beside the value
  std::string value;  // format of the shown value
  bool is_percent = false;
  int32_t quality = 0;   // eFaQiPropertyQuality; 2 marks an inscription kind
  std::string fit_type;  // '|'-separated equipment item types an inscription fits

  /// The quality of an inscription (QiWen) kind.
  static constexpr int32_t kQiWenQuality = 2;
  /// True for a row that is there and is an inscription kind.
  static bool IsQiWenProperty(const Ref<FaQiPropertyStatic>& p);

  static constexpr auto kKey = TableKey(&FaQiPropertyStatic::id);
};

using FaQiPropertyStaticParser = TableParser<FaQiPropertyStatic>;
BREVINK_TABLE_ROW_EXTERN(FaQiPropertyStatic);

class GlobalFaQiPropertyTable : public GlobalTable<eFaQiPropertyType, FaQiPropertyStatic, GlobalFaQiPropertyTable> {
 public:
  static constexpr std::string_view _table_file_name = "FaQiProperty.csv";

  /// Every inscription kind, in file order.
  std::vector<Ref<FaQiPropertyStatic>> GetAllQiWenProperty() const;
};
BREVINK_TABLE_EXTERN(GlobalFaQiPropertyTable);

struct FaQiPropertyScoreWeightDataStatic {
  int32_t unit_id = 0;  // hero template id
  std::string w0;       // kinds of weight 0: numbers and "low-high" ranges separated by '|'
  std::string w2;       // kinds of weight 3, written alike

  static constexpr int32_t kWeightW0 = 0;
  static constexpr int32_t kWeightW2 = 3;
  static constexpr int32_t kWeightOther = 2;

  const std::set<eFaQiPropertyType>& W0() const;
  const std::set<eFaQiPropertyType>& W2() const;
  /// 0 for a kind in W0, else 3 for one in W2, else 2.
  int32_t GetWeight(eFaQiPropertyType type) const;

  /// The kinds of a weight cell; a number that does not parse counts as 0.
  static std::set<eFaQiPropertyType> ParseTypes(std::string_view s);
  /// Adds every kind from `low` to `high`, both included; nothing when `low` is larger.
  static void AppendTypes(std::set<eFaQiPropertyType>& types, int32_t low, int32_t high);

  static constexpr auto kKey = TableKey(&FaQiPropertyScoreWeightDataStatic::unit_id);
  static void ScriptOperations(TableRowOperations<FaQiPropertyScoreWeightDataStatic>& row);

 private:
  mutable std::optional<std::set<eFaQiPropertyType>> _w0_cache;
  mutable std::optional<std::set<eFaQiPropertyType>> _w2_cache;
};

using FaQiPropertyScoreWeightDataStaticParser = TableParser<FaQiPropertyScoreWeightDataStatic>;
BREVINK_TABLE_ROW_EXTERN(FaQiPropertyScoreWeightDataStatic);

class GlobalFaQiPropertyScoreWeightTable
    : public GlobalTable<int32_t, FaQiPropertyScoreWeightDataStatic, GlobalFaQiPropertyScoreWeightTable> {
 public:
  static constexpr std::string_view _table_file_name = "FaQiPropertyScoreWeight.csv";

  /// Hero template ids go up to this; the ids above it are enemies'.
  static constexpr int32_t kMaxHeroUnitId = 9999;

  /// Editor check: logs every hero template id of the character table that has no row.
  void Check() const;
  /// The check over the given template ids, in their order.
  void Check(const std::vector<int32_t>& unit_ids) const;
};
BREVINK_TABLE_EXTERN(GlobalFaQiPropertyScoreWeightTable);

struct EquipMaxLvDataStatic {
  std::string equip_type;  // '|'-separated equipment item types the row applies to
  int32_t level = 0;
  int32_t max_lv = 0;
  std::string lvup_mat_base;
  std::string lvup_mat_add;
  int32_t lvup_score_base = 0;
  int32_t lvup_score_add = 0;

  /// The item types of `equip_type` that parse as integers; the others are skipped.
  const std::vector<int32_t>& EquipType() const;

  static constexpr auto kKey = TableKey(&EquipMaxLvDataStatic::equip_type, &EquipMaxLvDataStatic::level);

 private:
  mutable std::optional<std::vector<int32_t>> _equip_type_cache;
};

using EquipMaxLvDataStaticParser = TableParser<EquipMaxLvDataStatic>;
BREVINK_TABLE_ROW_EXTERN(EquipMaxLvDataStatic);

class GlobalEquipMaxLvTable
    : public GlobalTable<UnionKey<std::string, int32_t>, EquipMaxLvDataStatic, GlobalEquipMaxLvTable> {
 public:
  static constexpr std::string_view _table_file_name = "Equip_MaxLv.csv";

  /// The first row, in file order, that covers item type `type` at `level`; null when none does.
  Ref<EquipMaxLvDataStatic> SeekData(int32_t type, int32_t level) const;
};
BREVINK_TABLE_EXTERN(GlobalEquipMaxLvTable);

}  // namespace brevink
