// The table of the five elements' counters: which element overcomes which, and by how much.
#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/battle_tables.hpp"

namespace brevink {

// The two wuxing columns form the pair that FindItem matches on; the other three are the answers
// read from the matching row.
template <>
constexpr auto kColumnsOf<WuXingXiangKeStatic> = std::tuple(
    Column("damage_wuxing", &WuXingXiangKeStatic::damage_wuxing),
    Column("defender_wuxing", &WuXingXiangKeStatic::defender_wuxing),
    Column("damage_factor", &WuXingXiangKeStatic::damage_factor), Column("is_kezhi", &WuXingXiangKeStatic::is_kezhi),
    Column("is_be_kezhi", &WuXingXiangKeStatic::is_be_kezhi));

BREVINK_TABLE_ROW_COMPILED(WuXingXiangKeStatic);
BREVINK_TABLE_COMPILED(GlobalWuXingXiangKeTable);

// Scans the rows and compares both fields, ignoring the table key. The first match in iteration
// order wins; with no match the Ref is empty, so callers test it before use.
Ref<WuXingXiangKeStatic> GlobalWuXingXiangKeTable::FindItem(eDamageType damage_wuxing,
                                                            eUnitWuXingType defender_wuxing) const {
  for (auto [key, row] : _table) {
    if (row->damage_wuxing == damage_wuxing && row->defender_wuxing == defender_wuxing) return row;
  }
  return {};
}

float GlobalWuXingXiangKeTable::GetDamageFactor(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  // A pair without a row counts as neutral: a factor of 1.0 leaves a multiplied damage unchanged.
  return row ? row->damage_factor : 1.0f;
}

bool GlobalWuXingXiangKeTable::IsKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  return row && row->is_kezhi;
}

bool GlobalWuXingXiangKeTable::IsBeKeZhi(eDamageType damage_wuxing, eUnitWuXingType defender_wuxing) const {
  Ref<WuXingXiangKeStatic> row = FindItem(damage_wuxing, defender_wuxing);
  // Read from its own column, not derived as the opposite of is_kezhi: a pair without a row
  // answers false to both questions.
  return row && row->is_be_kezhi;
}

// Reverse lookup, from defender to damage type: returns the first row flagged is_kezhi for this
// defender, or None.
eDamageType GlobalWuXingXiangKeTable::GetKeZhiWuXing(eUnitWuXingType defender_wuxing) const {
  for (auto [key, row] : _table) {
    if (row->is_kezhi && row->defender_wuxing == defender_wuxing) return row->damage_wuxing;
  }
  return eDamageType::None;
}

}  // namespace brevink
