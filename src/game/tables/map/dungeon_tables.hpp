// Tables of the dungeon-like places: the reward chests of each dungeon (fu ben) level ("FuBen.csv"),
// the difficulty levels of the illusion realm (huan qing mi jing, "HuanQingMiJing.csv") and the
// training halls (lian gong dian, "LianGongDian.csv") with their chests and cost.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "game/tables/global_table.hpp"
#include "game/tables/table_parser.hpp"
#include "platform/base/ordered_map.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
class FuLuProperty;
template <class T>
class Type;

class FuBenDataStatic {
 public:
  /// The cells that scripts read.
  static void Describe(Type<FuBenDataStatic>& type);

  int32_t chest_id = 0;
  int32_t fuben_id = 0;  // the dungeon's map-asset id
  int32_t level = 0;
  std::string reward;
  int32_t cost = 0;  // stamina
  std::string title;
  std::string tip;
  int32_t unlock = 0;  // kills that unlock the dungeon; the lowest level's counts
  int32_t pre_quest_id = 0;
  int32_t priority = 0;

  static constexpr auto kKey = TableKey(&FuBenDataStatic::chest_id);
};

using FuBenDataStaticParser = TableParser<FuBenDataStatic>;
extern template class TableParser<FuBenDataStatic>;

class GlobalFuBenTable : public GlobalTable<int32_t, FuBenDataStatic, GlobalFuBenTable> {
 public:
  static constexpr std::string_view _table_file_name = "FuBen.csv";

  /// The chests of a dungeon, lowest level first.
  std::vector<Ref<FuBenDataStatic>> GetDataByFuBenId(int32_t fuben_id) const;
};
extern template class GlobalTable<int32_t, FuBenDataStatic, GlobalFuBenTable>;

class HuanQingMiJingLevelDataStatic {
 public:
  int32_t id = 0;  // difficulty level, 1 upward
  int32_t base_lv = 0;
  int32_t boss_lv = 0;
  std::string attr;  // battle map states, talisman property texts separated by '|'

  static constexpr auto kKey = TableKey(&HuanQingMiJingLevelDataStatic::id);

  const std::vector<Ref<FuLuProperty>>& Attr();

 private:
  std::vector<Ref<FuLuProperty>> _attr_cache;
  bool _is_attr_cached = false;
};

using HuanQingMiJingLevelDataStaticParser = TableParser<HuanQingMiJingLevelDataStatic>;
BREVINK_TABLE_ROW_EXTERN(HuanQingMiJingLevelDataStatic);

class GlobalHuanQingMiJingTable
    : public GlobalTable<int32_t, HuanQingMiJingLevelDataStatic, GlobalHuanQingMiJingTable> {
 public:
  static constexpr std::string_view _table_file_name = "HuanQingMiJing.csv";

  /// The largest level; the smallest 32-bit integer for an empty table (callers clamp).
  int32_t MaxLevel() const { return _max_level; }
  /// Levels 1 to MaxLevel, null where one is missing.
  std::vector<Ref<HuanQingMiJingLevelDataStatic>> GetAllLevels() const;

 protected:
  void OnLoaded() override;

 private:
  int32_t _max_level = 0;
};
BREVINK_TABLE_EXTERN(GlobalHuanQingMiJingTable);

class LianGongDianDataStatic {
 public:
  int32_t id = 0;
  std::string name;
  std::string talk_unit_model;
  std::string talk;
  std::string chest_ids;  // map-asset ids separated by '|'
  std::string cost;       // item text

  static constexpr auto kKey = TableKey(&LianGongDianDataStatic::id);
  static void ScriptOperations(TableRowOperations<LianGongDianDataStatic>& row);

  /// The cost item; kept once it could be read.
  Ref<ItemBase> Cost();
  /// The hall's chests; pieces that are no number are left out.
  const std::vector<int32_t>& ChestIds();

 private:
  Ref<ItemBase> _cost_cache;
  std::vector<int32_t> _chest_ids_cache;
  bool _is_chest_ids_cached = false;
};

using LianGongDianDataStaticParser = TableParser<LianGongDianDataStatic>;
BREVINK_TABLE_ROW_EXTERN(LianGongDianDataStatic);

class GlobalLianGongDianTable : public GlobalTable<int32_t, LianGongDianDataStatic, GlobalLianGongDianTable> {
 public:
  static constexpr std::string_view _table_file_name = "LianGongDian.csv";

  bool ContainsChestId(int32_t chest_id) const;
  /// The hall of a chest, or null.
  Ref<LianGongDianDataStatic> FindLianGongDianByChestId(int32_t chest_id) const;

 protected:
  void OnLoaded() override;

 private:
  OrderedMap<int32_t, Ref<LianGongDianDataStatic>> _all_chest_ids;
};
BREVINK_TABLE_EXTERN(GlobalLianGongDianTable);

// The load steps and script bindings of this file's tables, compiled once in its source file.
extern template Routine LoadTableStep<GlobalFuBenTable>(std::string file);

}  // namespace brevink
