// The quest manager's types as scene files and scripts see them: their fields and the methods bound for
// scripts.
#include "game/quests/quest_data_manager.hpp"

#include "game/items/item_base.hpp"
#include "game/map/assets/map_asset_define.hpp"
#include "game/quests/quest_data.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/fill_widget.hpp"
#include "platform/widgets/label.hpp"

namespace brevink {

// The quoted names are what scenes and scripts refer to. A C++ member can be renamed by changing
// only the pointer beside its name, but changing the quoted text breaks whatever uses the old one.
// Neither Setup overload is bound, so scripts can read an entry's quest and group but not set them
// through this type.
void QuestInfoShort::Describe(Type<QuestInfoShort>& type) {
  type.Base<Component>()
      .Field("_lb_type", &QuestInfoShort::_lb_type)
      .Field("_lb_title", &QuestInfoShort::_lb_title)
      .Field("_lb_progress", &QuestInfoShort::_lb_progress)
      .Field("_progress_fill", &QuestInfoShort::_progress_fill)
      .Method("OnClicked", &QuestInfoShort::OnClicked)
      .Method("GetQuest", &QuestInfoShort::GetQuest)
      .Method("GetQuestGroup", &QuestInfoShort::GetQuestGroup);
}
BREVINK_TYPE(QuestInfoShort)

void QuestDataManager::Describe(Type<QuestDataManager>& type) {
  using M = QuestDataManager;
  // Overloaded methods need a static_cast, since the bare member name does not tell the compiler
  // which one is meant. SubmitQuest is therefore bound under two names: SubmitQuest takes a quest
  // id and SubmitQuestData takes the quest object with its extra arguments. Of the two
  // GetTrackingQuestGroup overloads only the one taking a slot index is bound, not the one taking
  // a bool. A change to one of these signatures must be repeated in its cast, or the code no
  // longer compiles.
  type.Base<Component>()
      .Field("_quest_show_p", &M::_quest_show_p)
      .Field("_quest_show_obj", &M::_quest_show_obj)
      .Field("_quest_groups", &M::_quest_groups)
      .Method("LoadAllQuest", &M::LoadAllQuest)
      .Method("UpdateQuest", &M::UpdateQuest)
      .Method("RemoveQuest", &M::RemoveQuest)
      .Method("CheckEnemyKill", &M::CheckEnemyKill)
      .Method("CheckLingQuanUnlock", &M::CheckLingQuanUnlock)
      .Method("CheckSubmitItemQuest", &M::CheckSubmitItemQuest)
      .Method("SubmitQuest", static_cast<void (M::*)(int32_t, OnQuestItemList)>(&M::SubmitQuest))
      .Method(
          "SubmitQuestData",
          static_cast<void (M::*)(Ref<QuestData>, bool, OnQuestItemList, OnQuestRequestOver, bool)>(&M::SubmitQuest))
      .Method("ActiveQuest", &M::ActiveQuest)
      .Method("FindQuestData", &M::FindQuestData)
      .Method("GetQuestState", &M::GetQuestState)
      .Method("GetPlayerQuestGroups", &M::GetPlayerQuestGroups)
      .Method("GetQuestDataBySourceUnit", &M::GetQuestDataBySourceUnit)
      .Method("GetKillBossQuestData", &M::GetKillBossQuestData)
      .Method("GetTrackingQuestGroup",
              static_cast<Ref<QuestGroupData> (M::*)(int32_t) const>(&M::GetTrackingQuestGroup))
      .Method("SetTrackingQuestGroup", &M::SetTrackingQuestGroup)
      .Method("StopTrackingQuestGroup", &M::StopTrackingQuestGroup)
      .Method("RefreshQuestShow", &M::RefreshQuestShow)
      .Method("ShowOrHideQuestTrace", &M::ShowOrHideQuestTrace);
}
BREVINK_TYPE(QuestDataManager)

}  // namespace brevink
