// The shop dialogs: shops and unit shops with their detail views, the exchange, the gacha altar (DengXianTai)
// and reputation (ShengWang). Each list names a dialog's operations in declaration order; see dialog.hpp for
// what is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_DENG_XIAN_TAI_DLG(OP)                   \
  OP(void, ShowUp, (), ())                              \
  OP(void, Refresh, (), ())                             \
  OP(void, NotifyGachaItems, (ItemList items), (items))

#define BREVINK_DUI_HUAN_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_SHENG_WANG_DLG(OP) \
  OP(void, ShowUp, (), ())

// All three parameters are strings, so a wrong order compiles unnoticed. The text comes first,
// then the old side, then the new one.
#define BREVINK_SHENG_WANG_LV_UP_TIP_DLG(OP)                                                     \
  OP(void, ShowUp, (std::string content, std::string from, std::string to), (content, from, to))

// This dialog opens through ShowShop and has no ShowUp, so code written against ShowUp does not
// fit it. The AddItem row runs over two lines but is still one OP call with four arguments, which
// is why its first line also ends in a backslash. There, item and item_price are both
// Ref<ItemBase>, so the compiler does not catch a swap.
#define BREVINK_SHOP_DLG(OP)                                                                                    \
  OP(void, ShowShop, (IntList shop_ids), (shop_ids))                                                            \
  OP(int32_t, GetShopId, (), ())                                                                                \
  OP(void, ClearAllItem, (), ())                                                                                \
  OP(void, AddItem, (Ref<ItemBase> item, Ref<ItemBase> item_price, int32_t pos, eShopItemPriceType item_param), \
     (item, item_price, pos, item_param))                                                                       \
  OP(void, Reposition, (), ())                                                                                  \
  OP(void, SetRefreshInfo, (int32_t refresh_time, Ref<Mat> refresh_mat), (refresh_time, refresh_mat))           \
  OP(int32_t, GetItemPos, (Ref<ItemBase> item), (item))                                                         \
  OP(bool, IsQuickBuy, (), ())                                                                                  \
  OP(void, SetRestAssetState, (int32_t id, eMapAssetState state), (id, state))

#define BREVINK_SHOP_LING_SHOU_FENG_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_SHOP_UNIT_DLG(OP) \
  OP(void, ShowUp, (), ())        \
  OP(void, Refresh, (), ())

// The id is a bare int32_t, as is shop_asset_id in the skin detail list below. The types do not
// keep the two kinds of id apart, so the caller must.
#define BREVINK_SHOW_SHOP_UNIT_DETAIL_DLG(OP)    \
  OP(void, ShowUp, (int32_t unit_id), (unit_id))

#define BREVINK_SHOW_SHOP_UNIT_SKIN_DETAIL_DLG(OP)           \
  OP(void, ShowUp, (int32_t shop_asset_id), (shop_asset_id))

/// The shop dialogs, for whatever is made of every dialog.
#define BREVINK_SHOP_DIALOGS(DIALOG)                                        \
  DIALOG(DengXianTaiDlg, BREVINK_DENG_XIAN_TAI_DLG)                         \
  DIALOG(DuiHuanDlg, BREVINK_DUI_HUAN_DLG)                                  \
  DIALOG(ShengWangDlg, BREVINK_SHENG_WANG_DLG)                              \
  DIALOG(ShengWangLvUpTipDlg, BREVINK_SHENG_WANG_LV_UP_TIP_DLG)             \
  DIALOG(ShopDlg, BREVINK_SHOP_DLG)                                         \
  DIALOG(ShopLingShouFengDlg, BREVINK_SHOP_LING_SHOU_FENG_DLG)              \
  DIALOG(ShopUnitDlg, BREVINK_SHOP_UNIT_DLG)                                \
  DIALOG(ShowShopUnitDetailDlg, BREVINK_SHOW_SHOP_UNIT_DETAIL_DLG)          \
  DIALOG(ShowShopUnitSkinDetailDlg, BREVINK_SHOW_SHOP_UNIT_SKIN_DETAIL_DLG)

// clang-format on

namespace brevink {

// The lists and the table must be defined above this point, since the macros are expanded here. A
// row such as DIALOG(ShopDlg, BREVINK_SHOP_DLG) pairs the type name with its operations, so a
// dialog left out of the table gets no declaration from this expansion.
BREVINK_SHOP_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
