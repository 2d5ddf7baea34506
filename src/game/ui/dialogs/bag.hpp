// The bag and item dialogs: the two bags, storage docks, item details, the item choosers, reinforcement and
// material combination, and the reward list. Each list names a dialog's operations in declaration order; see
// dialog.hpp for what is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_CHOOSE_BOOK_DLG(OP)                                             \
  OP(void, ShowUp, (ItemList books, OnChoosed on_choosed), (books, on_choosed)) \
  OP(void, OnClickClose, (), ())

// Every OP entry has four parts: result type, name, parameter list and argument list. The
// parentheses keep inner commas from splitting a part, so (faqi_list, on_choose_over) arrives as
// one macro argument. The argument list repeats the parameter names in the same order; a renamed
// or added parameter has to be changed in both.
#define BREVINK_CHOOSE_EQUIP_DLG(OP)                                                                    \
  OP(void, ShowUp, (ItemList faqi_list, OnChooseEquipOver on_choose_over), (faqi_list, on_choose_over)) \
  OP(void, UpdateChooseEquipItem, (Ref<ItemBase> updated_item), (updated_item))

// valid_types has the same ItemTypeList type that GetValidEquips takes in both bags, so one list
// can serve the chooser and the bag query. The current item is passed as Ref<ItemBase>, not as
// Ref<FaQi>.
#define BREVINK_CHOOSE_FA_QI_DLG(OP)                                                                                  \
  OP(void, ShowUp, (Ref<ItemBase> cur_fq, ItemTypeList valid_types, int32_t slot_id), (cur_fq, valid_types, slot_id))

// ShowUp returns void, so the caller passes a callback for the success of the transfer instead of
// reading a result.
#define BREVINK_CHOOSE_TRANSFER_TARGET_DLG(OP)                                        \
  OP(void, ShowUp, (int32_t dock_id, Ref<ItemBase> item, Action on_transfer_success), \
     (dock_id, item, on_transfer_success))

// OnChoosed is also the callback type of the book chooser and of the bottom buttons in the item
// detail dialogs below, so a change to its signature reaches all of them.
#define BREVINK_CHOOSE_ZHEN_YUAN_DLG(OP)                                 \
  OP(void, ShowUp, (OnChoosed on_choose_zhenyuan), (on_choose_zhenyuan))

// Load, Update and Remove each take one plain string, so whoever implements them has to parse it;
// the signatures check nothing about its content. GetCount and GetCapacity ask about one dock by
// id, while GetTotalCapacity takes no id.
#define BREVINK_DOCK_DLG(OP)                                    \
  OP(void, ShowUp, (int32_t dock_id), (dock_id))                \
  OP(void, Initialize, (), ())                                  \
  OP(void, RefreshByShenBao, (Ref<ShenBao> shenbao), (shenbao)) \
  OP(void, Load, (std::string v), (v))                          \
  OP(void, Update, (std::string v), (v))                        \
  OP(void, Remove, (std::string v), (v))                        \
  OP(int32_t, GetTotalCapacity, (), ())                         \
  OP(int32_t, GetCount, (int32_t dock_id), (dock_id))           \
  OP(int32_t, GetCapacity, (int32_t dock_id), (dock_id))

