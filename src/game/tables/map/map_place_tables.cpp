#include "game/tables/map/map_place_tables.hpp"

#include "game/hotfix/data_parse.hpp"
#include "game/tables/table_parser_utils.hpp"
#include "game/tables/table_row_scripts.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<MapAreaTipDataStatic> =
    std::tuple(Column("id", &MapAreaTipDataStatic::id), Column("title", &MapAreaTipDataStatic::title),
               Column("asset_ids", &MapAreaTipDataStatic::asset_ids),
               Column("position", &MapAreaTipDataStatic::position), Column("radius", &MapAreaTipDataStatic::radius));
template <>
constexpr auto kColumnsOf<MapObstacleDataStatic> =
    std::tuple(Column("id", &MapObstacleDataStatic::id), Column("name", &MapObstacleDataStatic::name),
               Column("block_talk", &MapObstacleDataStatic::block_talk),
               Column("remove_talk", &MapObstacleDataStatic::remove_talk),
               Column("unlock_item", &MapObstacleDataStatic::unlock_item));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(MapAreaTipDataStatic);
BREVINK_TABLE_ROW_COMPILED(MapObstacleDataStatic);
BREVINK_TABLE_COMPILED(GlobalMapAreaTipTable);
BREVINK_TABLE_COMPILED(GlobalMapObstacleTable);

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
