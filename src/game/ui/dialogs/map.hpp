// The dialogs that map objects open: areas and their points, buildings and sect halls, chests, dungeons (FuBen)
// and secret realms (MiJing), the tower, battles about to start, talismans (FuLu) and map states, stamina (TiLi)
// and the cloud-sea chart (YunHaiTu). Each list names a dialog's operations in declaration order; see dialog.hpp
// for what is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_AREA_DLG(OP)                                                                 \
  OP(void, ShowUp, (int32_t area_id), (area_id))                                             \
  OP(void, Refresh, (), ())                                                                  \
  OP(void, ShowProfit, (ItemList cur_items, ItemList added_items), (cur_items, added_items)) \
  OP(void, SetDailyAssetState, (int32_t id, eMapAssetState state), (id, state))              \
  OP(void, RefreshDailyReward, (), ())

// The macro makes nothing until an OP is supplied. Each row hands OP four arguments: result type,
// name, parameter list, and the same parameter names again as call arguments. The two lists are
// wrapped in parentheses so that the comma between area_point_id and unlock_enemy does not split
// them into further macro arguments.
#define BREVINK_AREA_POINT_DLG(OP)                                                                                \
  OP(void, ShowUp, (int32_t area_point_id, Handle<EnemyGroupDefine> unlock_enemy), (area_point_id, unlock_enemy)) \
  OP(void, Refresh, (), ())

// A row without parameters still passes two empty pairs of parentheses, so that OP gets its four
// arguments for these rows too.
#define BREVINK_AREAS_DLG(OP) \
  OP(void, ShowUp, (), ())    \
  OP(void, Refresh, (), ())

// A second operation needs a backslash at the end of the ShowUp row. Without it the macro ends
// there and the new row is left outside as stray code.
#define BREVINK_BUILDING_DETAIL_DLG(OP)                                      \
  OP(void, ShowUp, (Ref<MenPaiBuildingData> building_data), (building_data))

#define BREVINK_CHEST_DLG(OP)                      \
  OP(void, ShowUp, (int32_t chest_id), (chest_id))

#define BREVINK_DA_DIAN_DLG(OP)                                   \
  OP(void, ShowUp, (Handle<BuildingDefine> building), (building)) \
  OP(void, Refresh, (), ())

// ShowUp takes the flag along with the definition, and no default is given, so a caller has to
// state it. RefreshByTiLi carries no amount; it is a bare signal.
#define BREVINK_FU_BEN_DLG(OP)                                                                    \
  OP(void, ShowUp, (Handle<FuBenDefine> fuben, bool is_from_yunhaitu), (fuben, is_from_yunhaitu)) \
  OP(void, RefreshByTiLi, (), ())

// The definition comes as a Handle and the level data as a Ref. The parameter text is passed to OP
// as written, so callers have to supply these two wrappers in this order.
#define BREVINK_FU_BEN_SHOU_HUO_DLG(OP)                                                                 \
  OP(void, ShowUp, (Handle<FuBenDefine> fuben, Ref<FuBenDataStatic> fuben_level), (fuben, fuben_level)) \
  OP(void, RefreshByTiLi, (), ())

#define BREVINK_HUAN_QING_MI_JING_DLG(OP)                             \
  OP(void, ShowUp, (bool reset_or_changediff), (reset_or_changediff))

#define BREVINK_JIU_YOU_ZHI_MEN_DLG(OP) \
  OP(void, ShowUp, (), ())

// GetNormalStateChestIds has a result, so an OP applied to this list must cope with a value type
// as well as void. It takes building_id itself, so the call names its building without relying on
// ShowUp.
#define BREVINK_LIAN_GONG_DIAN_DLG(OP)                                                    \
  OP(void, ShowUp, (int32_t building_id), (building_id))                                  \
  OP(void, SetMapAssetState, (int32_t asset_id, eMapAssetState state), (asset_id, state)) \
  OP(IntList, GetNormalStateChestIds, (int32_t building_id), (building_id))

// Both parameters are int32_t, so swapping them still compiles. ShowUp(7, 3) means lingquan_id 7
// and cur_lv 3.
#define BREVINK_LING_QUAN_LV_UP_DLG(OP)                                          \
  OP(void, ShowUp, (int32_t lingquan_id, int32_t cur_lv), (lingquan_id, cur_lv))

#define BREVINK_MAP_POINT_DLG(OP)                                         \
  OP(void, ShowUp, (Handle<MapAssetDefine> enemy_define), (enemy_define))

// The refresh operation is called RefreshShow here and Refresh in several other lists, so shared
// code cannot count on one common name.
#define BREVINK_MAP_SHENG_WANG_DLG(OP) \
  OP(void, ShowUp, (), ())             \
  OP(void, RefreshShow, (), ())

#define BREVINK_MI_JING_DLG(OP)                          \
  OP(void, ShowUp, (Handle<FuBenDefine> fuben), (fuben))

#define BREVINK_QI_WEN_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_READY_BATTLE_DLG(OP)                        \
  OP(void, ShowUp, (Handle<MapAssetDefine> enemy), (enemy))

#define BREVINK_SINGLE_AUTO_USE_FU_LU_DLG(OP)                      \
  OP(void, ShowUp, (Ref<ItemBase> auto_use_item), (auto_use_item))

#define BREVINK_SINGLE_BATTLE_MAP_STATE_PREVIEW_DLG(OP)          \
  OP(void, ShowUp, (Ref<BattleMapStateDataSource> data), (data))

