#include "game/progression/achievement_manager.hpp"

#include "game/items/item_base.hpp"
#include "game/tables/progression/achievement_table.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"
#include "platform/widgets/label.hpp"
#include "platform/widgets/panel.hpp"

namespace brevink {

void AchievementData::Describe(Type<AchievementData>& type) {
  using A = AchievementData;
  type.Field("_id", &A::_id)
      .Field("_cur_progress", &A::_cur_progress)
      .Field("_reward_progress", &A::_reward_progress)
      .Field("_timestamp", &A::_timestamp)
      .Field("_cur_segment", &A::_cur_segment)
      .Field("_cur_segment_total", &A::_cur_segment_total)
      .Field("_cur_segment_state", &A::_cur_segment_state)
      .Method("IsUnlocked", &A::IsUnlocked)
      .Method("CurState", &A::CurState)
      .Method("SortOrder", &A::SortOrder)
      .Method("RefreshSegment", &A::RefreshSegment);
}

void AchievementAppearData::Describe(Type<AchievementAppearData>& type) {
  type.Field("_title", &AchievementAppearData::_title).Field("_desc", &AchievementAppearData::_desc);
}

void AchieveAppear::Describe(Type<AchieveAppear>& type) {
  type.Base<Component>()
      .Field("_panel", &AchieveAppear::_panel)
      .Field("_title_lb", &AchieveAppear::_title_lb)
      .Field("_description_lb", &AchieveAppear::_description_lb)
      .Method("OnClicked", &AchieveAppear::OnClicked);
}
BREVINK_TYPE(AchieveAppear)

void AchievementManager::Describe(Type<AchievementManager>& type) {
  using M = AchievementManager;
  type.Base<Component>()
      .Field("_achieve_appear_p", &M::_achieve_appear_p)
      .Field("_achieve_appear_obj", &M::_achieve_appear_obj)
      .Field("_achievements", &M::_achievements)
      .Method("LoadAchievements", &M::LoadAchievements)
      .Method("UpdateAchievements", &M::UpdateAchievements)
      .Method("GetAchievementById", &M::GetAchievementById)
      .Method("GetAchievementProgressById", &M::GetAchievementProgressById)
      .Method("AddAchieveTip", &M::AddAchieveTip)
      .Method("ShowAchieveCompleteTip", &M::ShowAchieveCompleteTip);
}
BREVINK_TYPE(AchievementManager)

}  // namespace brevink
