// The spirit-root upgrade table ("LingGen_LvUp.csv") and the spirit-beast tables: the beasts
// ("LingShou.csv"), their attributes with the rules of how well a beast suits its owner
// ("LingShouAttr.csv"), and their talents ("LingShouTianFu.csv").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "game/tables/attribute_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/handle.hpp"

namespace brevink {

class LingShouData;
struct LingShouAttrData;
class UnitControl;

struct LingGenLvUpDataStatic {
  int32_t lg_type = 0;
  int32_t lv_gap = 0;   // root additions covered by one material entry
  std::string use_mat;  // item texts, one per stage, separated by '|'

  static constexpr auto kKey = TableKey(&LingGenLvUpDataStatic::lg_type);
  static void ScriptOperations(TableRowOperations<LingGenLvUpDataStatic>& row);

  /// The material text for the `lv`-th root addition; the last stage covers every later one.
  std::string GetLingGenLvUpMat(int32_t lv) const;
};
using LingGenLvUpDataStaticParser = TableParser<LingGenLvUpDataStatic>;
BREVINK_TABLE_ROW_EXTERN(LingGenLvUpDataStatic);

class GlobalLingGenLvUpTable : public GlobalTable<int32_t, LingGenLvUpDataStatic, GlobalLingGenLvUpTable> {
 public:
  static constexpr std::string_view _table_file_name = "LingGen_LvUp.csv";
};
BREVINK_TABLE_EXTERN(GlobalLingGenLvUpTable);

struct LingShouDataStatic {
  int32_t id = 0;
  std::string name;
  int32_t wuxing_type = 0;

  static constexpr auto kKey = TableKey(&LingShouDataStatic::id);
};
using LingShouDataStaticParser = TableParser<LingShouDataStatic>;
BREVINK_TABLE_ROW_EXTERN(LingShouDataStatic);

class GlobalLingShouTable : public GlobalTable<int32_t, LingShouDataStatic, GlobalLingShouTable> {
 public:
  static constexpr std::string_view _table_file_name = "LingShou.csv";
};
BREVINK_TABLE_EXTERN(GlobalLingShouTable);

struct LingShouAttrDataStatic {
  eLingShouAttr id{};
  int32_t base_value = 0;
  bool is_fixed = false;
  std::string desc;      // trait text format, {0} for the value
  std::string desc_key;  // name of a growth attribute
  bool is_percent = false;
  std::string lg_require;  // WuXingRequire items; the first counts

  static constexpr auto kKey = TableKey(&LingShouAttrDataStatic::id);

  std::string GetValueStr(int32_t value) const;
  /// The root strength the trait asks of the owner, lowered by the beast's matching talents.
  int32_t CalculateRequireValue(const Ref<LingShouData>& beast) const;
  float CalculateQiHeRate(const Handle<UnitControl>& unit, const Ref<LingShouData>& beast) const;
  eLingShouAttrQiHeGrade CalculateQiHeGrade(const Handle<UnitControl>& unit, const Ref<LingShouData>& beast) const;
  static eLingShouAttrQiHeGrade GetQiHeGradeFromRate(float rate);
  static float GetQiHeRateFromGrade(eLingShouAttrQiHeGrade grade);
  /// A growth attribute's value per beast level and at the beast's level.
  void CalculateGrowAttrValue(const LingShouAttrData& attr, const Ref<LingShouData>& beast, int32_t& per_level,
                              int32_t& final_value) const;
};
using LingShouAttrDataStaticParser = TableParser<LingShouAttrDataStatic>;
BREVINK_TABLE_ROW_EXTERN(LingShouAttrDataStatic);

class GlobalLingShouAttrTable : public GlobalTable<eLingShouAttr, LingShouAttrDataStatic, GlobalLingShouAttrTable> {
 public:
  static constexpr std::string_view _table_file_name = "LingShouAttr.csv";
};
BREVINK_TABLE_EXTERN(GlobalLingShouAttrTable);

struct LingShouTianFuDataStatic {
  eLingShouTianFu id{};
  int32_t base_value = 0;  // scaled, 10000 is 100 %
  std::string name;
  std::string desc;
  int32_t is_percent = 0;  // a display marker, not a flag

  static constexpr auto kKey = TableKey(&LingShouTianFuDataStatic::id);
};
using LingShouTianFuDataStaticParser = TableParser<LingShouTianFuDataStatic>;
BREVINK_TABLE_ROW_EXTERN(LingShouTianFuDataStatic);

class GlobalLingShouTianFuTable
    : public GlobalTable<eLingShouTianFu, LingShouTianFuDataStatic, GlobalLingShouTianFuTable> {
 public:
  static constexpr std::string_view _table_file_name = "LingShouTianFu.csv";

  /// The talent's strength; 0 without a row.
  int32_t GetBaseValue(eLingShouTianFu tianfu) const;
};
BREVINK_TABLE_EXTERN(GlobalLingShouTianFuTable);

}  // namespace brevink
