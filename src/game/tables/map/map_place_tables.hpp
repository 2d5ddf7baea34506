// Tables of places on the world map: labelled area tips around groups of map assets
// ("MapAreaTip.csv") and the obstacles with their talks and unlock item ("MapObstacle.csv").
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/vector.hpp"

namespace brevink {

class ItemBase;

class MapAreaTipDataStatic {
 public:
  int32_t id = 0;
  std::string title;
  std::string asset_ids;  // map-asset ids separated by '|'
  Vector3 position{};     // world position of the tip's centre
  float radius = 0;

  static constexpr auto kKey = TableKey(&MapAreaTipDataStatic::id);

  /// The area's assets; a bad or empty piece gives 0.
  const std::vector<int32_t>& AssetIds();

 private:
  std::vector<int32_t> _asset_ids_cache;
  bool _is_asset_ids_cached = false;
};

using MapAreaTipDataStaticParser = TableParser<MapAreaTipDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MapAreaTipDataStatic);

class GlobalMapAreaTipTable : public GlobalTable<int32_t, MapAreaTipDataStatic, GlobalMapAreaTipTable> {
 public:
  static constexpr std::string_view _table_file_name = "MapAreaTip.csv";

  std::vector<Ref<MapAreaTipDataStatic>> GetAllTips() const;
};
BREVINK_TABLE_EXTERN(GlobalMapAreaTipTable);

class MapObstacleDataStatic {
 public:
  int32_t id = 0;  // the obstacle's map-asset id
  std::string name;
  std::string block_talk;
  std::string remove_talk;
  std::string unlock_item;  // item text; empty: none

  static constexpr auto kKey = TableKey(&MapObstacleDataStatic::id);

  /// The item whose possession removes the obstacle, or null.
  Ref<ItemBase> UnlockItem();

 private:
  Ref<ItemBase> _unlock_item_cache;
};

using MapObstacleDataStaticParser = TableParser<MapObstacleDataStatic>;
BREVINK_TABLE_ROW_EXTERN(MapObstacleDataStatic);

class GlobalMapObstacleTable : public GlobalTable<int32_t, MapObstacleDataStatic, GlobalMapObstacleTable> {
 public:
  static constexpr std::string_view _table_file_name = "MapObstacle.csv";
};
BREVINK_TABLE_EXTERN(GlobalMapObstacleTable);

}  // namespace brevink
