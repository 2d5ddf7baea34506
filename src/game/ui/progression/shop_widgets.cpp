/*
 * Fills the cells of a shop and the row of a reputation, and carries out their clicks. A tap on a
 * cell reaches ShowUp, which buys at once in quick-buy mode or else opens the item details with a
 * buy button; both ways end in OnClickBuy, which goes through stock, bag space, level cap and
 * currency before it sends the request. The price shown and the price checked both come from
 * TotalPrice, using the price item and mode stored by Setup. A reputation row sends its claim to
 * the server and, when the reply comes, opens the reward dialog and refreshes its button and
 * slots.
 */
#include "game/ui/progression/shop_widgets.hpp"

#include <string>

#include "game/core/localization_service.hpp"
#include "game/core/utils.hpp"
#include "game/items/faqi.hpp"
#include "game/items/item_base.hpp"
#include "game/items/mat.hpp"
#include "game/player/account_data.hpp"
#include "game/player/data_control.hpp"
#include "game/server/cloud_save.hpp"
#include "game/tables/progression/shengwang_table.hpp"
#include "game/tables/units/xinfa_table.hpp"
#include "game/ui/dialogs/bag.hpp"
#include "game/ui/dialogs/shop.hpp"
#include "game/ui/items/item_cells.hpp"
#include "game/ui/progression/quest_widgets.hpp"
#include "game/ui/progression/view_text.hpp"
#include "game/units/unit_control.hpp"
#include "platform/base/log.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/texture.hpp"
#include "platform/engine/transform.hpp"
#include "platform/engine/type.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

