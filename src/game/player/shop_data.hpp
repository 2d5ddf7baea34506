// The client's copy of the server's shops: what each sells at which price, and ShopManager, which
// keeps the shops in the order they first arrived.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/singleton.hpp"
#include "game/player/player_types.hpp"
#include "platform/base/ref.hpp"

namespace brevink {

class ItemBase;
class Mat;

class ShopItemData {
 public:
  static void Describe(Type<ShopItemData>& type);
  /// "product$price", both item texts; null for an empty text, another form, or an item the hook rejects.
  static Ref<ShopItemData> Load(std::string_view item_str, int32_t pos, eShopItemPriceType price_type);
  bool IsSellOut() const;

  int32_t _pos = 0;
  Ref<ItemBase> _product;
  Ref<Mat> _price;
  eShopItemPriceType _price_type = eShopItemPriceType::Total;
};

class ShopData {
 public:
  static void Describe(Type<ShopData>& type);
  /// A shop from the five "_" fields id, arg2, refresh_time, refresh_cost, items; null unless there are
  /// five. Raises ParseError for a number that does not parse.
  static Ref<ShopData> Load(const std::vector<std::string>& info_strs);
  /// Never while it refreshes itself; otherwise when nothing is left in stock.
  bool IsSellOut() const;

  int32_t _id = 0;
  int32_t _arg2 = 0;
  int32_t _refresh_time = 0;
  Ref<Mat> _refresh_cost;
  std::vector<Ref<ShopItemData>> _items;
};

class ShopManager : public Singleton<ShopManager> {
 public:
  static void Describe(Type<ShopManager>& type);

  Ref<ShopData> FindShop(int32_t shop_id) const;
  int32_t FindShopIndex(int32_t shop_id) const;
  void SetShop(int32_t id, Ref<ShopData> shop);
  /// Replaces the item with the same position, or appends it; an unknown shop is left alone.
  void UpdateShopItem(int32_t shop_id, Ref<ShopItemData> item);
  void ClearAll();

  std::vector<Ref<ShopData>> _shops;
};

}  // namespace brevink
