/*
 * Parses the server's shop texts and keeps the resulting shops for look-up and update.
 * ShopData::Load reads a shop's own fields and hands each piece of its item list to
 * ShopItemData::Load, which splits product from price. ShopManager then holds the shops, finds
 * them by id with a linear search, and replaces single items by the position they were given while
 * loading.
 */
#include "game/player/shop_data.hpp"

#include <array>
#include <string>
#include <string_view>

#include "game/items/item_base.hpp"
#include "game/items/item_links.hpp"
#include "game/items/mat.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "platform/base/log.hpp"
#include "platform/base/number.hpp"
#include "platform/base/text.hpp"
#include "platform/engine/type.hpp"

namespace brevink {

namespace {

constexpr std::size_t kShopFieldCount = 5;

/// An item text that names a price or a cost, as a material.
Ref<Mat> ParseMat(const std::string& text) { return item_links::ParseItem(text).As<Mat>(); }

}  // namespace

Ref<ShopItemData> ShopItemData::Load(std::string_view item_str, int32_t pos, eShopItemPriceType price_type) {
  if (item_str.empty()) return {};
  std::array<std::string_view, 2> parts;
  if (SplitView(item_str, '$').Into(parts) != parts.size()) return {};
  const std::string product(parts[0]);
  auto item = MakeRef<ShopItemData>();
  item->_pos = pos;
  item->_product = item_links::ParseItem(product);
  item->_price = ParseMat(std::string(parts[1]));
  item->_price_type = price_type;
  // Only the product is required. The price is not checked here, so code that reads _price can't
  // take it as set.
  if (!item->_product) {
    LogError("shop item skipped: its product does not parse: " + product);
    return {};
  }
  return item;
}

// An item without a product counts as sold out, as does one whose count has dropped to zero or
// below.
bool ShopItemData::IsSellOut() const { return !_product || _product->_count <= 0; }

Ref<ShopData> ShopData::Load(const std::vector<std::string>& info_strs) {
  if (info_strs.size() != kShopFieldCount) return {};
  auto shop = MakeRef<ShopData>();
  shop->_id = ParseInt32(info_strs[0]);
  shop->_arg2 = ParseInt32(info_strs[1]);
  shop->_refresh_time = ParseInt32(info_strs[2]);
  shop->_refresh_cost = ParseMat(info_strs[3]);
  int32_t pos = 0;
  for (std::string_view piece : SplitView(info_strs[4], ',')) {
    // An item whose text the item hook refuses with an error costs only itself.
    Ref<ShopItemData> item;
    replies::Guarded([&] { return "shop item skipped: " + std::string(piece); },
                     [&] { item = ShopItemData::Load(piece, pos, eShopItemPriceType::Total); });
    if (item) shop->_items.push_back(item);
    // Counts skipped pieces too, so _pos stays the place in the server's list. If the middle one
    // of three pieces is skipped, the others keep positions 0 and 2 at indexes 0 and 1.
    ++pos;
  }
  return shop;
}

bool ShopData::IsSellOut() const {
  if (_refresh_time > 0) return false;
  for (const Ref<ShopItemData>& item : _items)
    if (!item->IsSellOut()) return false;
  // Also reached with an empty list: a shop that has no items and no refresh time is sold out.
  return true;
}

void ShopManager::Describe(Type<ShopManager>& type) {
  type.Base<Component>().Method("FindShop", &ShopManager::FindShop);
}

BREVINK_TYPE(ShopManager)

Ref<ShopData> ShopManager::FindShop(int32_t shop_id) const {
  int32_t index = FindShopIndex(shop_id);
  return index < 0 ? Ref<ShopData>() : _shops[index];
}

// Gives the index of the first shop with this id, or -1. It dereferences every entry it passes, so
// _shops must not hold a null.
int32_t ShopManager::FindShopIndex(int32_t shop_id) const {
  for (std::size_t i = 0; i < _shops.size(); ++i)
    if (_shops[i]->_id == shop_id) return static_cast<int32_t>(i);
  return -1;
}

// Replacing in place keeps the shop's rank in the list. Later look-ups compare the stored shop's
// own _id, so id must match it, and shop must not be null.
void ShopManager::SetShop(int32_t id, Ref<ShopData> shop) {
  int32_t index = FindShopIndex(id);
  if (index < 0)
    _shops.push_back(std::move(shop));
  else
    _shops[index] = std::move(shop);
}

void ShopManager::UpdateShopItem(int32_t shop_id, Ref<ShopItemData> item) {
  Ref<ShopData> shop = FindShop(shop_id);
  if (!shop || !item) return;
  // By position, not by index: the shop's list leaves out the empty pieces of the server's list.
  for (Ref<ShopItemData>& entry : shop->_items) {
    if (entry->_pos == item->_pos) {
      entry = std::move(item);
      // The item has been moved from, so the loop must not go on.
      return;
    }
  }
  // Goes to the end whatever its position, so _items is not necessarily sorted by _pos.
  shop->_items.push_back(std::move(item));
}

void ShopManager::ClearAll() { _shops.clear(); }

void ShopItemData::Describe(Type<ShopItemData>& type) {
  type.Field("_pos", &ShopItemData::_pos)
      .Field("_product", &ShopItemData::_product)
      .Field("_price", &ShopItemData::_price)
      .Field("_price_type", &ShopItemData::_price_type);
}
BREVINK_TYPE(ShopItemData)

void ShopData::Describe(Type<ShopData>& type) {
  type.Field("_id", &ShopData::_id)
      .Field("_refresh_time", &ShopData::_refresh_time)
      .Field("_refresh_cost", &ShopData::_refresh_cost)
      .Field("_items", &ShopData::_items)
      .Method("IsSellOut", &ShopData::IsSellOut);
}
BREVINK_TYPE(ShopData)

}  // namespace brevink
