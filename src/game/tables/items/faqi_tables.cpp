/*
 * Compiles the tables of magic tools, property kinds and equipment level limits, and answers
 * lookups on them. Cells that hold '|' lists stay as text in the row until an accessor first asks
 * for them, then the split form is kept in that row. Tools are found by one number made of item
 * type and unique id, while equipment limits are found by scanning the rows, because one row can
 * cover several item types.
 */
#include "game/tables/items/faqi_tables.hpp"

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<FaQiDataStatic> =
    std::tuple(Column("id", &FaQiDataStatic::id), Column("name", &FaQiDataStatic::name),
               Column("model", &FaQiDataStatic::model), Column("value", &FaQiDataStatic::value),
               Column("desc", &FaQiDataStatic::desc), Column("source", &FaQiDataStatic::source));
// A specialization has to stand above the row macros further down, since a template cannot be
// specialized once it has been instantiated.
template <>
constexpr auto kColumnsOf<FaQiPropertyStatic> =
    std::tuple(Column("id", &FaQiPropertyStatic::id), Column("base_value", &FaQiPropertyStatic::base_value),
               Column("is_fixed", &FaQiPropertyStatic::is_fixed), Column("desc", &FaQiPropertyStatic::desc),
               Column("title", &FaQiPropertyStatic::title), Column("value", &FaQiPropertyStatic::value),
               Column("is_percent", &FaQiPropertyStatic::is_percent), Column("quality", &FaQiPropertyStatic::quality),
               Column("fit_type", &FaQiPropertyStatic::fit_type));
template <>
constexpr auto kColumnsOf<EquipMaxLvDataStatic> = std::tuple(
    Column("equip_type", &EquipMaxLvDataStatic::equip_type), Column("level", &EquipMaxLvDataStatic::level),
    Column("max_lv", &EquipMaxLvDataStatic::max_lv), Column("lvup_mat_base", &EquipMaxLvDataStatic::lvup_mat_base),
    Column("lvup_mat_add", &EquipMaxLvDataStatic::lvup_mat_add),
    Column("lvup_score_base", &EquipMaxLvDataStatic::lvup_score_base),
    Column("lvup_score_add", &EquipMaxLvDataStatic::lvup_score_add));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(FaQiDataStatic);
BREVINK_TABLE_ROW_COMPILED(FaQiPropertyStatic);
BREVINK_TABLE_ROW_COMPILED(EquipMaxLvDataStatic);
BREVINK_TABLE_COMPILED(GlobalFaQiTable);
BREVINK_TABLE_COMPILED(GlobalFaQiPropertyTable);
BREVINK_TABLE_COMPILED(GlobalEquipMaxLvTable);

const std::vector<std::string>& FaQiDataStatic::Value() const {
  // An empty list is also a filled cache, so the cell is split once at most, and a later change to
  // `value` is not picked up.
  if (!_value_cache) _value_cache = value.empty() ? std::vector<std::string>() : Split(value, '|');
  return *_value_cache;
}

bool FaQiDataStatic::ContainsProperty(std::string_view property_type) const {
  for (const std::string& item : Value()) {
    std::string_view kind(item);
    // Without a '-', find gives npos and the whole item is kept. "12-5" is cut to "12", so it
    // matches "12" but not "1".
    kind = kind.substr(0, kind.find('-'));
    if (kind == property_type) return true;
  }
  return false;
}

bool GlobalFaQiTable::CheckUniIdRange(int32_t uni_id) {
  if (uni_id >= 0 && uni_id <= kMaxUniId) return true;
  LogError(Format("FaQi uni_id({0}) is out of range.", uni_id));
  return false;
}

int32_t GlobalFaQiTable::MakeFullId(int32_t type, int32_t uni_id) {
  // Compiled with wrapping arithmetic: an absurd type wraps instead of overflowing.
  return type * kFullIdFactor + uni_id;
}

Ref<FaQiDataStatic> GlobalFaQiTable::SeekData(int32_t type, int32_t uni_id) const {
  // The range check must come before the id is built: type 3 with unique id 10000 would give
  // 40000, the same number as type 4 with unique id 0.
  if (!CheckUniIdRange(uni_id)) return {};
  return SeekData(MakeFullId(type, uni_id));
}

bool FaQiPropertyStatic::IsQiWenProperty(const Ref<FaQiPropertyStatic>& p) { return p && p->quality == kQiWenQuality; }

std::vector<Ref<FaQiPropertyStatic>> GlobalFaQiPropertyTable::GetAllQiWenProperty() const {
  std::vector<Ref<FaQiPropertyStatic>> rows;
  for (const auto& [key, row] : _table) {
    if (row->quality == FaQiPropertyStatic::kQiWenQuality) rows.push_back(row);
  }
  return rows;
}

const std::vector<int32_t>& EquipMaxLvDataStatic::EquipType() const {
  if (!_equip_type_cache) {
    std::vector<int32_t> types;
    if (!equip_type.empty()) {
      for (const std::string& item : Split(equip_type, '|')) {
        int32_t type = 0;
        // Items that fail to parse are dropped, so "1|x|3" gives 1 and 3.
        if (TryParseInt32(item, type)) types.push_back(type);
      }
    }
    _equip_type_cache = std::move(types);
  }
  return *_equip_type_cache;
}

// The table's key holds the whole `equip_type` text, so a single type cannot be looked up by key.
// For type 2 at level 5, a row with "1|2" and level 5 matches.
Ref<EquipMaxLvDataStatic> GlobalEquipMaxLvTable::SeekData(int32_t type, int32_t level) const {
  for (const auto& [key, row] : _table) {
    // Comparing the level first avoids splitting the cells of rows that cannot match.
    if (row->level != level) continue;
    for (int32_t covered : row->EquipType()) {
      if (covered == type) return row;
    }
  }
  return {};
}

}  // namespace brevink
