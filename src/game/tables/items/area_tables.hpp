// The tables of idle production: production areas ("Area.csv"), the points of an area per level with
// their assistant bonus grades ("AreaPoint.csv"), the sect buildings per level ("Building.csv") and the
// meditation rewards ("DaZuoXiuXing.csv").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/items/item_types.hpp"
#include "game/tables/global_table.hpp"
#include "game/tables/items/table_item_links.hpp"
#include "game/tables/table_parser.hpp"
#include "game/tables/table_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

struct AreaDataStatic {
  int32_t id = 0;
  std::string name;
  int32_t unit_time = 0;  // seconds of one production period
  int32_t max = 0;        // production turns the area holds
  int32_t show_red_point_capacity = 0;

  static constexpr auto kKey = TableKey(&AreaDataStatic::id);
};

using AreaDataStaticParser = TableParser<AreaDataStatic>;
BREVINK_TABLE_ROW_EXTERN(AreaDataStatic);

class GlobalAreaTable : public GlobalTable<int32_t, AreaDataStatic, GlobalAreaTable> {
 public:
  static constexpr std::string_view _table_file_name = "Area.csv";
};
BREVINK_TABLE_EXTERN(GlobalAreaTable);

/// One bonus grade of an assistant (ZhuShou) unit at an area point.
struct AreaPointZhuShouGradeData {
  eWuXingRequireType _require_type{};  // which value of the unit is read
  int32_t _require_value = 0;          // the least value for the grade
  int32_t _add_percent = 0;            // bonus in percent of the base produce

  /// "type^value^percent"; null for an empty text or another number of parts; a bad number gives 0.
  static Ref<AreaPointZhuShouGradeData> Load(std::string_view s);
  /// Among the grades that `value` reaches, the one with the largest bonus, the earlier on a tie; null when none.
  static Ref<AreaPointZhuShouGradeData> LocateGrade(const std::vector<Ref<AreaPointZhuShouGradeData>>& grades,
                                                    int32_t value);
};

struct AreaPointDataStatic {
  int32_t id = 0;
  int32_t lv = 0;
  int32_t area_id = 0;
  std::string name;
  std::string desc;
  std::string cost;     // '|'-separated items
  std::string produce;  // '|'-separated items of one period
  std::string zhushou;  // '|'-separated assistant grades
  int32_t xiuxing_reward = 0;

  const std::vector<Ref<ItemBase>>& Cost() const;
  const std::vector<Ref<ItemBase>>& Produce() const;
  const std::vector<Ref<AreaPointZhuShouGradeData>>& ZhuShou() const;

  static constexpr auto kKey = TableKey(&AreaPointDataStatic::id, &AreaPointDataStatic::lv);

 private:
  mutable std::optional<std::vector<Ref<ItemBase>>> _cost_cache;
  mutable std::optional<std::vector<Ref<ItemBase>>> _produce_cache;
  mutable std::optional<std::vector<Ref<AreaPointZhuShouGradeData>>> _zhushou_cache;
};

using AreaPointDataStaticParser = TableParser<AreaPointDataStatic>;
BREVINK_TABLE_ROW_EXTERN(AreaPointDataStatic);

class GlobalAreaPointTable : public GlobalTable<UnionKey<int32_t, int32_t>, AreaPointDataStatic, GlobalAreaPointTable> {
 public:
  static constexpr std::string_view _table_file_name = "AreaPoint.csv";

  /// The goddess-statue point.
  static constexpr int32_t ShenNvXiangId = 1;
  static constexpr int32_t TianShuId = 7;

  Ref<AreaPointDataStatic> SeekData(int32_t id, int32_t lv) const { return InternalSeekData(id, lv); }
};
BREVINK_TABLE_EXTERN(GlobalAreaPointTable);

struct BuildingDataStatic {
  int32_t id = 0;
  int32_t lv = 0;
  std::string cost;       // '|'-separated items
  std::string costValue;  // '|'-separated items, the first the level's cost value
  eBuildingProduceType produceType{};
  int32_t producePower = 0;
  std::string produce;       // '|'-separated products
  std::string unlockRecipt;  // '|'-separated recipes unlocked at this level

  const std::vector<Ref<ItemBase>>& Produce() const;
  const std::vector<Ref<ItemBase>>& Cost() const;
  const std::vector<Ref<ItemBase>>& UnlockRecipt() const;
  /// The first item of `costValue`, or null for a cell without any item.
  Ref<ItemBase> CostValue() const;

  static constexpr auto kKey = TableKey(&BuildingDataStatic::id, &BuildingDataStatic::lv);

 private:
  mutable std::optional<std::vector<Ref<ItemBase>>> _produce_cache;
  mutable std::optional<std::vector<Ref<ItemBase>>> _cost_cache;
  mutable std::optional<std::vector<Ref<ItemBase>>> _unlock_recipt_cache;
  mutable Ref<ItemBase> _cost_value_cache;
};

using BuildingDataStaticParser = TableParser<BuildingDataStatic>;
BREVINK_TABLE_ROW_EXTERN(BuildingDataStatic);

class GlobalBuildingTable : public GlobalTable<UnionKey<int32_t, int32_t>, BuildingDataStatic, GlobalBuildingTable> {
 public:
  static constexpr std::string_view _table_file_name = "Building.csv";

  Ref<BuildingDataStatic> SeekData(int32_t id, int32_t level) const { return InternalSeekData(id, level); }
  /// Every level row of the building, in file order.
  std::vector<Ref<BuildingDataStatic>> SeekDataById(int32_t id) const;
};
BREVINK_TABLE_EXTERN(GlobalBuildingTable);

struct DaZuoXiuXingDataStatic {
  eItemType type{};  // kind of the reward
  int32_t chest_id = 0;
  std::string cost;  // the cost item, hot-update item text
  int32_t reward_min = 0;
  int32_t reward_add_by_lv = 0;

  /// The cost item; cached once it is not null.
  Ref<ItemBase> Cost() const;

  static constexpr auto kKey = TableKey(&DaZuoXiuXingDataStatic::chest_id);

 private:
  mutable Ref<ItemBase> _cost_cache;
};

using DaZuoXiuXingDataStaticParser = TableParser<DaZuoXiuXingDataStatic>;
BREVINK_TABLE_ROW_EXTERN(DaZuoXiuXingDataStatic);

class GlobalDaZuoXiuXingTable : public GlobalTable<int32_t, DaZuoXiuXingDataStatic, GlobalDaZuoXiuXingTable> {
 public:
  static constexpr std::string_view _table_file_name = "DaZuoXiuXing.csv";

  using GlobalTable::SeekData;
  /// The first row, in file order, of the reward kind whose cost is the same item as `cost_mat`;
  /// rows whose cost does not parse are skipped.
  Ref<DaZuoXiuXingDataStatic> SeekData(int32_t reward_type, const Ref<Mat>& cost_mat) const;
};
BREVINK_TABLE_EXTERN(GlobalDaZuoXiuXingTable);

}  // namespace brevink
