// The widgets of the shop and reputation dialogs: a shop cell that shows one item with its price and
// buys it (ShopItem), the references of the shop dialog's layout (ShopUIDefine), a cell of the unit
// shop (ShopUnitItem) and a reputation row with its level, progress and level reward (ShengWangItem).
#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/dialogs/contract_types.hpp"
#include "platform/base/ref.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/handle.hpp"
#include "platform/engine/type_info.hpp"

namespace brevink {

class EquipItem;
class GameObject;
class ItemBase;
class Label;
class QuestAwardItem;
class ShengWangData;
struct ShopUnitInfoDataStatic;
class Sprite;
class Texture;
class TextureWidget;
class Transform;

class ShopItem : public Component {
 public:
  static void Describe(Type<ShopItem>& type);

  void Setup(Ref<ItemBase> item, int32_t shop_pos, Ref<ItemBase> item_price, bool single_price_or_total);
  void ShowUp(Ref<ItemBase> item);
  void OnClickBuy(Ref<ItemBase> choosed_faqi);
  Ref<ItemBase> GetItem() const;
  int32_t GetPos() const { return _pos; }

  /// What the batch costs: the price count, times the item count when the price is per item.
  static int64_t TotalPrice(int64_t price_count, int64_t item_count, bool single_price_or_total);

  Handle<Label> _title;
  Handle<GameObject> _title_bg;
  Handle<EquipItem> _item;
  int32_t _pos = 0;
  Handle<Label> _lb_price;
  Handle<TextureWidget> _currency_icon;
  Handle<TextureWidget> _bg;
  Ref<ItemBase> _item_price;
  bool _single_price_or_total = false;
  Handle<GameObject> _sold_out;
  Handle<Label> _type;
  Handle<Label> _lb_count;
  Handle<TextureWidget> _bg_quality;
};

/// References of the shop dialog's layout, read by the dialog side.
class ShopUIDefine : public Component {
 public:
  static void Describe(Type<ShopUIDefine>& type);

  Handle<Transform> _item_p;
  Handle<GameObject> _item_faqi_obj;
  Handle<GameObject> _item_mat_obj;
  Handle<Label> _shop_title;
  Handle<TextureWidget> _shangren_texture;
  Handle<TextureWidget> _shangren_bg;
  Handle<Label> _shangren_talk;
  Handle<TextureWidget> _currency_icon;
  Handle<Label> _currency_count;
  Handle<GameObject> _more_xuanjing_btn;
  Handle<GameObject> _buy_all_btn;
  Handle<GameObject> _rest_btn;
  Handle<Label> _refresh_recover_count;
  Handle<GameObject> _refresh_btn;
  Handle<TextureWidget> _refresh_btn_bg;
  Handle<TextureWidget> _refresh_currency_icon;
  Handle<Label> _refresh_currency_count;
  Handle<Label> _refresh_left_count;
  Handle<GameObject> _refresh_auto_sign;
  std::vector<Handle<GameObject>> _shop_floors;
  Handle<Transform> _frame_p;
  Handle<GameObject> _frame_obj;
};

class ShopUnitItem : public Component {
 public:
  static void Describe(Type<ShopUnitItem>& type);

  void Setup(int32_t asset_id, int32_t price);
  void Refresh();
  void OnClicked();
  bool IsUnlocked() const;

  Handle<TextureWidget> _icon;
  Handle<TextureWidget> _icon_bg;
  std::vector<Ref<Texture>> _bg_texes;
  Handle<Label> _name;
  Handle<GameObject> _frame;
  Handle<GameObject> _sold_out_sign;
  Handle<Label> _price;
  Handle<TextureWidget> _weapon_icon;
  Handle<Label> _skin_name;
  Ref<ShopUnitInfoDataStatic> _shop_unit;
};

class ShengWangItem : public Component {
 public:
  static void Describe(Type<ShengWangItem>& type);

  void Setup(Ref<ShengWangData> sw);
  void RefreshReward();
  void OnClickGetReward();
  void OnGetShengWangRewardOver(ItemList items);

  Handle<Label> _name;
  Handle<Label> _shengwang_name;
  Handle<Label> _desc;
  Handle<Label> _cur_v;
  Handle<Label> _next_v;
  Handle<Sprite> _fill_progress;
  std::vector<Handle<QuestAwardItem>> _reward_slots;
  Handle<GameObject> _get_reward_btn;
  Handle<GameObject> _already_get_reward_tips;
  Ref<ShengWangData> _shengwang;
};

}  // namespace brevink
