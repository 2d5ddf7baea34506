// The reputation table ("ShengWang.csv"): the factions with which the player earns reputation (sheng
// wang), with the thresholds that divide a reputation value into levels and the reward of each level.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;

class ShengWangDataStatic {
 public:
  int32_t id = 0;  // faction (zhen ying) id; also the id of its reputation item
  std::string name;
  int32_t village_id = 0;
  std::string menpai_info;  // sect information, read by the hot-update assembly
  std::string lv;           // ascending thresholds separated by '#'
  std::string reward;       // one item list per level separated by '#', items by '|'
  std::string desc;
  std::string source;

  static constexpr auto kKey = TableKey(&ShengWangDataStatic::id);
  static void ScriptOperations(TableRowOperations<ShengWangDataStatic>& row);

  /// The level thresholds; a piece that is no number is logged and left out.
  const std::vector<int32_t>& Lv();
  /// The reward of each level, the first for level 1.
  const std::vector<std::vector<Ref<ItemBase>>>& Reward();

 private:
  std::vector<int32_t> _lv_cache;
  bool _is_lv_cached = false;
  std::vector<std::vector<Ref<ItemBase>>> _reward_cache;
  bool _is_reward_cached = false;
};

using ShengWangDataStaticParser = TableParser<ShengWangDataStatic>;
BREVINK_TABLE_ROW_EXTERN(ShengWangDataStatic);

class GlobalShengWangTable : public GlobalTable<int32_t, ShengWangDataStatic, GlobalShengWangTable> {
 public:
  static constexpr std::string_view _table_file_name = "ShengWang.csv";
  /// The faction whose reputation the world map's cloud-sea bar shows.
  static constexpr int32_t YunHaiZhouZhenYingId = 1;

  /// The first faction of the village; 0 when none.
  int32_t GetZhenYingIdByVillageId(int32_t village_id) const;
  /// The level of a reputation value, 1 upward.
  int32_t GetlvByValue(int32_t id, int32_t value) const;
  /// The thresholds around the value's level; false, with (0, 0), for an unknown faction.
  bool GetBelongInterval(int32_t id, int32_t value, int32_t& lower_bound, int32_t& upper_bound) const;
  /// The thresholds of the last interval; false, with (0, 0), when there is none.
  bool GetLastInterval(int32_t id, int32_t& lower_bound, int32_t& upper_bound) const;
  /// The reward of the value's level; the top levels share the last reward when there are fewer.
  std::vector<Ref<ItemBase>> GetRewardByValue(int32_t id, int32_t value) const;

 private:
  /// The thresholds of a faction; null for an unknown one or one without thresholds.
  const std::vector<int32_t>* Thresholds(int32_t id) const;
};
BREVINK_TABLE_EXTERN(GlobalShengWangTable);

}  // namespace brevink
