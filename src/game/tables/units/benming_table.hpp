// The natal-treasure tables: one row per treasure ("BenMing.csv") with its attribute groups, unlocked
// one per natal-treasure level, and one row per attribute kind ("BenMingAttr.csv") with its texts. The
// row with id 0 is the empty treasure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/attribute_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class Texture;

struct BenMingAttr {
  /// "kind:value"; null unless there are exactly two parts.
  static Ref<BenMingAttr> Load(std::string_view text);
  /// The value, or for a percent kind its percentage with at most one decimal.
  std::string GetValueStr(bool include_percent_sign) const;
  /// The kind's effect text with the value; empty when the kind has no row.
  std::string GetDetail() const;
  std::string GetName(bool is_detailed) const;
  static int32_t SumValue(const std::vector<Ref<BenMingAttr>>* attrs, eBenMingAttrType attr_type);
  static void Describe(Type<BenMingAttr>& type);

  eBenMingAttrType _type{};
  int32_t _value = 0;
};

struct BenMingAttrGroup {
  /// "name^kind:value&kind:value"; null for the empty text or other than two '^' parts.
  static Ref<BenMingAttrGroup> Load(std::string_view text);
  /// The details of the attributes, a blank line between them.
  std::string GetDescription() const;

  std::string _name;
  std::vector<Ref<BenMingAttr>> _attrs;
};

struct BenMingDataStatic {
  int32_t id = 0;
  std::string name;
  std::string attr_groups;  // groups in unlock order separated by '|'

  static constexpr auto kKey = TableKey(&BenMingDataStatic::id);
  static void ScriptOperations(TableRowOperations<BenMingDataStatic>& row);

  const std::vector<Ref<BenMingAttrGroup>>& AttrGroups();
  static std::vector<Ref<BenMingAttrGroup>> ParseAttrGroups(std::string_view text);
  /// None for the empty treasure.
  Ref<Texture> GetIcon() const;

 private:
  std::optional<std::vector<Ref<BenMingAttrGroup>>> _attr_groups_cache;
};
using BenMingDataStaticParser = TableParser<BenMingDataStatic>;
BREVINK_TABLE_ROW_EXTERN(BenMingDataStatic);

class GlobalBenMingTable : public GlobalTable<int32_t, BenMingDataStatic, GlobalBenMingTable> {
 public:
  static constexpr std::string_view _table_file_name = "BenMing.csv";

  /// The row with id 0; null when the file has none.
  Ref<BenMingDataStatic> GetEmpty() const { return SeekData(0); }
  Ref<BenMingDataStatic> GetBenMingOrEmpty(int32_t id) const;
};
BREVINK_TABLE_EXTERN(GlobalBenMingTable);

struct BenMingAttrDataStatic {
  eBenMingAttrType id{};
  std::string name;
  std::string effect;  // format, {0} for the value text
  bool is_percent = false;

  static constexpr auto kKey = TableKey(&BenMingAttrDataStatic::id);
};
using BenMingAttrDataStaticParser = TableParser<BenMingAttrDataStatic>;
BREVINK_TABLE_ROW_EXTERN(BenMingAttrDataStatic);

class GlobalBenMingAttrTable : public GlobalTable<eBenMingAttrType, BenMingAttrDataStatic, GlobalBenMingAttrTable> {
 public:
  static constexpr std::string_view _table_file_name = "BenMingAttr.csv";
};
BREVINK_TABLE_EXTERN(GlobalBenMingAttrTable);

}  // namespace brevink
