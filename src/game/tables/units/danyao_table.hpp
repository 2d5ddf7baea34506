// The pill tables: one row per pill ("DanYao.csv") with its item, level requirement, use limit and
// gain, and one row per gain kind ("DanYaoAttr.csv") with its texts. Beside them, the texts of
// technique-system traits: properties ("TeZhiProperty.csv") and unlock requirements
// ("TeZhiUnlockRequirement.csv").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/attribute_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "game/units/technique_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class Mat;

/// The gain of one pill taken: a kind and its amount.
struct DanYaoAttr {
  /// "kind^value"; null unless there are exactly two parts.
  static Ref<DanYaoAttr> Load(std::string_view text);
  std::string GetDescription() const { return GetDescription(_type, _value); }
  /// The kind's description with the value (a percent kind as its percentage, no sign); empty without a row.
  static std::string GetDescription(eDanYaoAttrType type, int32_t value);
  static void Describe(Type<DanYaoAttr>& type);

  eDanYaoAttrType _type{};
  int32_t _value = 0;
};

struct DanYaoDataStatic {
  int32_t danyao_id = 0;
  int32_t require_lv = 0;  // unit level from which the gain counts
  eUseDanYaoShowType show_type = eUseDanYaoShowType::AlwaysVisible;
  int32_t max_use_count = 0;
  std::string danyao_mat;  // the pill's item text
  std::string add_attr;    // "kind^value"

  static constexpr auto kKey = TableKey(&DanYaoDataStatic::danyao_id);
  static void ScriptOperations(TableRowOperations<DanYaoDataStatic>& row);

  /// The pill as a material; null, and read again next time, when the text gives no material.
  Ref<Mat> DanYaoMat();
  /// The gain; null, and read again next time, when the text is malformed.
  Ref<DanYaoAttr> AddAttr();

 private:
  Ref<Mat> _danyao_mat_cache;
  Ref<DanYaoAttr> _add_attr_cache;
};
using DanYaoDataStaticParser = TableParser<DanYaoDataStatic>;
BREVINK_TABLE_ROW_EXTERN(DanYaoDataStatic);

class GlobalDanYaoTable : public GlobalTable<int32_t, DanYaoDataStatic, GlobalDanYaoTable> {
 public:
  static constexpr std::string_view _table_file_name = "DanYao.csv";
  /// Every pill by ascending id.
  std::vector<Ref<DanYaoDataStatic>> GetAll() const;
};
BREVINK_TABLE_EXTERN(GlobalDanYaoTable);

struct DanYaoAttrStatic {
  eDanYaoAttrType id{};
  std::string description;  // format, {0} for the value text
  std::string title;
  std::string value;
  bool is_percent = false;

  static constexpr auto kKey = TableKey(&DanYaoAttrStatic::id);
};
using DanYaoAttrStaticParser = TableParser<DanYaoAttrStatic>;
BREVINK_TABLE_ROW_EXTERN(DanYaoAttrStatic);

class GlobalDanYaoAttrTable : public GlobalTable<eDanYaoAttrType, DanYaoAttrStatic, GlobalDanYaoAttrTable> {
 public:
  static constexpr std::string_view _table_file_name = "DanYaoAttr.csv";
  /// Every gain kind by ascending id.
  std::vector<Ref<DanYaoAttrStatic>> GetAll() const;
};
BREVINK_TABLE_EXTERN(GlobalDanYaoAttrTable);

struct TeZhiPropertyStatic {
  eTeZhiPropertyType id{};
  std::string desc;  // format, {0} for the value
  bool is_percent = false;

  static constexpr auto kKey = TableKey(&TeZhiPropertyStatic::id);
};
using TeZhiPropertyStaticParser = TableParser<TeZhiPropertyStatic>;
BREVINK_TABLE_ROW_EXTERN(TeZhiPropertyStatic);

class GlobalTeZhiPropertyTable : public GlobalTable<eTeZhiPropertyType, TeZhiPropertyStatic, GlobalTeZhiPropertyTable> {
 public:
  static constexpr std::string_view _table_file_name = "TeZhiProperty.csv";
};
BREVINK_TABLE_EXTERN(GlobalTeZhiPropertyTable);

struct TeZhiUnlockRequirementStatic {
  eTeZhiUnlockType id{};
  std::string desc;  // format

  static constexpr auto kKey = TableKey(&TeZhiUnlockRequirementStatic::id);
};
using TeZhiUnlockRequirementStaticParser = TableParser<TeZhiUnlockRequirementStatic>;
BREVINK_TABLE_ROW_EXTERN(TeZhiUnlockRequirementStatic);

class GlobalTeZhiUnlockRequirementTable
    : public GlobalTable<eTeZhiUnlockType, TeZhiUnlockRequirementStatic, GlobalTeZhiUnlockRequirementTable> {
 public:
  static constexpr std::string_view _table_file_name = "TeZhiUnlockRequirement.csv";
};
BREVINK_TABLE_EXTERN(GlobalTeZhiUnlockRequirementTable);

}  // namespace brevink
