/*
 * Loads the dungeon, illusion realm and training hall tables and answers lookups on them. Two of
 * the tables derive extra state in OnLoaded, the largest level and a chest-to-hall map, and their
 * lookups read that state instead of scanning the rows. Cells holding lists or items are parsed on
 * first use and cached in the row itself, so these accessors are not const.
 */
#include "game/tables/map/dungeon_tables.hpp"

#include <algorithm>
#include <limits>

#include "game/hotfix/data_parse.hpp"
#include "game/items/fulu_property.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<FuBenDataStatic> =
    std::tuple(Column("chest_id", &FuBenDataStatic::chest_id), Column("fuben_id", &FuBenDataStatic::fuben_id),
               Column("level", &FuBenDataStatic::level), Column("reward", &FuBenDataStatic::reward),
               Column("cost", &FuBenDataStatic::cost), Column("title", &FuBenDataStatic::title),
               Column("tip", &FuBenDataStatic::tip), Column("unlock", &FuBenDataStatic::unlock),
               Column("pre_quest_id", &FuBenDataStatic::pre_quest_id), Column("priority", &FuBenDataStatic::priority));
template <>
constexpr auto kColumnsOf<HuanQingMiJingLevelDataStatic> = std::tuple(
    Column("id", &HuanQingMiJingLevelDataStatic::id), Column("base_lv", &HuanQingMiJingLevelDataStatic::base_lv),
    Column("boss_lv", &HuanQingMiJingLevelDataStatic::boss_lv), Column("attr", &HuanQingMiJingLevelDataStatic::attr));
template <>
constexpr auto kColumnsOf<LianGongDianDataStatic> = std::tuple(
    Column("id", &LianGongDianDataStatic::id), Column("name", &LianGongDianDataStatic::name),
    Column("talk_unit_model", &LianGongDianDataStatic::talk_unit_model), Column("talk", &LianGongDianDataStatic::talk),
    Column("chest_ids", &LianGongDianDataStatic::chest_ids), Column("cost", &LianGongDianDataStatic::cost));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
template class TableParser<FuBenDataStatic>;
BREVINK_TABLE_ROW_COMPILED(HuanQingMiJingLevelDataStatic);
BREVINK_TABLE_ROW_COMPILED(LianGongDianDataStatic);
template class GlobalTable<int32_t, FuBenDataStatic, GlobalFuBenTable>;
BREVINK_TABLE_COMPILED(GlobalHuanQingMiJingTable);
BREVINK_TABLE_COMPILED(GlobalLianGongDianTable);
template Routine LoadTableStep<GlobalFuBenTable>(std::string file);

// Field names repeat the column names above; a cell that scripts should read needs an entry here
// besides its Column.
void FuBenDataStatic::Describe(Type<FuBenDataStatic>& type) {
  using F = FuBenDataStatic;
  type.Field("chest_id", &F::chest_id)
      .Field("fuben_id", &F::fuben_id)
      .Field("level", &F::level)
      .Field("reward", &F::reward)
      .Field("cost", &F::cost)
      .Field("title", &F::title)
      .Field("tip", &F::tip)
      .Field("unlock", &F::unlock)
      .Field("pre_quest_id", &F::pre_quest_id)
      .Field("priority", &F::priority);
}

std::vector<Ref<FuBenDataStatic>> GlobalFuBenTable::GetDataByFuBenId(int32_t fuben_id) const {
  std::vector<Ref<FuBenDataStatic>> chests;
  for (auto [key, chest] : _table) {
    if (chest->fuben_id == fuben_id) chests.push_back(chest);
  }
  // Rows come in table order, so levels 3, 1, 2 are returned as 1, 2, 3. The sort is not stable:
  // chests of equal level may come in either order.
  std::sort(chests.begin(), chests.end(),
            [](const Ref<FuBenDataStatic>& a, const Ref<FuBenDataStatic>& b) { return a->level < b->level; });
  return chests;
}

const std::vector<Ref<FuLuProperty>>& HuanQingMiJingLevelDataStatic::Attr() {
  // A separate flag records the parse, because an empty list is also a valid result: a cell that
  // is empty or has no loadable piece is then not parsed again. The returned reference points into
  // the row and is valid only while the row lives.
  if (!_is_attr_cached) {
    if (!attr.empty()) {
      for (const std::string& piece : Split(attr, '|')) {
        if (Ref<FuLuProperty> property = FuLuProperty::Load(std::string_view(piece))) {
          _attr_cache.push_back(std::move(property));
        }
      }
    }
    _is_attr_cached = true;
  }
  return _attr_cache;
}

std::vector<Ref<HuanQingMiJingLevelDataStatic>> GlobalHuanQingMiJingTable::GetAllLevels() const {
  std::vector<Ref<HuanQingMiJingLevelDataStatic>> levels;
  // Counted up from 1, so an empty table (MaxLevel at the smallest integer) gives an empty list.
  for (int32_t level = 1; level <= _max_level; ++level) {
    // A gap keeps its place, so the entry for level n is at index n - 1: ids 1 and 3 give three
    // entries with null in the middle.
    levels.push_back(SeekData(level));
    // Stops before ++level would overflow, since no int32_t exceeds a _max_level of that size and
    // the loop condition would stay true.
    if (level == std::numeric_limits<int32_t>::max()) break;
  }
  return levels;
}

void GlobalHuanQingMiJingTable::OnLoaded() {
  // Starting from the smallest integer lets any key replace it and drops the maximum of an earlier
  // load.
  _max_level = std::numeric_limits<int32_t>::min();
  for (auto [key, row] : _table) _max_level = std::max(_max_level, key);
}

Ref<ItemBase> LianGongDianDataStatic::Cost() {
  if (!_cost_cache) {
    // Without a parser instance, or when the text gives no item, the cache stays null and the next
    // call tries again.
    if (Ref<DataParse> parser = DataParse::Instance()) _cost_cache = parser->ItemBase_Load(cost);
  }
  return _cost_cache;
}

const std::vector<int32_t>& LianGongDianDataStatic::ChestIds() {
  if (!_is_chest_ids_cached) {
    for (const std::string& piece : Split(chest_ids, '|')) {
      int32_t chest_id = 0;
      // A piece that is no number is skipped, so "12|x|15" gives 12 and 15.
      if (TryParseInt32(piece, chest_id)) _chest_ids_cache.push_back(chest_id);
    }
    _is_chest_ids_cached = true;
  }
  return _chest_ids_cache;
}

bool GlobalLianGongDianTable::ContainsChestId(int32_t chest_id) const { return _all_chest_ids.Contains(chest_id); }

Ref<LianGongDianDataStatic> GlobalLianGongDianTable::FindLianGongDianByChestId(int32_t chest_id) const {
  // Find gives a pointer to the map's entry, null when the chest belongs to no hall. Returning a
  // Ref by value keeps callers from holding a pointer into the map, which OnLoaded clears.
  const Ref<LianGongDianDataStatic>* hall = _all_chest_ids.Find(chest_id);
  return hall ? *hall : Ref<LianGongDianDataStatic>();
}

void GlobalLianGongDianTable::OnLoaded() {
  // Cleared first so that chests of an earlier load do not linger. Calling ChestIds here also
  // fills the cache of each row at load time.
  _all_chest_ids.Clear();
  for (auto [key, hall] : _table) {
    for (int32_t chest_id : hall->ChestIds()) _all_chest_ids.Set(chest_id, hall);
  }
}

}  // namespace brevink
