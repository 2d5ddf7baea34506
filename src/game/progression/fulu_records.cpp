/*
 * Gives each kind of talisman record its name, icon and numbers, mostly by looking up the static
 * row for its _id at the moment of the call. Timed records are parsed from text, while auto-use
 * choices and daily-limit states are kept in the user's preferences under a prefix plus the id.
 * For daily-limited talismans, CalculateLimit works out the allowance, and the share of it still
 * unused picks a reward step, which in turn supplies the icon and the end of the name. A missing
 * row, item or step leads to null, an empty string, 0 or -1 rather than an error.
 */
#include <algorithm>
#include <string>

#include "game/core/my_player_prefs.hpp"
#include "game/items/item_base.hpp"
#include "game/player/data_control.hpp"
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/story/safe_resource_path.hpp"
#include "game/tables/items/fulu_tables.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/ui/dialogs/all_dialogs.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/resources.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr std::string_view kAutoUseKey = "auto_use_";
constexpr std::string_view kDailyLimitStateKey = "daily_limit_state_";

// Null when the table has no row for the id, so callers test the result before using it.
Ref<FuLuDataStatic> RowOf(int32_t id) { return GlobalFuLuTable::Instance().SeekData(id); }

// A path that fails the check gives null, and the resource service is never asked for it.
Ref<Texture> LoadIcon(const std::string& path) {
  if (!IsSafeResourcePath(path)) return nullptr;
  return Engine::Current().Service<Resources>().Load<Texture>(path);
}

}  // namespace

Ref<Texture> MapStateData::GetIcon() const { return nullptr; }

std::string MapStateData::GetName() const {
  Ref<FuLuDataStatic> row = RowOf(_id);
  return row ? row->name : std::string();
}

Ref<FuLuData> FuLuData::Load(std::string_view s) {
  std::vector<std::string> parts = Split(s, '^');
  if (s.empty() || parts.size() != 2) return nullptr;
  auto data = MakeRef<FuLuData>();
  TryParseInt32(parts[0], data->_id);
  UnixTimeStamp::TryParse(parts[1], data->_expire_timestamp);
  return data;
}

Ref<Texture> FuLuData::GetIcon() const { return ItemBase::GetIcon(eItemType::FuLu, 1, _id); }

// The default of 1 means a talisman whose switch was never touched counts as on. Id 7 is kept
// under "auto_use_7", and SaveAutoUse must build the same key.
bool MatCountFuLuData::LoadAutoUse(int32_t id) {
  return MyPlayerPrefs::UserInstance().GetInt(std::string(kAutoUseKey) + std::to_string(id), 1) != 0;
}

void MatCountFuLuData::SaveAutoUse(int32_t id, bool auto_use) {
  MyPlayerPrefs::UserInstance().SetInt(std::string(kAutoUseKey) + std::to_string(id), auto_use ? 1 : 0);
  MyPlayerPrefs::Save();
}

// Goes from the id to the row, from the row to its material, and then looks for that material in
// the bag. Any break in this chain gives -1, the mark for no position.
int32_t MatCountFuLuData::GetBagPos() const {
  Ref<FuLuDataStatic> row = RowOf(_id);
  Ref<ItemBase> item = row ? row->Item() : nullptr;
  Ref<EquipBag> bag = EquipBag::Instance();
  Ref<ItemBase> held = item && bag ? bag->SeekMat(item->_type, item->_level, item->_uni_id) : nullptr;
  return held ? held->_bag_pos : -1;
}

// The flag is flipped before it is saved, so the stored value is the new state and LoadAutoUse
// later returns it.
void MatCountFuLuData::ToggleAutoUse() {
  _auto_use = !_auto_use;
  SaveAutoUse(_id, _auto_use);
}

Ref<Texture> MatCountFuLuData::GetIcon() const {
  Ref<FuLuDataStatic> row = RowOf(_id);
  Ref<ItemBase> item = row ? row->Item() : nullptr;
  return item ? ItemBase::GetIcon(item) : nullptr;
}

int32_t DailyLimitFuLuData::GetAvailableCount() const { return std::max(_limit - _count, 0); }

// Picks the step from the share of the limit that is still unused, so name and icon change as
// _count grows.
Ref<DailyLimitRewardScaleDataStatic> DailyLimitFuLuData::GetRewardScale() const {
  Ref<FuLuDataStatic> row = RowOf(_id);
  if (!row) return nullptr;
  const std::vector<Ref<DailyLimitRewardScaleDataStatic>>& steps = row->RewardScale();
  if (steps.empty()) return nullptr;
  // A limit of 0 leaves no share to compare (NaN): the last step.
  const double share = static_cast<double>(std::max(_limit - _count, 0)) / static_cast<double>(_limit);
  // Steps must run from the highest percent to the lowest, since the first one below the share
  // wins. With percents 50, 20 and 0, a limit of 100 and a count of 60, the share is 0.4: 50
  // fails, 20 passes. The comparison is strict, so a share of exactly 0.5 does not earn the 50
  // step. The loop stops short of the last step, which is the fallback whatever its percent.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    if (steps[i]->percent / 100.0 < share) return steps[i];
  }
  return steps.back();
}

int32_t DailyLimitFuLuData::CalculateLimit(int32_t id) {
  Ref<FuLuDataStatic> row = RowOf(id);
  if (!row) return 0;
  int32_t limit = row->daily_limit;
  Handle<DataControl> data = Engine::Current().FindObjectOfType<DataControl>();
  for (const Ref<AddLimitByShengWangDataStatic>& add : row->SwAdd()) {
    Ref<ShengWangData> held = data ? data->SeekShengWang(add->sw_id) : nullptr;
    if (!held) continue;
    // Level 1 adds nothing. With a base of 100 and an add of 10, level 3 brings the limit to 120.
    limit += add->add * (GlobalShengWangTable::Instance().GetlvByValue(held->_id, held->_value) - 1);
  }
  Handle<AchievementManager> achievements = Engine::Current().FindObjectOfType<AchievementManager>();
  for (const Ref<AddLimitByAchieveDataStatic>& add : row->AchieveAdd()) {
    // Here the full progress counts, with no step taken off; without an achievement manager the
    // bonus is 0.
    limit += add->add * (achievements ? achievements->GetAchievementProgressById(add->achieve_id) : 0);
  }
  return limit;
}

// Returns -1 when no state has been stored for this id.
int32_t DailyLimitFuLuData::LoadState(int32_t id) {
  return MyPlayerPrefs::UserInstance().GetInt(std::string(kDailyLimitStateKey) + std::to_string(id), -1);
}

void DailyLimitFuLuData::SaveState(int32_t id, int32_t state) {
  MyPlayerPrefs::UserInstance().SetInt(std::string(kDailyLimitStateKey) + std::to_string(id), state);
  MyPlayerPrefs::Save();
}

// Joins the row's name and the current step's name; if either is missing the whole name is empty,
// not half of it.
std::string DailyLimitFuLuData::GetName() const {
  Ref<FuLuDataStatic> row = RowOf(_id);
  Ref<DailyLimitRewardScaleDataStatic> step = GetRewardScale();
  return row && step ? row->name + step->name : std::string();
}

Ref<Texture> DailyLimitFuLuData::GetIcon() const {
  Ref<DailyLimitRewardScaleDataStatic> step = GetRewardScale();
  return step ? LoadIcon(step->icon) : nullptr;
}

Ref<Texture> MultiLingQiFuLuData::GetIcon() const {
  Ref<FuLuDataStatic> row = RowOf(_id);
  return row ? LoadIcon(row->icon) : nullptr;
}

}  // namespace brevink