// Equipment and materials have separate operations by position: RemoveItem and GetEquipItemAt
// stand beside RemoveMat and GetMatItemAt, so a position means nothing without knowing which list
// it belongs to. GetValidMats appears twice, once for a list of types and once for a single type,
// so the name alone does not identify an operation. GetItemCount and SeekMat both take type, level
// and uni_id in that order; the last two are plain int32_t, so swapping them still compiles.
#define BREVINK_EQUIP_BAG(OP)                                                                                  \
  OP(void, ShowUp, (), ())                                                                                     \
  OP(void, RemoveAllEquip, (), ())                                                                             \
  OP(void, RemoveAllMat, (), ())                                                                               \
  OP(void, ClearAddedItems, (std::string request_msg_name), (request_msg_name))                                \
  OP(ItemList, GetAddedItems, (), ())                                                                          \
  OP(bool, AddItemList, (ItemList item, bool is_load_or_update), (item, is_load_or_update))                    \
  OP(bool, AddItem, (Ref<ItemBase> item, int32_t pos, bool is_load_or_update), (item, pos, is_load_or_update)) \
  OP(int32_t, GetItemCount, (eItemType type, int32_t lv, int32_t uni_id), (type, lv, uni_id))                  \
  OP(void, RemoveItem, (int32_t pos), (pos))                                                                   \
  OP(void, RemoveMat, (int32_t pos), (pos))                                                                    \
  OP(Ref<ItemBase>, GetEquipItemAt, (int32_t pos), (pos))                                                      \
  OP(Ref<ItemBase>, GetMatItemAt, (int32_t pos), (pos))                                                        \
  OP(ItemList, GetValidEquips, (ItemTypeList valid_types), (valid_types))                                      \
  OP(ItemList, GetValidFaQiByLv, (int32_t lv, int32_t plus), (lv, plus))                                       \
  OP(ItemList, GetValidFaQiWithOrigQiWen, (), ())                                                              \
  OP(ItemList, GetValidMats, (ItemTypeList valid_types), (valid_types))                                        \
  OP(ItemList, GetValidMats, (eItemType valid_type), (valid_type))                                             \
  OP(bool, IsBagAlmostFull, (), ())                                                                            \
  OP(Ref<ItemBase>, SeekMat, (eItemType type, int32_t level, int32_t uni_id), (type, level, uni_id))           \
  OP(void, RefreshEquip, (int32_t index), (index))                                                             \
  OP(void, RefreshIsNew, (int32_t bag_pos), (bag_pos))                                                         \
  OP(void, SetSortFlag, (eEquipBagSortFlags sort_flags), (sort_flags))                                         \
  OP(void, RecordAddedHuoBi, (eItemType huobi_type, int32_t count), (huobi_type, count))                       \
  OP(void, UseItem, (Ref<ItemBase> bag_item), (bag_item))                                                      \
  OP(void, ToggleEquipLockState, (Ref<ItemBase> bag_item), (bag_item))                                         \
  OP(void, SellItem, (Ref<ItemBase> bag_item), (bag_item))                                                     \
  OP(void, LoadFilters, (), ())                                                                                \
  OP(void, TransferItem, (Ref<ItemBase> bag_item), (bag_item))                                                 \
  OP(int32_t, GetEquipCount, (), ())                                                                           \
  OP(int32_t, GetEquipCapacity, (), ())

// Takes a Ref<FaQi>, whereas the bags hand out Ref<ItemBase>; a caller holding a bag item needs
// the more specific reference first.
#define BREVINK_EQUIP_QIANG_HUA_DLG(OP)      \
  OP(void, ShowUp, (Ref<FaQi> item), (item))

// Eleven of these thirteen operations have the same signature as in the equipment bag's list, and
// a change to one of them usually concerns both. The two that differ are ClearAddedItems, which
// takes no request name here, and SeekEquip, which looks up by index where the other bag's SeekMat
// goes by type, level and uni_id. There are no material operations.
#define BREVINK_FA_BAO_BAG(OP)                                                                                 \
  OP(void, ShowUp, (), ())                                                                                     \
  OP(void, RemoveAllEquip, (), ())                                                                             \
  OP(void, ClearAddedItems, (), ())                                                                            \
  OP(ItemList, GetAddedItems, (), ())                                                                          \
  OP(bool, AddItemList, (ItemList item, bool is_load_or_update), (item, is_load_or_update))                    \
  OP(bool, AddItem, (Ref<ItemBase> item, int32_t pos, bool is_load_or_update), (item, pos, is_load_or_update)) \
  OP(void, RemoveItem, (int32_t pos), (pos))                                                                   \
  OP(Ref<ItemBase>, GetEquipItemAt, (int32_t pos), (pos))                                                      \
  OP(ItemList, GetValidEquips, (ItemTypeList valid_types), (valid_types))                                      \
  OP(bool, IsBagAlmostFull, (), ())                                                                            \
  OP(Ref<ItemBase>, SeekEquip, (int32_t index), (index))                                                       \
  OP(void, RefreshEquip, (int32_t index), (index))                                                             \
  OP(void, RecordAddedHuoBi, (eItemType huobi_type, int32_t count), (huobi_type, count))

