/*
 * Compiles the talisman tables and turns their packed text cells into objects on first use. The
 * reward steps and both kinds of limit additions share one path: a cell is split at '|', a loader
 * reads each piece, and a piece with a bad number is logged and skipped. Each result is kept in
 * its row, so later calls return the same list and the same objects. The loaders themselves raise
 * ParseError, and it is the list builder that catches it.
 */
#include "game/tables/items/fulu_tables.hpp"

#include <exception>

#include "game/tables/table_row_scripts.hpp"
#include "platform/base/error.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<FuLuPropertyStatic> = std::tuple(
    Column("type", &FuLuPropertyStatic::type), Column("is_battle_map_state", &FuLuPropertyStatic::is_battle_map_state),
    Column("title", &FuLuPropertyStatic::title), Column("value", &FuLuPropertyStatic::value),
    Column("value_type", &FuLuPropertyStatic::value_type), Column("base_value", &FuLuPropertyStatic::base_value),
    Column("add_value", &FuLuPropertyStatic::add_value));
template <>
constexpr auto kColumnsOf<FuLuDataStatic> = std::tuple(
    Column("id", &FuLuDataStatic::id), Column("name", &FuLuDataStatic::name), Column("icon", &FuLuDataStatic::icon),
    Column("attr", &FuLuDataStatic::attr), Column("category", &FuLuDataStatic::category),
    Column("daily_limit", &FuLuDataStatic::daily_limit), Column("item", &FuLuDataStatic::item),
    Column("reward_scale", &FuLuDataStatic::reward_scale), Column("sw_add", &FuLuDataStatic::sw_add),
    Column("state", &FuLuDataStatic::state), Column("achieve_add", &FuLuDataStatic::achieve_add));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(FuLuPropertyStatic);
BREVINK_TABLE_ROW_COMPILED(FuLuDataStatic);
BREVINK_TABLE_COMPILED(GlobalFuLuPropertyTable);
BREVINK_TABLE_COMPILED(GlobalFuLuTable);

namespace {

constexpr int32_t kFuLuGroupSize = 10;
constexpr std::size_t kRewardStepParts = 4;

/// The pieces of a '|' list that `load` makes something of; a piece with a bad number is logged and
/// left out, so that the list never stops half built.
template <class T, class Load>
std::vector<Ref<T>> LoadPieces(const std::string& cell, int32_t row_id, std::string_view column, Load load) {
  std::vector<Ref<T>> items;
  if (cell.empty()) return items;
  for (const std::string& piece : Split(cell, '|')) {
    // The try stands inside the loop so that a bad number costs one piece and not the rest of the
    // list. Only ParseError is caught; other exceptions reach the caller.
    try {
      // A null from `load`, such as for a wrong number of parts, is skipped without a log message.
      if (Ref<T> item = load(piece)) items.push_back(std::move(item));
    } catch (const ParseError& error) {
      LogError(Format("FuLu {0}: bad {1} piece \"{2}\": {3}", row_id, column, piece, error.what()));
    }
  }
  return items;
}

// Shared by both addition types: `first` selects the member that takes the id, and T must also
// have an `add` member. For AddLimitByShengWangDataStatic, "3^20" gives sw_id 3 and add 20.
template <class T>
Ref<T> LoadPair(std::string_view s, int32_t T::* first) {
  if (s.empty()) return {};
  std::vector<std::string> parts = Split(s, '^');
  if (parts.size() != 2) return {};
  Ref<T> addition = MakeRef<T>();
  (*addition).*first = ParseInt32(parts[0]);
  addition->add = ParseInt32(parts[1]);
  return addition;
}

Ref<DailyLimitRewardScaleDataStatic> LoadRewardStep(std::string_view piece) {
  if (piece.empty()) return {};
  std::vector<std::string> parts = Split(piece, '^');
  // A step needs all four parts, so one without an icon must still carry its last '^'.
  if (parts.size() != kRewardStepParts) return {};
  Ref<DailyLimitRewardScaleDataStatic> step = MakeRef<DailyLimitRewardScaleDataStatic>();
  step->percent = ParseInt32(parts[0]);
  step->scale = ParseInt32(parts[1]);
  step->name = parts[2];
  step->icon = parts[3];
  return step;
}

}  // namespace

