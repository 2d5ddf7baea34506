#include "game/tables/map/map_place_tables.hpp"

#include "game/hotfix/data_parse.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The row parsers, load steps and script bindings of this file's tables, compiled here once; the
// header declares them extern.
template class TableParser<MapAreaTipDataStatic>;
template class TableParser<MapObstacleDataStatic>;
template Routine LoadTableStep<GlobalMapObstacleTable>(std::string file);
template Routine LoadTableStep<GlobalMapAreaTipTable>(std::string file);
template void RegisterTableScript<GlobalMapObstacleTable>(ScriptHost& host);
template void RegisterTableScript<GlobalMapAreaTipTable>(ScriptHost& host);

const std::vector<int32_t>& MapAreaTipDataStatic::AssetIds() {
  if (!_is_asset_ids_cached) {
    _asset_ids_cache = TableParserUtils::ParseIntList(asset_ids, '|');
    _is_asset_ids_cached = true;
  }
  return _asset_ids_cache;
}

std::vector<Ref<MapAreaTipDataStatic>> GlobalMapAreaTipTable::GetAllTips() const {
  std::vector<Ref<MapAreaTipDataStatic>> tips;
  tips.reserve(_table.Size());
  for (auto [key, tip] : _table) tips.push_back(tip);
  return tips;
}

Ref<ItemBase> MapObstacleDataStatic::UnlockItem() {
  if (!unlock_item.empty() && !_unlock_item_cache) {
    if (Ref<DataParse> parser = DataParse::Instance()) _unlock_item_cache = parser->ItemBase_Load(unlock_item);
  }
  return _unlock_item_cache;
}

}  // namespace brevink
