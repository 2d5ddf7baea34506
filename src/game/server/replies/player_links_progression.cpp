// What the reply handlers hand to the quest and progression managers.
#include "game/progression/achievement_manager.hpp"
#include "game/progression/fulu_manager.hpp"
#include "game/progression/kill_reward_manager.hpp"
#include "game/progression/menpai_building_manager.hpp"
#include "game/progression/shenbao_manager.hpp"
#include "game/progression/time_reward_manager.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/server/replies/player_links.hpp"
#include "game/server/replies/reply_parsing.hpp"
#include "platform/base/text.hpp"

namespace brevink::player_links {

using replies::WithManager;

// The functions here pass their arguments straight to one manager through WithManager. Where a
// lambda captures by reference, it must run before the function returns, since the captured
// parameters end with the call.
void CheckSubmitItemQuest() {
  WithManager<QuestDataManager>([](QuestDataManager& quests) { quests.CheckSubmitItemQuest(); });
}

void CheckQuestsOnAssetInitDone() {
  WithManager<QuestDataManager>([](QuestDataManager& quests) { quests.CheckQuestsOnAssetInitDone(); });
}

void LoadAllQuest(const std::string& value) {
  WithManager<QuestDataManager>([&](QuestDataManager& quests) { quests.LoadAllQuest(value); });
}

void UpdateQuest(const std::string& value) {
  WithManager<QuestDataManager>([&](QuestDataManager& quests) { quests.UpdateQuest(value); });
}

void RemoveQuest(const std::string& value) {
  WithManager<QuestDataManager>([&](QuestDataManager& quests) { quests.RemoveQuest(value); });
}

void LoadAchievements(const std::string& value) {
  WithManager<AchievementManager>([&](AchievementManager& achievements) { achievements.LoadAchievements(value); });
}

void UpdateAchievements(const std::string& value) {
  WithManager<AchievementManager>([&](AchievementManager& achievements) { achievements.UpdateAchievements(value); });
}

// Gives none both when there is no manager and when the id is unknown, so a known achievement with
// progress 0 stays distinct from one that cannot be found.
std::optional<int32_t> AchievementProgress(int32_t achievement_id) {
  Handle<AchievementManager> achievements = AchievementManager::Instance();
  // The manager is tested first because this function takes the instance directly and would
  // otherwise call through an empty handle.
  Ref<AchievementData> achievement = achievements ? achievements->GetAchievementById(achievement_id) : nullptr;
  if (!achievement) return std::nullopt;
  return achievement->_cur_progress;
}

// The same manager method serves loading and adding; is_load is what tells the two apart.
void SetShenBao(const std::string& value, bool is_load) {
  WithManager<ShenBaoManager>([&](ShenBaoManager& treasures) { treasures.LoadShenBaoText(value, is_load); });
}

void LoadKillRewardText(const std::string& value) {
  WithManager<KillRewardManager>([&](KillRewardManager& rewards) { rewards.LoadKillRewardText(value); });
}

// The manager takes one text, so the list is joined with commas again: the entries "a" and "b"
// arrive as "a,b". The two area updates below do the same.
void LoadAreas(const std::vector<std::string>& list) {
  WithManager<TimeRewardManager>([&](TimeRewardManager& areas) { areas.LoadAreas(Join(list, ",")); });
}

void UpdateAreas(const std::vector<std::string>& list) {
  WithManager<TimeRewardManager>([&](TimeRewardManager& areas) { areas.UpdateAreas(Join(list, ",")); });
}

// Area points are kept by the same manager as the areas, but go in through a method of their own.
void UpdateAreaPoints(const std::vector<std::string>& list) {
  WithManager<TimeRewardManager>([&](TimeRewardManager& areas) { areas.UpdateAreaPoints(Join(list, ",")); });
}

// Unlike the area lists, this one is handed over as a vector, without joining.
void LoadFuLus(const std::vector<std::string>& list) {
  WithManager<FuLuManager>([&](FuLuManager& fulus) { fulus.LoadFuLus(list); });
}

void UpdateFuLu(const std::vector<std::string>& list) {
  WithManager<FuLuManager>([&](FuLuManager& fulus) { fulus.UpdateFuLu(list); });
}

// Removal takes a single text, where loading and updating take lists.
void RemoveFuLu(const std::string& value) {
  WithManager<FuLuManager>([&](FuLuManager& fulus) { fulus.RemoveFuLu(value); });
}

void RefreshAutoUseShow() {
  WithManager<FuLuManager>([](FuLuManager& fulus) { fulus.RefreshAutoUseShow(); });
}

void RefreshDailyLimitShow() {
  WithManager<FuLuManager>([](FuLuManager& fulus) { fulus.RefreshDailyLimitShow(); });
}

// Buildings follow the comma-joined form of the areas, so an entry that itself contained a comma
// could not be told from two entries.
void LoadBuilding(const std::vector<std::string>& list) {
  WithManager<MenPaiBuildingManager>([&](MenPaiBuildingManager& sect) { sect.LoadBuilding(Join(list, ",")); });
}

void UpdateBuilding(const std::vector<std::string>& list) {
  WithManager<MenPaiBuildingManager>([&](MenPaiBuildingManager& sect) { sect.UpdateBuilding(Join(list, ",")); });
}

// The sect's own record is already one text and needs no joining; it goes to the manager that also
// holds the buildings.
void LoadMenPai(const std::string& value) {
  WithManager<MenPaiBuildingManager>([&](MenPaiBuildingManager& sect) { sect.LoadMenPai(value); });
}

void UpdateMenPai(const std::string& value) {
  WithManager<MenPaiBuildingManager>([&](MenPaiBuildingManager& sect) { sect.UpdateMenPai(value); });
}

}  // namespace brevink::player_links
