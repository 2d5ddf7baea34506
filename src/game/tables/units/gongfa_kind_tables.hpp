// The tables around the technique table: the names and value formats of technique attribute kinds
// ("GongFaAttr.csv") and tags ("GongFaTag.csv"), weapon mastery by kind and level
// ("GongFaJingTong.csv"), technique systems with their trait tiers ("GongFaTiXi.csv"), and the old
// level-up costs ("GongFa_LvUp.csv"), which are no longer loaded.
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
#include "game/units/gongfa_attr.hpp"
#include "game/units/technique_types.hpp"
#include "game/units/tezhi_values.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
class Texture;

struct GongFaAttrStatic {
  eGongFaAttr id{};
  std::string key;    // display key
  std::string value;  // format of a plain value, {0} for it
  bool is_percent = false;

  static constexpr auto kKey = TableKey(&GongFaAttrStatic::id);
};
using GongFaAttrStaticParser = TableParser<GongFaAttrStatic>;
BREVINK_TABLE_ROW_EXTERN(GongFaAttrStatic);

class GlobalGongFaAttrTable : public GlobalTable<eGongFaAttr, GongFaAttrStatic, GlobalGongFaAttrTable> {
 public:
  static constexpr std::string_view _table_file_name = "GongFaAttr.csv";
};
BREVINK_TABLE_EXTERN(GlobalGongFaAttrTable);

struct GongFaTagStatic {
  eGongFaTag id{};
  std::string key;

  static constexpr auto kKey = TableKey(&GongFaTagStatic::id);
};
using GongFaTagStaticParser = TableParser<GongFaTagStatic>;
BREVINK_TABLE_ROW_EXTERN(GongFaTagStatic);

class GlobalGongFaTagTable : public GlobalTable<eGongFaTag, GongFaTagStatic, GlobalGongFaTagTable> {
 public:
  static constexpr std::string_view _table_file_name = "GongFaTag.csv";
};
BREVINK_TABLE_EXTERN(GlobalGongFaTagTable);

struct GongFaJingTongDataStatic {
  eGongFaJingTongType type{};
  int32_t lv = 0;
  std::string attr;  // one GongFaAttr item

  static constexpr auto kKey = TableKey(&GongFaJingTongDataStatic::type, &GongFaJingTongDataStatic::lv);

  /// The mastery step's attribute; null when the cell is not a valid item.
  Ref<GongFaAttr> Attr();

 private:
  std::optional<Ref<GongFaAttr>> _attr_cache;
};
using GongFaJingTongDataStaticParser = TableParser<GongFaJingTongDataStatic>;
BREVINK_TABLE_ROW_EXTERN(GongFaJingTongDataStatic);

class GlobalGongFaJingTongTable
    : public GlobalTable<UnionKey<eGongFaJingTongType, int32_t>, GongFaJingTongDataStatic, GlobalGongFaJingTongTable> {
 public:
  static constexpr std::string_view _table_file_name = "GongFaJingTong.csv";
  Ref<GongFaJingTongDataStatic> SeekData(eGongFaJingTongType type, int32_t lv) const {
    return InternalSeekData(type, lv);
  }
};
extern template class GlobalTable<UnionKey<eGongFaJingTongType, int32_t>, GongFaJingTongDataStatic,
                                  GlobalGongFaJingTongTable>;

struct GongFaLvUpDataStatic {
  int32_t lv = 0;
  int32_t cost_gold = 0;   // spirit stones
  std::string cost_items;  // item list separated by '|'

  static constexpr auto kKey = TableKey(&GongFaLvUpDataStatic::lv);

  Ref<ItemBase> CostGold();
  const std::vector<Ref<ItemBase>>& CostItems();

 private:
  Ref<ItemBase> _cost_gold_cache;
  std::optional<std::vector<Ref<ItemBase>>> _cost_items_cache;
};
using GongFaLvUpDataStaticParser = TableParser<GongFaLvUpDataStatic>;
BREVINK_TABLE_ROW_EXTERN(GongFaLvUpDataStatic);

/// Replaced by the material level groups; no step loads it.
class GlobalGongFaLvUpTable : public GlobalTable<int32_t, GongFaLvUpDataStatic, GlobalGongFaLvUpTable> {
 public:
  static constexpr std::string_view _table_file_name = "GongFa_LvUp.csv";
};
extern template class GlobalTable<int32_t, GongFaLvUpDataStatic, GlobalGongFaLvUpTable>;

/// One trait tier of a technique system: its properties and the conditions that unlock them.
struct GongFaTiXiTeZhiDataStatic {
  static void Describe(Type<GongFaTiXiTeZhiDataStatic>& type);
  /// "properties#requirements", each a '|' list; null for the empty text or fewer than two parts.
  static Ref<GongFaTiXiTeZhiDataStatic> Load(std::string_view text);

  std::vector<Ref<TeZhiProperty>> _properties;
  std::vector<Ref<TeZhiUnlockRequirement>> _requirements;
};

struct GongFaTiXiDataStatic {
  int32_t id = 0;
  std::string name;
  std::string icon;
  std::string tezhi1, tezhi2, tezhi3, tezhi4, tezhi5;  // trait tiers 1 to 5

  static constexpr auto kKey = TableKey(&GongFaTiXiDataStatic::id);

  /// The tiers that read, in order; a rejected tier moves the later ones up.
  const std::vector<Ref<GongFaTiXiTeZhiDataStatic>>& TeZhiList();
  Ref<Texture> GetIcon() const;
  static void ScriptOperations(TableRowOperations<GongFaTiXiDataStatic>& row);

 private:
  static void LoadTeZhiToList(std::vector<Ref<GongFaTiXiTeZhiDataStatic>>& list, std::string_view text);

  std::optional<std::vector<Ref<GongFaTiXiTeZhiDataStatic>>> _tezhi_list_cache;
};
using GongFaTiXiDataStaticParser = TableParser<GongFaTiXiDataStatic>;
BREVINK_TABLE_ROW_EXTERN(GongFaTiXiDataStatic);

class GlobalGongFaTiXi : public GlobalTable<int32_t, GongFaTiXiDataStatic, GlobalGongFaTiXi> {
 public:
  static constexpr std::string_view _table_file_name = "GongFaTiXi.csv";
};
BREVINK_TABLE_EXTERN(GlobalGongFaTiXi);

// The load steps and script bindings of this file's tables, each compiled once, in the source of its table.
extern template Routine LoadTableStep<GlobalGongFaJingTongTable>(std::string file);
extern template void RegisterTableScript<GlobalGongFaJingTongTable>(ScriptHost& host);

}  // namespace brevink
