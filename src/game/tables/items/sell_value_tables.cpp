// The sale-price tables of economy_tables.hpp: what items sell for ("Item_SellValue.csv") and what
// props sell for by their unique ids ("Item_SellValue_daoju.csv").
#include <algorithm>

#include "game/tables/items/economy_tables.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<ItemSellValueStatic> =
    std::tuple(Column("item_type", &ItemSellValueStatic::item_type), Column("level", &ItemSellValueStatic::level),
               Column("value_base", &ItemSellValueStatic::value_base),
               Column("value_quality_multi", &ItemSellValueStatic::value_quality_multi),
               Column("value_plus_add", &ItemSellValueStatic::value_plus_add));
template <>
constexpr auto kColumnsOf<ItemSellValueDaoJuDataStatic> = std::tuple(
    Column("item_type", &ItemSellValueDaoJuDataStatic::item_type),
    Column("level", &ItemSellValueDaoJuDataStatic::level), Column("uid_min", &ItemSellValueDaoJuDataStatic::uid_min),
    Column("uid_max", &ItemSellValueDaoJuDataStatic::uid_max), Column("value", &ItemSellValueDaoJuDataStatic::value));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(ItemSellValueStatic);
BREVINK_TABLE_ROW_COMPILED(ItemSellValueDaoJuDataStatic);
BREVINK_TABLE_COMPILED(GlobalItemSellValueTable);
template class GlobalTable<UnionKey<eItemType, int32_t, int32_t>, ItemSellValueDaoJuDataStatic,
                           GlobalItemSellValueDaoJuTable>;
template Routine LoadTableStep<GlobalItemSellValueDaoJuTable>(std::string file);
template void RegisterTableScript<GlobalItemSellValueDaoJuTable>(ScriptHost& host);

const std::vector<eItemType>& ItemSellValueStatic::ItemType() const {
  if (!_item_type_cache) {
    _item_type_cache.emplace();
    if (!item_type.empty()) {
      for (const std::string& piece : Split(item_type, '|')) {
        int32_t type = 0;
        if (!piece.empty() && TryParseInt32(piece, type)) _item_type_cache->push_back(static_cast<eItemType>(type));
      }
    }
  }
  return *_item_type_cache;
}

Ref<ItemSellValueStatic> GlobalItemSellValueTable::FindSellValue(eItemType type, int32_t level) const {
  for (const auto& [key, row] : _table) {
    if (row->level != level) continue;
    const std::vector<eItemType>& types = row->ItemType();
    if (std::find(types.begin(), types.end(), type) != types.end()) return row;
  }
  return {};
}

Ref<ItemSellValueDaoJuDataStatic> GlobalItemSellValueDaoJuTable::FindSellValue(eItemType type, int32_t level,
                                                                               int32_t uni_id) const {
  for (const auto& [key, row] : _table) {
    if (row->item_type == type && row->level == level && row->uid_min <= uni_id && uni_id <= row->uid_max) return row;
  }
  return {};
}

}  // namespace brevink