// The parameter has the type that GetAddedItems returns in both bags, so that result can be passed
// on without conversion.
#define BREVINK_GET_REWARD_DLG(OP)                        \
  OP(void, ShowUp, (ItemList reward_list), (reward_list))

// One bool selects between the two modes in its name, so a bare true or false at a call site does
// not show which is meant.
#define BREVINK_MAT_COMBINE_DLG(OP)                                                  \
  OP(void, ShowUp, (Ref<Mat> item, bool hebing_or_fenjie), (item, hebing_or_fenjie))

// ShowUp is overloaded with one or three parameters; a call with two matches neither. Code built
// from this list must tell the overloads apart by their parameters, not by name. The bottom button
// has its own operation here, while the two dialogs below take its callback directly in ShowUp.
#define BREVINK_SHOW_ITEM_DETAIL_DLG(OP)                                                          \
  OP(void, ShowUp, (Ref<ItemBase> item), (item))                                                  \
  OP(void, ShowUp, (Ref<ItemBase> item, Handle<UnitControl> viewer, bool is_force_meet_require),  \
     (item, viewer, is_force_meet_require))                                                       \
  OP(void, ShowBottomBtn, (std::string btn_label, bool is_enable, OnChoosed on_click_bottom_btn), \
     (btn_label, is_enable, on_click_bottom_btn))                                                 \
  OP(void, CloseDlg, (), ())

// Accepts any Ref<ItemBase>, so the signature does not guarantee the kind of item; the material
// dialog below asks for a Ref<Mat> instead.
#define BREVINK_SINGLE_FA_QI_DLG(OP)                                                             \
  OP(void, ShowUp, (Ref<ItemBase> item, eItemShowType show_type, OnChoosed on_click_bottom_btn), \
     (item, show_type, on_click_bottom_btn))

// The leading underscore of the callback's name stands in both lists, which have to agree.
#define BREVINK_SINGLE_MAT_DLG(OP)                                                           \
  OP(void, ShowUp, (Ref<Mat> item, eItemShowType show_type, OnChoosed _on_click_bottom_btn), \
     (item, show_type, _on_click_bottom_btn))

/// The bag dialogs, for whatever is made of every dialog.
#define BREVINK_BAG_DIALOGS(DIALOG)                                   \
  DIALOG(ChooseBookDlg, BREVINK_CHOOSE_BOOK_DLG)                      \
  DIALOG(ChooseEquipDlg, BREVINK_CHOOSE_EQUIP_DLG)                    \
  DIALOG(ChooseFaQiDlg, BREVINK_CHOOSE_FA_QI_DLG)                     \
  DIALOG(ChooseTransferTargetDlg, BREVINK_CHOOSE_TRANSFER_TARGET_DLG) \
  DIALOG(ChooseZhenYuanDlg, BREVINK_CHOOSE_ZHEN_YUAN_DLG)             \
  DIALOG(DockDlg, BREVINK_DOCK_DLG)                                   \
  DIALOG(EquipBag, BREVINK_EQUIP_BAG)                                 \
  DIALOG(EquipQiangHuaDlg, BREVINK_EQUIP_QIANG_HUA_DLG)               \
  DIALOG(FaBaoBag, BREVINK_FA_BAO_BAG)                                \
  DIALOG(GetRewardDlg, BREVINK_GET_REWARD_DLG)                        \
  DIALOG(MatCombineDlg, BREVINK_MAT_COMBINE_DLG)                      \
  DIALOG(ShowItemDetailDlg, BREVINK_SHOW_ITEM_DETAIL_DLG)             \
  DIALOG(SingleFaQiDlg, BREVINK_SINGLE_FA_QI_DLG)                     \
  DIALOG(SingleMatDlg, BREVINK_SINGLE_MAT_DLG)

// clang-format on

namespace brevink {

// Applies BREVINK_DIALOG to the fourteen entries, inside the namespace. The operation lists are
// named in the entries and must stay defined after this point, because all_dialogs.cpp expands the
// same entries again for its table. A new bag dialog therefore needs its own operation list and
// one DIALOG line, and the table picks it up from there.
BREVINK_BAG_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
