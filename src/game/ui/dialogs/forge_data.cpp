/*
 * Reads forging recipes from server text and works out what the player can do with them. Load
 * parses the text and attaches the table row; Update later changes the unlocked flag alone. The
 * queries compare the row's costs with the current bag, through CostInBag and the pure helpers
 * HoldsAll and AffordableCopies. CacheValues stores their answers as a snapshot, which goes stale
 * when the bag, the reputation or the flag changes until it is called again.
 */
#include "game/ui/dialogs/forge_data.hpp"

#include <algorithm>
#include <string>

#include "game/items/item_base.hpp"
#include "game/player/data_control.hpp"
#include "game/tables/items/material_tables.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "platform/base/format.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

enum class eCostKind { Unlock, Forge };

Ref<ForgeDataStatic> SeekForgeRow(int32_t id) { return GlobalForgeTable::Instance().SeekData(id); }

/// The row's unlock or forging cost with the bag's count of each item (EquipBag.GetItemCount by the
/// item's type, level and unique id); none without a row, or without a bag while the cost holds an
/// item. A cost of no items needs no bag: it is paid as it stands.
std::optional<std::vector<ForgeData::Cost>> CostInBag(const Ref<ForgeDataStatic>& row, eCostKind kind) {
  if (!row) return std::nullopt;
  const std::vector<Ref<ItemBase>>& items = kind == eCostKind::Unlock ? row->MatUnlock() : row->MatForge();
  std::vector<ForgeData::Cost> cost;
  cost.reserve(items.size());
  Ref<EquipBag> bag;
  for (const Ref<ItemBase>& item : items) {
    // Null entries are left out of the cost, so a row with nothing but null entries counts as
    // free.
    if (!item) continue;
    if (!bag) bag = HotFixSingleton<EquipBag>::Instance();
    if (!bag) return std::nullopt;
    cost.push_back({item->_count, bag->GetItemCount(item->_type, item->_level, item->_uni_id)});
  }
  return cost;
}

}  // namespace

// "12^0" gives id 12, locked; "12" and "12^5" give id 12, unlocked, since any nonzero flag counts;
// "12^0^1" is refused for its third part.
std::optional<ForgeData::Text> ForgeData::ParseText(std::string_view v) {
  std::vector<std::string> parts = Split(v, '^');
  if (parts.size() > 2) return std::nullopt;
  Text text;
  if (!TryParseInt32(parts[0], text.id)) return std::nullopt;
  text.is_unlock = true;
  if (parts.size() == 2) {
    int32_t flag = 0;
    if (!TryParseInt32(parts[1], flag)) return std::nullopt;
    text.is_unlock = flag != 0;
  }
  return text;
}

// The cached fields keep their defaults here, so CacheValues must run before a view reads them.
Ref<ForgeData> ForgeData::Load(std::string_view v) {
  std::optional<Text> text = ParseText(v);
  if (!text) {
    LogError("ForgeData format error: " + std::string(v));
    return nullptr;
  }
  Ref<ForgeDataStatic> row = SeekForgeRow(text->id);
  if (!row) {
    LogError(Format("Not find ForgeDataStatic for id {0}", text->id));
    return nullptr;
  }
  Ref<ForgeData> data = MakeRef<ForgeData>();
  data->_id = text->id;
  data->_is_unlock = text->is_unlock;
  data->_static_data = row;
  return data;
}

void ForgeData::Update(const ForgeData& data) { _is_unlock = data._is_unlock; }

// An unlocked recipe is visible without a table or reputation lookup; a locked one without a row
// stays hidden.
bool ForgeData::IsVisible() const {
  if (_is_unlock) return true;
  const Ref<ForgeDataStatic> row = SeekForgeRow(_id);
  return row && DataControl::Instance()->CheckShengWangEnough(row->ShengWangVisible());
}

// A cost that cannot be worked out gives false, but an empty one gives true, because HoldsAll
// finds nothing lacking.
bool ForgeData::IsUnlockable() const {
  if (_is_unlock) return false;
  std::optional<std::vector<Cost>> cost = CostInBag(_static_data, eCostKind::Unlock);
  return cost && HoldsAll(*cost);
}

int32_t ForgeData::AvailableForgeCount() const {
  if (!_is_unlock) return 0;
  std::optional<std::vector<Cost>> cost = CostInBag(_static_data, eCostKind::Forge);
  return cost ? AffordableCopies(*cost) : 0;
}

void ForgeData::CacheValues() {
  _is_unlockable_cached = IsUnlockable();
  _available_forge_count_cached = AvailableForgeCount();
  _is_visible_cached = IsVisible();
}

bool ForgeData::HoldsAll(const std::vector<Cost>& cost) {
  return std::all_of(cost.begin(), cost.end(), [](const Cost& item) { return item.held >= item.required; });
}

// Costs of 3 and 2 against 10 and 5 held give 10 / 3 = 3 and 5 / 2 = 2, so the result is 2.
// Starting at kUnlimited lets the first quotient replace it.
int32_t ForgeData::AffordableCopies(const std::vector<Cost>& cost) {
  int32_t copies = kUnlimited;
  for (const Cost& item : cost) {
    // In 64 bits, so that no quotient of 32-bit counts overflows.
    int64_t payments = item.required == 0 ? 0 : int64_t{item.held} / item.required;
    // The minimum is taken before narrowing, so the value never exceeds copies and fits in 32
    // bits.
    copies = static_cast<int32_t>(std::min<int64_t>(copies, payments));
  }
  return copies;
}

// Members are registered under string literals, so renaming one in C++ leaves its registered name
// as it was.
void ForgeData::Describe(Type<ForgeData>& type) {
  type.Field("_id", &ForgeData::_id)
      .Field("_is_unlock", &ForgeData::_is_unlock)
      .Field("_static_data", &ForgeData::_static_data)
      .Field("_is_unlockable_cached", &ForgeData::_is_unlockable_cached)
      .Field("_available_forge_count_cached", &ForgeData::_available_forge_count_cached)
      .Method("Update", &ForgeData::Update, {"data"})
      .Method("IsVisible", &ForgeData::IsVisible)
      .Method("IsUnlockable", &ForgeData::IsUnlockable)
      .Method("AvailableForgeCount", &ForgeData::AvailableForgeCount)
      .Method("CacheValues", &ForgeData::CacheValues);
}

}  // namespace brevink
