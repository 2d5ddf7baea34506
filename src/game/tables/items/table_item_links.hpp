// The item operations that table rows call: the hot-update item parser, item lists, talisman
// properties and reputation requirements. The rows hold the results by Ref and need only these
// forward declarations; the bodies link the tables to the item model.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/items/item_types.hpp"

#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
class Mat;
class FuLuProperty;
class FaQi;
class FaQiProperty;
class ShengWangData;

namespace table_items {

/// The item of a hot-update item text, or null.
Ref<ItemBase> ParseItem(std::string_view text);
/// The items of a list separated by `separator`; empty pieces skipped, unparsable items dropped.
std::vector<Ref<ItemBase>> LoadItems(std::string_view text, char separator);
/// The items of a cell's list separated by '|', read into `cache` on the first call and kept there.
const std::vector<Ref<ItemBase>>& CachedItems(std::optional<std::vector<Ref<ItemBase>>>& cache, std::string_view cell);
/// The item as a material; null when it is none (or null).
Ref<Mat> AsMat(const Ref<ItemBase>& item);
/// True when both are the same item: type, level and unique id.
bool IsSame(const Ref<ItemBase>& a, const Ref<Mat>& b);
/// True when both are the same item: type, level and unique id.
bool IsSameItem(const Ref<ItemBase>& a, const Ref<ItemBase>& b);
/// A forged magic tool: count 1, quality 0, forge level 0, unlocked, without re-rolls.
Ref<FaQi> MakeForgedFaQi(int32_t type, int32_t level, int32_t uni_id, std::vector<Ref<FaQiProperty>> properties);
/// A main property of a forged tool: score 0, grade 1, plus 0, not re-rolled; the first of a tool
/// has score multiplier step 2, the others 1.
Ref<FaQiProperty> MakeForgedProperty(int32_t kind, eItemQuality quality, bool is_first);
/// The item type, unique id and property kinds of a tool.
int32_t FaQiTypeOf(const Ref<FaQi>& tool);
int32_t FaQiUniIdOf(const Ref<FaQi>& tool);
std::vector<int32_t> FaQiPropertyKindsOf(const Ref<FaQi>& tool);
/// One talisman property text, or null.
Ref<FuLuProperty> LoadFuLuProperty(std::string_view text);
/// A reputation requirement "faction^value", or null.
Ref<ShengWangData> LoadShengWangRequirement(std::string_view text);

}  // namespace table_items

}  // namespace brevink
