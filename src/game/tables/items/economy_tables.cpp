#include "game/tables/items/economy_tables.hpp"

#include <algorithm>

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<ShopInfoDataStatic>;
template class TableParser<ShopUnitInfoDataStatic>;
template class TableParser<ItemSellValueStatic>;
template class TableParser<ItemSellValueDaoJuDataStatic>;
template class TableParser<BuyTiLiDataStatic>;
template class TableParser<LianDanTargetDataStatic>;
template class TableParser<ShenBaoDataStatic>;
template Routine LoadTableStep<GlobalShopInfoTable>(std::string file);
template Routine LoadTableStep<GlobalBuyTiLiTable>(std::string file);
template Routine LoadTableStep<GlobalItemSellValueTable>(std::string file);
template Routine LoadTableStep<GlobalItemSellValueDaoJuTable>(std::string file);
template Routine LoadTableStep<GlobalShopUnitInfoTable>(std::string file);
template Routine LoadTableStep<GlobalShenBaoTable>(std::string file);
template Routine LoadTableStep<GlobalLianDanTargetTable>(std::string file);
template void RegisterTableScript<GlobalShopInfoTable>(ScriptHost& host);
template void RegisterTableScript<GlobalBuyTiLiTable>(ScriptHost& host);
template void RegisterTableScript<GlobalItemSellValueTable>(ScriptHost& host);
template void RegisterTableScript<GlobalItemSellValueDaoJuTable>(ScriptHost& host);
template void RegisterTableScript<GlobalShopUnitInfoTable>(ScriptHost& host);
template void RegisterTableScript<GlobalShenBaoTable>(ScriptHost& host);
template void RegisterTableScript<GlobalLianDanTargetTable>(ScriptHost& host);

Ref<ShengWangData> ShopInfoDataStatic::RequireSw() const {
  if (!_is_require_sw_parsed) {
    _require_sw_cache = table_items::LoadShengWangRequirement(require_sw);
    _is_require_sw_parsed = true;
  }
  return _require_sw_cache;
}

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

int32_t GlobalBuyTiLiTable::MaxBuyTimes() {
  if (_max_buy_times > 0) return _max_buy_times;
  int32_t largest = 0;
  for (const auto& [key, row] : _table) largest = std::max(largest, key);
  _max_buy_times = largest + 1;
  return _max_buy_times;
}

const std::vector<Ref<Mat>>& LianDanTargetDataStatic::Mats() const {
  if (!_mats_cache) {
    _mats_cache.emplace();
    if (!mats.empty()) {
      for (const std::string& piece : Split(mats, '|')) {
        if (piece.empty()) continue;
        // Only materials are taken: another kind of item is left out rather than cast blindly.
        if (Ref<Mat> mat = table_items::AsMat(table_items::ParseItem(piece))) _mats_cache->push_back(mat);
      }
    }
  }
  return *_mats_cache;
}

std::vector<Ref<LianDanTargetDataStatic>> GlobalLianDanTargetTable::GetAll() const {
  std::vector<Ref<LianDanTargetDataStatic>> rows;
  for (const auto& [key, row] : _table) rows.push_back(row);
  return rows;
}

Ref<ShenBaoDataStatic> GlobalShenBaoTable::SeekByType(eShenBaoType type) const {
  for (const auto& [key, row] : _table) {
    if (key == static_cast<int32_t>(type)) return row;
  }
  return {};
}

}  // namespace brevink
