// The dialogs of units and what they carry: the hero sheet, techniques (GongFa) and heart methods (XinFa), pills
// (DanYao), spirit beasts (LingShou), divine treasures (ShenBao), the heavenly book (TianShu), formations
// (ZhenXing), meditation and the choice of assistants. Each list names a dialog's operations in declaration
// order; see dialog.hpp for what is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_CHOOSE_ZHU_SHOU_UNIT_DLG(OP)                                                      \
  OP(void, ShowUp, (eZhuShouTargetType target_type, int32_t target_id), (target_type, target_id)) \
  OP(void, OnClickClose, (), ())

// Both lists of an operation without parameters are written as (). In the forwarder __VA_OPT__
// then drops the comma, and the call becomes Call<void>("DaZuoXiuXingDlg", "OnTiLiValueChanged").
#define BREVINK_DA_ZUO_XIU_XING_DLG(OP) \
  OP(void, ShowUp, (), ())              \
  OP(void, OnTiLiValueChanged, (), ())

// The last list repeats the parameter names in declared order, because the forwarder receives them
// by position. IsShowing has a result, so a forwarder's Call<bool> must return a value, where
// Call<void> need not.
#define BREVINK_GONG_FA_LV_UP_DLG(OP)                                                                \
  OP(void, ShowUp, (Handle<UnitControl> unit, Ref<GongFaData> gongfa, Ref<IntWrapper> lingli_level), \
     (unit, gongfa, lingli_level))                                                                   \
  OP(bool, IsShowing, (), ())

// Each entry becomes a pure virtual function, so a new one must also be defined by every concrete
// class that derives from HeroInfoDlg directly; HeroInfoDlgForwarding gets it from this list.
// GetCurUnit and GetXinFaSlot return handles, so a forwarder is asked for
// Call<Handle<UnitControl>> and Call<Handle<GongFaItem>>.
#define BREVINK_HERO_INFO_DLG(OP)                                                                               \
  OP(void, SetGainExpCheckEnabled, (bool enabled), (enabled))                                                   \
  OP(void, CheckLevelUpRedPoint, (), ())                                                                        \
  OP(void, SetupUnitHead, (), ())                                                                               \
  OP(void, ShowUp, (), ())                                                                                      \
  OP(void, RefreshUnit, (), ())                                                                                 \
  OP(void, ChooseFaQi, (Ref<FaQi> cur_faqi, int32_t slot_id), (cur_faqi, slot_id))                              \
  OP(void, OnClickReplaceFaQi, (Ref<ItemBase> cur_item), (cur_item))                                            \
  OP(Handle<UnitControl>, GetCurUnit, (), ())                                                                   \
  OP(void, OnClickLearnGongFa, (eItemType gongfa_main_type), (gongfa_main_type))                                \
  OP(void, SwapXinFaSlot, (Handle<XinFaItem> cur_slot, Handle<XinFaItem> target_slot), (cur_slot, target_slot)) \
  OP(void, OnClickSkill, (Handle<UnitSkill> click_item), (click_item))                                          \
  OP(void, OnClickGongFaItem, (Handle<GongFaItem> click_item), (click_item))                                    \
  OP(void, UpdateChooseEquipItem, (Ref<ItemBase> updated_item), (updated_item))                                 \
  OP(void, SetupZhenXing, (), ())                                                                               \
  OP(void, RefreshUnitHeadShangZhenState, (), ())                                                               \
  OP(void, RefreshUnitSkin, (int32_t unit_id), (unit_id))                                                       \
  OP(Handle<GongFaItem>, GetXinFaSlot, (int32_t slot_index), (slot_index))                                      \
  OP(void, RefreshUseDanYaoPanel, (), ())                                                                       \
  OP(void, OnClickResetDanYao, (std::string danyao_info, int32_t total_danyao_count),                           \
     (danyao_info, total_danyao_count))

// ShowUp is declared twice, and both overloads reach the forwarder and DialogOperations under the
// same name. Only the arguments, or the parameter types in the data, tell them apart, so a lookup
// by name alone finds two entries. A class that overrides just one of them stays abstract. The
// ShenBaoList and LingShouList parameters are vectors passed by value, but their Refs still point
// to the shared records.
#define BREVINK_SHEN_BAO_DLG(OP)                                    \
  OP(void, ShowUp, (), ())                                          \
  OP(void, Close, (), ())                                           \
  OP(void, ShowUp, (eShenBaoType shenbao_type), (shenbao_type))     \
  OP(void, InitShenBao, (ShenBaoList shenbao_list), (shenbao_list)) \
  OP(void, AddShenBao, (Ref<ShenBao> shenbao), (shenbao))           \
  OP(void, RefreshQuickUse, (), ())                                 \
  OP(void, LoadLingShou, (LingShouList lingshous), (lingshous))     \
  OP(void, AddLingShou, (Ref<LingShouData> lingshou), (lingshou))   \
  OP(void, RemoveLingShou, (int32_t pos), (pos))                    \
  OP(void, RefreshAllLingShouShow, (), ())                          \
  OP(void, RefreshLingShouShow, (int32_t pos), (pos))               \
  OP(Ref<LingShouData>, FindLingShou, (int32_t pos), (pos))

// As data, the parameter types are "Handle<UnitControl>" and "Ref<DanYaoDataStatic>", and the
// names "unit" and "danyao_static": the split falls at the comma between the parameters, then at
// the last space of each.
#define BREVINK_SINGLE_DAN_YAO_DLG(OP)                                                                     \
  OP(void, ShowUp, (Handle<UnitControl> unit, Ref<DanYaoDataStatic> danyao_static), (unit, danyao_static))

