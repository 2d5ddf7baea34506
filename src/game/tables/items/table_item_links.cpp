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

bool IsSameItem(const Ref<ItemBase>&, const Ref<ItemBase>&) {
  Unfinished("the comparison of items");
  return false;
}

Ref<FaQi> MakeForgedFaQi(int32_t, int32_t, int32_t, std::vector<Ref<FaQiProperty>>) {
  Unfinished("forged magic tools");
  return {};
}

Ref<FaQiProperty> MakeForgedProperty(int32_t, eItemQuality, bool) {
  Unfinished("properties of forged magic tools");
  return {};
}

int32_t FaQiTypeOf(const Ref<FaQi>&) {
  Unfinished("the item type of a magic tool");
  return 0;
}

int32_t FaQiUniIdOf(const Ref<FaQi>&) {
  Unfinished("the unique id of a magic tool");
  return 0;
}

std::vector<int32_t> FaQiPropertyKindsOf(const Ref<FaQi>&) {
  Unfinished("the property kinds of a magic tool");
  return {};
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
