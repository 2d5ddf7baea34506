// Bodies not written yet; each waits for its turn and returns a neutral value.
#include "game/items/item_base.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/quests/trigger_asset_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

void QuestInfoShort::Setup(Ref<QuestGroupData>) { Unfinished("QuestInfoShort.Setup"); }
void QuestInfoShort::Setup(Ref<QuestData>, Ref<QuestGroupData>) { Unfinished("QuestInfoShort.Setup"); }
void QuestInfoShort::OnClicked() { Unfinished("QuestInfoShort.OnClicked"); }
void QuestDataManager::LoadAllQuest(std::string) { Unfinished("QuestDataManager.LoadAllQuest"); }
void QuestDataManager::UpdateQuest(std::string) { Unfinished("QuestDataManager.UpdateQuest"); }
void QuestDataManager::RemoveQuest(std::string) { Unfinished("QuestDataManager.RemoveQuest"); }
Ref<QuestData> QuestDataManager::LoadQuestFromStr(std::string_view) {
  Unfinished("QuestDataManager.LoadQuestFromStr");
  return {};
}
bool QuestDataManager::IsEnemyIdInQuest(std::string_view, int32_t) {
  Unfinished("QuestDataManager.IsEnemyIdInQuest");
  return {};
}
void QuestDataManager::CheckEnemyKill(int32_t) { Unfinished("QuestDataManager.CheckEnemyKill"); }
void QuestDataManager::CheckLingQuanUnlock(int32_t) { Unfinished("QuestDataManager.CheckLingQuanUnlock"); }
void QuestDataManager::CheckSubmitItemQuest() { Unfinished("QuestDataManager.CheckSubmitItemQuest"); }
void QuestDataManager::SubmitQuest(Ref<QuestData>, bool, OnQuestItemList, OnQuestRequestOver, bool) {
  Unfinished("QuestDataManager.SubmitQuest");
}
void QuestDataManager::SubmitQuest(int32_t, OnQuestItemList) { Unfinished("QuestDataManager.SubmitQuest"); }
void QuestDataManager::ActiveQuest(int32_t, OnStoryOver) { Unfinished("QuestDataManager.ActiveQuest"); }
Ref<QuestData> QuestDataManager::FindQuestData(int32_t) const {
  Unfinished("QuestDataManager.FindQuestData");
  return {};
}
bool QuestDataManager::TryFindQuestData(int32_t, Ref<QuestGroupData>&, Ref<QuestData>&) const {
  Unfinished("QuestDataManager.TryFindQuestData");
  return {};
}
eQuestState QuestDataManager::GetQuestState(int32_t) const {
  Unfinished("QuestDataManager.GetQuestState");
  return {};
}
std::vector<Ref<QuestGroupData>> QuestDataManager::GetPlayerQuestGroups(eQuestState, bool) const {
  Unfinished("QuestDataManager.GetPlayerQuestGroups");
  return {};
}
std::vector<Ref<QuestGroupData>> QuestDataManager::GetPlayerQuestGroupsBySubQuestIds(const std::vector<int32_t>&,
                                                                                     eQuestState) const {
  Unfinished("QuestDataManager.GetPlayerQuestGroupsBySubQuestIds");
  return {};
}
std::vector<Ref<QuestData>> QuestDataManager::GetKillBossQuestData(int32_t) const {
  Unfinished("QuestDataManager.GetKillBossQuestData");
  return {};
}
std::vector<Ref<QuestData>> QuestDataManager::GetQuestDataBySourceUnit(int32_t) const {
  Unfinished("QuestDataManager.GetQuestDataBySourceUnit");
  return {};
}
std::vector<eQuestState> QuestDataManager::GetQuestStatefulStateDataByMapAsset(int32_t) const {
  Unfinished("QuestDataManager.GetQuestStatefulStateDataByMapAsset");
  return {};
}
std::vector<Ref<QuestStatefulStoryData>> QuestDataManager::GetQuestStatefulStoryDataByMapAsset(int32_t) const {
  Unfinished("QuestDataManager.GetQuestStatefulStoryDataByMapAsset");
  return {};
}
Ref<QuestGroupData> QuestDataManager::FindQuestGroup(int32_t) const {
  Unfinished("QuestDataManager.FindQuestGroup");
  return {};
}
void QuestDataManager::ShowStory(const std::string&, OnStoryOver) { Unfinished("QuestDataManager.ShowStory"); }
bool QuestDataManager::ShowStory(const Ref<QuestStatefulStoryData>&, const Handle<MapAssetDefine>&, OnStoryOver) {
  Unfinished("QuestDataManager.ShowStory");
  return {};
}
void QuestDataManager::ShowTalkIfChangeToProgressFull(eQuestState, const Ref<QuestData>&) {
  Unfinished("QuestDataManager.ShowTalkIfChangeToProgressFull");
}
void QuestDataManager::CheckAutoSubmitQuest(const Ref<QuestData>&) {
  Unfinished("QuestDataManager.CheckAutoSubmitQuest");
}
void QuestDataManager::CheckAutoSubmitQuest() { Unfinished("QuestDataManager.CheckAutoSubmitQuest"); }
void QuestDataManager::RefreshQuestUnitState(int32_t) { Unfinished("QuestDataManager.RefreshQuestUnitState"); }
void QuestDataManager::RefreshRedPoint() { Unfinished("QuestDataManager.RefreshRedPoint"); }
void QuestDataManager::OnSubmitQuestOver(int32_t) { Unfinished("QuestDataManager.OnSubmitQuestOver"); }
void QuestDataManager::BeginUpdateQuest() { Unfinished("QuestDataManager.BeginUpdateQuest"); }
void QuestDataManager::ClearAllQuest() { Unfinished("QuestDataManager.ClearAllQuest"); }
void QuestDataManager::OnResetModule() { Unfinished("QuestDataManager.OnResetModule"); }
Ref<QuestGroupData> QuestDataManager::GetTrackingQuestGroup(int32_t) const {
  Unfinished("QuestDataManager.GetTrackingQuestGroup");
  return {};
}
Ref<QuestGroupData> QuestDataManager::GetTrackingQuestGroup(bool) const {
  Unfinished("QuestDataManager.GetTrackingQuestGroup");
  return {};
}
void QuestDataManager::SetTrackingQuestGroup(int32_t, int32_t) { Unfinished("QuestDataManager.SetTrackingQuestGroup"); }
void QuestDataManager::StopTrackingQuestGroup(int32_t) { Unfinished("QuestDataManager.StopTrackingQuestGroup"); }
void QuestDataManager::RefreshQuestShow() { Unfinished("QuestDataManager.RefreshQuestShow"); }
void QuestDataManager::RefreshSingleQuestShow(const Ref<QuestData>&, const Ref<QuestGroupData>&) {
  Unfinished("QuestDataManager.RefreshSingleQuestShow");
}
void QuestDataManager::RefreshMapQuestDataShow(const Ref<QuestData>&, const Ref<QuestGroupData>&) {
  Unfinished("QuestDataManager.RefreshMapQuestDataShow");
}
void QuestDataManager::RefreshMapQuestTrackShow() { Unfinished("QuestDataManager.RefreshMapQuestTrackShow"); }
void QuestDataManager::ShowOrHideQuestTrace(bool) { Unfinished("QuestDataManager.ShowOrHideQuestTrace"); }
bool QuestDataManager::CheckQuestStory(int32_t, Handle<MapAssetDefine>, OnStoryOver) {
  Unfinished("QuestDataManager.CheckQuestStory");
  return {};
}
void QuestDataManager::CheckQuestsOnAssetInitDone() { Unfinished("QuestDataManager.CheckQuestsOnAssetInitDone"); }
int64_t QuestDataManager::ToTrackId(int32_t, int32_t) {
  Unfinished("QuestDataManager.ToTrackId");
  return {};
}
void QuestDataManager::FromTrackId(int64_t, int32_t&, int32_t&) { Unfinished("QuestDataManager.FromTrackId"); }
int32_t QuestDataManager::CalculateQuestStoryTriggerOrder(const QuestStatefulStoryData&) {
  Unfinished("QuestDataManager.CalculateQuestStoryTriggerOrder");
  return {};
}
Ref<QuestGroupData> QuestDataManager::AddQuest(const Ref<QuestData>&) {
  Unfinished("QuestDataManager.AddQuest");
  return {};
}
Ref<QuestGroupData> QuestDataManager::CreateNewQuestGroup(int32_t) {
  Unfinished("QuestDataManager.CreateNewQuestGroup");
  return {};
}
void QuestDataManager::SortSubQuestsInGroup(QuestGroupData&) { Unfinished("QuestDataManager.SortSubQuestsInGroup"); }
void QuestDataManager::AfterQuestsChanged() { Unfinished("QuestDataManager.AfterQuestsChanged"); }
void QuestDataManager::LoadTrackingQuestGroup() { Unfinished("QuestDataManager.LoadTrackingQuestGroup"); }
void QuestDataManager::OnActiveQuestDone() { Unfinished("QuestDataManager.OnActiveQuestDone"); }
void QuestDataManager::RefillTrackingAfterSubmit() { Unfinished("QuestDataManager.RefillTrackingAfterSubmit"); }
int32_t QuestDataManager::LoadTrackQuestGroupId(int32_t) {
  Unfinished("QuestDataManager.LoadTrackQuestGroupId");
  return {};
}
void QuestDataManager::SaveTrackQuestGroupId(int32_t, int32_t) { Unfinished("QuestDataManager.SaveTrackQuestGroupId"); }
Ref<QuestGroupData> QuestDataManager::FindFirstTrackableGroup(int32_t, const std::vector<Ref<QuestGroupData>>&) {
  Unfinished("QuestDataManager.FindFirstTrackableGroup");
  return {};
}
void QuestDataManager::GetTrackingTargets() { Unfinished("QuestDataManager.GetTrackingTargets"); }
void QuestDataManager::CheckKillBossQuests() { Unfinished("QuestDataManager.CheckKillBossQuests"); }
void QuestDataManager::CheckUnlockLingQuanQuest() { Unfinished("QuestDataManager.CheckUnlockLingQuanQuest"); }
void QuestDataManager::CheckKillEnemyQuest() { Unfinished("QuestDataManager.CheckKillEnemyQuest"); }
void QuestDataManager::CheckStoryQuest() { Unfinished("QuestDataManager.CheckStoryQuest"); }
Routine QuestDataManager::CheckQuestsOnAssetInitDoneAsync() {
  Unfinished("QuestDataManager.CheckQuestsOnAssetInitDoneAsync");
  return {};
}
void TriggerAssetManager::FixedUpdate() { Unfinished("TriggerAssetManager.FixedUpdate"); }
void TriggerAssetManager::Init() { Unfinished("TriggerAssetManager.Init"); }
void TriggerAssetManager::CheckAsset(int32_t, eMapAssetState) { Unfinished("TriggerAssetManager.CheckAsset"); }
bool TriggerAssetManager::CheckAssetCondition(const TriggerAssetData&) const {
  Unfinished("TriggerAssetManager.CheckAssetCondition");
  return {};
}
void TriggerAssetManager::OnResetModule() { Unfinished("TriggerAssetManager.OnResetModule"); }
bool TriggerAssetManager::IsMapIdle() const {
  Unfinished("TriggerAssetManager.IsMapIdle");
  return {};
}

}  // namespace brevink
