#include "game/quests/quest_data.hpp"

#include "game/items/item_base.hpp"
#include "game/tables/quests/quest_table.hpp"

namespace brevink {

void QuestData::Describe(Type<QuestData>& type) {
  type.Field("_id", &QuestData::_id)
      .Field("_type", &QuestData::_type)
      .Field("_cur_progress", &QuestData::_cur_progress)
      .Field("_total_progress", &QuestData::_total_progress)
      .Field("_state", &QuestData::_state)
      .Field("_sorting_order", &QuestData::_sorting_order)
      .Field("_submit_items_progress", &QuestData::_submit_items_progress)
      .Method("IsMain", &QuestData::IsMain)
      .Method("GetName", &QuestData::GetName)
      .Method("GetState", &QuestData::GetState)
      .Method("IsManualSubmit", &QuestData::IsManualSubmit)
      .Method("IsAutoSubmit", &QuestData::IsAutoSubmit)
      .Method("IsTrackable", &QuestData::IsTrackable);
}

void QuestGroupData::Describe(Type<QuestGroupData>& type) {
  type.Field("_id", &QuestGroupData::_id)
      .Field("_sub_quests", &QuestGroupData::_sub_quests)
      .Method("IsMain", &QuestGroupData::IsMain)
      .Method("GroupState", &QuestGroupData::GroupState)
      .Method("GetActiveSubQuest", &QuestGroupData::GetActiveSubQuest)
      .Method("IsAllCompleted", &QuestGroupData::IsAllCompleted)
      .Method("IsAllValid", &QuestGroupData::IsAllValid)
      .Method("IsHideInList", &QuestGroupData::IsHideInList);
}

}  // namespace brevink
