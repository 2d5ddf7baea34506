// The item operations that table rows call: the hot-update item parser, item lists, talisman
// properties and reputation requirements. The rows hold the results by Ref and need only these
// forward declarations; the bodies link the tables to the item model.
#pragma once

#include <string_view>
#include <vector>

#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
class Mat;
class FuLuProperty;
class ShengWangData;

namespace table_items {

/// The item of a hot-update item text, or null.
Ref<ItemBase> ParseItem(std::string_view text);
/// The items of a list separated by `separator`; empty pieces skipped, unparsable items dropped.
std::vector<Ref<ItemBase>> LoadItems(std::string_view text, char separator);
/// The item as a material; null when it is none (or null).
Ref<Mat> AsMat(const Ref<ItemBase>& item);
/// True when both are the same item: type, level and unique id.
bool IsSame(const Ref<ItemBase>& a, const Ref<Mat>& b);
/// One talisman property text, or null.
Ref<FuLuProperty> LoadFuLuProperty(std::string_view text);
/// A reputation requirement "faction^value", or null.
Ref<ShengWangData> LoadShengWangRequirement(std::string_view text);

}  // namespace table_items

}  // namespace brevink
