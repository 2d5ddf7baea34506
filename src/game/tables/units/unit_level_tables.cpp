// The level tables of unit_table.hpp: the cost of each level-up and the highest level
// ("Unit_LvUp.csv"), and the experience of each level ("LvUp.csv"), which no step loads.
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
constexpr auto kColumnsOf<UnitLvUpDataStatic> =
    std::tuple(Column("lv", &UnitLvUpDataStatic::lv), Column("cost_gold", &UnitLvUpDataStatic::cost_gold),
               Column("cost_items", &UnitLvUpDataStatic::cost_items));
template <>
constexpr auto kColumnsOf<LvUpDataStatic> =
    std::tuple(Column("id", &LvUpDataStatic::id), Column("exp", &LvUpDataStatic::exp));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(UnitLvUpDataStatic);
BREVINK_TABLE_ROW_COMPILED(LvUpDataStatic);
BREVINK_TABLE_COMPILED(GlobalUnitLvUpTable);
template class GlobalTable<int32_t, LvUpDataStatic, GlobalLvUpTable>;

const OrderedMap<int32_t, std::vector<Ref<ItemBase>>>& UnitLvUpDataStatic::CostItems() {
  if (_cost_items_cache) return *_cost_items_cache;
  OrderedMap<int32_t, std::vector<Ref<ItemBase>>> costs;
  if (!cost_items.empty()) {
    for (const std::string& group : Split(cost_items, '#')) {
      if (group.empty()) continue;
      std::vector<std::string> parts = Split(group, '_');
      if (parts.size() != 2) continue;
      std::vector<Ref<ItemBase>> items = table_links::LoadItems(parts[1], '|');
      if (items.empty()) continue;
      for (const std::string& id_text : Split(parts[0], '|')) {
        int32_t id = 0;
        if (TryParseInt32(id_text, id) && !costs.Find(id)) costs.Add(id, items);  // the first group wins
      }
    }
  }
  _cost_items_cache = std::move(costs);
  return *_cost_items_cache;
}

void GlobalUnitLvUpTable::OnLoaded() {
  _max_level = 0;
  for (auto [lv, row] : _table) _max_level = std::max(_max_level, lv);
}

}  // namespace brevink