// The time is handed in by the caller, while the FuLuData is passed to ShowUp alone. A refresh by
// time therefore does not name the data it applies to.
#define BREVINK_SINGLE_FU_LU_DLG(OP)                                      \
  OP(void, ShowUp, (Ref<FuLuData> data), (data))                          \
  OP(void, RefreshByTime, (UnixTimeStamp now_timestamp), (now_timestamp))

// The two getters return a plain int32_t, so their signatures have no separate way to report that
// there is no current reward or difficulty.
#define BREVINK_SUO_YAO_TA_DLG(OP)          \
  OP(void, ShowUp, (), ())                  \
  OP(void, CloseDlg, (), ())                \
  OP(int32_t, GetCurrentRewardId, (), ())   \
  OP(int32_t, GetCurrentDifficulty, (), ())

#define BREVINK_TI_LI_DLG(OP) \
  OP(void, ShowUp, (), ())    \
  OP(void, Refresh, (), ())

#define BREVINK_TIP_REVIEW_DLG(OP)                      \
  OP(void, ShowUp, (), ())                              \
  OP(void, SetReviewState, (bool is_valid), (is_valid))

// The row for ShowUp has the same parameter as the one in BREVINK_MI_JING_DLG, but this list also
// offers CloseDlg, so the two are not interchangeable.
#define BREVINK_YOU_MING_XUAN_FU_DLG(OP)                 \
  OP(void, ShowUp, (Handle<FuBenDefine> fuben), (fuben)) \
  OP(void, CloseDlg, (), ())

// RefreshMiJingShow stands here twice and the rows differ only in their parameters. As member
// functions they are overloads, but an OP that builds an identifier from the name alone would
// define it twice, and taking the address of one needs a cast to pick the form.
#define BREVINK_YUN_HAI_TU_DLG(OP)                                                  \
  OP(void, ShowUp, (), ())                                                          \
  OP(void, RefreshFuBenShow, (), ())                                                \
  OP(void, RefreshMenPaiShow, (), ())                                               \
  OP(void, RefreshVillageShow, (), ())                                              \
  OP(void, RefreshMiJingShow, (), ())                                               \
  OP(void, RefreshMiJingShow, (Handle<PlantDefine> updated_plant), (updated_plant)) \
  OP(void, RefreshByQuest, (), ())

/// The map dialogs, for whatever is made of every dialog.
#define BREVINK_MAP_DIALOGS(DIALOG)                                                   \
  DIALOG(AreaDlg, BREVINK_AREA_DLG)                                                   \
  DIALOG(AreaPointDlg, BREVINK_AREA_POINT_DLG)                                        \
  DIALOG(AreasDlg, BREVINK_AREAS_DLG)                                                 \
  DIALOG(BuildingDetailDlg, BREVINK_BUILDING_DETAIL_DLG)                              \
  DIALOG(ChestDlg, BREVINK_CHEST_DLG)                                                 \
  DIALOG(DaDianDlg, BREVINK_DA_DIAN_DLG)                                              \
  DIALOG(FuBenDlg, BREVINK_FU_BEN_DLG)                                                \
  DIALOG(FuBenShouHuoDlg, BREVINK_FU_BEN_SHOU_HUO_DLG)                                \
  DIALOG(HuanQingMiJingDlg, BREVINK_HUAN_QING_MI_JING_DLG)                            \
  DIALOG(JiuYouZhiMenDlg, BREVINK_JIU_YOU_ZHI_MEN_DLG)                                \
  DIALOG(LianGongDianDlg, BREVINK_LIAN_GONG_DIAN_DLG)                                 \
  DIALOG(LingQuanLvUpDlg, BREVINK_LING_QUAN_LV_UP_DLG)                                \
  DIALOG(MapPointDlg, BREVINK_MAP_POINT_DLG)                                          \
  DIALOG(MapShengWangDlg, BREVINK_MAP_SHENG_WANG_DLG)                                 \
  DIALOG(MiJingDlg, BREVINK_MI_JING_DLG)                                              \
  DIALOG(QiWenDlg, BREVINK_QI_WEN_DLG)                                                \
  DIALOG(ReadyBattleDlg, BREVINK_READY_BATTLE_DLG)                                    \
  DIALOG(SingleAutoUseFuLuDlg, BREVINK_SINGLE_AUTO_USE_FU_LU_DLG)                     \
  DIALOG(SingleBattleMapStatePreviewDlg, BREVINK_SINGLE_BATTLE_MAP_STATE_PREVIEW_DLG) \
  DIALOG(SingleFuLuDlg, BREVINK_SINGLE_FU_LU_DLG)                                     \
  DIALOG(SuoYaoTaDlg, BREVINK_SUO_YAO_TA_DLG)                                         \
  DIALOG(TiLiDlg, BREVINK_TI_LI_DLG)                                                  \
  DIALOG(TipReviewDlg, BREVINK_TIP_REVIEW_DLG)                                        \
  DIALOG(YouMingXuanFuDlg, BREVINK_YOU_MING_XUAN_FU_DLG)                              \
  DIALOG(YunHaiTuDlg, BREVINK_YUN_HAI_TU_DLG)

// clang-format on

namespace brevink {

// Each row becomes a call such as BREVINK_DIALOG(AreaDlg, BREVINK_AREA_DLG). The list is passed by
// name without arguments, so BREVINK_DIALOG can apply it to an OP of its own. The expansion stands
// inside the namespace so that unqualified types in the rows resolve there. A new dialog needs
// both its list and a row in BREVINK_MAP_DIALOGS; a list alone produces nothing here.
BREVINK_MAP_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
