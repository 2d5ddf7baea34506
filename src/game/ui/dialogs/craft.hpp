// The crafting dialogs: forging (LianQi), alchemy (LianDan), smelting (RongLian) and the refining and conversion
// of spirit stones and energies. Each list names a dialog's operations in declaration order; see dialog.hpp for
// what is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_HE_CHENG_LING_SHI_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_LIAN_DAN_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_LIAN_HUA_XUAN_JING_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_LIAN_QI_DLG(OP)                                   \
  OP(void, ShowUp, (), ())                                        \
  OP(void, LoadForgeRecipe, (std::string action_v), (action_v))   \
  OP(void, UpdateForgeRecipe, (std::string action_v), (action_v))

#define BREVINK_LIAN_QI_FEI_XING_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_LIAN_QI_FREE_DLG(OP)                                   \
  OP(void, ShowUp, (), ())                                             \
  OP(void, Update, (int32_t old_lv, int32_t new_lv), (old_lv, new_lv))

#define BREVINK_LING_SHI_FANG_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_RONG_LIAN_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_ZHUAN_HUA_LING_QI_DLG(OP) \
  OP(void, ShowUp, (), ())

/// The craft dialogs, for whatever is made of every dialog.
#define BREVINK_CRAFT_DIALOGS(DIALOG)                        \
  DIALOG(HeChengLingShiDlg, BREVINK_HE_CHENG_LING_SHI_DLG)   \
  DIALOG(LianDanDlg, BREVINK_LIAN_DAN_DLG)                   \
  DIALOG(LianHuaXuanJingDlg, BREVINK_LIAN_HUA_XUAN_JING_DLG) \
  DIALOG(LianQiDlg, BREVINK_LIAN_QI_DLG)                     \
  DIALOG(LianQiFeiXingDlg, BREVINK_LIAN_QI_FEI_XING_DLG)     \
  DIALOG(LianQiFreeDlg, BREVINK_LIAN_QI_FREE_DLG)            \
  DIALOG(LingShiFangDlg, BREVINK_LING_SHI_FANG_DLG)          \
  DIALOG(RongLianDlg, BREVINK_RONG_LIAN_DLG)                 \
  DIALOG(ZhuanHuaLingQiDlg, BREVINK_ZHUAN_HUA_LING_QI_DLG)

// clang-format on

namespace brevink {

BREVINK_CRAFT_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
