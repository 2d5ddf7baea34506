/*
 * Checks the quests against what the world already records: dead bosses, area points, dead enemies
 * and the talks of story quests. Each pass gathers its ids or quests and hands them on one by one,
 * to the manager's own check methods or to the story manager. One coroutine makes the passes in a
 * fixed order, with the auto-submit check in the middle.
 */
#include <string>

#include "game/core/utils.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/quest_map_links.hpp"
#include "game/story/story_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "platform/engine/engine.hpp"

namespace brevink {

void QuestDataManager::CheckKillBossQuests() {
  for (int32_t id : quest_map_links::DefeatedBossIds()) CheckEnemyKill(id);
}

void QuestDataManager::CheckUnlockLingQuanQuest() {
  Handle<TimeRewardManager> areas = Engine::Current().FindObjectOfType<TimeRewardManager>();
  if (!areas) return;
  for (const Ref<AreaPointData>& point : std::vector(areas->GetAllAreaPoint())) CheckLingQuanUnlock(point->_id);
}

void QuestDataManager::CheckKillEnemyQuest() {
  for (int32_t id : quest_map_links::RecordedDeadEnemyIds()) CheckEnemyKill(id);
}

void QuestDataManager::CheckStoryQuest() {
  // Both loops walk copies, so a story that changes the quest lists cannot invalidate the
  // iteration.
  for (const Ref<QuestGroupData>& group : std::vector(_quest_groups)) {
    for (const Ref<QuestData>& quest : std::vector(group->_sub_quests)) {
      // Completed is the one state passed over: a quest that is still Valid plays its talk too.
      if (quest->_state == eQuestState::Completed) continue;
      Ref<QuestDataStatic> row = quest->Row();
      if (row && row->quest_type == eQuestDetailType::Story && !row->talk_after_get.empty()) {
        if (Handle<StoryManager> stories = StoryManager::Instance())
          stories->Play(MakeRef<StoryContext>(row->talk_after_get));
      }
    }
  }
}

void QuestDataManager::CheckQuestsOnAssetInitDone() {
  _check_quests_on_init_coroutine = Utils::StartRoutine_(CheckQuestsOnAssetInitDoneAsync());
}

Routine QuestDataManager::CheckQuestsOnAssetInitDoneAsync() {
  CheckKillBossQuests();
  CheckUnlockLingQuanQuest();
  CheckAutoSubmitQuest();
  CheckKillEnemyQuest();
  CheckStoryQuest();
  // The only suspension comes after the last check, so no frame passes between the checks.
  co_await NextFrame();
}

}  // namespace brevink