// With base 10 and 3 per level, level 4 gives 10 + 3 × 3 = 19. The level is not clamped, so level
// 0 gives 7, one step below the base.
int32_t FuLuPropertyStatic::GetValue(int32_t level) const {
  // Compiled with wrapping arithmetic, as the game's 32-bit sums are.
  return base_value + add_value * (level - 1);
}

Ref<AddLimitByShengWangDataStatic> AddLimitByShengWangDataStatic::Load(std::string_view s) {
  return LoadPair<AddLimitByShengWangDataStatic>(s, &AddLimitByShengWangDataStatic::sw_id);
}

Ref<AddLimitByAchieveDataStatic> AddLimitByAchieveDataStatic::Load(std::string_view s) {
  return LoadPair<AddLimitByAchieveDataStatic>(s, &AddLimitByAchieveDataStatic::achieve_id);
}

const std::vector<Ref<FuLuProperty>>& FuLuDataStatic::Attr() const {
  if (!_attr_cache) {
    _attr_cache.emplace();
    for (const std::string& piece : Split(attr, '|')) {
      // Pieces that load as null are left out, so callers get no null entries.
      if (Ref<FuLuProperty> property = table_items::LoadFuLuProperty(piece)) _attr_cache->push_back(property);
    }
  }
  return *_attr_cache;
}

Ref<ItemBase> FuLuDataStatic::Item() const {
  // An empty cell never reaches ParseItem. A filled cell that gives null is parsed again on the
  // next call.
  if (!_item_cache && !item.empty()) _item_cache = table_items::ParseItem(item);
  return _item_cache;
}

const std::vector<Ref<DailyLimitRewardScaleDataStatic>>& FuLuDataStatic::RewardScale() const {
  if (!_reward_scale_cache) {
    std::vector<Ref<DailyLimitRewardScaleDataStatic>> steps =
        LoadPieces<DailyLimitRewardScaleDataStatic>(reward_scale, id, "reward_scale", LoadRewardStep);
    // Numbering runs after bad pieces are gone, so `_state` has no gaps and equals the position in
    // the returned list. If the second of three steps is dropped, the third gets 1.
    for (std::size_t index = 0; index < steps.size(); ++index) steps[index]->_state = static_cast<int32_t>(index);
    // The last mark goes to the last step that loaded, which need not be the last one in the cell.
    // The check is needed because back() on an empty vector is undefined.
    if (!steps.empty()) steps.back()->_is_last = true;
    // The list is stored only once it is numbered and marked, so the cache never holds unfinished
    // steps.
    _reward_scale_cache = std::move(steps);
  }
  return *_reward_scale_cache;
}

const std::vector<Ref<AddLimitByShengWangDataStatic>>& FuLuDataStatic::SwAdd() const {
  if (!_sw_add_cache) {
    _sw_add_cache =
        LoadPieces<AddLimitByShengWangDataStatic>(sw_add, id, "sw_add", AddLimitByShengWangDataStatic::Load);
  }
  return *_sw_add_cache;
}

const std::vector<Ref<AddLimitByAchieveDataStatic>>& FuLuDataStatic::AchieveAdd() const {
  if (!_achieve_add_cache) {
    _achieve_add_cache =
        LoadPieces<AddLimitByAchieveDataStatic>(achieve_add, id, "achieve_add", AddLimitByAchieveDataStatic::Load);
  }
  return *_achieve_add_cache;
}

// Subtracting 1 first keeps multiples of ten in the lower group: 10 gives 9 / 10 + 1 = 1, and 11
// gives 10 / 10 + 1 = 2. Division truncates toward zero, so ids from 0 down to -8 give 1 as well.
int32_t FuLuDataStatic::GetGroupType(int32_t id) { return (id - 1) / kFuLuGroupSize + 1; }

std::vector<Ref<FuLuDataStatic>> GlobalFuLuTable::GetAllByCategory(eFuLuCategory category) const {
  std::vector<Ref<FuLuDataStatic>> rows;
  // The category is not part of the key, so the whole table is scanned; with no match the result
  // is empty.
  for (const auto& [key, row] : _table) {
    if (row->category == category) rows.push_back(row);
  }
  return rows;
}

}  // namespace brevink
