/*
 * Forwards the item requests of table rows to the item classes, whose full definitions are
 * included here so that the header can do with forward declarations. List cells go through
 * LoadItems into a cache that the caller owns, and a forged tool takes a list of properties made
 * beforehand. No state is kept here between calls.
 */
#include "game/tables/items/table_item_links.hpp"

#include <string>

#include "game/items/faqi.hpp"
#include "game/items/faqi_property.hpp"
#include "game/items/fulu_property.hpp"
#include "game/items/item_base.hpp"
#include "game/items/item_links.hpp"
#include "game/items/mat.hpp"
#include "game/player/account_data.hpp"

namespace brevink::table_items {

namespace {

constexpr int32_t kMainPropertyScoreTimes = 2;
constexpr int32_t kOtherPropertyScoreTimes = 1;
constexpr int32_t kForgedPropertyGrade = 1;
constexpr int32_t kNoReRoll = -1;

}  // namespace

Ref<ItemBase> ParseItem(std::string_view text) { return item_links::ParseItem(std::string(text)); }

std::vector<Ref<ItemBase>> LoadItems(std::string_view text, char separator) {
  return ItemBase::LoadItems(text, separator);
}

const std::vector<Ref<ItemBase>>& CachedItems(std::optional<std::vector<Ref<ItemBase>>>& cache, std::string_view cell) {
  // The optional marks whether the cell was read, so an empty list is kept too and not parsed
  // again. Later calls ignore `cell`.
  if (!cache) cache = LoadItems(cell, '|');
  return *cache;
}

Ref<Mat> AsMat(const Ref<ItemBase>& item) { return item ? item.As<Mat>() : Ref<Mat>(); }

// Two nulls do not count as the same item. The conversion to the base type needs the full
// definition of Mat.
bool IsSame(const Ref<ItemBase>& a, const Ref<Mat>& b) { return a && b && ItemBase::IsSame(a, Ref<ItemBase>(b)); }

bool IsSameItem(const Ref<ItemBase>& a, const Ref<ItemBase>& b) { return a && b && ItemBase::IsSame(a, b); }

Ref<FaQi> MakeForgedFaQi(int32_t type, int32_t level, int32_t uni_id, std::vector<Ref<FaQiProperty>> properties) {
  return MakeRef<FaQi>(static_cast<eItemType>(type), level, uni_id, 1, eItemQuality::Star0,
                       MakeRef<std::vector<Ref<FaQiProperty>>>(std::move(properties)), 0, false, kNoReRoll,
                       FaQiPropertyList(), 0);
}

Ref<FaQiProperty> MakeForgedProperty(int32_t kind, eItemQuality quality, bool is_first) {
  return MakeRef<FaQiProperty>(static_cast<eFaQiPropertyType>(kind), 0, kForgedPropertyGrade, 0, quality,
                               is_first ? kMainPropertyScoreTimes : kOtherPropertyScoreTimes, false);
}

int32_t FaQiTypeOf(const Ref<FaQi>& tool) { return static_cast<int32_t>(tool->_type); }

int32_t FaQiUniIdOf(const Ref<FaQi>& tool) { return tool->_uni_id; }

std::vector<int32_t> FaQiPropertyKindsOf(const Ref<FaQi>& tool) {
  std::vector<int32_t> kinds;
  // Kinds keep the tool's property order, duplicates included; both the tool and its list must be
  // non-null.
  for (const Ref<FaQiProperty>& property : *tool->_properties) kinds.push_back(static_cast<int32_t>(property->_id));
  return kinds;
}

Ref<FuLuProperty> LoadFuLuProperty(std::string_view text) { return FuLuProperty::Load(text); }

Ref<ShengWangData> LoadShengWangRequirement(std::string_view text) { return ShengWangData::LoadFromStrStateless(text); }

}  // namespace brevink::table_items