// Refresh carries neither unit nor technique, so an implementation has to work from what it kept
// of an earlier ShowUp. Parameter names are part of the data too: renaming item changes what
// DialogOperations reports.
#define BREVINK_SINGLE_GONG_FA_DLG(OP)                                             \
  OP(void, ShowUp, (Handle<UnitControl> unit, Ref<GongFaData> item), (unit, item)) \
  OP(void, Refresh, (), ())                                                        \
  OP(bool, IsShowing, (), ())

// The two operations have the same parameter list, so a forwarder can tell them apart by the
// operation name alone.
#define BREVINK_SINGLE_LING_SHOU_DLG(OP)                            \
  OP(void, ShowUp, (Ref<LingShouData> lingshou), (lingshou))        \
  OP(void, OnAddLingShou, (Ref<LingShouData> lingshou), (lingshou))

// With a single parameter there is no comma to split at, and the whole text between the
// parentheses is one piece: type "Ref<ShenBao>", name "shenbao".
#define BREVINK_SINGLE_SHEN_BAO_DLG(OP)               \
  OP(void, ShowUp, (Ref<ShenBao> shenbao), (shenbao))

// ShowUp and RefreshShow take the same four parameters, but each spells them out, so a change to
// one must be repeated in the other if they are to stay alike. The line breaks inside the lists do
// no harm: stringizing folds each into a single space before the text is split. The callback's
// type is recorded as "Action", the alias as written, and not as the delegate behind it.
#define BREVINK_SINGLE_XIN_FA_DLG(OP)                                                      \
  OP(void, ShowUp,                                                                         \
     (eSingleXinFaAction action, Action on_click_action_btn, Handle<UnitControl> cur_unit, \
      Ref<GongFaData> xinfa_data),                                                         \
     (action, on_click_action_btn, cur_unit, xinfa_data))                                  \
  OP(void, RefreshShow,                                                                    \
     (eSingleXinFaAction action, Action on_click_action_btn, Handle<UnitControl> cur_unit, \
      Ref<GongFaData> xinfa_data),                                                         \
     (action, on_click_action_btn, cur_unit, xinfa_data))                                  \
  OP(void, Hide, (), ())                                                                   \
  OP(bool, IsShowing, (), ())

// NotifyLvChanged and ShowProfit each take two parameters of one type. If the names in an argument
// list were swapped, the code would still compile and the forwarder would receive the values the
// wrong way round, so (id, lv) and (cur_items, added_items) must follow the declared order.
#define BREVINK_TIAN_SHU_DLG(OP)                                                             \
  OP(void, ShowUp, (int32_t area_id), (area_id))                                             \
  OP(void, ClearAll, (), ())                                                                 \
  OP(void, NotifyLvChanged, (int32_t id, int32_t lv), (id, lv))                              \
  OP(void, ShowProfit, (ItemList cur_items, ItemList added_items), (cur_items, added_items))

// The two loading operations take plain strings, and nothing in this contract checks or splits
// them; reading their format is left to the implementation. The last two entries answer queries,
// so their recorded results are "Ref<ZhenFaData>" and "bool" instead of "void".
#define BREVINK_ZHEN_XING_DLG(OP)                                               \
  OP(void, ShowUp, (Handle<MapAssetDefine> enemy), (enemy))                     \
  OP(void, LoadAllZhenXing, (std::string all_zhenxing_str), (all_zhenxing_str)) \
  OP(void, UpdateZhenXing, (std::string zhenxing_str), (zhenxing_str))          \
  OP(Ref<ZhenFaData>, GetActivatedZhenXing, (), ())                             \
  OP(bool, HaveZhenXing, (int32_t zhenfa_id), (zhenfa_id))

/// The hero dialogs, for whatever is made of every dialog.
#define BREVINK_HERO_DIALOGS(DIALOG)                             \
  DIALOG(ChooseZhuShouUnitDlg, BREVINK_CHOOSE_ZHU_SHOU_UNIT_DLG) \
  DIALOG(DaZuoXiuXingDlg, BREVINK_DA_ZUO_XIU_XING_DLG)           \
  DIALOG(GongFaLvUpDlg, BREVINK_GONG_FA_LV_UP_DLG)               \
  DIALOG(HeroInfoDlg, BREVINK_HERO_INFO_DLG)                     \
  DIALOG(ShenBaoDlg, BREVINK_SHEN_BAO_DLG)                       \
  DIALOG(SingleDanYaoDlg, BREVINK_SINGLE_DAN_YAO_DLG)            \
  DIALOG(SingleGongFaDlg, BREVINK_SINGLE_GONG_FA_DLG)            \
  DIALOG(SingleLingShouDlg, BREVINK_SINGLE_LING_SHOU_DLG)        \
  DIALOG(SingleShenBaoDlg, BREVINK_SINGLE_SHEN_BAO_DLG)          \
  DIALOG(SingleXinFaDlg, BREVINK_SINGLE_XIN_FA_DLG)              \
  DIALOG(TianShuDlg, BREVINK_TIAN_SHU_DLG)                       \
  DIALOG(ZhenXingDlg, BREVINK_ZHEN_XING_DLG)

// clang-format on

namespace brevink {

// Expands to an abstract class, a forwarding template and a DialogTraits specialization for each
// of the twelve dialogs. It has to stand inside namespace brevink, since the expansion names
// HotFixSingleton and DialogStatics unqualified and specializes DialogTraits. An operation list
// that is not entered in BREVINK_HERO_DIALOGS yields no class here.
BREVINK_HERO_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
