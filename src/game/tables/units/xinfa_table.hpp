// The heart-method tables: one row per heart method ("XinFa.csv"), with the attributes that grow with
// its level and those unlocked at a level, and one row per attribute kind ("XinFaAttr.csv") with its
// display format and growth constants.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/battle/damage_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "game/tables/units/common_gongfa.hpp"
#include "game/units/technique_types.hpp"
#include "game/units/xinfa_attr.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

struct XinFaDataStatic : ICommonGongFaDataStatic {
  int32_t id = 0;
  std::string name;
  std::string attr;       // XinFaAttr items that grow with the level, separated by '|'
  std::string tag;        // icon name
  std::string texiao_lv;  // XinFaAttr items unlocked at a level
  std::string desc;
  eDamageType skill_type = eDamageType::None;
  int32_t lvup_group = 0;
  std::string require;  // WuXingRequire items separated by '|'
  int32_t quality = 0;

  static constexpr auto kKey = TableKey(&XinFaDataStatic::id);
  static void ScriptOperations(TableRowOperations<XinFaDataStatic>& row);

  const std::vector<Ref<XinFaAttr>>& Attr();
  const std::vector<Ref<XinFaAttr>>& TeXiaoLv();
  /// The attributes of a '|' list; a malformed piece is logged and left out.
  static std::vector<Ref<XinFaAttr>> LoadAttrs(std::string_view text, eXinFaAttrUnlockType unlock_type,
                                               int32_t quality);

  std::string GetName() const override { return name; }
  std::string GetEffect() const override { return {}; }
  std::string GetTag() const override { return tag; }
  std::string GetDesc() override { return desc; }
  int32_t GetQuality() const override { return quality; }
  eDamageType GetSkillType() const override { return skill_type; }
  int32_t GetLvUpGroup() const override { return lvup_group; }
  int32_t GetShenShiCostBase() const override { return 0; }
  int32_t GetShenShiCostAdd() const override { return 0; }
  std::string GetRequire() const override { return require; }
  std::string GetLingLiCost() const override { return {}; }

 private:
  std::optional<std::vector<Ref<XinFaAttr>>> _attr_cache;
  std::optional<std::vector<Ref<XinFaAttr>>> _texiao_lv_cache;
};
using XinFaDataStaticParser = TableParser<XinFaDataStatic>;
BREVINK_TABLE_ROW_EXTERN(XinFaDataStatic);

class GlobalXinFaTable : public GlobalTable<int32_t, XinFaDataStatic, GlobalXinFaTable> {
 public:
  static constexpr std::string_view _table_file_name = "XinFa.csv";

  /// The category of a heart method by its id: 7000 to 8999 YuJue, every other id GongJue.
  static eXinFaType GetXinFaTypeById(int32_t id);
};
BREVINK_TABLE_EXTERN(GlobalXinFaTable);

struct XinFaAttrStatic {
  eXinFaAttr id{};
  std::string key;    // display format, {0} for the value text
  std::string value;  // not read here
  bool is_percent = false;
  int32_t base_value = 0;  // growth per level
  int32_t plus_value = 0;  // amount of a level-unlocked attribute

  static constexpr auto kKey = TableKey(&XinFaAttrStatic::id);
};
using XinFaAttrStaticParser = TableParser<XinFaAttrStatic>;
BREVINK_TABLE_ROW_EXTERN(XinFaAttrStatic);

class GlobalXinFaAttrTable : public GlobalTable<eXinFaAttr, XinFaAttrStatic, GlobalXinFaAttrTable> {
 public:
  static constexpr std::string_view _table_file_name = "XinFaAttr.csv";
};
BREVINK_TABLE_EXTERN(GlobalXinFaAttrTable);

}  // namespace brevink
