// The dialogs of quests and progress: quests and the notice board (BuGaoLan), achievements, activities, guides
// and the movement tutorial. Each list names a dialog's operations in declaration order; see dialog.hpp for what
// is made of it.
#pragma once

#include "game/ui/dialogs/contract_types.hpp"
#include "game/ui/dialogs/dialog.hpp"

// clang-format off

#define BREVINK_ACHIEVE_DLG(OP)                                                    \
  OP(void, ShowUp, (), ())                                                         \
  OP(void, Load, (AchievementList achievements), (achievements))                   \
  OP(void, Update, (AchievementList updated_achievements), (updated_achievements))

#define BREVINK_ACTIVITY_DLG(OP)                                                           \
  OP(void, ShowUp, (Handle<ActivityItem> item), (item))                                    \
  OP(void, Setup, (), ())                                                                  \
  OP(void, RefreshBuySkinBtn, (), ())                                                      \
  OP(void, RefreshShopButtons, (), ())                                                     \
  OP(void, RefreshAssetState, (int32_t asset_id, eMapAssetState state), (asset_id, state))

#define BREVINK_BU_GAO_LAN_DLG(OP)                                                 \
  OP(void, ShowUp, (int32_t bugaolan_id, std::string title), (bugaolan_id, title)) \
  OP(void, RefreshShow, (), ())

#define BREVINK_GUIDE_DLG(OP) \
  OP(void, ShowUp, (), ())

#define BREVINK_QUEST_DLG(OP) \
  OP(void, ShowUp, (), ())    \
  OP(void, Refresh, (), ())

#define BREVINK_SINGLE_QUEST_DLG(OP)                                                                        \
  OP(void, ShowUp, (Ref<QuestGroupData> group, Ref<QuestData> target_sub_quest), (group, target_sub_quest)) \
  OP(void, RefreshTrackingState, (), ())

#define BREVINK_TUTORIAL_MOVE_DLG(OP) \
  OP(void, ShowUp, (), ())

/// The quest dialogs, for whatever is made of every dialog.
#define BREVINK_QUEST_DIALOGS(DIALOG)                \
  DIALOG(AchieveDlg, BREVINK_ACHIEVE_DLG)            \
  DIALOG(ActivityDlg, BREVINK_ACTIVITY_DLG)          \
  DIALOG(BuGaoLanDlg, BREVINK_BU_GAO_LAN_DLG)        \
  DIALOG(GuideDlg, BREVINK_GUIDE_DLG)                \
  DIALOG(QuestDlg, BREVINK_QUEST_DLG)                \
  DIALOG(SingleQuestDlg, BREVINK_SINGLE_QUEST_DLG)   \
  DIALOG(TutorialMoveDlg, BREVINK_TUTORIAL_MOVE_DLG)

// clang-format on

namespace brevink {

BREVINK_QUEST_DIALOGS(BREVINK_DIALOG)

}  // namespace brevink
