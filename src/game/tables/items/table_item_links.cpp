#include "game/tables/items/table_item_links.hpp"

#include "platform/base/unfinished.hpp"

namespace brevink::table_items {

Ref<ItemBase> ParseItem(std::string_view) {
  Unfinished("the hot-update item parser for table cells");
  return {};
}

std::vector<Ref<ItemBase>> LoadItems(std::string_view, char) {
  Unfinished("item lists of table cells");
  return {};
}

Ref<Mat> AsMat(const Ref<ItemBase>&) {
  Unfinished("the checked cast of an item to a material");
  return {};
}

bool IsSame(const Ref<ItemBase>&, const Ref<Mat>&) {
  Unfinished("the comparison of items");
  return false;
}

Ref<FuLuProperty> LoadFuLuProperty(std::string_view) {
  Unfinished("talisman property texts");
  return {};
}

Ref<ShengWangData> LoadShengWangRequirement(std::string_view) {
  Unfinished("reputation requirements of shops");
  return {};
}

}  // namespace brevink::table_items