namespace {

/// Natal-treasure pieces are the unit level-up materials from this unique id on.
constexpr int32_t kFirstBenMingPiece = 1000;
// Compared with the sum of the pieces in the bag and the level already reached.
constexpr int32_t kMaxBenMingLevel = 5;

void SetActive(const Handle<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Takes a localization key, not the text itself.
void Tip(std::string_view key) { Utils::Instance()->ShowTip(LocalizationService::Get(key)); }

}  // namespace

// ---- ShopItem ----

void ShopItem::Describe(Type<ShopItem>& type) {
  type.Base<Component>()
      .Field("_title", &ShopItem::_title)
      .Field("_title_bg", &ShopItem::_title_bg)
      .Field("_item", &ShopItem::_item)
      .Field("_pos", &ShopItem::_pos)
      .Field("_lb_price", &ShopItem::_lb_price)
      .Field("_currency_icon", &ShopItem::_currency_icon)
      .Field("_bg", &ShopItem::_bg)
      .Field("_single_price_or_total", &ShopItem::_single_price_or_total)
      .Field("_sold_out", &ShopItem::_sold_out)
      .Field("_type", &ShopItem::_type)
      .Field("_lb_count", &ShopItem::_lb_count)
      .Field("_bg_quality", &ShopItem::_bg_quality)
      .Method("Setup", &ShopItem::Setup)
      .Method("ShowUp", &ShopItem::ShowUp)
      .Method("OnClickBuy", &ShopItem::OnClickBuy)
      .Method("GetItem", &ShopItem::GetItem)
      .Method("GetPos", &ShopItem::GetPos);
}
BREVINK_TYPE(ShopItem)

int64_t ShopItem::TotalPrice(int64_t price_count, int64_t item_count, bool single_price_or_total) {
  // In single-price mode a price of 50 for a stack of 3 gives 150; otherwise 50 is already the
  // price of the whole stack. The parameters are 64-bit, so multiplying two 32-bit counts cannot
  // overflow.
  return single_price_or_total ? price_count * item_count : price_count;
}

// The item is kept by the inner cell, not here, so callers get whatever that cell currently holds,
// or null when there is no cell.
Ref<ItemBase> ShopItem::GetItem() const { return _item ? _item->GetItem() : nullptr; }

void ShopItem::Setup(Ref<ItemBase> item, int32_t shop_pos, Ref<ItemBase> item_price, bool single_price_or_total) {
  _item_price = std::move(item_price);
  _single_price_or_total = single_price_or_total;
  _item->Setup(item, eItemShowType::OnlyShow);
  // The inner cell receives the tap and hands it to ShowUp of this shop cell.
  _item->SetOnChoosed(OnChoosed::Bind(HandleTo(this), &ShopItem::ShowUp));
  _pos = shop_pos;
  if (!item) {
    LogError("ShopItem: no item at position " + std::to_string(shop_pos));
    return;
  }
  const int32_t count = item->_count;
  // A price that the item parser rejected leaves no price item: the cell shows no price.
  if (count != 0 && _item_price) {
    _currency_icon->Object().SetActive(true);
    _currency_icon->SetPicture(ItemBase::GetIcon(_item_price));
    _lb_price->SetText(
        Utils::GetNumberStr(static_cast<double>(TotalPrice(_item_price->_count, count, _single_price_or_total)), 2));
    SetActive(_sold_out, false);
  } else {
    _currency_icon->Object().SetActive(false);
    _lb_price->SetText("");
    // Sold out depends on the stock alone: an item in stock but without a price hides its price
    // and is not marked as sold out.
    SetActive(_sold_out, count == 0);
  }
  std::string title = ItemBase::GetName(item, false);
  // A stack of 3 gets "x3" added to its name, a single item just the name.
  if (count > 1) title += "x" + std::to_string(count);
  _title->SetText(title);
  // Emptied first, because only the material branch below writes it, and only for more than one
  // piece. A reused cell would otherwise keep its old count.
  _lb_count->SetText("");
  if (item.Is<FaQi>()) {
    _type->Object().SetActive(true);
    _type->SetText(ItemBase::GetEquipTypeName(item->_type));
  } else if (item.Is<Mat>()) {
    if (ItemBase::IsBook(item->_type)) {
      _type->Object().SetActive(true);
      // The category number becomes part of the text key: 2 looks up "ui_xinfa_type2", so each
      // category needs a text of that form.
      const auto xinfa_type = static_cast<int32_t>(GlobalXinFaTable::GetXinFaTypeById(item->_uni_id));
      _type->SetText(LocalizationService::Get("ui_xinfa_type" + std::to_string(xinfa_type)));
    } else {
      _type->Object().SetActive(false);
    }
    if (count > 1) _lb_count->SetText("x" + std::to_string(count));
  }
  if (_bg_quality) _bg_quality->SetColor(ItemBase::GetIconBGColor(item));
}

void ShopItem::ShowUp(Ref<ItemBase> item) {
  // Quick buy skips the detail dialog and its button, but not the checks in OnClickBuy.
  if (ShopDlg::Instance()->IsQuickBuy()) {
    OnClickBuy(item);
    return;
  }
  ShowItemDetailDlg::Instance()->ShowUp(item);
  // A sold-out item can still be looked at; it only lacks the buy button.
  if (item && item->_count > 0) {
    ShowItemDetailDlg::Instance()->ShowBottomBtn(LocalizationService::Get("ui_buy"), true,
                                                 OnChoosed::Bind(HandleTo(this), &ShopItem::OnClickBuy));
  }
}

void ShopItem::OnClickBuy(Ref<ItemBase>) {
  // The argument is ignored and the item read from the cell again, so the checks and the request
  // concern what the cell holds at the moment of the click.
  const Ref<ItemBase> item = GetItem();
  if (!item || item->_count == 0) {
    Tip("tip_buy_out");
    return;
  }
  Ref<EquipBag> bag = EquipBag::Instance();
  // Bag space is tested only for equipment; other kinds go on to the next check.
  if (ItemBase::IsEquip(item->_type) && bag->IsBagAlmostFull()) {
    Tip("tip_bag_almost_full");
    return;
  }
  // Only level-up materials from the first piece id on have a level cap; ordinary ones skip this
  // block.
  if (item->_type == eItemType::MatUnitLvUp && item->_uni_id >= kFirstBenMingPiece) {
    const int64_t have = bag->GetItemCount(item->_type, item->_level, item->_uni_id);
    Handle<DataControl> data = DataControl::Instance();
    Handle<UnitControl> owner = data ? data->FindHeroByBenMingId(item->_uni_id) : Handle<UnitControl>();
    // Without a hero who owns this treasure the level counts as 0, and the pieces in the bag are
    // measured alone.
    const int64_t level = owner ? owner->GetBenMingLevel() : 0;
    // Three pieces with level 2 give 5 and pass; four pieces with level 2 give 6 and are refused.
    if (have + level > kMaxBenMingLevel) {
      Tip("tip_benming_level_max");
      return;
    }
  }
  // Setup may have stored no price. Then nothing is sent and the detail dialog just closes.
  if (!_item_price) {
    ShowItemDetailDlg::Instance()->CloseDlg();
    return;
  }
  // Gives the same amount that Setup displayed: the mode is expressed through the count, so a
  // price of 50 for 3 pieces is 50 x 3 when priced singly and 50 x 1 when priced as a whole.
  const int64_t needed = TotalPrice(_item_price->_count, _single_price_or_total ? item->_count : 1, true);
  // The currency is an ordinary bag item, identified by type, level and unique id together.
  const int64_t owned = bag->GetItemCount(_item_price->_type, _item_price->_level, _item_price->_uni_id);
  if (owned < needed) {
    Tip("tip_not_enough_item");
    return;
  }
  Ref<ShopDlg> shop = ShopDlg::Instance();
  // The position is asked from the shop dialog by item rather than taken from _pos. The callback
  // is empty and the detail dialog closes at once, without waiting for the reply.
  CloudSave::Instance().BuyShopItem(shop->GetShopId(), shop->GetItemPos(item), item->_count, OnGetItemList());
  ShowItemDetailDlg::Instance()->CloseDlg();
}

// ---- ShopUIDefine ----

void ShopUIDefine::Describe(Type<ShopUIDefine>& type) {
  // Registers fields and no methods: the type serves as a set of references to the objects of one
  // shop layout.
  type.Base<Component>()
      .Field("_item_p", &ShopUIDefine::_item_p)
      .Field("_item_faqi_obj", &ShopUIDefine::_item_faqi_obj)
      .Field("_item_mat_obj", &ShopUIDefine::_item_mat_obj)
      .Field("_shop_title", &ShopUIDefine::_shop_title)
      .Field("_shangren_texture", &ShopUIDefine::_shangren_texture)
      .Field("_shangren_bg", &ShopUIDefine::_shangren_bg)
      .Field("_shangren_talk", &ShopUIDefine::_shangren_talk)
      .Field("_currency_icon", &ShopUIDefine::_currency_icon)
      .Field("_currency_count", &ShopUIDefine::_currency_count)
      .Field("_more_xuanjing_btn", &ShopUIDefine::_more_xuanjing_btn)
      .Field("_buy_all_btn", &ShopUIDefine::_buy_all_btn)
      .Field("_rest_btn", &ShopUIDefine::_rest_btn)
      .Field("_refresh_recover_count", &ShopUIDefine::_refresh_recover_count)
      .Field("_refresh_btn", &ShopUIDefine::_refresh_btn)
      .Field("_refresh_btn_bg", &ShopUIDefine::_refresh_btn_bg)
      .Field("_refresh_currency_icon", &ShopUIDefine::_refresh_currency_icon)
      .Field("_refresh_currency_count", &ShopUIDefine::_refresh_currency_count)
      .Field("_refresh_left_count", &ShopUIDefine::_refresh_left_count)
      .Field("_refresh_auto_sign", &ShopUIDefine::_refresh_auto_sign)
      .Field("_shop_floors", &ShopUIDefine::_shop_floors)
      .Field("_frame_p", &ShopUIDefine::_frame_p)
      .Field("_frame_obj", &ShopUIDefine::_frame_obj);
}
BREVINK_TYPE(ShopUIDefine)

// ---- ShengWangItem ----

void ShengWangItem::Describe(Type<ShengWangItem>& type) {
  type.Base<Component>()
      .Field("_name", &ShengWangItem::_name)
      .Field("_shengwang_name", &ShengWangItem::_shengwang_name)
      .Field("_desc", &ShengWangItem::_desc)
      .Field("_cur_v", &ShengWangItem::_cur_v)
      .Field("_next_v", &ShengWangItem::_next_v)
      .Field("_fill_progress", &ShengWangItem::_fill_progress)
      .Field("_reward_slots", &ShengWangItem::_reward_slots)
      .Field("_get_reward_btn", &ShengWangItem::_get_reward_btn)
      .Field("_already_get_reward_tips", &ShengWangItem::_already_get_reward_tips)
      .Method("Setup", &ShengWangItem::Setup)
      .Method("RefreshReward", &ShengWangItem::RefreshReward)
      .Method("OnClickGetReward", &ShengWangItem::OnClickGetReward)
      .Method("OnGetShengWangRewardOver", &ShengWangItem::OnGetShengWangRewardOver);
}
BREVINK_TYPE(ShengWangItem)

void ShengWangItem::Setup(Ref<ShengWangData> sw) {
  _shengwang = std::move(sw);
  if (!_shengwang) {
    LogError("ShengWangItem: no reputation to show");
    return;
  }
  const int32_t id = _shengwang->_id;
  const int32_t value = _shengwang->_value;
  // The name label is optional here, while the other labels are used without a test.
  if (_name) _name->SetText(ShengWangData::GetZhenYingName(id));
  GlobalShengWangTable& table = GlobalShengWangTable::Instance();
  // The level is derived from the value and then completes a text key: level 3 looks up
  // "ui_shengwang3".
  const int32_t level = table.GetlvByValue(id, value);
  _shengwang_name->SetText(LocalizationService::Get("ui_shengwang" + std::to_string(level)));
  Ref<ShengWangDataStatic> row = table.SeekData(id);
  _desc->SetText(row ? row->source : std::string());
  int32_t lower = 0;
  int32_t upper = 0;
  table.GetBelongInterval(id, value, lower, upper);
  _cur_v->SetText(FormatText(LocalizationService::Get("ui_cur_shengwang"), value));
  // Equal bounds mean there is no next level to reach: the bar is full and the label for the next
  // one hidden. This also keeps the division below from having a span of 0.
  if (lower == upper) {
    _fill_progress->SetFillAmount(1);
    _next_v->Object().SetActive(false);
  } else {
    // The bar shows progress within the current level only: 150 between 100 and 300 gives 50 /
    // 200, or 0.25. Working in double avoids an integer division, which would give 0.
    const double span = static_cast<double>(upper) - lower;
    _fill_progress->SetFillAmount(static_cast<float>((static_cast<double>(value) - lower) / span));
    _next_v->Object().SetActive(true);
    _next_v->SetText(FormatText(LocalizationService::Get("ui_next_shengwang"), upper));
  }
  RefreshReward();
}

void ShengWangItem::RefreshReward() {
  if (!_shengwang) return;
  // Any state other than 0 means the reward can be claimed. Button and notice are set from the
  // same flag, so they are never both shown.
  const bool can_get = _shengwang->_reward_state != 0;
  SetActive(_get_reward_btn, can_get);
  SetActive(_already_get_reward_tips, !can_get);
  // The rewards follow from the current value, so the list is fetched again at each refresh.
  const std::vector<Ref<ItemBase>> rewards =
      GlobalShengWangTable::Instance().GetRewardByValue(_shengwang->_id, _shengwang->_value);
  // Slots without a reward are switched off, which removes leftovers when the new list is shorter.
  for (std::size_t i = 0; i < _reward_slots.size(); ++i) {
    if (!_reward_slots[i]) continue;
    const bool used = i < rewards.size();
    _reward_slots[i]->Object().SetActive(used);
    if (used) _reward_slots[i]->Setup(rewards[i]);
  }
}

void ShengWangItem::OnClickGetReward() {
  if (!_shengwang) return;
  // The row may be closed before the reply comes: the callback holds it weakly.
  CloudSave::Instance().GetShengWangReward(
      _shengwang->_id, OnGetItemList::Bind(HandleTo(this), &ShengWangItem::OnGetShengWangRewardOver));
}

void ShengWangItem::OnGetShengWangRewardOver(ItemList items) {
  // The received items are moved into the dialog, so items must not be read after this call.
  GetRewardDlg::Instance()->ShowUp(std::move(items));
  // Reads the reward state from the stored record again; nothing here changes it, so the button
  // disappears only once the record itself has been updated.
  RefreshReward();
}

}  // namespace brevink
