// The weapon mastery by kind and level, and the old level-up costs of techniques.
#include <vector>

#include "game/tables/table_row_scripts.hpp"
#include "game/tables/units/gongfa_kind_tables.hpp"
#include "game/tables/units/table_links.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/texture.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<GongFaJingTongDataStatic> =
    std::tuple(Column("type", &GongFaJingTongDataStatic::type), Column("lv", &GongFaJingTongDataStatic::lv),
               Column("attr", &GongFaJingTongDataStatic::attr));
template <>
constexpr auto kColumnsOf<GongFaLvUpDataStatic> =
    std::tuple(Column("lv", &GongFaLvUpDataStatic::lv), Column("cost_gold", &GongFaLvUpDataStatic::cost_gold),
               Column("cost_items", &GongFaLvUpDataStatic::cost_items));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(GongFaJingTongDataStatic);
BREVINK_TABLE_ROW_COMPILED(GongFaLvUpDataStatic);
BREVINK_TABLE_COMPILED(GlobalGongFaJingTongTable);
template class GlobalTable<int32_t, GongFaLvUpDataStatic, GlobalGongFaLvUpTable>;

Ref<GongFaAttr> GongFaJingTongDataStatic::Attr() {
  if (!_attr_cache) _attr_cache = GongFaAttr::Load(attr, eGongFaUnlockType::None);
  return *_attr_cache;
}

Ref<ItemBase> GongFaLvUpDataStatic::CostGold() {
  if (!_cost_gold_cache) _cost_gold_cache = table_links::CreateHuoBi(eItemType::LingShi, cost_gold);
  return _cost_gold_cache;
}

const std::vector<Ref<ItemBase>>& GongFaLvUpDataStatic::CostItems() {
  if (!_cost_items_cache) _cost_items_cache = table_links::LoadItems(cost_items, '|');
  return *_cost_items_cache;
}

}  // namespace brevink
