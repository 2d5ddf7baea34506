#include "game/tables/progression/shengwang_table.hpp"

#include <algorithm>

#include "game/items/item_base.hpp"
#include "game/tables/table_row_scripts.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"

namespace brevink {

// The columns of this file's row types: only the parsers and script forms below read them, so the
// header, which many files include, does not build them.
template <>
constexpr auto kColumnsOf<ShengWangDataStatic> = std::tuple(
    Column("id", &ShengWangDataStatic::id), Column("name", &ShengWangDataStatic::name),
    Column("village_id", &ShengWangDataStatic::village_id), Column("menpai_info", &ShengWangDataStatic::menpai_info),
    Column("lv", &ShengWangDataStatic::lv), Column("reward", &ShengWangDataStatic::reward),
    Column("desc", &ShengWangDataStatic::desc), Column("source", &ShengWangDataStatic::source));

// The row parsers and script forms, the tables' storage, load steps and script bindings of this
// file's tables, compiled here once; the header declares them extern.
BREVINK_TABLE_ROW_COMPILED(ShengWangDataStatic);
BREVINK_TABLE_COMPILED(GlobalShengWangTable);

namespace {

constexpr char kLevelSeparator = '#';
constexpr char kItemSeparator = '|';

/// The level of `value` among thresholds t: level i covers t[i-1] <= value < t[i], the last level
/// everything from its threshold up, and a value below the first threshold is level 1.
int32_t LevelOf(const std::vector<int32_t>& t, int32_t value) {
  const auto count = static_cast<int32_t>(t.size());
  for (int32_t i = 1; i < count; ++i) {
    if (t[i - 1] <= value && value < t[i]) return i;
  }
  if (value < t[0]) return 1;
  return count;
}

}  // namespace

const std::vector<int32_t>& ShengWangDataStatic::Lv() {
  if (!_is_lv_cached) {
    // A piece that is no number is left out, so a faction never keeps a half-read list that looks whole.
    for (const std::string& piece : Split(lv, kLevelSeparator)) {
      int32_t threshold = 0;
      if (TryParseInt32(piece, threshold)) {
        _lv_cache.push_back(threshold);
      } else {
        LogError(Format("reputation {0}: lv \"{1}\" holds \"{2}\", which is no threshold", id, lv, piece));
      }
    }
    _is_lv_cached = true;
  }
  return _lv_cache;
}

const std::vector<std::vector<Ref<ItemBase>>>& ShengWangDataStatic::Reward() {
  if (!_is_reward_cached) {
    _is_reward_cached = true;
    for (const std::string& piece : Split(reward, kLevelSeparator)) {
      _reward_cache.push_back(ItemBase::LoadItems(piece, kItemSeparator));
    }
  }
  return _reward_cache;
}

const std::vector<int32_t>* GlobalShengWangTable::Thresholds(int32_t id) const {
  Ref<ShengWangDataStatic> row = SeekData(id);
  if (!row) return nullptr;
  const std::vector<int32_t>& thresholds = row->Lv();
  return thresholds.empty() ? nullptr : &thresholds;
}

int32_t GlobalShengWangTable::GetZhenYingIdByVillageId(int32_t village_id) const {
  for (auto [key, row] : _table) {
    if (row->village_id == village_id) return row->id;
  }
  return 0;
}

int32_t GlobalShengWangTable::GetlvByValue(int32_t id, int32_t value) const {
  const std::vector<int32_t>* t = Thresholds(id);
  if (value < 0 || !t) return 1;
  return LevelOf(*t, value);
}

bool GlobalShengWangTable::GetBelongInterval(int32_t id, int32_t value, int32_t& lower_bound,
                                             int32_t& upper_bound) const {
  const std::vector<int32_t>* t = Thresholds(id);
  if (!t) {
    lower_bound = upper_bound = 0;
    return false;
  }
  const auto count = static_cast<int32_t>(t->size());
  const int32_t level = LevelOf(*t, value);
  if (level < count) {
    lower_bound = (*t)[level - 1];
    upper_bound = (*t)[level];
  } else {
    lower_bound = upper_bound = (*t)[count - 1];  // the top level: the caller shows a full bar
  }
  return true;
}

bool GlobalShengWangTable::GetLastInterval(int32_t id, int32_t& lower_bound, int32_t& upper_bound) const {
  const std::vector<int32_t>* t = Thresholds(id);
  if (t && t->size() > 1) {
    lower_bound = (*t)[t->size() - 2];
    upper_bound = (*t)[t->size() - 1];
    return true;
  }
  lower_bound = upper_bound = 0;
  return false;
}

std::vector<Ref<ItemBase>> GlobalShengWangTable::GetRewardByValue(int32_t id, int32_t value) const {
  Ref<ShengWangDataStatic> row = SeekData(id);
  if (!row) return {};
  const std::vector<std::vector<Ref<ItemBase>>>& rewards = row->Reward();
  if (rewards.empty()) return {};
  const int32_t level = GetlvByValue(id, value);
  const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(level - 1), rewards.size() - 1);
  return rewards[index];
}

}  // namespace brevink
