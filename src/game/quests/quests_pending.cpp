// Bodies not written yet; each waits for its turn and returns a neutral value.
#include "game/items/item_base.hpp"
#include "game/quests/quest_data.hpp"
#include "game/quests/quest_data_manager.hpp"
#include "game/quests/talk.hpp"
#include "game/quests/trigger_asset_manager.hpp"
#include "game/tables/quests/quest_table.hpp"
#include "platform/base/unfinished.hpp"

namespace brevink {

// The braces value-initialise the enum, so the result is the state whose underlying value is 0,
// whatever that enumerator is called.
eQuestState QuestData::StateFromServer(int32_t) {
  Unfinished("QuestData.StateFromServer");
  return {};
}
// Empty braces give false for a bool, so a caller that branches on this takes its non-main path.
bool QuestData::IsMain() const {
  Unfinished("QuestData.IsMain");
  return {};
}
// The result is an empty string, so a caller that puts it on a label gets blank text and has no
// error value to test for.
std::string QuestData::GetQuestTitle(int32_t) {
  Unfinished("QuestData.GetQuestTitle");
  return {};
}
std::string QuestData::GetQuestDesc(int32_t) {
  Unfinished("QuestData.GetQuestDesc");
  return {};
}
std::string QuestData::GetName() const {
  Unfinished("QuestData.GetName");
  return {};
}
// Yields the enumerator with value 0 and reads no member, so an earlier LoadState or ReloadState
// does not show in the result.
eQuestState QuestData::GetState() const {
  Unfinished("QuestData.GetState");
  return {};
}
// The argument is unnamed and unread; the object's fields stay as they were before the call.
void QuestData::LoadState(int32_t) { Unfinished("QuestData.LoadState"); }
void QuestData::ReloadState(const QuestData&) { Unfinished("QuestData.ReloadState"); }
// This and IsAutoSubmit both yield false, so a caller must not conclude that one holds because the
// other does not.
bool QuestData::IsManualSubmit() const {
  Unfinished("QuestData.IsManualSubmit");
  return {};
}
bool QuestData::IsAutoSubmit() const {
  Unfinished("QuestData.IsAutoSubmit");
  return {};
}
bool QuestData::IsTrackable() const {
  Unfinished("QuestData.IsTrackable");
  return {};
}
// The group comes in by const reference, so the call takes no share in its ownership, and no
// progress is written to it.
void QuestData::CheckEnemyKill(int32_t, const Ref<QuestGroupData>&) { Unfinished("QuestData.CheckEnemyKill"); }
void QuestData::CheckLingQuanUnlock(int32_t, const Ref<QuestGroupData>&) {
  Unfinished("QuestData.CheckLingQuanUnlock");
}
void QuestData::CheckSubmitItem(const Ref<QuestGroupData>&) { Unfinished("QuestData.CheckSubmitItem"); }
// The braces make a null Ref, so test the result before reading a table column through it.
Ref<QuestDataStatic> QuestData::Row() const {
  Unfinished("QuestData.Row");
  return {};
}
bool QuestGroupData::IsMain() const {
  Unfinished("QuestGroupData.IsMain");
  return {};
}
// Gives the value-0 state without looking at the sub quests, so it carries no information about
// them.
eQuestState QuestGroupData::GroupState() const {
  Unfinished("QuestGroupData.GroupState");
  return {};
}
// Null stands for no active sub quest; callers need that branch before they dereference.
Ref<QuestData> QuestGroupData::GetActiveSubQuest() const {
  Unfinished("QuestGroupData.GetActiveSubQuest");
  return {};
}
// False for every group, a group without sub quests included.
bool QuestGroupData::IsAllCompleted() const {
  Unfinished("QuestGroupData.IsAllCompleted");
  return {};
}
bool QuestGroupData::IsAllValid() const {
  Unfinished("QuestGroupData.IsAllValid");
  return {};
}
bool QuestGroupData::IsHideInList() const {
  Unfinished("QuestGroupData.IsHideInList");
  return {};
}
// False whatever the id, so a search that filters groups by this finds none.
bool QuestGroupData::HasQuest(int32_t) const {
  Unfinished("QuestGroupData.HasQuest");
  return {};
}
// The Ref is passed by value and released on return, so the row keeps no hold on the group.
void QuestInfoShort::Setup(Ref<QuestGroupData>) { Unfinished("QuestInfoShort.Setup"); }
void QuestInfoShort::Setup(Ref<QuestData>, Ref<QuestGroupData>) { Unfinished("QuestInfoShort.Setup"); }
void QuestInfoShort::OnClicked() { Unfinished("QuestInfoShort.OnClicked"); }
// The text is taken by value and dropped at the end of the call; the manager's quests are not
// touched.
void QuestDataManager::LoadAllQuest(std::string) { Unfinished("QuestDataManager.LoadAllQuest"); }
void QuestDataManager::UpdateQuest(std::string) { Unfinished("QuestDataManager.UpdateQuest"); }
void QuestDataManager::RemoveQuest(std::string) { Unfinished("QuestDataManager.RemoveQuest"); }
// A null Ref is the result for any text, so the caller has to check it before adding the quest
// anywhere.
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
// Both callbacks are taken by value and released on return without being invoked, so a caller must
// not wait for either of them to continue.
void QuestDataManager::SubmitQuest(Ref<QuestData>, bool, OnQuestItemList, OnQuestRequestOver, bool) {
  Unfinished("QuestDataManager.SubmitQuest");
}
void QuestDataManager::SubmitQuest(int32_t, OnQuestItemList) { Unfinished("QuestDataManager.SubmitQuest"); }
// The story callback is released without being invoked, so nothing that must happen may hang on
// it.
void QuestDataManager::ActiveQuest(int32_t, OnStoryOver) { Unfinished("QuestDataManager.ActiveQuest"); }
// Null for any id; the caller checks before use.
Ref<QuestData> QuestDataManager::FindQuestData(int32_t) const {
  Unfinished("QuestDataManager.FindQuestData");
  return {};
}
// Returns false and writes neither output reference, so both keep what the caller had in them.
// Read them only after a true result.
bool QuestDataManager::TryFindQuestData(int32_t, Ref<QuestGroupData>&, Ref<QuestData>&) const {
  Unfinished("QuestDataManager.TryFindQuestData");
  return {};
}
// Every id gets the value-0 state, so the result cannot tell a known quest from an unknown one.
eQuestState QuestDataManager::GetQuestState(int32_t) const {
  Unfinished("QuestDataManager.GetQuestState");
  return {};
}
// The vector is empty, so a range loop over it runs zero times, but taking front() or index 0
// needs a size check first.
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
// Returns plain state values, not quest references, so an entry cannot be traced back to its quest
// from the result alone.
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
// Unlike the overload that takes a string, this one reports through a bool. It is false here and
// the callback is not invoked, so the caller carries on by itself.
bool QuestDataManager::ShowStory(const Ref<QuestStatefulStoryData>&, const Handle<MapAssetDefine>&, OnStoryOver) {
  Unfinished("QuestDataManager.ShowStory");
  return {};
}
void QuestDataManager::ShowTalkIfChangeToProgressFull(eQuestState, const Ref<QuestData>&) {
  Unfinished("QuestDataManager.ShowTalkIfChangeToProgressFull");
}
// Overload for a single quest; the one without arguments takes no quest. Neither changes a quest's
// state here.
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
// Overload choice rests on the argument type: an int32_t index lands here, while a bool, such as
// the result of a comparison, picks the overload below.
Ref<QuestGroupData> QuestDataManager::GetTrackingQuestGroup(int32_t) const {
  Unfinished("QuestDataManager.GetTrackingQuestGroup");
  return {};
}
// Reached with a bool argument; pass an index as an integer type or this overload is chosen by
// mistake. The result is null, as in the integer overload.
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
// False, with the callback released uninvoked, so a caller that passes one must handle the false
// result itself.
bool QuestDataManager::CheckQuestStory(int32_t, Handle<MapAssetDefine>, OnStoryOver) {
  Unfinished("QuestDataManager.CheckQuestStory");
  return {};
}
void QuestDataManager::CheckQuestsOnAssetInitDone() { Unfinished("QuestDataManager.CheckQuestsOnAssetInitDone"); }
// The result is 0 for any pair of arguments, so two different pairs cannot be told apart by it.
int64_t QuestDataManager::ToTrackId(int32_t, int32_t) {
  Unfinished("QuestDataManager.ToTrackId");
  return {};
}
// Neither output reference is written, so initialise both variables before the call or they are
// read uninitialised.
void QuestDataManager::FromTrackId(int64_t, int32_t&, int32_t&) { Unfinished("QuestDataManager.FromTrackId"); }
// Every story gets order 0, so a sort by this value alone treats them all as equal, and std::sort
// promises no order among equals.
int32_t QuestDataManager::CalculateQuestStoryTriggerOrder(const QuestStatefulStoryData&) {
  Unfinished("QuestDataManager.CalculateQuestStoryTriggerOrder");
  return {};
}
// Null rather than the group the quest went into; check it before chaining a call on the result.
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
// Gives 0 for any slot, whatever SaveTrackQuestGroupId was called with before.
int32_t QuestDataManager::LoadTrackQuestGroupId(int32_t) {
  Unfinished("QuestDataManager.LoadTrackQuestGroupId");
  return {};
}
void QuestDataManager::SaveTrackQuestGroupId(int32_t, int32_t) { Unfinished("QuestDataManager.SaveTrackQuestGroupId"); }
// Null even when the list holds groups, so callers need the branch for nothing to track.
Ref<QuestGroupData> QuestDataManager::FindFirstTrackableGroup(int32_t, const std::vector<Ref<QuestGroupData>>&) {
  Unfinished("QuestDataManager.FindFirstTrackableGroup");
  return {};
}
void QuestDataManager::GetTrackingTargets() { Unfinished("QuestDataManager.GetTrackingTargets"); }
void QuestDataManager::CheckKillBossQuests() { Unfinished("QuestDataManager.CheckKillBossQuests"); }
void QuestDataManager::CheckUnlockLingQuanQuest() { Unfinished("QuestDataManager.CheckUnlockLingQuanQuest"); }
void QuestDataManager::CheckKillEnemyQuest() { Unfinished("QuestDataManager.CheckKillEnemyQuest"); }
void QuestDataManager::CheckStoryQuest() { Unfinished("QuestDataManager.CheckStoryQuest"); }
// With no co_await or co_return in the body this is an ordinary function, not a coroutine: it runs
// completely at the call and hands back a default-made Routine.
Routine QuestDataManager::CheckQuestsOnAssetInitDoneAsync() {
  Unfinished("QuestDataManager.CheckQuestsOnAssetInitDoneAsync");
  return {};
}
void TriggerAssetManager::FixedUpdate() { Unfinished("TriggerAssetManager.FixedUpdate"); }
void TriggerAssetManager::Init() { Unfinished("TriggerAssetManager.Init"); }
void TriggerAssetManager::CheckAsset(int32_t, eMapAssetState) { Unfinished("TriggerAssetManager.CheckAsset"); }
// False for any trigger data, which is read-only here through the const reference.
bool TriggerAssetManager::CheckAssetCondition(const TriggerAssetData&) const {
  Unfinished("TriggerAssetManager.CheckAssetCondition");
  return {};
}
void TriggerAssetManager::OnResetModule() { Unfinished("TriggerAssetManager.OnResetModule"); }
// Reports false, so a caller that waits for an idle map does not get past that test.
bool TriggerAssetManager::IsMapIdle() const {
  Unfinished("TriggerAssetManager.IsMapIdle");
  return {};
}
std::vector<Ref<TalkContent>> TalkContent::ParseTalkContents(std::string_view) {
  Unfinished("TalkContent.ParseTalkContents");
  return {};
}
Ref<TalkContent> TalkContent::ParseTalkContent(std::string_view) {
  Unfinished("TalkContent.ParseTalkContent");
  return {};
}
Ref<TalkContent> TalkContent::InitTalk(int32_t, std::string) {
  Unfinished("TalkContent.InitTalk");
  return {};
}
TalkSession::TalkSession(std::vector<Ref<TalkContent>>, Delegate<void()>, bool) { Unfinished("TalkSession"); }
void TalkChoiceItem::SetUp(Ref<TalkChoice>, int32_t, Delegate<void(int32_t)>) { Unfinished("TalkChoiceItem.SetUp"); }
void TalkChoiceItem::OnChoosed() { Unfinished("TalkChoiceItem.OnChoosed"); }
void TalkManager::Start() { Unfinished("TalkManager.Start"); }
void TalkManager::ShowTalk(std::vector<Ref<TalkContent>>, Delegate<void()>, bool) {
  Unfinished("TalkManager.ShowTalk");
}
void TalkManager::ShowTalk(const std::string&, Delegate<void()>, bool) { Unfinished("TalkManager.ShowTalk"); }
void TalkManager::ShowTalkChoice(std::vector<Ref<TalkChoice>>, Delegate<void(int32_t)>) {
  Unfinished("TalkManager.ShowTalkChoice");
}
void TalkManager::HideTalkChoice() { Unfinished("TalkManager.HideTalkChoice"); }
void TalkManager::Dismiss(Delegate<void()>) { Unfinished("TalkManager.Dismiss"); }
void TalkManager::ShowTalkItem(const std::string&, const std::string&) { Unfinished("TalkManager.ShowTalkItem"); }
void TalkManager::HideTalkItem() { Unfinished("TalkManager.HideTalkItem"); }
std::string TalkManager::FormatText(std::string_view) {
  Unfinished("TalkManager.FormatText");
  return {};
}
void TalkManager::OnClickTalkNext() { Unfinished("TalkManager.OnClickTalkNext"); }
void TalkManager::OnClickTalkSkip() { Unfinished("TalkManager.OnClickTalkSkip"); }
void TalkManager::OnTypewriterEffectFinished() { Unfinished("TalkManager.OnTypewriterEffectFinished"); }
void TalkManager::OnClickCheckBoxAutoPlay() { Unfinished("TalkManager.OnClickCheckBoxAutoPlay"); }
void TalkManager::AutoClickTalkNext() { Unfinished("TalkManager.AutoClickTalkNext"); }
void TalkManager::OnResetModule() { Unfinished("TalkManager.OnResetModule"); }
bool TalkManager::IsPanelShown() const {
  Unfinished("TalkManager.IsPanelShown");
  return {};
}
void TalkManager::ShowNextTalkSession() { Unfinished("TalkManager.ShowNextTalkSession"); }
void TalkManager::ShowTalkStep() { Unfinished("TalkManager.ShowTalkStep"); }
void TalkManager::ShowTalkNext(bool) { Unfinished("TalkManager.ShowTalkNext"); }
Routine TalkManager::EndSessionAsync(Ref<TalkSession>) {
  Unfinished("TalkManager.EndSessionAsync");
  return {};
}
Routine TalkManager::HidePanelAsync(Delegate<void()>) {
  Unfinished("TalkManager.HidePanelAsync");
  return {};
}
void TalkManager::CancelPendingHide() { Unfinished("TalkManager.CancelPendingHide"); }
void TalkManager::CancelAutoClick() { Unfinished("TalkManager.CancelAutoClick"); }
// Yields the enumerator with value 0 for any unit; ShowTalkStep casts the result to an index into
// its side list.
eTalkUnitHeadAppearSide TalkManager::SideOf(int32_t) const {
  Unfinished("TalkManager.SideOf");
  return {};
}
// The side is an index into the same list that ShowTalkStep loops over, and the line is borrowed
// for the call, so keep no reference to it afterwards.
void TalkManager::ShowUnit(std::size_t, const TalkContent&) { Unfinished("TalkManager.ShowUnit"); }
void TalkManager::DimSide(std::size_t) { Unfinished("TalkManager.DimSide"); }
void TalkManager::ClearSide(std::size_t) { Unfinished("TalkManager.ClearSide"); }

}  // namespace brevink
