/*
 * Answers questions about the player's quests without changing them: by quest id, group state,
 * enemy, source unit or map asset. Apart from the lookup of a group by id, which uses an index,
 * the answers come from walking _quest_groups and their _sub_quests, so results keep list order.
 * Table facts come from a quest's row, which may be absent; such a quest is left out of results
 * that depend on the row. When nothing matches, lists come back empty and object lookups null.
 */
#include <algorithm>
#include <string>

#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/tables/quests/quest_table.hpp"

namespace brevink {

Ref<QuestGroupData> QuestDataManager::FindQuestGroup(int32_t group_id) const {
  auto found = _group_index.find(group_id);
  return found == _group_index.end() ? nullptr : found->second;
}

// The group is found as well but dropped here; a caller that needs both uses TryFindQuestData.
Ref<QuestData> QuestDataManager::FindQuestData(int32_t q_id) const {
  Ref<QuestGroupData> group;
  Ref<QuestData> quest;
  TryFindQuestData(q_id, group, quest);
  return quest;
}

// Stops at the first match in list order. Both outputs are written on a hit and on a miss, so
// nothing the caller held in them before can pass for a result.
bool QuestDataManager::TryFindQuestData(int32_t q_id, Ref<QuestGroupData>& group_data,
                                        Ref<QuestData>& quest_data) const {
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    for (const Ref<QuestData>& quest : group->_sub_quests) {
      if (quest->_id != q_id) continue;
      group_data = group;
      quest_data = quest;
      return true;
    }
  }
  group_data = nullptr;
  quest_data = nullptr;
  return false;
}

eQuestState QuestDataManager::GetQuestState(int32_t q_id) const {
  Ref<QuestData> quest = FindQuestData(q_id);
  // An id that is in none of the groups gives None, so callers need no separate existence check.
  return quest ? quest->GetState() : eQuestState::None;
}

std::vector<Ref<QuestGroupData>> QuestDataManager::GetPlayerQuestGroups(eQuestState quest_state,
                                                                        bool exclude_hide_in_list) const {
  std::vector<Ref<QuestGroupData>> groups;
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    if (group->GroupState() != quest_state) continue;
    if (exclude_hide_in_list && group->IsHideInList()) continue;
    groups.push_back(group);
  }
  return groups;
}

std::vector<Ref<QuestGroupData>> QuestDataManager::GetPlayerQuestGroupsBySubQuestIds(
    const std::vector<int32_t>& sub_quest_ids, eQuestState quest_state) const {
  std::vector<Ref<QuestGroupData>> groups;
  // Passing false keeps the groups that are hidden in the list. A group is added once, however
  // many of the ids it holds.
  for (const Ref<QuestGroupData>& group : GetPlayerQuestGroups(quest_state, false)) {
    const bool holds =
        std::any_of(sub_quest_ids.begin(), sub_quest_ids.end(), [&](int32_t id) { return group->HasQuest(id); });
    if (holds) groups.push_back(group);
  }
  return groups;
}

std::vector<Ref<QuestData>> QuestDataManager::GetKillBossQuestData(int32_t uni_id) const {
  std::vector<Ref<QuestData>> found;
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    for (const Ref<QuestData>& quest : group->_sub_quests) {
      if (quest->GetState() != eQuestState::InProgress) continue;
      Ref<QuestDataStatic> row = quest->Row();
      // The null test has to come first, since both tests after it read the row.
      if (row && GlobalQuest::IsKillEnemyType(row->quest_type) && IsEnemyIdInQuest(row->kill_enemy_type, uni_id)) {
        found.push_back(quest);
      }
    }
  }
  return found;
}

std::vector<Ref<QuestData>> QuestDataManager::GetQuestDataBySourceUnit(int32_t uni_id) const {
  std::vector<Ref<QuestData>> found;
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    for (const Ref<QuestData>& quest : group->_sub_quests) {
      Ref<QuestDataStatic> row = quest->Row();
      if (row && row->unit_id == uni_id) found.push_back(quest);
    }
  }
  return found;
}

std::vector<eQuestState> QuestDataManager::GetQuestStatefulStateDataByMapAsset(int32_t map_asset_id) const {
  std::vector<eQuestState> states;
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    for (const Ref<QuestData>& quest : group->_sub_quests) {
      Ref<QuestDataStatic> row = quest->Row();
      if (!row) continue;
      const eQuestState state = quest->GetState();
      const auto held_list = row->GetStatefulTrack(state);  // held: the getter may make a new list
      for (int32_t id : *held_list) {
        // There is no break, so the result follows the list's own repeats: if a quest in progress
        // lists asset 7 twice, InProgress is added twice for asset 7.
        if (id == map_asset_id) states.push_back(state);
      }
    }
  }
  return states;
}

std::vector<Ref<QuestStatefulStoryData>> QuestDataManager::GetQuestStatefulStoryDataByMapAsset(
    int32_t map_asset_id) const {
  std::vector<Ref<QuestStatefulStoryData>> items;
  for (const Ref<QuestGroupData>& group : _quest_groups) {
    for (const Ref<QuestData>& quest : group->_sub_quests) {
      Ref<QuestDataStatic> row = quest->Row();
      if (!row) continue;
      // The list depends on the quest's current state, so the same asset can offer other stories
      // once the quest moves on.
      const auto held_list = row->GetStatefulStory(quest->GetState());  // held: the getter may make a new list
      for (const Ref<QuestStatefulStoryData>& item : *held_list) {
        if (item->_map_asset_id == map_asset_id) items.push_back(item);
      }
    }
  }
  return items;
}

}  // namespace brevink
